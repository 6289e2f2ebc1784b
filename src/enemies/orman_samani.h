// SPDX-License-Identifier: GPL-3.0-or-later
// The Wild Forest Shaman, boss of level 4: never shoots itself, but every 4 s raises a
// totem near the ground (three at most); each totem shoots at the knight once a second
// and crumbles after 10 s.
#pragma once

#include <vector>

#include "enemies/dusman.h"

// A totem stands on its foot point, which is also where its arrows leave from.
struct Totem {
    int x = 0, y = 0;
    int sure = 0;
};

class OrmanSamani final : public Dusman {
public:
    OrmanSamani(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::OrmanSamani; }
    void guncelle(const Sovalye& oyuncu) override;
    void ciz(Ekran& ekran) const override;
    // Arrows: 12 x 12 around the point, 2 damage each.
    void mermi_isabetleri(Sovalye& oyuncu) override;

    std::vector<Totem> totemler;
    std::vector<Mermi> oklar;
    int totem_sayac = 0;
    int totem_interval = 240;
    // The sway: raised every active update and moving y by sin(sallanma * 0.1) truncated,
    // which is always 0 as |sin| < 1 there. Kept for its counter; the shaman stands still
    // and is drawn without a sway.
    int sallanma = 0;

    static constexpr int MAX_TOTEM = 3;
    static constexpr int TOTEM_KENAR_BOSLUGU = 200;  // totems rise between this and GENISLIK - this
    static constexpr int TOTEM_ZEMIN_USTU = 120;     // foot point y: YUKSEKLIK - this
    static constexpr int TOTEM_ATIS_ARALIGI = 60;
    static constexpr int TOTEM_OMRU = 600;
    static constexpr double OK_HIZI = 7;
    static constexpr int DISARI_PAYI = 20;
    static constexpr int OK_KARESI = 12;
    static constexpr int OK_HASARI = 2;
};
