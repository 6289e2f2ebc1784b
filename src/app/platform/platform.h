// SPDX-License-Identifier: GPL-3.0-or-later
// The real platform behind Ortam: the window and its full-screen mode, the frame clock,
// the music player, held arrow keys and asset paths.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "app/ses/muzik_yeri.h"
#include "gfx/ortam.h"

// The full path of an asset given relative to the folder that holds the executable.
std::string asset_path(const std::string& goreli_yol);

// Without a display server SDL quietly falls back to a video driver that draws into memory,
// and the game would run unseen for ever. Given the driver SDL picked and what the user
// asked for in SDL_VIDEODRIVER, this is the one line to print and stop with, or empty when
// the window can be seen (or the user asked for an unseen one, as tests do).
std::string ekran_yok_mesaji(const char* surucu, const char* istenen_surucu, const char* display,
                             const char* wayland_display);

// The game window's event queue, waiting on each platform's terms (platform/<system>/
// pencere_girdisi.cpp): on an X11 display it watches the X connection itself, in a page it
// never waits (the page's loop comes back at its next event or animation frame), and
// elsewhere it is SDL's wait.
class PencereGirdisi final : public SdlGirdi {
public:
    explicit PencereGirdisi(SDL_Window* pencere);
    bool olay_bekle(int ms) override;

private:
    [[maybe_unused]] int baglanti_ = -1;  // the display connection a wait sleeps on, where there is one
};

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

// The page's beat: play moves FPS steps a second of the browser's clock (fewer at a slower
// game speed), whatever the display's rate. A step runs in the animation frame it falls due in, so a 30 Hz display
// takes two steps in each frame and a 144 Hz one a step on every frame that is due (two or
// three display frames apart, in turn). After a stall of more than a few steps (a hidden
// tab, a busy machine) a fresh beat starts rather than a race through the missed steps.
class AnimasyonRitmi {
public:
    // Whether a step is due in the animation frame of time `t` (ms), counting it when it
    // is, at `hiz` steps a second. Asked again with the same `t` after each step, until it
    // says no.
    bool adim_var(double t, int hiz = FPS);

private:
    double sonraki_ = 0;    // when the next step falls due
    double kare_ani_ = -1;  // the animation frame the last step ran in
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

class SesMotoru;
struct Beste;
struct MuzikBaglami;

// The audio device and the music. SDL_mixer decodes a player's MP3; everything else, the
// game's own pieces and the effects, is mixed by the SesMotoru in SDL_mixer's post-mix
// hook, over whatever SDL_mixer made. Every failure (no audio device, no file, a bad
// file) means silence; where the player's MP3 cannot be played, the game's own piece
// plays in its place.
class SdlMuzik final : public Muzik {
public:
    explicit SdlMuzik(SesMotoru& motor);
    ~SdlMuzik() override;
    void durdur() override;
    bool cal_dongu(const std::string& yol) override;
    void duraklat() override;
    void devam_et() override;
    void baslik_cal() override;
    bool ses_var() const { return acik_; }
    // 0..1, for the MP3 and our own pieces alike.
    void duzey(float kazanc);
    // Play's frame says where it is: the level's own piece, lifted for its boss, or the
    // wizard's. A player's MP3 plays on whatever it says.
    void baglam(const MuzikBaglami& b);
    // Whether a piece of ours or an MP3 is meant to sound now.
    bool caliyor() const { return acik_ && (istenen_ != nullptr || mp3_caliyor_ || oyunda_); }
    // The game's own piece asked for last (null: none, or a player's MP3).
    const Beste* istenen_parca() const { return istenen_; }
    // The device closes: after this the audio thread touches nothing (the effects' samples
    // may go).
    void kapat();

private:
    void parca_iste(const Beste* beste);
    const Beste* oyun_parcasi() const;
    static void kanca(void* bu, unsigned char* akis, int bayt);

    SesMotoru& motor_;
    bool acik_ = false;
    struct _Mix_Music* muzik_ = nullptr;
    const Beste* istenen_ = nullptr;
    // The level's piece the wizard's duel took over from, and the bar it was in.
    const Beste* birakilan_ = nullptr;
    int birakilan_olcu_ = 0;
    bool oyunda_ = false;  // play's music (not the title's) is what is wanted
    int bolum_ = 1;
    bool buyucu_ = false, boss_ = false;
    bool mp3_caliyor_ = false;
    // Keeping the mix to real time on a device that takes samples instantly.
    Uint64 saat_taban_ = 0;
    long long uretilen_ = 0;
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
// While a menu with a list is open (the settings screen), a held ↑ or ↓ (Page Up, Page
// Down) repeats there after the system's delay, as a PC player expects; the repeats are key
// events like any other, so a recording keeps them. Play never sees one.
void menu_tekrarlari(bool acik);
