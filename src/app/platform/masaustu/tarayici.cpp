// SPDX-License-Identifier: GPL-3.0-or-later
// No page on the desktop: the keyboard's state holds every held arrow, and a window can
// always go full screen. There are no touch controls: a touch screen is the mouse SDL makes
// of it, and a pixel of the frame is a pixel of the screen.
#include "app/platform/tarayici.h"

Tuslar dokunma_oklari() { return {}; }

void sayfaya_bagla(const Ortam&) {}

bool tam_ekran_girilebilir() { return true; }

bool dokunma_dugmeleri() { return false; }

bool dokunmatik_sayfa() { return false; }

int parmak_hedefi() { return PARMAK_HEDEFI; }

void dugme_duzenini_ac() {}
