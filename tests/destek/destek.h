// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: an offscreen stand-in for the platform (no window, a clock that never
// sleeps, silent music, held keys chosen by the test) and real SDL events to push.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gfx/ekran.h"
#include "gfx/ortam.h"

// SDL (dummy video) and SDL_ttf, started once for the whole test program.
void sdl_hazirla();
// The one font, opened once for the whole test program.
Yazilar& test_yazilari();

struct TestSaat final : Saat {
    int tik = 0;
    int bekleme_ms = 0;
    // The time the ticks stood for, had each waited out its frame at the rate asked.
    double saniye = 0;
    void tick(int fps) override {
        ++tik;
        saniye += 1.0 / fps;
    }
    void bekle_ms(int ms) override { bekleme_ms += ms; }
};

struct TestMuzik final : Muzik {
    int durdurma = 0;
    int calma = 0;
    int duraklatma = 0;
    int devam = 0;
    bool basarili = false;  // as without a music file: loading fails, play goes on silent
    void durdur() override { ++durdurma; }
    bool cal_dongu(const std::string&) override {
        ++calma;
        return basarili;
    }
    void duraklat() override { ++duraklatma; }
    void devam_et() override { ++devam; }
};

// Every report a loop makes, in order. Not bound by TestOrtami (it keeps every report, so
// it allocates): a test that listens sets ortam().ses to it.
struct TestSes final : SesCalar {
    std::vector<KareSesleri> raporlar;
    int susturma = 0;
    void kare(const KareSesleri& k) override { raporlar.push_back(k); }
    void sustur() override { ++susturma; }
    // Every cue reported so far, in order.
    std::vector<Ses> hepsi() const {
        std::vector<Ses> v;
        for (const KareSesleri& k : raporlar) v.insert(v.end(), k.liste.begin(), k.liste.begin() + k.adet);
        return v;
    }
};

// Everything a loop needs, offscreen. Sets GENISLIK/YUKSEKLIK to the given size and puts
// them back to 1200 x 600 when it goes.
class TestOrtami {
public:
    explicit TestOrtami(int genislik = 1200, int yukseklik = 600);
    ~TestOrtami();
    TestOrtami(const TestOrtami&) = delete;
    TestOrtami& operator=(const TestOrtami&) = delete;

    Ortam& ortam() { return *ortam_; }
    Ekran& ekran() { return *ekran_; }
    // Switches between the window size and a 1920 x 1080 "full screen", like F11.
    void tam_ekran_toggle();

    TestSaat saat;
    TestMuzik muzik;
    TestSes ses;
    SdlGirdi girdi;  // the real queue: tests push real SDL events
    Tuslar tuslar;
    int soru_sayisi = 0;
    int toggle_sayisi = 0;

private:
    void yuzey_kur(int g, int h);
    SDL_Surface* yuzey_ = nullptr;
    std::unique_ptr<Ekran> ekran_;
    std::unique_ptr<Ortam> ortam_;
};

// Steps a screen (anything whose adim() gives an optional result) until it gives one. The
// test queued its events first, so no step waits; a screen that never ends fails the test
// instead of hanging it.
template <class E>
auto sonuna_kadar(E& ekran, int en_fazla = 100000) -> typename decltype(ekran.adim())::value_type {
    for (int i = 0; i < en_fazla; ++i)
        if (auto sonuc = ekran.adim()) return *sonuc;
    ADD_FAILURE() << "the screen gave no result in " << en_fazla << " steps";
    return {};
}

// A key event as the platform delivers one: pressed or released, the key, its scancode and
// the modifiers held.
SDL_Event klavye_olayi(Uint32 tur, SDL_Keycode tus, Uint16 mod = KMOD_NONE);
// A mouse button pressed at (x, y).
SDL_Event fare_olayi(int x, int y, Uint8 dugme = SDL_BUTTON_LEFT);

// Real SDL events, pushed to the queue as the platform would deliver them.
void olaylari_temizle();
void tus_bas(SDL_Keycode tus, Uint16 mod = KMOD_NONE);
void tus_birak(SDL_Keycode tus, Uint16 mod = KMOD_NONE);
void fare_tikla(int x, int y, Uint8 dugme = SDL_BUTTON_LEFT);
// The mouse event SDL makes of a finger's down, move or lift (SDL_MOUSEBUTTONDOWN,
// SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP) at a point of the frame; a move holds the left button.
SDL_Event parmak_olayi(Uint32 tur, int x, int y);
void pencere_kapat();
// A window event (focus lost, minimised, exposed, ...).
void pencere_olayi(SDL_WindowEventID ne);
