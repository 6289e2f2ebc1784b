// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/font_bul.h"

#include <SDL.h>

#include "gfx/ekran.h"

// Tries each path in order by opening it for reading, so a file that exists but cannot be opened
// is skipped. Only then does it ask the platform's own lookup.
std::string font_bul(const std::vector<std::string>& yerler, const char* desen) {
    for (const std::string& yol : yerler) {
        if (SDL_RWops* f = SDL_RWFromFile(yol.c_str(), "rb")) {
            SDL_RWclose(f);
            return yol;
        }
    }
    std::string yol = sistemde_font_bul(desen);
    if (!yol.empty()) return yol;
    // With an empty list, the message names "(yok)" as the first place looked in.
    throw FontHatasi(font_yok_mesaji(yerler.empty() ? std::string("(yok)") : yerler.front(), desen));
}

std::string font_bul() {
    std::string yol = font_bul(font_yerleri(), "FreeSans:bold");
    font_dosyasini_denetle(yol);
    return yol;
}
