// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/platform.h"

// SDL's wait is the window's: its message pump wakes on the window's own messages.
PencereGirdisi::PencereGirdisi(SDL_Window* pencere) { (void)pencere; }

bool PencereGirdisi::olay_bekle(int ms) { return SdlGirdi::olay_bekle(ms); }
