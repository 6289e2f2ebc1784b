// SPDX-License-Identifier: GPL-3.0-or-later
// Mini forest shaman of level 4: walks towards the knight until 100 px from it and
// shoots an arrow at it every 100 frames.
#pragma once

#include "enemies/mini_dusman.h"

class MiniOrmanSamani final : public MiniDusman {
public:
    MiniOrmanSamani(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::MiniOrmanSamani; }

    std::vector<Mermi>& oklar = mermiler;
    int& ok_sayac = atis_sayac;
    int& ok_interval = atis_interval;

    static constexpr double OK_HIZI = 6;
    static constexpr double DURMA_MESAFESI = 100;

private:
    void govde_hareket(const Sovalye& oyuncu) override;
    void atis(const Sovalye& oyuncu) override;
    void govde_ciz(Ekran& ekran) const override;
    void mermi_ciz(Ekran& ekran, const Mermi& m) const override;
};
