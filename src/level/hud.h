// The heads-up display drawn last in every play frame.
#pragma once

#include "gfx/ekran.h"

class Seviye;

void hud_ciz(Ekran& ekran, const Seviye& seviye);
