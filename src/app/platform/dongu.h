// SPDX-License-Identifier: GPL-3.0-or-later
// How this platform runs the game's steps (platform/masaustu/ for Linux and Windows,
// platform/web/ for the page).
#pragma once

#include <memory>

#include "app/baslangic/oturum.h"

// Steps the game until it ends, then finishes it. On the desktop this returns the exit
// status; in a page it hands the session to the browser's animation frames and the page
// hears the status when the game ends (Module.onExit), so it never returns.
int oturumu_calistir(std::unique_ptr<Oturum> oturum);
