// SPDX-License-Identifier: GPL-3.0-or-later
// No page on the desktop: the keyboard's state holds every held arrow, and a window can
// always go full screen.
#include "app/platform/tarayici.h"

Tuslar dokunma_oklari() { return {}; }

void sayfaya_bagla(const Ortam&) {}

bool tam_ekran_girilebilir() { return true; }
