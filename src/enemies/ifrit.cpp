// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/ifrit.h"

#include <cmath>

#include "enemies/mermi_islemleri.h"
#include "knight/sovalye.h"

namespace {
constexpr Renk TEN{210, 180, 140};
constexpr Renk KENAR{184, 134, 11};
constexpr Renk CAN_RENGI{218, 165, 32};
constexpr Renk KUM_DIS{222, 184, 135};
}  // namespace

// The box is 140 x 110, with 120 life and 3 px per update.
Ifrit::Ifrit(double x_, double y_) : Dusman(x_, y_, 140, 110, 120, 3) {}

void Ifrit::guncelle(const Sovalye& oyuncu) {
    if (!oyuncu.iskender_formu) {
        // Tested after the step, on the left edge, and following the window of this
        // moment: it overshoots each limit by up to one step before it turns.
        x += hiz * yon;
        // With a width of 1200, x turns below 600 or above 1000.
        if (x < taban_bol(GENISLIK, 2) || x > GENISLIK - SAG_BOSLUK) yon = -yon;

        ++kum_sayac;
        if (kum_sayac >= kum_interval) {
            kum_sayac = 0;
            ses.cal(Ses::kum_topu);
            // Each volley is turned 30 degrees from the last, so the first ring starts at 30 and
            // the pattern repeats every 12 volleys.
            acisal_ofs = (acisal_ofs + HALKA_DONUSU) % 360;
            // Six balls give 60 degrees between neighbours.
            const int aralik = 360 / HALKA_ADEDI;
            for (int i = 0; i < HALKA_ADEDI; ++i) {
                const double a = derece_radyan(acisal_ofs + aralik * i);
                Mermi m;
                m.x = merkez_x();
                m.y = merkez_y();
                m.hiz_x = KUM_HIZI * std::cos(a);
                m.hiz_y = KUM_HIZI * std::sin(a);
                kum_toplari.push_back(m);
            }
        }
    }
    // Sand balls move while the ifrit is frozen and are removed 20 px past any edge or after 240
    // updates.
    mermileri_ilerlet(kum_toplari, true,
                      [](const Mermi& m) { return pay_ile_disarida(m, DISARI_PAYI) || m.sure > KUM_OMRU; });
}

void Ifrit::mermi_isabetleri(Sovalye& oyuncu) { mermi_isabetleri_uygula(kum_toplari, oyuncu, KUM_KARESI, KUM_HASARI); }

void Ifrit::ciz(Ekran& ekran) const {
    ekran.elips(TEN, x, y + 20, genislik, yukseklik - 40);
    ekran.elips(KENAR, x, y + 20, genislik, yukseklik - 40, 3);
    ekran.daire(TEN, x + 20, y + 40, 18);
    ekran.daire(KIRMIZI, x + 15, y + 38, 4);
    ekran.daire(KIRMIZI, x + 25, y + 42, 4);

    can_cubugu_ciz(ekran, x, y - 16, genislik, 8, can, max_can, CAN_RENGI, 1);

    for (const Mermi& m : kum_toplari) {
        ekran.daire(KUM_DIS, m.x, m.y, 8);
        ekran.daire(KENAR, m.x, m.y, 5);
    }
}
