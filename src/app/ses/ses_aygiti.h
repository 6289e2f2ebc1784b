// SPDX-License-Identifier: GPL-3.0-or-later
// How the audio device is driven where the game runs.
#pragma once

// Frames in one device buffer: what a cue waits at most before it is handed over.
int ses_tamponu_kare();
// Whether the audio thread may sleep when it runs ahead of the clock. A device that takes
// samples as fast as they come (ALSA's null device) would otherwise keep a core busy; in
// the browser the mix is made on the page's own thread, which must never sleep.
bool ses_gercek_zamana_bagli();
