// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the one text face, GNU FreeFont's FreeSansBold, where the system installed it.
#pragma once

#include <string>
#include <vector>

// The places this platform keeps FreeSansBold in (on Linux, the folders where Debian and
// other distributions put it).
const std::vector<std::string>& font_yerleri();

// The first of `yerler` that opens; else what the system's font lookup finds for `desen`
// ("FreeSans:bold"; on Linux, fontconfig).
// Throws FontHatasi, with font_yok_mesaji's line, when neither has it.
std::string font_bul(const std::vector<std::string>& yerler, const char* desen);
std::string font_bul();

// The line for a font found nowhere, with what a player of this platform can do about it;
// `ilk_yer` is the first place looked in.
std::string font_yok_mesaji(const std::string& ilk_yer, const char* desen);

// Throws FontHatasi when the file found cannot be the whole font (font_bul_<platform>.cpp):
// Windows checks the font it ships (font_dogrula.h); elsewhere the system's font is
// taken as the system installed it.
void font_dosyasini_denetle(const std::string& yol);

// What the platform's own font lookup finds for `desen`, or empty (font_bul_<platform>.cpp).
std::string sistemde_font_bul(const char* desen);

// Linux: the file of the upright face that fontconfig picks for `desen`, or empty when it has none.
// Only a face of that family and weight counts: fontconfig's usual substitutes would change
// every line of text on screen.
std::string fontconfig_ile_bul(const char* desen);
