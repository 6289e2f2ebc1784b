// SPDX-License-Identifier: GPL-3.0-or-later
// Between the page's calls (sayfa.cpp) and its presenter (sunum.cpp).
#pragma once

// The browser emptied the canvas (its size was set, or its context came back after a
// loss): the next picture is drawn whole, even where it did not change.
void tuval_bosaldi();
