// SPDX-License-Identifier: GPL-3.0-or-later
// Mini dragon of level 2: patrols left and right at its birth height and throws a
// fireball at the knight every 2.5 s.
#pragma once

#include "enemies/mini_dusman.h"

class MiniEjderha final : public MiniDusman {
public:
    MiniEjderha(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::MiniEjderha; }

    std::vector<Mermi>& ates_topu = mermiler;
    int& ates_sayac = atis_sayac;
    int& ates_interval = atis_interval;

    static constexpr double ATES_HIZI = 5;

private:
    void govde_hareket(const Sovalye& oyuncu) override;
    void atis(const Sovalye& oyuncu) override;
    void govde_ciz(Ekran& ekran) const override;
    void mermi_ciz(Ekran& ekran, const Mermi& m) const override;
};
