// SPDX-License-Identifier: GPL-3.0-or-later
// The frame clock in a browser: the page's loop (dongu.cpp) paces the steps on the
// browser's animation frames, so nothing here waits.
#include "app/platform/platform.h"

// Unused on this platform: the beat comes from the browser, not from a counter.
GercekSaat::GercekSaat() : ritim_(1) {}

void GercekSaat::tick(int) {}

void GercekSaat::bekle_ms(int) {}
