// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/mini_ejderha.h"

namespace {
// An 80 x 60 box, 20 life, speed 2, a shot every 150 updates, a 12-px hit square, and a bar in the
// body's colour.
constexpr MiniOzellik OZELLIK{80, 60, 20, 2, 150, 12, Renk{220, 20, 60}};
constexpr Renk GOVDE{220, 20, 60};
constexpr Renk KANAT{139, 0, 0};
constexpr Renk ALEV{255, 100, 0};
constexpr Renk ALEV_ICI{255, 255, 0};
}  // namespace

MiniEjderha::MiniEjderha(double x, double y) : MiniDusman(x, y, OZELLIK) {}

// The knight's position plays no part in the dragon's move; only its fireballs aim.
void MiniEjderha::govde_hareket(const Sovalye&) { yatay_devriye(); }

void MiniEjderha::atis(const Sovalye& oyuncu) {
    ses.cal(Ses::ates_topu);
    // Each fireball flies at 5 px per update towards the knight's centre, from the dragon's
    // centre.
    nisanli_atis(oyuncu, ATES_HIZI);
}

void MiniEjderha::govde_ciz(Ekran& ekran) const {
    ekran.elips(GOVDE, x, y, genislik, yukseklik);
    ekran.elips(SIYAH, x, y, genislik, yukseklik, 2);
    // Each wing is 20 px wide and starts 10 px outside the box's side, so half of it sticks out.
    ekran.elips(KANAT, x - 10, y + 10, 20, 30);
    ekran.elips(KANAT, x + genislik - 10, y + 10, 20, 30);
}

void MiniEjderha::mermi_ciz(Ekran& ekran, const Mermi& m) const {
    // The yellow core of radius 3 is drawn over the orange radius-6 ball.
    ekran.daire(ALEV, m.x, m.y, 6);
    ekran.daire(ALEV_ICI, m.x, m.y, 3);
}
