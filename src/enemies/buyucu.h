// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard of the optional battle: closes in to 150 px, jumps every 5 s and casts a
// fan of three bolts every 1.5 s.
#pragma once

#include <vector>

#include "enemies/dusman.h"

class Buyucu final : public Dusman {
public:
    Buyucu(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::Buyucu; }
    void guncelle(const Sovalye& oyuncu) override;
    void ciz(Ekran& ekran) const override;
    // Bolts: 16 x 16 around the centre, 3 damage each.
    void mermi_isabetleri(Sovalye& oyuncu) override;

    bool saga_bakiyor = false;
    std::vector<Mermi> buyu_mermiler;
    int buyu_sayac = 0;
    int buyu_interval = 90;
    int teleport_sayac = 0;
    int teleport_interval = 300;
};
