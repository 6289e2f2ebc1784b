// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the enemies of a level: the three minis of the opening phase and the boss
// that enters when they are gone.
#pragma once

#include <memory>

#include "enemies/dusman.h"

// The mini of level `bolum` (1 to 4) with its top-left corner at (x, y).
std::unique_ptr<Dusman> mini_dusman_olustur(int bolum, double x, double y);

// Where mini i (0, 1, 2) of level `bolum` starts, from the window size of this moment;
// draws its random height offset from the shared generator.
Nokta mini_baslangic(int bolum, int i);

// The boss of level `bolum` at its entry point, from the window size of this moment.
std::unique_ptr<Dusman> boss_olustur(int bolum);
