// SPDX-License-Identifier: GPL-3.0-or-later
// The Red Dragon, boss of level 2: hovers up and down at the right of the arena, flaps
// its wings once a second and throws a fireball from its head at the knight every second.
#pragma once

#include <vector>

#include "enemies/dusman.h"

class Ejderha final : public Dusman {
public:
    Ejderha(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::Ejderha; }
    void guncelle(const Sovalye& oyuncu) override;
    void ciz(Ekran& ekran) const override;
    // Fireballs: 24 x 24 around the centre, 2 damage each.
    void mermi_isabetleri(Sovalye& oyuncu) override;

    void ates_at(const Sovalye& oyuncu);
    // -15..15, one beat every 60 updates.
    int kanat_offset() const;

    int ucus_yon_y = 1;
    int ucus_sayac = 0;
    std::vector<Mermi> ates_toplar;
    int ates_sayac = 0;
    int ates_interval = 60;
    int kanat_hareketi = 0;

    static constexpr int UCUS_BACAGI = 90;
    static constexpr int UST_SINIR = 50;
    static constexpr int ALT_BOSLUK = 200;  // lower limit of y: YUKSEKLIK - this
    static constexpr double ATES_HIZI = 7;
    static constexpr int ATES_OMRU = 180;
    static constexpr int ATES_KARESI = 24;
    static constexpr int ATES_HASARI = 2;
};
