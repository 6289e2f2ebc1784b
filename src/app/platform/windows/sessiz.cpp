// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no ALSA and SDL_mixer decodes MP3 with its own dr_mp3, which says nothing:
// SDL's log is all there is to quiet.
#include "app/baslangic/sessiz.h"

void platform_kutuphanelerini_sustur() {}
