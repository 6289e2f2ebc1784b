// SPDX-License-Identifier: GPL-3.0-or-later
// The platform as the soak sees it: an offscreen surface that F11 swaps for one of many
// desktop sizes, a clock that never sleeps, and a music player that fails now and then.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "gfx/ekran.h"
#include "gfx/ortam.h"

// Desktops the full-screen switch may land on, from the smallest we support to 4K.
inline constexpr std::pair<int, int> MASAUSTU_BOYUTLARI[] = {
    {800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160},
};

struct UyumayanSaat final : Saat {
    long tik = 0;
    long bekleme_ms = 0;
    void tick(int) override { ++tik; }
    void bekle_ms(int ms) override { bekleme_ms += ms; }
};

// Fails as a missing device or a broken file would: sometimes false, sometimes an
// exception, from stop as well as from play. The game must shrug all of it off.
class KaprisliMuzik final : public Muzik {
public:
    explicit KaprisliMuzik(std::uint32_t tohum) : zar_(tohum) {}
    void durdur() override;
    bool cal_dongu(const std::string& yol) override;
    // The generated player never pauses (a paused level only waits), so these are never
    // asked for; counted all the same.
    void duraklat() override { ++duraklatma; }
    void devam_et() override { ++devam; }

    long duraklatma = 0, devam = 0;
    long durdurma = 0, durdurma_hatasi = 0;
    long calma = 0, calma_hatasi = 0, calma_olmadi = 0;

private:
    std::mt19937 zar_;
};

// The offscreen drawing target and its full-screen switch. Going full screen picks a
// desktop size from MASAUSTU_BOYUTLARI and replaces the surface, as the real window does;
// going back gives the 1200 x 600 window.
class Yuzeyler {
public:
    Yuzeyler(Yazilar& yazilar, std::uint32_t tohum);
    ~Yuzeyler();
    Yuzeyler(const Yuzeyler&) = delete;
    Yuzeyler& operator=(const Yuzeyler&) = delete;

    Ekran& ekran() { return *ekran_; }
    void tam_ekran_toggle();
    // Back to the window, as at start-up.
    void pencereye_don();
    // A surface of the size the globals say (a replay puts the recorded size there).
    void boyuta_getir(int g, int h);

    long gecis = 0;
    std::map<std::pair<int, int>, long> boyut_sayisi;  // full-screen sizes reached

private:
    void kur(int g, int h);
    std::mt19937 zar_;
    SDL_Surface* yuzey_ = nullptr;
    std::unique_ptr<Ekran> ekran_;
};
