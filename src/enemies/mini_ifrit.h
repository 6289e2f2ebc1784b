// SPDX-License-Identifier: GPL-3.0-or-later
// Mini ifrit of level 3: patrols left and right at its birth height and every 2 s
// throws four sand balls to the four sides, wherever the knight is.
#pragma once

#include "enemies/mini_dusman.h"

class MiniIfrit final : public MiniDusman {
public:
    MiniIfrit(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::MiniIfrit; }

    std::vector<Mermi>& kum_toplari = mermiler;
    int& kum_sayac = atis_sayac;
    int& kum_interval = atis_interval;

    static constexpr double KUM_HIZI = 4;
    static constexpr int PATLAMA_ADEDI = 4;

private:
    void govde_hareket(const Sovalye& oyuncu) override;
    void atis(const Sovalye& oyuncu) override;
    void govde_ciz(Ekran& ekran) const override;
    void mermi_ciz(Ekran& ekran, const Mermi& m) const override;
};
