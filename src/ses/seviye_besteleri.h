// The pieces' makers, one per place (used once each, by beste()).
#pragma once

#include "ses/muzik_sentezi.h"

Beste orumcek_yuvasi();
Beste ejderin_atesi();
Beste col_firtinasi();
Beste yabani_orman();
