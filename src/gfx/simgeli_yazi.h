// SPDX-License-Identifier: GPL-3.0-or-later
// A line that names one of the page's touch controls by its symbol ("Devam etmek için ▶'e
// dokunun"). The game's font has no ▶ or ☰: they are drawn as shapes, as tall as the line's
// small letters and centred on them, where they stand in the text.
#pragma once

#include <string_view>

#include "gfx/ekran.h"

Boyut simgeli_yazi_boyutu(Ekran& ekran, std::string_view metin, int nominal);
void simgeli_yazi(Ekran& ekran, std::string_view metin, int nominal, Renk r, int x, int y);
