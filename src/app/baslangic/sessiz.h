// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries under the game write their troubles on stderr: ALSA a missing sound card,
// the MP3 decoder every damaged frame (dozens a second). The game handles both by staying
// silent, so their messages are routed away where each library allows it.
#pragma once

// Once, before the audio starts; later calls do nothing.
void kutuphane_mesajlarini_sustur();

// What this platform's own libraries need besides SDL's log
// (app/platform/<platform>/sessiz.cpp); called once, by the above.
void platform_kutuphanelerini_sustur();
