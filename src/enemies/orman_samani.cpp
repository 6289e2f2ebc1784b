// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/orman_samani.h"

#include <cmath>

#include "enemies/mermi_islemleri.h"
#include "knight/sovalye.h"

namespace {
constexpr Renk GOVDE{34, 139, 34};
constexpr Renk GOVDE_KENAR{0, 100, 0};
constexpr Renk TEN{205, 133, 63};
constexpr Renk CAN_RENGI{50, 205, 50};
constexpr Renk TOTEM{139, 69, 19};
constexpr Renk OK{222, 184, 135};
}  // namespace

// A 160 x 130 box with 150 life and speed 2; the totems, not the body, do all the shooting.
OrmanSamani::OrmanSamani(double x_, double y_) : Dusman(x_, y_, 160, 130, 150, 2) {}

void OrmanSamani::guncelle(const Sovalye& oyuncu) {
    if (!oyuncu.iskender_formu) {
        ++sallanma;
        y += kes(std::sin(sallanma * 0.1));

        // With three standing the counter runs on, so the next rises as soon as one goes.
        ++totem_sayac;
        if (totem_sayac >= totem_interval && static_cast<int>(totemler.size()) < MAX_TOTEM) {
            totem_sayac = 0;
            Totem t;
            // The x position is drawn by randint between 200 and GENISLIK - 200. Every totem
            // stands on the same line, 120 px above the bottom.
            t.x = randint(TOTEM_KENAR_BOSLUGU, GENISLIK - TOTEM_KENAR_BOSLUGU);
            t.y = YUKSEKLIK - TOTEM_ZEMIN_USTU;
            totemler.push_back(t);
            ses.cal(Ses::totem);
        }

        // Totems raised four seconds apart shoot in step: one volley, one sound.
        bool atti = false;
        // Each totem ages one step per active update and fires whenever its age is a multiple of
        // 60. At 600 it fires and stays; at 601 it is removed. That makes 10 volleys per totem.
        kopya_uzerinden_yuru(totemler, [&](Totem& t) {
            ++t.sure;
            if (t.sure % TOTEM_ATIS_ARALIGI == 0) {
                atti = true;
                // When the knight's centre is exactly on the foot point no arrow is made, but atti
                // is already set, so the sound still plays.
                if (auto m = nisanli_mermi(t.x, t.y, oyuncu, OK_HIZI)) oklar.push_back(*m);
            }
            return t.sure > TOTEM_OMRU;
        });
        if (atti) ses.cal(Ses::ok);
    }
    // Arrows keep flying in İskender form. They are not aged and go once 20 px outside any side.
    mermileri_ilerlet(oklar, false, [](const Mermi& m) { return pay_ile_disarida(m, DISARI_PAYI); });
}

// Each arrow overlapping the knight costs 2 and is removed.
void OrmanSamani::mermi_isabetleri(Sovalye& oyuncu) { mermi_isabetleri_uygula(oklar, oyuncu, OK_KARESI, OK_HASARI); }

void OrmanSamani::ciz(Ekran& ekran) const {
    // The body ellipse is inset 20 px at each side and 30 px at the top, and is 50 px shorter than
    // the box.
    ekran.elips(GOVDE, x + 20, y + 30, genislik - 40, yukseklik - 50);
    ekran.elips(GOVDE_KENAR, x + 20, y + 30, genislik - 40, yukseklik - 50, 3);
    ekran.daire(TEN, x + 40, y + 45, 18);
    ekran.daire(BEYAZ, x + 35, y + 42, 4);
    ekran.daire(BEYAZ, x + 45, y + 48, 4);

    // The bar is 10 px tall, 18 px above the box, spans the full 160 px width, and has a 2-px
    // outline.
    can_cubugu_ciz(ekran, x, y - 18, genislik, 10, can, max_can, CAN_RENGI, 2);

    for (const Totem& t : totemler) {
        // Each totem is a 16 x 30 block whose bottom-centre is its foot point, outlined in the
        // skin colour.
        ekran.dikdortgen(TOTEM, t.x - 8, t.y - 30, 16, 30);
        ekran.dikdortgen(TEN, t.x - 8, t.y - 30, 16, 30, 2);
    }
    // The shaft trails two frames of flight behind the point.
    for (const Mermi& m : oklar) ekran.cizgi(OK, m.x, m.y, m.x - 2 * m.hiz_x, m.y - 2 * m.hiz_y, 3);
}
