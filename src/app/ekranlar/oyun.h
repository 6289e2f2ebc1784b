// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen, the transition screens and the progression from level to level.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gfx/ortam.h"

inline constexpr const char* BASLIK_AYAR_IPUCU = "A : Ayarlar";

// The title with its controls list, the keys named as they are now bound; with `devam` (the
// highest level reached) beyond 1, the line that continues there.
void baslik_ciz(Ekran& ekran, int devam = 1);
// The continue line's text for level `devam`, and whether a point at height `y` lies on it
// (a tap there continues).
std::string devam_metni(int devam);
bool devam_satirinda(int y);

// Waits on the title screen (A opens the settings over it). True: Return was pressed (level 1 starts once the rest of
// its batch is handled). False: ESC or a close request — the program ends.
// `devam`: set to the level to continue at when C chose it (level 1 otherwise).
bool baslik_bekle(Ortam& ortam, int* devam = nullptr);
// One batch of events on the title screen: true to start, false to end, nothing to wait on.
// With progress beyond level 1, C (X on a controller) starts too, at that level: `devam`.
std::optional<bool> baslik_olaylari(Ortam& ortam, const std::vector<SDL_Event>& grup, int* devam = nullptr);
// The highest level reached, as the title offers it (1: nothing to continue).
int devam_bolumu(const Ortam& ortam);

// The black screen before level `bolum` (2 to 4), shown for two seconds; events that
// arrive meanwhile stay queued for the question that follows.
void gecis_ekrani(Ortam& ortam, int bolum);

using SeviyeOynatici = std::function<BolumSonucu(int bolum, Ortam& ortam)>;

// The title loop and the progression over level results; returns when the program ends.
// `oyna` plays one level (ana_oyun; tests pass a script).
void ana_dongu(Ortam& ortam, const SeviyeOynatici& oyna);
