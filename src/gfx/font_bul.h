// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the one text face, GNU FreeFont's FreeSansBold, where the system installed it.
#pragma once

#include <string>
#include <vector>

// The folders where Debian and other distributions put FreeSansBold.
const std::vector<std::string>& font_yerleri();

// The first of `yerler` that opens; else what fontconfig lists for `desen` ("FreeSans:bold").
// Throws FontHatasi, with one line naming the font and its Debian package, when neither has it.
std::string font_bul(const std::vector<std::string>& yerler, const char* desen);
std::string font_bul();

// The file of the upright face that fontconfig picks for `desen`, or empty when it has none.
// Only a face of that family and weight counts: fontconfig's usual substitutes would change
// every line of text on screen.
std::string fontconfig_ile_bul(const char* desen);
