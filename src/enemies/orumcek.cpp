// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/orumcek.h"

#include <cmath>

#include "enemies/mermi_islemleri.h"
#include "knight/sovalye.h"

namespace {
// The eyes stay open for 60 to 180 updates and closed for 5 to 15, each span drawn anew by
// randint.
constexpr int ACIK_GOZ_MIN = 60, ACIK_GOZ_MAX = 180;
constexpr int KAPALI_GOZ_MIN = 5, KAPALI_GOZ_MAX = 15;
// One patrol leg: the turn comes when the counter passes this, so later legs are a step longer.
constexpr int HAREKET_BACAGI = 120;
// Spits fly at 6 px per update; a 12-px square around each one costs the knight 1.
constexpr double TUKURUK_HIZI = 6;
constexpr int TUKURUK_KARESI = 12;
constexpr int TUKURUK_HASARI = 1;
constexpr Renk YILDIZ{255, 215, 0};
}  // namespace

// goz_acik starts true, so the first interval is drawn from the open-eye range.
Orumcek::Orumcek(double x_, double y_)
    : Dusman(x_, y_, 120, 100, 50, 2), goz_animasyon_interval(randint(ACIK_GOZ_MIN, ACIK_GOZ_MAX)) {}

void Orumcek::sersemlet() {
    sersem = true;
    // The count goes back to 0, so a stun during a stun lasts a full 600 updates again.
    sersem_sure = 0;
}

void Orumcek::guncelle(const Sovalye& oyuncu) {
    // In İskender form a running stun is paused, not shortened.
    if (!oyuncu.iskender_formu) {
        if (sersem) {
            ++sersem_sure;
            // The update that ends the stun still returns early, so patrol, blinking and spitting
            // resume on the next one.
            if (sersem_sure >= sersem_max_sure) {
                sersem = false;
                sersem_sure = 0;
            }
            // Stunned, its spits hang in the air too.
            return;
        }

        ++goz_animasyon_sayac;
        if (goz_animasyon_sayac >= goz_animasyon_interval) {
            goz_acik = !goz_acik;
            // The new interval is taken from the range of the state just entered: a short one
            // after closing, a long one after opening.
            goz_animasyon_interval =
                goz_acik ? randint(ACIK_GOZ_MIN, ACIK_GOZ_MAX) : randint(KAPALI_GOZ_MIN, KAPALI_GOZ_MAX);
            goz_animasyon_sayac = 0;
        }

        ++hareket_sayac;
        if (hareket_sayac > HAREKET_BACAGI) {
            // With hiz 2, the first leg makes 120 steps (240 px). Each later leg makes 121 steps
            // (242 px), because the flipping update also moves.
            hareket_yon = -hareket_yon;
            hareket_sayac = 0;
        }
        x += hiz * hareket_yon;

        ++tukuruk_sayac;
        // With tukuruk_interval 90, a spit comes on every 90th unstunned active update.
        if (tukuruk_sayac >= tukuruk_interval) {
            tukuruk_at(oyuncu);
            tukuruk_sayac = 0;
        }
    }
    // Spits can fly back in over the top edge, as with the mini spider.
    mermileri_ilerlet(tukurukler, false, ust_kenar_serbest_disarida);
}

void Orumcek::tukuruk_at(const Sovalye& oyuncu) {
    ses.cal(Ses::tukuruk);
    // The sound plays even when no spit comes out because the centres coincide.
    if (auto m = nisanli_mermi(merkez_x(), merkez_y(), oyuncu, TUKURUK_HIZI)) tukurukler.push_back(*m);
}

void Orumcek::mermi_isabetleri(Sovalye& oyuncu) {
    mermi_isabetleri_uygula(tukurukler, oyuncu, TUKURUK_KARESI, TUKURUK_HASARI);
}

