// SPDX-License-Identifier: GPL-3.0-or-later
// What a browser page adds to the platform, under names every platform has. On the desktop
// (masaustu/tarayici.cpp) there is no page: no touch control holds an arrow, nothing asks
// which screen is up, and full screen can always be asked for.
#pragma once

#include "gfx/ortam.h"

// The arrows held down on the page's touch controls. Their presses reach the game as key
// events, but pushed events never reach SDL's keyboard state, where held keys are read.
Tuslar dokunma_oklari();

// The page asks which screen is up: a tap on the title starts, a tap on a question answers.
void sayfaya_bagla(const Ortam& ortam);

// Whether a switch into full screen can happen now. A page goes full screen only right
// after a player's gesture, and only where its host allows it; a switch asked for
// otherwise would lay the game out for a screen it never gets.
bool tam_ekran_girilebilir();

// Whether the platform lays touch controls over the game, and so speaks to a finger (the
// page). A touch screen on the desktop is a mouse there, as SDL makes it: its screens name
// keys and the mouse.
bool dokunma_dugmeleri();
// Whether the page is played by touch from its start (a phone, a tablet: it shows its touch
// controls before any finger lands), and so offers the controls' layout editor.
bool dokunmatik_sayfa();
// The least height, in the frame's pixels, of a target a finger hits surely: 44 CSS px at
// the scale the page shows the frame at now.
int parmak_hedefi();
// Opens the page's editor of the touch controls' layout ("Düğme düzeni").
void dugme_duzenini_ac();
