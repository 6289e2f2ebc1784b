// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the knight tests: one level frame as the level runs it for the knight,
// a window-size guard, and a plain enemy for the pull and the mantı to act on.
#pragma once

#include <ostream>

#include "knight/sovalye.h"

// Colours read as (r, g, b) in failure messages.
inline void PrintTo(const Renk& r, std::ostream* os) {
    *os << "(" << int(r.r) << ", " << int(r.g) << ", " << int(r.b) << ")";
}

// Step 4 of a level frame: movement by the held arrows, then everything else by one frame.
inline void kare(Sovalye& s, const Tuslar& tuslar = {}) {
    s.hareket_et(tuslar);
    s.guncelle();
}

inline void kareler(Sovalye& s, int n, const Tuslar& tuslar = {}) {
    for (int i = 0; i < n; ++i) kare(s, tuslar);
}

// Puts the window size back when a test that changed it ends, pass or fail.
struct PencereBoyutu {
    PencereBoyutu(int g, int h) {
        GENISLIK = g;
        YUKSEKLIK = h;
    }
    ~PencereBoyutu() {
        GENISLIK = 1200;
        YUKSEKLIK = 600;
    }
};

// An enemy that never moves on its own, so that every step it takes is the knight's doing.
class DuranDusman final : public Dusman {
public:
    DuranDusman(double x, double y) : Dusman(x, y, 40, 40, 100, 0) {}
    DusmanTuru tur() const override { return DusmanTuru::MiniOrumcek; }
    void guncelle(const Sovalye&) override {}
    void ciz(Ekran&) const override {}
    void mermi_isabetleri(Sovalye&) override {}
};

// A knight standing on the ground line of the current window.
inline Sovalye yerdeki_sovalye(double x = 570) { return Sovalye(x, YUKSEKLIK - 100); }
