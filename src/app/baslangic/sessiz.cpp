// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/baslangic/sessiz.h"

#include <SDL.h>

namespace {
void sdl_sessiz(void*, int, SDL_LogPriority, const char*) {}
}  // namespace

void kutuphane_mesajlarini_sustur() {
    static bool yapildi = false;
    if (yapildi) return;
    yapildi = true;
    // The game writes nothing through SDL's log; what the libraries put there (in a browser,
    // the page's console) is not the player's business.
    SDL_LogSetOutputFunction(sdl_sessiz, nullptr);
    platform_kutuphanelerini_sustur();
}
