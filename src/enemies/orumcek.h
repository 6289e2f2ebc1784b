// SPDX-License-Identifier: GPL-3.0-or-later
// The Queen Spider, boss of level 1: patrols the ground line, blinks, spits at the
// knight every 1.5 s, and is stunned for 10 s by the knight's ground slam.
#pragma once

#include <vector>

#include "enemies/dusman.h"

class Orumcek final : public Dusman {
public:
    Orumcek(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::Orumcek; }
    void guncelle(const Sovalye& oyuncu) override;
    void ciz(Ekran& ekran) const override;
    // Spits: 12 x 12 around the centre, 1 damage each.
    void mermi_isabetleri(Sovalye& oyuncu) override;

    void tukuruk_at(const Sovalye& oyuncu);
    // Starts the stun afresh, also during a running one.
    void sersemlet();

    bool goz_acik = true;
    int goz_animasyon_sayac = 0;
    int goz_animasyon_interval;
    std::vector<Mermi> tukurukler;
    int tukuruk_sayac = 0;
    int tukuruk_interval = 90;
    int hareket_yon = 1;
    int hareket_sayac = 0;
    bool sersem = false;
    int sersem_sure = 0;
    int sersem_max_sure = 600;
};
