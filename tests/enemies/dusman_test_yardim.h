// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for the enemy tests: a knight placed by its centre and a window size
// that is put back when the test ends.
#pragma once

#include "knight/sovalye.h"
#include "ortak/ortak.h"

// A knight whose centre (x + 30, y + 40) lies at (cx, cy).
inline Sovalye merkezi_olan(double cx, double cy) {
    Sovalye s(0, 0);
    s.x = cx - s.genislik / 2;
    s.y = cy - s.yukseklik / 2;
    return s;
}

struct PencereBoyutu {
    PencereBoyutu(int g, int h) {
        GENISLIK = g;
        YUKSEKLIK = h;
    }
    ~PencereBoyutu() {
        GENISLIK = PENCERE_GENISLIK;
        YUKSEKLIK = PENCERE_YUKSEKLIK;
    }
};
