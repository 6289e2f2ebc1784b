// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/platform.h"

PencereGirdisi::PencereGirdisi(SDL_Window* pencere) { (void)pencere; }

// The page's thread never waits here: its loop comes back when the page gets an event.
bool PencereGirdisi::olay_bekle(int ms) {
    (void)ms;
    return olay_var();
}
