// The real platform behind Ortam: the window and its full-screen mode, the frame clock,
// the music player, held arrow keys and asset paths.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "gfx/ortam.h"

// The full path of an asset given relative to the folder that holds the executable.
std::string asset_path(const std::string& goreli_yol);

inline const std::string MUZIK_DOSYASI = "Oyun Oynarken Dinlenecek Müzikler  Gaza Getiren 2023.mp3";

// Paces frames against a deadline on the performance counter: sleeps to about a
// millisecond short of it, then spins the rest.
class GercekSaat final : public Saat {
public:
    GercekSaat();
    void tick(int fps) override;
    void bekle_ms(int ms) override;

private:
    Uint64 frekans_;
    Uint64 sonraki_ = 0;
};

// SDL_mixer music; every failure (no audio device, no file, a bad file) means silence.
class SdlMuzik final : public Muzik {
public:
    SdlMuzik();
    ~SdlMuzik() override;
    void durdur() override;
    bool cal_dongu(const std::string& yol) override;
    void duraklat() override;
    void devam_et() override;
    bool ses_var() const { return acik_; }

private:
    bool acik_ = false;
    struct _Mix_Music* muzik_ = nullptr;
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
