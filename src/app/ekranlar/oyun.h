// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen and the transition screens between levels.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gfx/ortam.h"

inline constexpr const char* BASLIK_AYAR_IPUCU = "A : Ayarlar";
inline constexpr const char* BASLIK_BASLA = "Başlamak için ENTER'a basın";
// Where the last input was a touch: a tap anywhere starts, the menu (☰) opens the settings.
inline constexpr const char* BASLIK_BASLA_DOKUNMA = "Başlamak için dokunun";
inline constexpr const char* BASLIK_AYAR_IPUCU_DOKUNMA = "☰ : Ayarlar";

// The title with its controls list, the keys named as they are now bound; `dokunma`: its
// lines for a finger; with `devam` (the highest level reached) beyond 1, the line that
// continues there.
void baslik_ciz(Ekran& ekran, bool dokunma = false, int devam = 1);
// The continue line's text for level `devam`, and whether a point at height `y` lies on it
// (a tap there continues).
std::string devam_metni(int devam);
bool devam_satirinda(int y);

// The title screen: waits for keys; A opens the settings over it.
class BaslikEkrani {
public:
    // Drawn and shown at once, with the title's music.
    explicit BaslikEkrani(Ortam& ortam);
    // One step: the batch the loop waited for. True: Return was pressed (level 1 starts
    // once the rest of its batch is handled). False: ESC or a close request, the program
    // ends. Nothing: wait on.
    std::optional<bool> adim();
    // The same for a batch handed in.
    std::optional<bool> olaylar(const std::vector<SDL_Event>& grup);
    AdimArasi adim_arasi() const;
    // The level a start goes to: 1 after Return; after C (X on a controller), with progress
    // beyond level 1, the highest level reached.
    int secilen_bolum() const { return bolum_; }
    // A asked for the settings and the batch stopped there; once they are left (`acik`
    // false: the window was closed there) the title is drawn again and the batch goes on.
    bool ayarlarda() const { return ayarlarda_; }
    std::optional<bool> ayarlardan_donus(bool acik);

private:
    std::optional<bool> surdur();
    void ciz();

    Ortam& ortam_;
    bool cizilen_dokunma_ = false;
    std::vector<SDL_Event> grup_;
    std::size_t siradaki_ = 0;
    bool basla_ = false;
    int bolum_ = 1;
    bool ayarlarda_ = false;
};

// The highest level reached, as the title offers it (1: nothing to continue).
int devam_bolumu(const Ortam& ortam);

// The black screen before level `bolum` (2 to 4), shown for two seconds; events that
// arrive meanwhile stay queued for the question that follows.
void gecis_ciz(Ekran& ekran, int bolum);
inline constexpr int GECIS_MS = 2000;
