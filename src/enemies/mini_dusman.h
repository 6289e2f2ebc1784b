// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern every mini enemy follows: one shot counter, one list of projectiles, the
// same frame (İskender pause, body, shot, flight), a one-point hit on the knight and a
// thin life bar. Each kind fills in only its body, its shot and its looks.
#pragma once

#include <vector>

#include "enemies/dusman.h"

// The numbers that tell one mini kind from another.
struct MiniOzellik {
    int genislik, yukseklik;
    int can;
    double hiz;
    int atis_interval;
    int isabet_karesi;  // side of the square around a projectile that can touch the knight
    Renk can_rengi;     // life bar fill
};

class MiniDusman : public Dusman {
public:
    void guncelle(const Sovalye& oyuncu) final;
    // Body, then projectiles, then the life bar over them.
    void ciz(Ekran& ekran) const final;
    void mermi_isabetleri(Sovalye& oyuncu) final;

    // Each kind also reaches these under its own names (tukurukler, ates_sayac, ...).
    std::vector<Mermi> mermiler;
    int atis_sayac = 0;
    int atis_interval;
    const int isabet_karesi;
    const Renk can_rengi;

    static constexpr int MERMI_HASARI = 1;
    static constexpr int CAN_CUBUGU_USTU = 12;
    static constexpr int CAN_CUBUGU_YUKSEKLIK = 6;
    // Non-spider projectiles live on until this far outside the window.
    static constexpr int DISARI_PAYI = 20;

protected:
    MiniDusman(double x, double y, const MiniOzellik& ozellik);

    virtual void govde_hareket(const Sovalye& oyuncu) = 0;
    // Fired from the centre after this frame's move; the counter restarts whatever it does.
    virtual void atis(const Sovalye& oyuncu) = 0;
    virtual void govde_ciz(Ekran& ekran) const = 0;
    virtual void mermi_ciz(Ekran& ekran, const Mermi& m) const = 0;
    virtual bool mermi_silinsin(const Mermi& m) const;

    // Towards the knight's centre by hiz, each axis truncated to whole pixels, while the
    // centres are farther apart than `durma_mesafesi`.
    void merkeze_kovala(const Sovalye& oyuncu, double durma_mesafesi);
    // Left and right at a fixed height; the turn does not pull the box back, so it may
    // stand one step beyond the edge in the frame it turns.
    void yatay_devriye();
    void nisanli_atis(const Sovalye& oyuncu, double mermi_hizi);
};
