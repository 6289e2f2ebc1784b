// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's window takes the surface as SDL updates it: nothing of ours in between.
#include "app/platform/sunum.h"

std::unique_ptr<Sunucu> pencere_sunucusu(SDL_Window*) { return nullptr; }
