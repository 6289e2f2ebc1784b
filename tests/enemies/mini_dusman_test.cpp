// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "dusman_test_yardim.h"
#include "enemies/dusmanlar.h"
#include "enemies/mini_ejderha.h"
#include "enemies/mini_ifrit.h"
#include "enemies/mini_orman_samani.h"
#include "enemies/mini_orumcek.h"

namespace {

MiniDusman& mini(std::unique_ptr<Dusman>& d) { return static_cast<MiniDusman&>(*d); }

TEST(MiniDusman, IlkAtisTurununKaresinde) {
    struct Satir {
        int bolum;
        int kare;
    };
    for (const Satir& s : {Satir{1, 120}, Satir{2, 150}, Satir{3, 120}, Satir{4, 100}}) {
        SCOPED_TRACE(s.bolum);
        auto d = mini_dusman_olustur(s.bolum, 700, 150);
        const Sovalye oyuncu = merkezi_olan(100, 520);
        for (int i = 1; i < s.kare; ++i) mini(d).guncelle(oyuncu);
        EXPECT_TRUE(mini(d).mermiler.empty());
        mini(d).guncelle(oyuncu);
        EXPECT_FALSE(mini(d).mermiler.empty());
        EXPECT_EQ(mini(d).atis_sayac, 0);
    }
}

// A step of the chasing kinds: each axis is truncated on its own, and the shaman keeps
// its distance. Counters are set so that the row's frame is a shot frame where it matters.
TEST(MiniDusman, KovalayanlarinAdimi) {
    struct Satir {
        const char* ad;
        int bolum;
        double dx, dy;  // knight's centre minus the mini's
        int sayac_once;
        int adim_x, adim_y;
        std::size_t atis;
    };
    const double otuz_x = 200 * std::cos(derece_radyan(30));
    const Satir satirlar[] = {
        {"orumcek dik asagi", 1, 0, 300, 0, 0, 3, 0},
        {"orumcek 300/50", 1, 300, 50, 0, 2, 0, 0},
        {"orumcek tam ustunde", 1, 0, 0, 119, 0, 0, 0},
        {"saman tam 100", 4, 100, 0, 99, 0, 0, 1},
        {"saman 101", 4, 101, 0, 0, 1, 0, 0},
        {"saman 30 derece", 4, otuz_x, 100, 0, 1, 0, 0},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        auto d = mini_dusman_olustur(s.bolum, 400, 200);
        MiniDusman& m = mini(d);
        m.atis_sayac = s.sayac_once;
        const Sovalye oyuncu = merkezi_olan(m.merkez_x() + s.dx, m.merkez_y() + s.dy);
        m.guncelle(oyuncu);
        EXPECT_EQ(m.x, 400 + s.adim_x);
        EXPECT_EQ(m.y, 200 + s.adim_y);
        EXPECT_EQ(m.mermiler.size(), s.atis);
        EXPECT_EQ(m.atis_sayac, (s.sayac_once + 1) % m.atis_interval);
    }
}

TEST(MiniDusman, DevriyeKenarinIkiPikselOtesindeDoner) {
    for (int bolum : {2, 3}) {
        SCOPED_TRACE(bolum);
        auto d = mini_dusman_olustur(bolum, GENISLIK - 100, 150);
        MiniDusman& m = mini(d);
        const Sovalye oyuncu = merkezi_olan(100, 520);
        int sinir = 2000;
        while (m.hiz > 0 && --sinir) m.guncelle(oyuncu);
        EXPECT_EQ(m.x, GENISLIK - m.genislik + 2);
        while (m.hiz < 0 && --sinir) m.guncelle(oyuncu);
        EXPECT_EQ(m.x, -2);
        EXPECT_EQ(m.y, 150);
    }
}

TEST(MiniIfrit, PatlamaSagAsagiSolYukari) {
    MiniIfrit ifrit(500, 150);
    // Directly below: the burst does not care where the knight is.
    const Sovalye oyuncu = merkezi_olan(ifrit.merkez_x(), 400);
    for (int i = 0; i < 120; ++i) ifrit.guncelle(oyuncu);
    ASSERT_EQ(ifrit.kum_toplari.size(), 4u);
    const double yonler[4][2] = {{4, 0}, {0, 4}, {-4, 0}, {0, -4}};
    for (int i = 0; i < 4; ++i) {
        const Mermi& k = ifrit.kum_toplari[i];
        EXPECT_NEAR(k.hiz_x, yonler[i][0], 1e-9);
        EXPECT_NEAR(k.hiz_y, yonler[i][1], 1e-9);
        // Already moved once in the frame it was thrown.
        EXPECT_NEAR(k.x - k.hiz_x, ifrit.merkez_x(), 1e-9);
        EXPECT_NEAR(k.y - k.hiz_y, ifrit.merkez_y(), 1e-9);
    }
}

// Flight alone (the knight is in İskender form): the spider's spits are not bound at the
// top, the others leave once more than 20 px outside.
TEST(MiniDusman, MermiSinirlari) {
    struct Satir {
        const char* ad;
        int bolum;
        Mermi mermi;
        int son_kare;  // last frame in which it still exists
    };
    const Satir satirlar[] = {
        {"tukuruk ustten cikar ama yandan silinir", 1, {10, 2, -1, -4, 0}, 10},
        {"ates topu ustte", 2, {100, -15, 0, -4, 0}, 1},
        {"kum topu sagda", 3, {GENISLIK + 10.0, 300, 4, 0, 0}, 2},
        {"ok altta", 4, {300, YUKSEKLIK + 12.0, 0, 3, 0}, 2},
    };
    Sovalye oyuncu = merkezi_olan(100, 520);
    oyuncu.iskender_formu = true;
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        auto d = mini_dusman_olustur(s.bolum, 700, 150);
        mini(d).mermiler.push_back(s.mermi);
        for (int i = 0; i < s.son_kare; ++i) mini(d).guncelle(oyuncu);
        ASSERT_EQ(mini(d).mermiler.size(), 1u);
        mini(d).guncelle(oyuncu);
        EXPECT_TRUE(mini(d).mermiler.empty());
    }
}

TEST(MiniDusman, ListelerTurunAdiylaDaOkunur) {
    MiniOrumcek o(0, 0);
    MiniEjderha e(0, 0);
    MiniIfrit i(0, 0);
    MiniOrmanSamani s(0, 0);
    o.mermiler.push_back({});
    e.mermiler.push_back({});
    i.mermiler.push_back({});
    s.mermiler.push_back({});
    EXPECT_EQ(o.tukurukler.size(), 1u);
    EXPECT_EQ(e.ates_topu.size(), 1u);
    EXPECT_EQ(i.kum_toplari.size(), 1u);
    EXPECT_EQ(s.oklar.size(), 1u);
}

}  // namespace
