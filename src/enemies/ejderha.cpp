// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/ejderha.h"

#include <cmath>

#include "enemies/mermi_islemleri.h"
#include "knight/sovalye.h"

namespace {
constexpr Renk BAS{255, 69, 0};
constexpr Renk GOZ{255, 255, 0};
constexpr Renk KANAT{139, 0, 0};
constexpr Renk ATES_DIS{255, 165, 0};
constexpr Renk ATES_ORTA{255, 69, 0};
constexpr Renk ATES_IC{255, 255, 0};
}  // namespace

// The box is 150 x 120, with 100 life and 3 px per update.
Ejderha::Ejderha(double x_, double y_) : Dusman(x_, y_, 150, 120, 100, 3) {}

void Ejderha::guncelle(const Sovalye& oyuncu) {
    if (!oyuncu.iskender_formu) {
        ++ucus_sayac;
        // The counter reaches 91 before it flips, so a timed leg lasts 91 updates.
        if (ucus_sayac > UCUS_BACAGI) {
            ucus_yon_y = -ucus_yon_y;
            ucus_sayac = 0;
        }
        y += hiz * ucus_yon_y;
        // The limits turn it without restarting the timer, so the next timed turn may send
        // it straight back to the limit.
        if (y < UST_SINIR) {
            y = UST_SINIR;
            ucus_yon_y = 1;
        } else if (y > YUKSEKLIK - ALT_BOSLUK) {
            y = YUKSEKLIK - ALT_BOSLUK;
            ucus_yon_y = -1;
        }

        ++kanat_hareketi;
        // One sine period of kanat_offset takes 60 updates, and 360 is a multiple of 60, so
        // wrapping to 0 causes no jump in the flap.
        if (kanat_hareketi >= 360) kanat_hareketi = 0;

        ++ates_sayac;
        // With ates_interval 60, a fireball is thrown on every 60th update that is not frozen by
        // the İskender form.
        if (ates_sayac >= ates_interval) {
            ates_at(oyuncu);
            ates_sayac = 0;
        }
    }
    // Fireballs keep moving and ageing while the dragon itself is frozen by the İskender form.
    mermileri_ilerlet(ates_toplar, true, [](const Mermi& m) {
        // Nothing stops a fireball at the top edge but its age.
        return ust_kenar_serbest_disarida(m) || m.sure > ATES_OMRU;
    });
}

// From the middle of the left edge, where the head is.
void Ejderha::ates_at(const Sovalye& oyuncu) {
    // The cue is reported even when nisanli_mermi gives nothing, which happens when the knight's
    // centre lies exactly on the launch point.
    ses.cal(Ses::ates_topu);
    if (auto m = nisanli_mermi(x, merkez_y(), oyuncu, ATES_HIZI)) ates_toplar.push_back(*m);
}

void Ejderha::mermi_isabetleri(Sovalye& oyuncu) {
    mermi_isabetleri_uygula(ates_toplar, oyuncu, ATES_KARESI, ATES_HASARI);
}

// At kanat_hareketi 15 the angle is 90 degrees, giving the full 15, and at 30 it is back to 0.
int Ejderha::kanat_offset() const { return kes(15 * std::sin(derece_radyan(kanat_hareketi * 6))); }

void Ejderha::ciz(Ekran& ekran) const {
    ekran.elips(KIRMIZI, x, y + 30, genislik - 30, yukseklik - 50);
    ekran.elips(KOYU_KIRMIZI, x, y + 30, genislik - 30, yukseklik - 50, 3);

    // The head hangs 40 px out of the box's left edge.
    ekran.elips(BAS, x - 40, y + 10, 60, 50);
    ekran.elips(KOYU_KIRMIZI, x - 40, y + 10, 60, 50, 2);
    ekran.daire(GOZ, x - 25, y + 25, 8);
    ekran.daire(SIYAH, x - 25, y + 25, 4);
    ekran.daire(SIYAH, x - 40, y + 40, 4);
    ekran.daire(SIYAH, x - 30, y + 40, 4);

    // Both wings share one offset, so they beat together, and only their outer points move.
    const int k = kanat_offset();
    const Nokta sol_kanat[]{{x + 20, y + 40}, {x + 10, y + 20 + k}, {x - 20, y + k}, {x, y + 50}};
    ekran.cokgen(KANAT, sol_kanat, std::size(sol_kanat));
    ekran.cokgen(KOYU_KIRMIZI, sol_kanat, std::size(sol_kanat), 2);
    const Nokta sag_kanat[]{{x + 80, y + 40}, {x + 90, y + 20 + k}, {x + 140, y + k}, {x + 100, y + 50}};
    ekran.cokgen(KANAT, sag_kanat, std::size(sag_kanat));
    ekran.cokgen(KOYU_KIRMIZI, sag_kanat, std::size(sag_kanat), 2);

    const double g = genislik;
    const Nokta kuyruk[]{{x + g - 30, y + 50}, {x + g + 20, y + 40}, {x + g + 30, y + 60}, {x + g, y + 70}};
    ekran.cokgen(BAS, kuyruk, std::size(kuyruk));
    ekran.cokgen(KOYU_KIRMIZI, kuyruk, std::size(kuyruk), 2);

    can_cubugu_ciz(ekran, x, y - 20, genislik, 10, can, max_can, BAS, 2);

    for (const Mermi& m : ates_toplar) {
        // Pulses between 10 and 14 as it ages.
        const int boyut = 12 + kes(3 * std::sin(m.sure * 0.3));
        // The three circles are nested 4 px apart, so at the smallest size of 10 the inner radius
        // is 2.
        ekran.daire(ATES_DIS, m.x, m.y, boyut);
        ekran.daire(ATES_ORTA, m.x, m.y, boyut - 4);
        ekran.daire(ATES_IC, m.x, m.y, boyut - 8);
    }
}
