// SPDX-License-Identifier: GPL-3.0-or-later
// Mini spider of level 1: flies straight at the knight and spits at it every 2 s.
#pragma once

#include "enemies/mini_dusman.h"

class MiniOrumcek final : public MiniDusman {
public:
    MiniOrumcek(double x, double y);

    DusmanTuru tur() const override { return DusmanTuru::MiniOrumcek; }

    std::vector<Mermi>& tukurukler = mermiler;
    int& tukuruk_sayac = atis_sayac;
    int& tukuruk_interval = atis_interval;

    static constexpr double TUKURUK_HIZI = 4;

private:
    void govde_hareket(const Sovalye& oyuncu) override;
    void atis(const Sovalye& oyuncu) override;
    void govde_ciz(Ekran& ekran) const override;
    void mermi_ciz(Ekran& ekran, const Mermi& m) const override;
    bool mermi_silinsin(const Mermi& m) const override;
};
