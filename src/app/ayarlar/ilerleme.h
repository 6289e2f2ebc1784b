// SPDX-License-Identifier: GPL-3.0-or-later
// What a won level leaves in the settings: how far the player got and the best times.
#pragma once

#include "app/ayarlar/ayarlar.h"
#include "gfx/ortam.h"

class SesDenetimi;

// Level `bolum` was won in `adim` steps (`yardimli`: with an assist that changes play):
// the next level counts as reached, and the time is kept when it beats the best of its
// kind. Says what the end screen shows.
BolumSuresi bolum_kazanildi(Ayarlar& a, int bolum, int adim, bool yardimli);

// What the title, play and the end screen read of it, from the settings `denetim` holds
// (and saves, except in a replay): the progress, the assists, and a win kept.
void ilerlemeyi_bagla(Ortam& ortam, SesDenetimi& denetim);
