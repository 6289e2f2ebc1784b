// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/mini_orumcek.h"

#include "enemies/mermi_islemleri.h"

namespace {
// A 60 x 50 box, 15 life, speed 3, a spit every 120 updates, an 8-px hit square, and a green bar.
constexpr MiniOzellik OZELLIK{60, 50, 15, 3, 120, 8, Renk{50, 205, 50}};
constexpr Renk GOVDE{139, 0, 139};
constexpr Renk TUKURUK{0, 255, 0};
}  // namespace

MiniOrumcek::MiniOrumcek(double x, double y) : MiniDusman(x, y, OZELLIK) {}

// It chases all the way: nothing but a centre exactly on the knight's stops it.
void MiniOrumcek::govde_hareket(const Sovalye& oyuncu) { merkeze_kovala(oyuncu, 0); }

void MiniOrumcek::atis(const Sovalye& oyuncu) {
    ses.cal(Ses::tukuruk);
    // Each spit leaves the centre at 4 px per update, aimed at the knight's centre.
    nisanli_atis(oyuncu, TUKURUK_HIZI);
}

// Unlike the other minis' 20-px margin on every side, this test leaves the top edge open.
bool MiniOrumcek::mermi_silinsin(const Mermi& m) const { return ust_kenar_serbest_disarida(m); }

void MiniOrumcek::govde_ciz(Ekran& ekran) const {
    ekran.elips(GOVDE, x, y, genislik, yukseklik);
    ekran.elips(SIYAH, x, y, genislik, yukseklik, 2);
    // The eyes at 15 and 45 px across are symmetric in the 60-px box.
    ekran.daire(KIRMIZI, x + 15, y + 15, 5);
    ekran.daire(KIRMIZI, x + 45, y + 15, 5);
}

// A spit is a single green disc of radius 4.
void MiniOrumcek::mermi_ciz(Ekran& ekran, const Mermi& m) const { ekran.daire(TUKURUK, m.x, m.y, 4); }
