// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ses/ses_aygiti.h"

// The page's audio runs on its main thread: the buffer it has always had.
int ses_tamponu_kare() { return 2048; }
bool ses_gercek_zamana_bagli() { return false; }
