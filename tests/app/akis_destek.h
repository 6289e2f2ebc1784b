// SPDX-License-Identifier: GPL-3.0-or-later
// The game's flow with scripted levels, stepped as the desktop steps it, on the test's
// clock (which never sleeps) and queue.
#pragma once

#include "app/ekranlar/akis.h"

inline void akisi_calistir(Ortam& ortam, SeviyeOynatici oyna) {
    OyunAkisi akis(ortam);
    akis.seviye_senaryosu(std::move(oyna));
    bekleyerek_calistir(akis);
}
