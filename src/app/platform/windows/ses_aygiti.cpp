// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ses/ses_aygiti.h"

// 512 frames at 44.1 kHz: 11.6 ms, short enough for a blow to be heard with it.
int ses_tamponu_kare() { return 512; }
bool ses_gercek_zamana_bagli() { return true; }
