// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a TrueType/OpenType file is whole. FreeType opens a font cut in half and only
// fails on the glyphs past the cut: the game would run without text. Where the game ships
// its own font (Windows), the file is checked before it is opened.
#pragma once

#include <string>

// Empty for a whole font; else why it is not, in Turkish, for the player: not a font at
// all, cut short (a table reaching past the end), or a table whose checksum does not hold.
std::string font_bozuklugu(const std::string& bayt);