void Orumcek::ciz(Ekran& ekran) const {
    ekran.elips(SIYAH, x + 20, y + 30, genislik - 40, yukseklik - 40);
    ekran.elips(MOR, x + 20, y + 30, genislik - 40, yukseklik - 40, 3);

    // A stunned spider shakes its head; body and legs stay put.
    const int kafa_offset = sersem ? kes(5 * std::sin(sersem_sure * 0.3)) : 0;
    // The head is 50 px tall at the top of the box, 30 px in from each side, and shakes with
    // kafa_offset.
    ekran.elips(KOYU_GRI, x + 30 + kafa_offset, y, genislik - 60, 50);
    ekran.elips(MOR, x + 30 + kafa_offset, y, genislik - 60, 50, 2);

    constexpr double BACAK = 40;
    for (int i = 0; i < 4; ++i) {
        // The four legs on each side start 15 px apart from y + 40. The left ones point at -30,
        // -45, -60 and -75 degrees; the right ones at 210 to 255 degrees mirror them across the
        // vertical.
        const double sol_aci = derece_radyan(-30 - 15 * i);
        const double sol_x = x + 20, bacak_y = y + 40 + 15 * i;
        ekran.cizgi(KOYU_GRI, sol_x, bacak_y, sol_x + BACAK * std::cos(sol_aci), bacak_y + BACAK * std::sin(sol_aci), 4);
        const double sag_aci = derece_radyan(210 + 15 * i);
        const double sag_x = x + genislik - 20;
        ekran.cizgi(KOYU_GRI, sag_x, bacak_y, sag_x + BACAK * std::cos(sag_aci), bacak_y + BACAK * std::sin(sag_aci), 4);
    }

    // The eyes sit 45 px in from each side and follow the head's shake.
    const double goz_x[2] = {x + 45 + kafa_offset, x + genislik - 45 + kafa_offset};
    const double goz_y = y + 20;
    if (sersem) {
        for (double ex : goz_x) {
            // A stunned eye is a red X, 12 px across.
            ekran.cizgi(KIRMIZI, ex - 6, goz_y - 6, ex + 6, goz_y + 6, 3);
            ekran.cizgi(KIRMIZI, ex - 6, goz_y + 6, ex + 6, goz_y - 6, 3);
        }
        // Stars over the head, half a turn apart, turning a degree per stunned update.
        for (int j = 0; j < 2; ++j) {
            const double cx = goz_x[j], cy = y - 20;
            // At sersem_sure 30, the two stars stand at 30 and 210 degrees.
            const int donus = (sersem_sure + 180 * j) % 360;
            auto dis = [&](int k) {
                const double a = derece_radyan(donus + 72 * k);
                // The outer points lie at radius 10, 72 degrees apart. The inner points at radius
                // 5 sit half-way between them, so ten segments outline each star.
                return Nokta{cx + 10 * std::cos(a), cy + 10 * std::sin(a)};
            };
            auto ic = [&](int k) {
                const double a = derece_radyan(donus + 72 * k + 36);
                return Nokta{cx + 5 * std::cos(a), cy + 5 * std::sin(a)};
            };
            for (int k = 0; k < 5; ++k) {
                const Nokta a = dis(k), b = ic(k), c = dis((k + 1) % 5);
                ekran.cizgi(YILDIZ, a.x, a.y, b.x, b.y, 2);
                ekran.cizgi(YILDIZ, b.x, b.y, c.x, c.y, 2);
            }
        }
    } else if (goz_acik) {
        for (double ex : goz_x) {
            // An open eye is a red disc of radius 8 with a dark radius-4 pupil.
            ekran.daire(KIRMIZI, ex, goz_y, 8);
            ekran.daire(KOYU_KIRMIZI, ex, goz_y, 4);
        }
    } else {
        // A closed eye is a 16-px horizontal line.
        for (double ex : goz_x) ekran.cizgi(KIRMIZI, ex - 8, goz_y, ex + 8, goz_y, 3);
    }

    // The bar is 8 px tall, 15 px above the box, with a 1-px outline.
    can_cubugu_ciz(ekran, x, y - 15, genislik, 8, can, max_can, KIRMIZI, 1);

    for (const Mermi& m : tukurukler) {
        // Spits are green radius-6 discs with a darker radius-4 core.
        ekran.daire(YESIL, m.x, m.y, 6);
        ekran.daire(KOYU_YESIL, m.x, m.y, 4);
    }
}
