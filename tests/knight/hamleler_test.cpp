// SPDX-License-Identifier: GPL-3.0-or-later
// Melee and defensive moves: each one's counters, its end, and what it blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "knight/yardim.h"

namespace {

// About 28.28. The tip checks allow only 1e-9 of error, so the rows use this exact expression
// instead of a rounded literal.
const double K45 = 40 * std::sqrt(0.5);  // either side of a 40-px blade at 45 degrees

// --- sword ---------------------------------------------------------------------------

TEST(SovalyeKilic, AciSayacaGoreIneriVeGeriCikar) {
    // The sampled angles fit a triangle: -45 + 9 per counter up to 45 at counter 10, then 9 less
    // per counter. For example, counter 5 gives -45 + 45 = 0 and counter 15 gives 45 - 45 = 0.
    // Counters missing from the map are not checked.
    const std::map<int, double> beklenen{{1, -36}, {2, -27}, {5, 0},  {9, 36},
                                         {10, 45}, {11, 36}, {15, 0}, {19, -36}};
    Sovalye k = yerdeki_sovalye();
    k.saldiri_baslat();
    // Counters 1 to 19 are the frames of the swing that must stay active. The 20th frame, after
    // the loop, ends it.
    for (int sayac = 1; sayac < 20; ++sayac) {
        kare(k);
        ASSERT_TRUE(k.saldiri_animasyonu) << "counter " << sayac;
        // The counter keeps matching the loop index after the press at counter 5, which shows that
        // press did not restart the swing.
        ASSERT_EQ(k.saldiri_sayac, sayac);
        auto it = beklenen.find(sayac);
        if (it != beklenen.end()) {
            EXPECT_NEAR(k.kilic_acisi, it->second, 1e-9) << "counter " << sayac;
        }
        if (sayac == 5) k.saldiri_baslat();  // a press during a swing changes nothing
    }
    // The 20th frame ends the swing. The counter returns to 0 and the blade goes back to its
    // resting -45, which is compared exactly.
    kare(k);
    EXPECT_FALSE(k.saldiri_animasyonu);
    EXPECT_EQ(k.saldiri_sayac, 0);
    EXPECT_EQ(k.kilic_acisi, -45);
}

// Each row gives the facing, the form, the walk counter and the blade angle, with the expected
// origin offset from the knight and the tip offset from the origin.
struct UcSatiri {
    const char* ad;
    bool saga, donusum;
    int yurume_animasyon;
    double aci;
    double koken_dx;  // origin x minus the knight's x
    double uc_dx, uc_dy;
};

class KilicUcuTablo : public ::testing::TestWithParam<UcSatiri> {};

TEST_P(KilicUcuTablo, UcVeKoken) {
    const UcSatiri& s = GetParam();
    // The knight is at (500, 400), so the origin height checked below is y + 61.
    Sovalye k(500, 400);
    k.saga_bakiyor = s.saga;
    k.donusum_aktif = s.donusum;
    k.yurume_animasyon = s.yurume_animasyon;
    k.kilic_acisi = s.aci;
    const KilicUcu u = k.kilic_ucu_al();
    // The origin is x - 6 facing left and x + 66 facing right. Walk counters 10 and 15 move it a
    // further 4 px in the facing direction: 70 and -10.
    EXPECT_DOUBLE_EQ(u.koken_x, 500 + s.koken_dx);
    // The hit test keeps the normal hand height even while transformed.
    EXPECT_DOUBLE_EQ(u.koken_y, 461);
    // The tip offset is the blade length times (cos, sin) of the angle, with x mirrored when
    // facing left. Angle 0 gives ±40, or ±64 when transformed. -45 points up as (±K45, -K45), and
    // 90 points straight down as (0, 40).
    EXPECT_NEAR(u.uc_x - u.koken_x, s.uc_dx, 1e-9);
    EXPECT_NEAR(u.uc_y - u.koken_y, s.uc_dy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sovalye, KilicUcuTablo,
    ::testing::Values(UcSatiri{"sol_0", false, false, 0, 0, -6, -40, 0},
                      UcSatiri{"sol_0_donusmus", false, true, 0, 0, -6, -64, 0},
                      UcSatiri{"sag_0", true, false, 0, 0, 66, 40, 0},
                      UcSatiri{"sag_0_donusmus", true, true, 0, 0, 66, 64, 0},
                      UcSatiri{"sag_dinlenme", true, false, 0, -45, 66, K45, -K45},
                      UcSatiri{"sol_dinlenme", false, false, 0, -45, -6, -K45, -K45},
                      UcSatiri{"sag_asagi_faz1", true, false, 10, 90, 70, 0, 40},
                      UcSatiri{"sol_faz1", false, false, 15, 45, -10, -K45, K45}),
    [](const auto& i) { return std::string(i.param.ad); });

// --- lunge ---------------------------------------------------------------------------

struct HamleSatiri {
    const char* ad;
    bool saga, donusum;
    // This is the number of frames until hamle_geri turns on. The return takes the same number of
    // frames.
    int dis_adim;
    double menzil;  // signed x change at the far end
};

class Hamle : public ::testing::TestWithParam<HamleSatiri> {};

TEST_P(Hamle, GiderVeBaslangicaDoner) {
    const HamleSatiri& s = GetParam();
    // The knight starts on the ground at x 500.
    Sovalye k = yerdeki_sovalye(500);
    k.saga_bakiyor = s.saga;
    k.donusum_aktif = s.donusum;
    k.hamle_baslat();
    int adim = 0;
    // The 100-frame cap stops the loop if the return phase never begins.
    while (!k.hamle_geri && adim < 100) {
        kare(k);
        ++adim;
    }
    // The outward step is 8 px per frame in both forms: 104 / 13 = 8 and 152 / 19 = 8.
    // Transforming lengthens the lunge, not its speed.
    EXPECT_EQ(adim, s.dis_adim);
    EXPECT_DOUBLE_EQ(k.x, 500 + s.menzil);
    adim = 0;
    // The return ends when hamle_aktif clears. It ends exactly at the starting x with the distance
    // counter at 0.
    while (k.hamle_aktif && adim < 100) {
        kare(k);
        ++adim;
    }
    EXPECT_EQ(adim, s.dis_adim);
    EXPECT_DOUBLE_EQ(k.x, 500);
    EXPECT_EQ(k.hamle_mesafe, 0);
}

INSTANTIATE_TEST_SUITE_P(Sovalye, Hamle,
                         ::testing::Values(HamleSatiri{"sag", true, false, 13, 104},
                                           HamleSatiri{"sol", false, false, 13, -104},
                                           HamleSatiri{"sag_donusmus", true, true, 19, 152}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST(SovalyeHamle, YurumeyiEngellerZiplamayiEngellemez) {
    Sovalye k = yerdeki_sovalye(500);
    k.hamle_baslat();
    // The key fields are left, right, up and down. Left and up are held in the lunge's first
    // frame.
    kare(k, Tuslar{true, false, true, false});
    EXPECT_DOUBLE_EQ(k.x, 508);  // the lunge step only; left held is ignored
    EXPECT_TRUE(k.saga_bakiyor);
    // The held up still starts a jump while the lunge runs.
    EXPECT_FALSE(k.yerde);
    EXPECT_LT(k.y, YUKSEKLIK - 100);
    // In the air no new lunge can start once this one ends.
    kareler(k, 30);
    ASSERT_FALSE(k.hamle_aktif);
    ASSERT_FALSE(k.yerde);
    // A lunge is refused while airborne from a jump.
    k.hamle_baslat();
    EXPECT_FALSE(k.hamle_aktif);
}

TEST(SovalyeHamle, JetpackAyaktaAcilirsaHavadaBaslar) {
    Sovalye k = yerdeki_sovalye(500);
    // The jetpack is switched on while standing, and up is then held for 20 frames to rise above
    // the ground line.
    k.jetpack_toggle();
    kareler(k, 20, Tuslar{false, false, true, false});
    ASSERT_LT(k.y, YUKSEKLIK - 100);
    // Unlike the refusals after a jump, both the lunge and the slam start at this height.
    k.hamle_baslat();
    EXPECT_TRUE(k.hamle_aktif);
    k.yere_vurma_baslat();
    EXPECT_TRUE(k.yere_vurma_aktif);
}

// --- ground slam ---------------------------------------------------------------------

TEST(SovalyeYereVurma, OtuzKareSurerVeHareketiDondurur) {
    Sovalye k = yerdeki_sovalye(500);
    k.yere_vurma_baslat();
    // Right and up are held throughout to show that the slam freezes walking and jumping.
    const Tuslar sag_yukari{false, true, true, false};
    // Frames 1 to 29 keep the slam active, with its counter equal to the frame count.
    for (int sayac = 1; sayac < 30; ++sayac) {
        kare(k, sag_yukari);
        ASSERT_TRUE(k.yere_vurma_aktif);
        ASSERT_EQ(k.yere_vurma_sayac, sayac);
    }
    EXPECT_DOUBLE_EQ(k.x, 500);
    EXPECT_DOUBLE_EQ(k.y, YUKSEKLIK - 100);
    // The 30th frame ends the slam and resets its counter.
    kare(k);
    EXPECT_FALSE(k.yere_vurma_aktif);
    EXPECT_EQ(k.yere_vurma_sayac, 0);
    // In the air there is no slam.
    kare(k, sag_yukari);
    k.yere_vurma_baslat();
    EXPECT_FALSE(k.yere_vurma_aktif);
}

// --- thrown shield -------------------------------------------------------------------

struct KalkanSatiri {
    const char* ad;
    double sovalye_x;
    bool saga;
    int donus_karesi;     // the update that turns it back
    int yakalama_karesi;  // the update that catches it
};

class FirlatilanKalkanTablo : public ::testing::TestWithParam<KalkanSatiri> {};

TEST_P(FirlatilanKalkanTablo, DonerVeYakalanir) {
    const KalkanSatiri& s = GetParam();
    Sovalye k = yerdeki_sovalye(s.sovalye_x);
    k.saga_bakiyor = s.saga;
    k.kalkan_firlat();
    ASSERT_TRUE(k.firlatilan_kalkan);
    // The shield's height at the throw. It must stay the same for the whole flight.
    const double baslangic_y = k.firlatilan_kalkan->y;
    int kare_no = 0;
    while (k.firlatilan_kalkan && kare_no < 200) {
        const bool donuyordu = k.firlatilan_kalkan->geri_donuyor;
        kare(k);
        ++kare_no;
        // Once the shield is caught it is gone, so the checks below are skipped.
        if (!k.firlatilan_kalkan) break;
        EXPECT_EQ(k.firlatilan_kalkan->y, baslangic_y);
        // The spin grows 20 degrees per update and wraps at 360. Update 18 gives 0 and update 19
        // gives 20.
        EXPECT_EQ(k.firlatilan_kalkan->donus_acisi, (20 * kare_no) % 360);
        // This catches the single update in which the shield turns from outward to returning.
        if (!donuyordu && k.firlatilan_kalkan->geri_donuyor) {
            EXPECT_EQ(kare_no, s.donus_karesi);
        }
        // A second throw while one flies changes nothing.
        const double x = k.firlatilan_kalkan->x;
        k.kalkan_firlat();
        EXPECT_EQ(k.firlatilan_kalkan->x, x);
    }
    // This is the update that removed the shield; the 200 cap guards against a shield that never
    // returns.
    EXPECT_EQ(kare_no, s.yakalama_karesi);
    EXPECT_FALSE(k.kalkan_aktif);  // the throw never raises the held shield
}

// From x 570 the flight is the same either way: it turns at update 41 and is caught at 81. A throw
// toward a nearby window edge turns after 4 updates and is back by 7.
INSTANTIATE_TEST_SUITE_P(Sovalye, FirlatilanKalkanTablo,
                         ::testing::Values(KalkanSatiri{"ortadan_saga", 570, true, 41, 81},
                                           KalkanSatiri{"ortadan_sola", 570, false, 41, 81},
                                           KalkanSatiri{"sol_kenar", 0, false, 4, 7},
                                           KalkanSatiri{"sag_kenar", 1140, true, 4, 7}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST(SovalyeFirlatilanKalkan, ZiplarkenAtilanYereIndiktenSonraYakalanir) {
    Sovalye k = yerdeki_sovalye(570);
    // A jump starts in this frame, and ten more frames pass before the throw, so the shield leaves
    // from above the ground.
    kare(k, Tuslar{false, false, true, false});
    kareler(k, 10);
    k.kalkan_firlat();
    const double atis_y = k.firlatilan_kalkan->y;
    int kare_no = 0;
    while (k.firlatilan_kalkan && kare_no < 200) {
        kare(k);
        ++kare_no;
    }
    // This is the same catch update as the standing throw from 570 in the table above. The knight
    // has landed by then.
    EXPECT_EQ(kare_no, 81);
    ASSERT_TRUE(k.yerde);
    // Caught by horizontal distance alone, though it flew well above the knight's centre.
    EXPECT_GT(k.merkez_y() - atis_y, 20);
}

// --- speed power, spin ---------------------------------------------------------------

TEST(SovalyeHizGucu, UcYuzKareSurerAltiYuzKareBekler) {
    Sovalye k = yerdeki_sovalye();
    // The speed power lasts 300 frames: 299 keep it, and the 300th ends it and sets the 600-frame
    // cooldown.
    k.hiz_guc_baslat();
    kareler(k, 299);
    EXPECT_TRUE(k.hiz_guc_aktif);
    kare(k);
    EXPECT_FALSE(k.hiz_guc_aktif);
    EXPECT_EQ(k.hiz_guc_bekleme_sayac, 600);
    // After 599 cooldown frames a start is still refused. One more frame brings the cooldown down
    // far enough to allow it.
    kareler(k, 599);
    k.hiz_guc_baslat();
    EXPECT_FALSE(k.hiz_guc_aktif);
    kare(k);
    k.hiz_guc_baslat();
    EXPECT_TRUE(k.hiz_guc_aktif);
}

TEST(SovalyeDonus, OtuzKareSurerBeklemesizYenidenBaslar) {
    Sovalye k = yerdeki_sovalye();
    // The spin counter counts frames from the start: 29 frames give 29.
    k.donus_saldiri_baslat();
    kareler(k, 29);
    EXPECT_TRUE(k.donus_saldiri_aktif);
    EXPECT_EQ(k.donus_saldiri_sayac, 29);
    k.donus_saldiri_baslat();  // no restart mid-spin
    EXPECT_EQ(k.donus_saldiri_sayac, 29);
    kare(k);
    EXPECT_FALSE(k.donus_saldiri_aktif);
    // The spin starts again right after it ends, with no cooldown. Its first frame gives counter
    // 1.
    k.donus_saldiri_baslat();
    kare(k);
    EXPECT_TRUE(k.donus_saldiri_aktif);
    EXPECT_EQ(k.donus_saldiri_sayac, 1);
}

// --- food ----------------------------------------------------------------------------

struct YemekSatiri {
    const char* ad;
    int can, adet;
    int beklenen_can, beklenen_adet;
};

class Yemek : public ::testing::TestWithParam<YemekSatiri> {};

TEST_P(Yemek, Yeme) {
    const YemekSatiri& s = GetParam();
    Sovalye k = yerdeki_sovalye();
    // Full health is 10, so a hit of 10 - can sets the starting health.
    k.hasar_al(10 - s.can);
    k.yemek_adet = s.adet;
    k.yemek_kullan();
    EXPECT_EQ(k.can, s.beklenen_can);
    EXPECT_EQ(k.yemek_adet, s.beklenen_adet);
    // Masks 0 to health - 1 are shown and the rest are hidden.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(k.maskeler[i].aktif, i < s.beklenen_can) << "mask " << i;
}

// Each portion restores 3, capped at 10. At 9 a portion is still used to gain one. At 10 none is
// used. At 0 eating works and gives 3.
INSTANTIATE_TEST_SUITE_P(Sovalye, Yemek,
                         ::testing::Values(YemekSatiri{"dokuzda_bir_kazanir", 9, 3, 10, 2},
                                           YemekSatiri{"onda_hicbir_sey", 10, 3, 10, 3},
                                           YemekSatiri{"besde_uc", 5, 3, 8, 2},
                                           YemekSatiri{"porsiyon_yok", 5, 0, 5, 0},
                                           YemekSatiri{"sifirdan", 0, 1, 3, 0}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST(SovalyeYemek, HerYuzSeksenKaredeBirPorsiyonDolar) {
    Sovalye k = yerdeki_sovalye();
    // Health becomes 2. Eating brings it to 5 and uses one portion of the three.
    k.hasar_al(8);
    k.yemek_kullan();
    kareler(k, 100);
    k.yemek_kullan();  // eating leaves the refill counter running
    ASSERT_EQ(k.yemek_adet, 1);
    EXPECT_EQ(k.yemek_sayac, 100);
    // The refill comes at counter 180. 100 + 79 = 179 is not enough, and the next frame adds a
    // portion and sets the counter back to 0.
    kareler(k, 79);
    EXPECT_EQ(k.yemek_adet, 1);
    kare(k);
    EXPECT_EQ(k.yemek_adet, 2);
    EXPECT_EQ(k.yemek_sayac, 0);
    // The second refill after 180 more frames fills the stock of 3.
    kareler(k, 180);
    EXPECT_EQ(k.yemek_adet, 3);
    kareler(k, 50);  // a full stock rests the counter at 0
    EXPECT_EQ(k.yemek_adet, 3);
    EXPECT_EQ(k.yemek_sayac, 0);
}

// --- curse, potion, Y hold -----------------------------------------------------------

TEST(SovalyeLanet, OnCandaKalkanliyken) {
    Sovalye k = yerdeki_sovalye();
    // The shield is raised first to show that the curse takes it down.
    k.kalkan_ac();
    // The curse sets health to 1, drops the shield to power 0, and leaves an attack pending.
    k.lanet_baslat();
    EXPECT_EQ(k.can, 1);
    EXPECT_FALSE(k.kalkan_aktif);
    EXPECT_EQ(k.kalkan_can, 0);
    EXPECT_TRUE(k.lanet_aktif);
    EXPECT_TRUE(k.lanet_bekleyen_saldiri);
    EXPECT_TRUE(k.maskeler[0].aktif);
    for (int i = 1; i < 10; ++i) {
        EXPECT_FALSE(k.maskeler[i].aktif) << "mask " << i;
        // Each lost mask's target is 100 px below the window's bottom.
        EXPECT_EQ(k.maskeler[i].hedef_y, YUKSEKLIK + 100);
    }
}

TEST(SovalyeIksir, BirKezAlinirIcilirVeKalkanBinSekizYuzKareSurer) {
    Sovalye k = yerdeki_sovalye();
    k.iksir_ic();  // nothing to drink yet
    EXPECT_FALSE(k.iksir_kalkan_aktif);
    // Taking a potion sets a 50-point damage bonus while it is carried. Drinking it clears both
    // the potion and the bonus.
    k.buyucu_iksir_al();
    k.buyucu_iksir_al();  // a second wizard battle adds nothing
    EXPECT_TRUE(k.iksir_var);
    EXPECT_EQ(k.iksir_hasar_artisi, 50);
    k.iksir_ic();
    EXPECT_FALSE(k.iksir_var);
    EXPECT_EQ(k.iksir_hasar_artisi, 0);
    EXPECT_TRUE(k.iksir_kalkan_aktif);
    // The shield from the first potion has run 1000 of its frames.
    kareler(k, 1000);
    // A new potion drunk while the shield runs starts it over.
    k.buyucu_iksir_al();
    k.iksir_ic();
    EXPECT_EQ(k.iksir_kalkan_sayac, 0);
    // The shield lasts 1800 frames. After 1799 it is still up; the 1800th ends it and resets its
    // counter.
    kareler(k, 1799);
    EXPECT_TRUE(k.iksir_kalkan_aktif);
    kare(k);
    EXPECT_FALSE(k.iksir_kalkan_aktif);
    EXPECT_EQ(k.iksir_kalkan_sayac, 0);
}

TEST(SovalyeYSaldiri, KisaBasisDonusumuBirakir) {
    Sovalye k = yerdeki_sovalye();
    k.y_saldiri_birak();  // a release without a press
    EXPECT_FALSE(k.donusum_aktif);
    // One frame is held between the press and the release.
    k.y_saldiri_baslat();
    kare(k);
    EXPECT_EQ(k.y_saldiri_sayac, 0);  // the aura pass counts the hold, not guncelle
    // A short hold turns the Y attack off and turns the transformation on.
    k.y_saldiri_birak();
    EXPECT_FALSE(k.y_saldiri_aktif);
    EXPECT_TRUE(k.donusum_aktif);
    // A second short press and release does not turn the transformation off again.
    k.y_saldiri_baslat();
    k.y_saldiri_birak();
    EXPECT_TRUE(k.donusum_aktif);
}

}  // namespace
