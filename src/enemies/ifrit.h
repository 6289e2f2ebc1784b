// SPDX-License-Identifier: GPL-3.0-or-later
// The Desert Storm Ifrit, boss of level 3: floats left and right over the right half of
// the arena and every 0.75 s throws a ring of six sand balls, each ring turned 30 degrees.
#pragma once

#include <vector>

#include "enemies/dusman.h"

class Ifrit final : public Dusman {
public:
    Ifrit(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::Ifrit; }
    // Reads only the İskender flag: the ifrit does not aim.
    void guncelle(const Sovalye& oyuncu) override;
    void ciz(Ekran& ekran) const override;
    // Sand balls: 16 x 16 around the centre, 2 damage each.
    void mermi_isabetleri(Sovalye& oyuncu) override;

    int yon = -1;
    std::vector<Mermi> kum_toplari;
    int kum_sayac = 0;
    int kum_interval = 45;
    int acisal_ofs = 0;

    static constexpr int SAG_BOSLUK = 200;  // right limit of x: GENISLIK - this
    static constexpr int HALKA_ADEDI = 6;
    static constexpr int HALKA_DONUSU = 30;
    static constexpr double KUM_HIZI = 5;
    static constexpr int KUM_OMRU = 240;
    static constexpr int DISARI_PAYI = 20;
    static constexpr int KUM_KARESI = 16;
    static constexpr int KUM_HASARI = 2;
};
