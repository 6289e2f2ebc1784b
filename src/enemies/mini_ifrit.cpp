// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/mini_ifrit.h"

#include <cmath>

namespace {
constexpr Renk GOVDE{210, 180, 140};
// A 70 x 80 box, 25 life, speed 2, a volley every 120 updates, a 10-px hit square; the bar uses
// the body colour.
constexpr MiniOzellik OZELLIK{70, 80, 25, 2, 120, 10, GOVDE};
constexpr Renk GOZ{255, 0, 0};
constexpr Renk KUM{194, 178, 128};
}  // namespace

MiniIfrit::MiniIfrit(double x, double y) : MiniDusman(x, y, OZELLIK) {}

// The ifrit patrols without looking at the knight, and its volleys do not aim either.
void MiniIfrit::govde_hareket(const Sovalye&) { yatay_devriye(); }

// Right, down, left, up: y grows downwards, so 90 degrees points down.
void MiniIfrit::atis(const Sovalye&) {
    ses.cal(Ses::kum_topu);
    for (int i = 0; i < PATLAMA_ADEDI; ++i) {
        // With 4 balls, i * 360 / 4 gives 0, 90, 180 and 270 degrees.
        const double aci = derece_radyan(i * 360.0 / PATLAMA_ADEDI);
        Mermi m;
        // Every ball starts at the box's centre after this update's move, and all four share speed
        // 4.
        m.x = merkez_x();
        m.y = merkez_y();
        m.hiz_x = KUM_HIZI * std::cos(aci);
        m.hiz_y = KUM_HIZI * std::sin(aci);
        mermiler.push_back(m);
    }
}

void MiniIfrit::govde_ciz(Ekran& ekran) const {
    ekran.elips(GOVDE, x, y, genislik, yukseklik);
    ekran.elips(SIYAH, x, y, genislik, yukseklik, 2);
    // The eyes sit 20 and 50 px from the box's left edge: symmetric in the 70-px width.
    ekran.daire(GOZ, x + 20, y + 25, 4);
    ekran.daire(GOZ, x + 50, y + 25, 4);
}

// A sand ball is one disc of radius 5 at the projectile's point.
void MiniIfrit::mermi_ciz(Ekran& ekran, const Mermi& m) const { ekran.daire(KUM, m.x, m.y, 5); }
