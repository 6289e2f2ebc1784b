// SPDX-License-Identifier: GPL-3.0-or-later
// A browser has no ALSA and SDL_mixer decodes MP3 with its own dr_mp3: SDL's log, which
// would reach the page's console, is all there is to quiet.
#include "app/baslangic/sessiz.h"

void platform_kutuphanelerini_sustur() {}
