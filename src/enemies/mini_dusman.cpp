// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/mini_dusman.h"

#include <cmath>

#include "enemies/mermi_islemleri.h"
#include "knight/sovalye.h"

// Dusman gets the kind's box, life and speed; the shot interval, hit square and bar colour come
// from the same MiniOzellik, and the last two are const, so they are fixed for the object's life.
MiniDusman::MiniDusman(double x, double y, const MiniOzellik& o)
    : Dusman(x, y, o.genislik, o.yukseklik, o.can, o.hiz),
      atis_interval(o.atis_interval),
      isabet_karesi(o.isabet_karesi),
      can_rengi(o.can_rengi) {}

void MiniDusman::guncelle(const Sovalye& oyuncu) {
    // In İskender form the mini hangs still and its counter holds; shots in flight go on.
    if (!oyuncu.iskender_formu) {
        // The body moves before the counter runs, so a shot fired this update leaves from the new
        // centre. With atis_interval 120, the shot comes on the 120th active update and the
        // counter is 0 again after it.
        govde_hareket(oyuncu);
        ++atis_sayac;
        if (atis_sayac >= atis_interval) {
            atis(oyuncu);
            atis_sayac = 0;
        }
    }
    // Projectiles are not aged (false), as no mini reads their sure. They fly even in İskender
    // form, and the removal test is the virtual one, so a kind can keep its own edges.
    mermileri_ilerlet(mermiler, false, [this](const Mermi& m) { return mermi_silinsin(m); });
}

void MiniDusman::ciz(Ekran& ekran) const {
    govde_ciz(ekran);
    for (const Mermi& m : mermiler) mermi_ciz(ekran, m);
    can_cubugu_ciz(ekran, x, y - CAN_CUBUGU_USTU, genislik, CAN_CUBUGU_YUKSEKLIK, can, max_can, can_rengi, 1);
}

void MiniDusman::mermi_isabetleri(Sovalye& oyuncu) {
    mermi_isabetleri_uygula(mermiler, oyuncu, isabet_karesi, MERMI_HASARI);
}

// The default for kinds that do not override it: removed once 20 px past any edge of the window.
bool MiniDusman::mermi_silinsin(const Mermi& m) const { return pay_ile_disarida(m, DISARI_PAYI); }

void MiniDusman::merkeze_kovala(const Sovalye& oyuncu, double durma_mesafesi) {
    const double dx = oyuncu.merkez_x() - merkez_x();
    const double dy = oyuncu.merkez_y() - merkez_y();
    const double mesafe = std::hypot(dx, dy);
    // This return also covers centres that coincide: with mesafe 0 and a stop distance of 0, it
    // leaves before the division by mesafe below.
    if (mesafe <= durma_mesafesi) return;
    // Whole-pixel steps keep a mini made on whole coordinates on them for good.
    x += kes(hiz * dx / mesafe);
    // For example, with hiz 3 and the knight straight below (dx 0, dy 10), x gets kes(0) and y
    // gets kes(3).
    y += kes(hiz * dy / mesafe);
}

void MiniDusman::yatay_devriye() {
    x += hiz;
    // The speed flips sign after the step, so the next update moves back; the box is not put back
    // inside the edge.
    if (x < 0 || x > GENISLIK - genislik) hiz = -hiz;
}

void MiniDusman::nisanli_atis(const Sovalye& oyuncu, double mermi_hizi) {
    // When the centres coincide nisanli_mermi gives nothing and no shot is added, though the
    // counter still restarts in guncelle.
    if (auto m = nisanli_mermi(merkez_x(), merkez_y(), oyuncu, mermi_hizi)) mermiler.push_back(*m);
}
