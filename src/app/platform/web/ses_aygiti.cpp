// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ses/ses_aygiti.h"

#include <emscripten.h>

// Chromium runs the buffer's callback on the page's own thread, between the game's frames,
// so a frame that runs long delays it. While the game drew its busiest scenes on a loaded
// machine, 512 samples was never late and 256 was; 1024 (21 ms at 48 kHz) keeps a step of
// margin for phones, whose frames take several times as long. 2048 doubled the delay from a
// key to its sound. The page may ask for another size
// (?tampon=N, a power of two from 256 to 16384), to measure with.
EM_JS(int, sayfa_ses_tamponu, (), {
    const n = Number(new URLSearchParams(location.search).get("tampon"));
    return n >= 256 && n <= 16384 && (n & (n - 1)) === 0 ? n : 1024;
});

int ses_tamponu_kare() { return sayfa_ses_tamponu(); }
bool ses_gercek_zamana_bagli() { return false; }
