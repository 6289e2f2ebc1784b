// SPDX-License-Identifier: GPL-3.0-or-later
// The knight's side of the special weapons: start conditions, cooldowns, and how the
// thrown objects move, age and end.
#include <gtest/gtest.h>

#include <algorithm>

#include "knight/yardim.h"

namespace {

// --- nuclear bomb --------------------------------------------------------------------

struct BombaSatiri {
    const char* ad;
    int genislik, yukseklik;
    int patlama_sayaci;
    double patlama_y;
};

class Bomba : public ::testing::TestWithParam<BombaSatiri> {};

TEST_P(Bomba, PatlarAlevlerSonerKaldirilir) {
    const BombaSatiri& s = GetParam();
    // The window size is set for this case only.
    PencereBoyutu boyut(s.genislik, s.yukseklik);
    // A fixed seed makes the flame positions repeat.
    rastgele_tohum(7);
    Sovalye k(100, 200);
    k.nukleer_bomba_firlat();
    ASSERT_TRUE(k.nukleer_bomba);
    // The bomb falls from the window's horizontal middle, whatever the knight's x.
    EXPECT_EQ(k.nukleer_bomba->x, s.genislik / 2);
    EXPECT_EQ(k.nukleer_bomba_cooldown, 1800);

    int guncelleme = 0;
    // The 300-update cap stops the loop if the bomb never explodes. No flames may exist before the
    // explosion.
    while (!k.nukleer_bomba->patladi && guncelleme < 300) {
        ASSERT_TRUE(k.nukleer_bomba_alevler.empty());
        k.guncelle();
        ++guncelleme;
    }
    EXPECT_EQ(k.nukleer_bomba->sayac, s.patlama_sayaci);
    // The bomb starts at y -50 and falls 5 px per update: counter 110 gives 500, the ground line
    // of a 600-high window. Taller windows explode at counter 180 and y 850. At height 951 the
    // ground line is 851, one pixel lower, so the counter limit decides there too.
    EXPECT_DOUBLE_EQ(k.nukleer_bomba->y, s.patlama_y);
    ASSERT_EQ(k.nukleer_bomba_alevler.size(), 20u);
    for (const Alev& a : k.nukleer_bomba_alevler) {
        // Every flame sits on the ground line within the window's width.
        EXPECT_EQ(a.y, s.yukseklik - 100);
        EXPECT_GE(a.x, 0);
        EXPECT_LE(a.x, s.genislik);
        EXPECT_EQ(a.sure, 1);  // aged already in the frame of the explosion
    }
    // It falls on after the blast and goes at counter 240.
    while (k.nukleer_bomba && guncelleme < 300) {
        k.nukleer_bomba_firlat();  // never a second bomb while one exists
        // The y formula holds after the blast as well, until the bomb is removed.
        EXPECT_EQ(k.nukleer_bomba->y, -50 + 5 * guncelleme);
        k.guncelle();
        ++guncelleme;
    }
    EXPECT_EQ(guncelleme, 240);

    // The flames go out together in the 600th frame counting the explosion's as the first.
    const int patlama = s.patlama_sayaci;
    // With the explosion at update 110, flames remain after update 708 and are gone after 709.
    for (; guncelleme < patlama + 598; ++guncelleme) k.guncelle();
    EXPECT_EQ(k.nukleer_bomba_alevler.size(), 20u);
    k.guncelle();
    ++guncelleme;
    EXPECT_TRUE(k.nukleer_bomba_alevler.empty());

    // The cooldown runs from the throw.
    for (; guncelleme < 1799; ++guncelleme) k.guncelle();
    k.nukleer_bomba_firlat();
    EXPECT_FALSE(k.nukleer_bomba);
    k.guncelle();
    k.nukleer_bomba_firlat();
    EXPECT_TRUE(k.nukleer_bomba);
}

INSTANTIATE_TEST_SUITE_P(Sovalye, Bomba,
                         ::testing::Values(BombaSatiri{"pencere_yerde", 1200, 600, 110, 500},
                                           BombaSatiri{"uzun_ekran_havada", 1920, 1080, 180, 850},
                                           BombaSatiri{"tam_951", 1200, 951, 180, 850}),
                         [](const auto& i) { return std::string(i.param.ad); });

// --- çiğ köfte -----------------------------------------------------------------------

TEST(SovalyeCigKofte, TopYerindeKalirSayacIlerlerBeklemeAltiYuz) {
    Sovalye k = yerdeki_sovalye(300);
    k.cig_kofte_birak();
    ASSERT_TRUE(k.cig_kofte_topu);
    // The ball is dropped at the knight's x + 30 and 20 px above the window's bottom.
    EXPECT_EQ(k.cig_kofte_topu->x, 330);
    EXPECT_EQ(k.cig_kofte_topu->y, YUKSEKLIK - 20);
    // Walking right for 50 frames leaves the ball where it was dropped while its counter counts
    // the updates.
    kareler(k, 50, Tuslar{false, true, false, false});
    EXPECT_EQ(k.cig_kofte_topu->x, 330);
    EXPECT_EQ(k.cig_kofte_topu->sayac, 50);
    k.cig_kofte_birak();
    EXPECT_EQ(k.cig_kofte_topu->sayac, 50);
    k.cig_kofte_topu.reset();  // the level's blast pass removes it
    // 50 + 549 = 599 updates since the drop, so a new drop is still refused. The 600th update
    // allows it.
    kareler(k, 549);
    k.cig_kofte_birak();
    EXPECT_FALSE(k.cig_kofte_topu);
    kare(k);
    k.cig_kofte_birak();
    EXPECT_TRUE(k.cig_kofte_topu);
}

// --- künefe --------------------------------------------------------------------------

struct PeynirSatiri {
    const char* ad;
    bool saga;
    double sovalye_x;
    double uc_x;  // where the tip starts
    int cikis_karesi;
    double dusman_x;  // a pulled enemy far enough to stay pulled till then
};

class Peynir : public ::testing::TestWithParam<PeynirSatiri> {};

TEST_P(Peynir, UcarVePenceredenCikincaCekmeyiBirakir) {
    const PeynirSatiri& s = GetParam();
    Sovalye k = yerdeki_sovalye(s.sovalye_x);
    k.saga_bakiyor = s.saga;
    // The enemy sits at the row's x and y 0. The pull is set by hand after the throw.
    DuranDusman d(s.dusman_x, 0);
    k.kunefe_firlat();
    ASSERT_TRUE(k.kunefe_peynir);
    // The tip starts at the knight's x + 60 facing right (100 becomes 160) and at the knight's x
    // facing left.
    EXPECT_EQ(k.kunefe_peynir->x, s.uc_x);
    EXPECT_EQ(k.kunefe_peynir->y, YUKSEKLIK - 60);
    EXPECT_EQ(k.kunefe_cooldown, 480);
    k.kunefe_cekilen_dusman = &d;
    const int yon = s.saga ? 1 : -1;
    for (int n = 1; n < s.cikis_karesi; ++n) {
        kare(k);
        ASSERT_TRUE(k.kunefe_peynir) << "frame " << n;
        // The tip moves 12 px per frame in the facing direction, and the length grows by the same
        // 12.
        EXPECT_DOUBLE_EQ(k.kunefe_peynir->x, s.uc_x + 12 * n * yon);
        EXPECT_DOUBLE_EQ(k.kunefe_peynir->uzunluk, 12 * n);
        EXPECT_EQ(k.kunefe_cekilen_dusman, &d);
    }
    // The cheese and the pull end together in the row's exit frame. The right-hand tip would have
    // reached 160 + 12 · 96 = 1312 by then.
    kare(k);
    EXPECT_FALSE(k.kunefe_peynir);
    EXPECT_EQ(k.kunefe_cekilen_dusman, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sovalye, Peynir,
                         ::testing::Values(PeynirSatiri{"saga", true, 100, 160, 96, 1150},
                                           PeynirSatiri{"sola", false, 1000, 1000, 92, 0}),
                         [](const auto& i) { return std::string(i.param.ad); });

struct CekmeSatiri {
    const char* ad;
    double ofs_x, ofs_y;  // enemy centre minus knight centre
    int adim_x, adim_y;
    bool biter;
};

class Cekme : public ::testing::TestWithParam<CekmeSatiri> {};

TEST_P(Cekme, EksenBasinaKirpilirYakindaBirakir) {
    const CekmeSatiri& s = GetParam();
    Sovalye k = yerdeki_sovalye(570);  // centre (600, YUKSEKLIK - 60)
    // The -20 on each axis puts the enemy's centre at the row's offset from the knight's centre.
    DuranDusman d(600 + s.ofs_x - 20, YUKSEKLIK - 60 + s.ofs_y - 20);
    const double x0 = d.x, y0 = d.y;
    k.kunefe_firlat();  // a later cheese in flight goes with the pull's end
    k.kunefe_cekilen_dusman = &d;
    kare(k);
    EXPECT_DOUBLE_EQ(d.x - x0, s.adim_x);
    EXPECT_DOUBLE_EQ(d.y - y0, s.adim_y);
    EXPECT_EQ(k.kunefe_cekilen_dusman == nullptr, s.biter);
    // When the pull ends, the cheese in flight is removed with it.
    EXPECT_EQ(!k.kunefe_peynir, s.biter);
}

// The rows fit a step of 8 px along the line to the knight, with each axis truncated toward zero.
// For (-30, 40): 8 · (0.6, -0.8) gives (4.8, -6.4), which becomes (4, -6); at 45 degrees the step
// is 5.66, which becomes 5. A distance of 30 keeps the pull. At 29 the step is still taken and the
// pull ends; at 0 nothing moves.
INSTANTIATE_TEST_SUITE_P(Sovalye, Cekme,
                         ::testing::Values(CekmeSatiri{"kosegen", 100, 100, -5, -5, false},
                                           CekmeSatiri{"ters_kosegen", -100, -100, 5, 5, false},
                                           CekmeSatiri{"yatay", 200, 0, -8, 0, false},
                                           CekmeSatiri{"uc_dort_bes", -30, 40, 4, -6, false},
                                           CekmeSatiri{"otuzda_surer", 30, 0, -8, 0, false},
                                           CekmeSatiri{"yirmi_dokuzda_biter", 0, -29, 0, 8, true},
                                           CekmeSatiri{"ustuste_biter", 0, 0, 0, 0, true}),
                         [](const auto& i) { return std::string(i.param.ad); });

// --- laser ---------------------------------------------------------------------------

TEST(SovalyeLazer, DolmamisDemleAtesEtmez) {
    Sovalye k = yerdeki_sovalye();
    // One short of the full 900 refuses the laser.
    k.tavsan_kani_cay_demi = 899;
    k.tavsan_kani_lazer_baslat();
    EXPECT_FALSE(k.tavsan_kani_lazer_aktif);
    k.tavsan_kani_lazer_birak();  // nothing to stop: no cooldown, gauge kept
    EXPECT_EQ(k.tavsan_kani_lazer_cooldown, 0);
    EXPECT_EQ(k.tavsan_kani_cay_demi, 899);
}

struct LazerSatiri {
    const char* ad;
    int birakma;  // updates before T is released; 0 lets it run dry
};

class Lazer : public ::testing::TestWithParam<LazerSatiri> {};

TEST_P(Lazer, DurduktanDokuzYuzKareSonraHazir) {
    const LazerSatiri& s = GetParam();
    Sovalye k = yerdeki_sovalye();
    k.tavsan_kani_lazer_baslat();
    ASSERT_TRUE(k.tavsan_kani_lazer_aktif);
    if (s.birakma > 0) {
        kareler(k, s.birakma);
        ASSERT_TRUE(k.tavsan_kani_lazer_aktif);
        k.tavsan_kani_lazer_birak();
    } else {
        // The full gauge drains 2 per frame: 900 - 2 · 449 = 2, so the 450th frame empties it.
        kareler(k, 449);
        ASSERT_TRUE(k.tavsan_kani_lazer_aktif);
        ASSERT_EQ(k.tavsan_kani_cay_demi, 2);
        kare(k);
    }
    EXPECT_FALSE(k.tavsan_kani_lazer_aktif);
    // However the laser stops, the gauge is emptied and a 900-frame cooldown starts.
    EXPECT_EQ(k.tavsan_kani_cay_demi, 0);
    EXPECT_EQ(k.tavsan_kani_lazer_cooldown, 900);
    // After 899 cooldown frames the laser is still refused. The 900th frame clears the cooldown.
    kareler(k, 899);
    k.tavsan_kani_lazer_baslat();
    EXPECT_FALSE(k.tavsan_kani_lazer_aktif);
    kare(k);
    EXPECT_EQ(k.tavsan_kani_lazer_cooldown, 0);
    k.tavsan_kani_lazer_baslat();
    EXPECT_TRUE(k.tavsan_kani_lazer_aktif);
}

INSTANTIATE_TEST_SUITE_P(Sovalye, Lazer,
                         ::testing::Values(LazerSatiri{"bir_kare", 1}, LazerSatiri{"iki_yuz_kare", 200},
                                           LazerSatiri{"son_kare", 449}, LazerSatiri{"kendisi_biter", 0}),
                         [](const auto& i) { return std::string(i.param.ad); });

// --- mantı ---------------------------------------------------------------------------

TEST(SovalyeManti, YogurtOtuzDokuzuncudaInerBesMantiBirakir) {
    // A fixed seed makes the mantı positions repeat.
    rastgele_tohum(3);
    Sovalye k = yerdeki_sovalye(300);
    k.manti_surusu_cagir();
    ASSERT_TRUE(k.manti_yogurt);
    EXPECT_EQ(k.manti_cooldown, 1200);
    const double baslangic = k.manti_yogurt->y;
    double en_ust = baslangic;
    for (int n = 1; n < 39; ++n) {
        kare(k);
        ASSERT_TRUE(k.manti_yogurt) << "update " << n;
        // The yogurt stays at the knight's x + 30 while it flies.
        EXPECT_EQ(k.manti_yogurt->x, 330);
        en_ust = std::min(en_ust, k.manti_yogurt->y);
        k.manti_surusu_cagir();  // one yogurt at a time
    }
    // The yogurt rises at most 148.2 px and lands in update 39.
    EXPECT_NEAR(baslangic - en_ust, 148.2, 1e-9);
    EXPECT_TRUE(k.manti_surusu.empty());
    kare(k);
    EXPECT_FALSE(k.manti_yogurt);
    ASSERT_EQ(k.manti_surusu.size(), 5u);
    for (const Manti& m : k.manti_surusu) {
        // The five mantı spread within 20 px of 330, on the ground line, without a target.
        EXPECT_GE(m.x, 310);
        EXPECT_LE(m.x, 350);
        EXPECT_EQ(m.y, YUKSEKLIK - 100);
        EXPECT_EQ(m.hedef, nullptr);
    }
    // Untargeted mantı wait; new ones join them once the cooldown allows.
    kareler(k, 1200 - 39 - 1);
    k.manti_surusu_cagir();
    EXPECT_FALSE(k.manti_yogurt);
    kare(k);
    k.manti_surusu_cagir();
    ASSERT_TRUE(k.manti_yogurt);
    kareler(k, 39);
    // The new five join the earlier ones, which have stayed on the ground.
    EXPECT_EQ(k.manti_surusu.size(), 10u);
    EXPECT_EQ(k.manti_surusu[0].y, YUKSEKLIK - 100);
}

struct MantiSatiri {
    const char* ad;
    double ofs_x, ofs_y;  // target centre minus the mantı
    int adim_x, adim_y;
};

class MantiYonelme : public ::testing::TestWithParam<MantiSatiri> {};

TEST_P(MantiYonelme, EksenBasinaKirpilir) {
    const MantiSatiri& s = GetParam();
    Sovalye k = yerdeki_sovalye();
    // The -20 on each axis puts the enemy's centre at the row's offset from the mantı.
    DuranDusman d(600 + s.ofs_x - 20, 300 + s.ofs_y - 20);
    Manti hedefli;
    hedefli.x = 600;
    hedefli.y = 300;
    hedefli.hedef = &d;
    // The copy without a target shows that an untargeted mantı does not move.
    Manti hedefsiz = hedefli;
    hedefsiz.hedef = nullptr;
    k.manti_surusu = {hedefli, hedefsiz};
    k.guncelle();
    EXPECT_DOUBLE_EQ(k.manti_surusu[0].x, 600 + s.adim_x);
    EXPECT_DOUBLE_EQ(k.manti_surusu[0].y, 300 + s.adim_y);
    EXPECT_DOUBLE_EQ(k.manti_surusu[1].x, 600);
    EXPECT_DOUBLE_EQ(k.manti_surusu[1].y, 300);
}

// The rows fit a step of 4 px toward the target, with each axis truncated toward zero. For (-30,
// -40): (-2.4, -3.2) becomes (-2, -3). At 45 degrees 2.83 becomes 2. Right on top of the target
// nothing moves.
INSTANTIATE_TEST_SUITE_P(Sovalye, MantiYonelme,
                         ::testing::Values(MantiSatiri{"kosegen", 100, 100, 2, 2},
                                           MantiSatiri{"sola", -100, 0, -4, 0},
                                           MantiSatiri{"uc_dort_bes", -30, -40, -2, -3},
                                           MantiSatiri{"yakin", 3, 4, 2, 3},
                                           MantiSatiri{"ustunde", 0, 0, 0, 0}),
                         [](const auto& i) { return std::string(i.param.ad); });

// --- İskender ------------------------------------------------------------------------

struct IskenderSatiri {
    const char* ad;
    int can;
    bool kullanildi;
    bool acilir;
};

class Iskender : public ::testing::TestWithParam<IskenderSatiri> {};

TEST_P(Iskender, YalnizUcCandaVeBirKez) {
    const IskenderSatiri& s = GetParam();
    Sovalye k = yerdeki_sovalye();
    k.can = s.can;
    k.iskender_kullanildi = s.kullanildi;
    k.iskender_donus();
    EXPECT_EQ(k.iskender_formu, s.acilir);
    EXPECT_EQ(k.iskender_kullanildi, s.kullanildi || s.acilir);
}

// The form opens only at health 3 or less, and only once. A refusal at 4 does not use it up.
INSTANTIATE_TEST_SUITE_P(Sovalye, Iskender,
                         ::testing::Values(IskenderSatiri{"uc_can", 3, false, true},
                                           IskenderSatiri{"bir_can", 1, false, true},
                                           IskenderSatiri{"dort_can_harcamaz", 4, false, false},
                                           IskenderSatiri{"kullanilmis", 1, true, false}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST(SovalyeIskender, SekizYuzKirkKareSurerBirDahaAcilmaz) {
    Sovalye k = yerdeki_sovalye();
    // Health becomes 2, which lets İskender start.
    k.hasar_al(8);
    k.iskender_donus();
    // The form lasts 840 frames: after 839 it is on, and the 840th ends it and resets the counter.
    kareler(k, 839);
    EXPECT_TRUE(k.iskender_formu);
    EXPECT_EQ(k.iskender_sayac, 839);
    kare(k);
    EXPECT_FALSE(k.iskender_formu);
    EXPECT_EQ(k.iskender_sayac, 0);
    // At health 1 the form is still refused, since it has been used once.
    k.hasar_al(1);
    k.iskender_donus();
    EXPECT_FALSE(k.iskender_formu);
}

}  // namespace
