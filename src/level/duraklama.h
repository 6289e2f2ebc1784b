// SPDX-License-Identifier: GPL-3.0-or-later
// Pause in play: the keys the level has seen held, what a pause holds back, and the box
// it shows over the last frame.
#pragma once

#include <SDL.h>

#include <vector>

#include "gfx/ekran.h"

inline constexpr const char* DURAKLAMA_BASLIGI = "DURAKLATILDI";
inline constexpr const char* DURAKLAMA_IPUCU = "Devam etmek için P";
inline constexpr const char* DURAKLAMA_AYAR_IPUCU = "A : Ayarlar";
// For a finger: the page's pause control shows ▶ while play is paused, its menu (☰) holds
// the settings.
inline constexpr const char* DURAKLAMA_IPUCU_DOKUNMA = "Devam etmek için ▶'e dokunun";
inline constexpr const char* DURAKLAMA_AYAR_IPUCU_DOKUNMA = "☰ : Ayarlar";
// Padding of the black box around its two lines, as around the HUD's banner.
inline constexpr int DURAKLAMA_KUTU_PAYI = 10;

class Duraklama {
public:
    bool aktif() const { return aktif_; }

    // Every key event the level sees, paused or not. The held keys come from these events
    // rather than from the platform's keyboard state, so a replayed run holds the same keys.
    void tus_olayi(const SDL_Event& olay);

    // Remembers which keys are held as the level stops.
    void baslat();
    // Ends the pause. Returns the releases of keys held when it began and up now, in the
    // order they were let go (a key let go twice counts once, at its last release); a key
    // let go and pressed again meanwhile is still held and gets none.
    std::vector<SDL_Event> bitir();

private:
    bool basili(SDL_Keycode tus) const;

    bool aktif_ = false;
    std::vector<SDL_Keycode> basili_;
    std::vector<SDL_Keycode> baslangicta_basili_;
    std::vector<SDL_Event> birakmalar_;  // releases seen while paused
};

// The black box centred on the window with "DURAKLATILDI" and, under it, "Devam etmek
// için P" (the pause key as bound) and "A : Ayarlar", in the HUD's sizes. Drawn over
// whatever is on the surface. `dokunma`: the lines for a finger.
void duraklama_ciz(Ekran& ekran, bool dokunma = false);
