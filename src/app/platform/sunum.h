// SPDX-License-Identifier: GPL-3.0-or-later
// How a platform puts the finished picture on the screen. The desktop leaves it to SDL,
// which updates the window from its surface; the page uploads it to the GPU as one texture
// (platform/web/sunum.cpp).
#pragma once

#include <SDL.h>

#include <memory>

#include "gfx/ekran.h"

// What the game's Ekran presents through; null: SDL's own window update.
std::unique_ptr<Sunucu> pencere_sunucusu(SDL_Window* pencere);
