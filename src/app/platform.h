// SPDX-License-Identifier: GPL-3.0-or-later
// The real platform behind Ortam: the window and its full-screen mode, the frame clock,
// the music player, held arrow keys and asset paths.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "app/muzik_yeri.h"
#include "gfx/ortam.h"

// The full path of an asset given relative to the folder that holds the executable.
std::string asset_path(const std::string& goreli_yol);

// Without a display server SDL quietly falls back to a video driver that draws into memory,
// and the game would run unseen for ever. Given the driver SDL picked and what the user
// asked for in SDL_VIDEODRIVER, this is the one line to print and stop with, or empty when
// the window can be seen (or the user asked for an unseen one, as tests do).
std::string ekran_yok_mesaji(const char* surucu, const char* istenen_surucu, const char* display,
                             const char* wayland_display);

// The frame rhythm apart from the waiting, on a counter of `frekans` ticks a second:
// deadlines exactly 1/fps apart (whole-tick rounding never accumulates), and a fresh
// rhythm after a long stall.
class KareRitmi {
public:
    explicit KareRitmi(Uint64 frekans) : frekans_(frekans) {}
    // The deadline of the frame that ends at this tick, given the time now; a deadline
    // not after `simdi` means no wait. Each call moves on by one frame.
    Uint64 hedef(Uint64 simdi, int fps);
    // The next tick starts a fresh rhythm (after a fixed pause).
    void sifirla() { basladi_ = false; }

private:
    Uint64 frekans_;
    Uint64 taban_ = 0;  // start of the current second of the rhythm
    Uint64 kare_ = 0;   // frames since taban_
    int fps_ = 0;
    bool basladi_ = false;
};

// Paces frames against absolute deadlines on the monotonic clock: sleeps to a quarter of
// a millisecond short of the deadline, then spins only the rest.
class GercekSaat final : public Saat {
public:
    GercekSaat();
    void tick(int fps) override;
    void bekle_ms(int ms) override;

private:
    KareRitmi ritim_;
};

class MuzikSentezi;
struct Beste;

// SDL_mixer music; every failure (no audio device, no file, a bad file) means silence.
// Where the player's MP3 cannot be played, the game's own piece plays in its place,
// made sample by sample in the mixer's callback.
class SdlMuzik final : public Muzik {
public:
    SdlMuzik();
    ~SdlMuzik() override;
    void durdur() override;
    bool cal_dongu(const std::string& yol) override;
    void duraklat() override;
    void devam_et() override;
    void baslik_cal() override;
    bool ses_var() const { return acik_; }
    // 0..128, for the MP3 and our own pieces alike.
    void duzey(int d);
    // The loudest sample the music can give now, at its volume (0 when none plays).
    int tepe() const;

private:
    void beste_cal(const Beste& beste);
    static void kanca(void* bu, unsigned char* akis, int bayt);

    bool acik_ = false;
    struct _Mix_Music* muzik_ = nullptr;
    // Read by the audio thread while hooked; changed only with the hook taken off.
    std::unique_ptr<MuzikSentezi> sentez_;
    const Beste* calan_ = nullptr;
    std::atomic<bool> bekliyor_{false};
    std::atomic<int> duzey_{128};
    bool mp3_caliyor_ = false;
};

// The game window and the surface it draws on.
class Pencere {
public:
    Pencere();
    ~Pencere();
    Pencere(const Pencere&) = delete;
    Pencere& operator=(const Pencere&) = delete;

    SDL_Window* sdl() const { return pencere_; }
    SDL_Surface* yuzey() const { return SDL_GetWindowSurface(pencere_); }
    // Switches between the 1200 x 600 window and desktop full screen; updates tam_ekran,
    // GENISLIK and YUKSEKLIK and hands the new surface to `ekran`.
    void tam_ekran_toggle(Ekran& ekran);

private:
    SDL_Window* pencere_ = nullptr;
};

Tuslar basili_oklar();

// SDL repeats a held key as further key presses. The game acts on a press once — a held
// J is one swing, a held A one answer, a held ESC leaves one screen — so repeats are
// dropped before anything sees them.
void tus_tekrarlarini_kapat();
