// SPDX-License-Identifier: GPL-3.0-or-later
// Movement by the arrows, damage intake and the gliding health masks.
#include <gtest/gtest.h>

#include <algorithm>

#include "destek/destek.h"
#include "knight/yardim.h"

namespace {

// The third key field is up. The fields are left, right, up and down, in the order the other
// Tuslar values use.
const Tuslar YUKARI{false, false, true, false};

// --- falling and jumping -------------------------------------------------------------

struct DusmeSatiri {
    const char* ad;
    double yerden_yukseklik;  // start this far above the ground line
    bool ilk_karede_zipla;    // up held in the first frame only
    int inis_karesi;          // the frame in which y first rests on the ground line
    double tepe;              // how far above the start the knight gets at most
};

class Dusme : public ::testing::TestWithParam<DusmeSatiri> {};

TEST_P(Dusme, InerVeTepeyeCikar) {
    const DusmeSatiri& s = GetParam();
    // This is the ground line on which a standing knight's y rests.
    const double zemin = YUKSEKLIK - 100;
    Sovalye k(100, zemin - s.yerden_yukseklik);
    const double baslangic = k.y;
    double en_ust = k.y;
    int kare_no = 0;
    do {
        ++kare_no;
        // Up is held only in the first frame, so at most one jump starts.
        kare(k, kare_no == 1 && s.ilk_karede_zipla ? YUKARI : Tuslar{});
        // A smaller y is higher, so the minimum tracks the peak.
        en_ust = std::min(en_ust, k.y);
        // Until the expected landing frame the knight must stay strictly above the ground line.
        if (kare_no < s.inis_karesi) {
            ASSERT_LT(k.y, zemin) << "frame " << kare_no;
        }
    } while (k.y < zemin && kare_no < 200);
    EXPECT_EQ(kare_no, s.inis_karesi);
    EXPECT_DOUBLE_EQ(k.y, zemin);
    EXPECT_TRUE(k.yerde);
    EXPECT_EQ(k.dikey_hiz, 0);
    EXPECT_NEAR(baslangic - en_ust, s.tepe, 1e-9);
}

// Both jumps rise 133.2 px, whatever the starting height. Starting 100 px up adds 6 frames: the
// landing comes at 43 instead of 37.
INSTANTIATE_TEST_SUITE_P(
    Sovalye, Dusme,
    ::testing::Values(
        // A new knight counts as standing although it hangs 100 px up.
        DusmeSatiri{"yeni_sovalye_duser", 100, false, 16, 0},
        DusmeSatiri{"yeni_sovalye_havadan_ziplar", 100, true, 43, 133.2},
        DusmeSatiri{"yerden_ziplama", 0, true, 37, 133.2}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(SovalyeHareket, YukariBasiliKaldikcaHerInisteYenidenZiplar) {
    Sovalye k = yerdeki_sovalye();
    // The first jump from the ground lands exactly in frame 37, with up still held.
    kareler(k, 37, YUKARI);
    EXPECT_DOUBLE_EQ(k.y, YUKSEKLIK - 100);
    // Frame 38, with up still held, jumps again.
    kare(k, YUKARI);
    EXPECT_FALSE(k.yerde);
    EXPECT_LT(k.y, YUKSEKLIK - 100);
}

// --- walking -------------------------------------------------------------------------

struct YurumeSatiri {
    const char* ad;
    bool sol, sag, hizli;
    double adim;  // x change per frame
    bool saga_bakar;
    bool yuruyor;
};

class Yurume : public ::testing::TestWithParam<YurumeSatiri> {};

TEST_P(Yurume, AdimYonVeAnimasyon) {
    const YurumeSatiri& s = GetParam();
    // The knight faces left at first, so a change of facing can be seen.
    Sovalye k = yerdeki_sovalye(600);
    k.saga_bakiyor = false;
    if (s.hizli) k.hiz_guc_baslat();
    kareler(k, 12, Tuslar{s.sol, s.sag, false, false});
    // The step is 5 px per frame, or 8 with the speed power. Both arrows together cancel to 0, yet
    // the knight turns right and counts as walking.
    EXPECT_DOUBLE_EQ(k.x, 600 + 12 * s.adim);
    EXPECT_EQ(k.saga_bakiyor, s.saga_bakar);
    EXPECT_EQ(k.hareket_ediyor, s.yuruyor);
    // Walking advances the pose counter; standing keeps it at 0.
    EXPECT_EQ(k.yurume_animasyon, s.yuruyor ? 12 : 0);
    EXPECT_EQ(k.yurume_fazi(), s.yuruyor ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sovalye, Yurume,
    ::testing::Values(YurumeSatiri{"sol", true, false, false, -5, false, true},
                      YurumeSatiri{"sag", false, true, false, 5, true, true},
                      YurumeSatiri{"ikisi_birden", true, true, false, 0, true, true},
                      YurumeSatiri{"hic", false, false, false, 0, false, false},
                      YurumeSatiri{"hiz_gucuyle_sag", false, true, true, 8, true, true}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(SovalyeHareket, YurumeAnimasyonuYirmideBasaDonerVeHavadaSifirlanir) {
    Sovalye k = yerdeki_sovalye(100);
    const Tuslar sag{false, true, false, false};
    // The walk counter wraps at 20: 20 steps give 0 and the 21st gives 1.
    kareler(k, 20, sag);
    EXPECT_EQ(k.yurume_animasyon, 0);
    kare(k, sag);
    EXPECT_EQ(k.yurume_animasyon, 1);
    kare(k, Tuslar{false, true, true, false});  // jumps: no longer on the ground
    EXPECT_EQ(k.yurume_animasyon, 0);
}

TEST(SovalyeHareket, PencereKenarlarindaDurur) {
    // A 5-px step left from x 3 would reach -2, so it stops at 0.
    Sovalye k = yerdeki_sovalye(3);
    kare(k, Tuslar{true, false, false, false});
    EXPECT_DOUBLE_EQ(k.x, 0);
    // A 5-px step right from here would pass the limit by 3, so it stops at GENISLIK - 60.
    k.x = GENISLIK - 62;
    kare(k, Tuslar{false, true, false, false});
    EXPECT_DOUBLE_EQ(k.x, GENISLIK - 60);
}

// --- flight --------------------------------------------------------------------------

struct UcusSatiri {
    const char* ad;
    bool iskender;  // else the jetpack
    int yukseklik;
    bool yukari;
    double beklenen_y;
};

class Ucus : public ::testing::TestWithParam<UcusSatiri> {};

TEST_P(Ucus, DikeySinirlar) {
    const UcusSatiri& s = GetParam();
    // The window size is set for this case only: 600 or 1080 high.
    PencereBoyutu boyut(1200, s.yukseklik);
    Sovalye k(500, 300);
    if (s.iskender) {
        // Health 3 lets İskender start.
        k.can = 3;
        k.iskender_donus();
    } else {
        k.jetpack_toggle();
    }
    // 300 frames are far more than enough to reach either limit.
    kareler(k, 300, Tuslar{false, false, s.yukari, !s.yukari});
    // The ceiling is y 50 and the floor is the height minus 150: 450 for 600 and 930 for 1080.
    EXPECT_DOUBLE_EQ(k.y, s.beklenen_y);
    // Flight leaves the ground state and the vertical speed alone.
    EXPECT_TRUE(k.yerde);
    EXPECT_EQ(k.dikey_hiz, 0);
}

INSTANTIATE_TEST_SUITE_P(Sovalye, Ucus,
                         ::testing::Values(UcusSatiri{"jetpack_tavan", false, 600, true, 50},
                                           UcusSatiri{"jetpack_taban", false, 600, false, 450},
                                           UcusSatiri{"jetpack_tam_ekran_taban", false, 1080, false, 930},
                                           UcusSatiri{"iskender_tavan", true, 600, true, 50},
                                           UcusSatiri{"iskender_taban", true, 600, false, 450}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST(SovalyeHareket, UcarkenYercekimiYok) {
    Sovalye k(500, 200);
    // With the jetpack on and no keys held, y stays at 200 for 30 frames.
    k.jetpack_toggle();
    kareler(k, 30);
    EXPECT_DOUBLE_EQ(k.y, 200);
    // Switching the jetpack off lets gravity pull the knight down within one frame.
    k.jetpack_toggle();
    kare(k);
    EXPECT_GT(k.y, 200);
}

TEST(SovalyeHareket, ZiplarkenLazerBaslarsaHavadaAsiliKalir) {
    Sovalye k = yerdeki_sovalye(500);
    // A jump starts here, and after nine more frames the knight is mid-air.
    kare(k, YUKARI);
    kareler(k, 9);
    const double y = k.y, x = k.x;
    ASSERT_LT(y, YUKSEKLIK - 100);
    k.tavsan_kani_lazer_baslat();
    ASSERT_TRUE(k.tavsan_kani_lazer_aktif);
    // With left and up held for 100 frames, the knight neither falls, walks nor jumps while the
    // laser is on.
    kareler(k, 100, Tuslar{true, false, true, false});
    EXPECT_DOUBLE_EQ(k.y, y);
    EXPECT_DOUBLE_EQ(k.x, x);
    k.tavsan_kani_lazer_birak();
    kare(k);
    EXPECT_NE(k.y, y);  // falls on from where it hung
}

// --- damage intake -------------------------------------------------------------------

struct HasarSatiri {
    const char* ad;
    bool iksir_kalkani, iskender;
    int kalkan_can;  // 0: shield down
    int miktar;
    int beklenen_can;
    int beklenen_kalkan;  // 0: shield down afterwards
};

class Hasar : public ::testing::TestWithParam<HasarSatiri> {};

TEST_P(Hasar, CanVeKalkan) {
    const HasarSatiri& s = GetParam();
    Sovalye k = yerdeki_sovalye();
    // The potion shield comes from taking and drinking a potion.
    if (s.iksir_kalkani) {
        k.buyucu_iksir_al();
        k.iksir_ic();
    }
    if (s.iskender) {
        k.iskender_formu = true;
    }
    // The shield is raised, then its power is overwritten with the row's value.
    if (s.kalkan_can > 0) {
        k.kalkan_ac();
        k.kalkan_can = s.kalkan_can;
    }
    k.hasar_al(s.miktar);
    EXPECT_EQ(k.can, s.beklenen_can);
    EXPECT_EQ(k.kalkan_can, s.beklenen_kalkan);
    EXPECT_EQ(k.kalkan_aktif, s.beklenen_kalkan > 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(k.maskeler[i].aktif, i < s.beklenen_can) << "mask " << i;
}

// 10 - 4 = 6, and a hit of 25 stops at 0. The potion shield takes hits of 1 to 3 fully, but a hit
// of 19 costs one health, and it also spares the raised shield. A raised shield takes the hit: 10
// - 4 = 6. A hit larger than its power breaks it without touching health. İskender takes no health
// loss and leaves the shield untouched.
INSTANTIATE_TEST_SUITE_P(
    Sovalye, Hasar,
    ::testing::Values(HasarSatiri{"duz", false, false, 0, 4, 6, 0},
                      HasarSatiri{"sifirin_altina_inmez", false, false, 0, 25, 0, 0},
                      HasarSatiri{"iksir_kalkani_1", true, false, 0, 1, 10, 0},
                      HasarSatiri{"iksir_kalkani_2", true, false, 0, 2, 10, 0},
                      HasarSatiri{"iksir_kalkani_3", true, false, 0, 3, 10, 0},
                      HasarSatiri{"iksir_kalkani_19", true, false, 0, 19, 9, 0},
                      HasarSatiri{"iksir_kalkani_kalkani_da_korur", true, false, 10, 3, 10, 10},
                      HasarSatiri{"kalkan_alir", false, false, 10, 4, 10, 6},
                      HasarSatiri{"kalkan_2_vurus_3", false, false, 2, 3, 10, 0},
                      HasarSatiri{"kalkan_tam_biter", false, false, 3, 3, 10, 0},
                      HasarSatiri{"iskender", false, true, 0, 5, 10, 0},
                      HasarSatiri{"iskender_kalkanli", false, true, 4, 5, 10, 4}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(SovalyeHasar, KalkanAcikkenTekrarAcmakGucunuYenilemez) {
    Sovalye k = yerdeki_sovalye();
    k.kalkan_ac();
    // The shield starts at 10, and the 7-point hit leaves it at 3.
    k.hasar_al(7);
    k.kalkan_ac();
    EXPECT_EQ(k.kalkan_can, 3);
}

// --- health masks --------------------------------------------------------------------

TEST(SovalyeMaske, KaybedilenMaskeKayarVeGeriGelenEvindeDurur) {
    Sovalye k = yerdeki_sovalye();
    // Health becomes 6, so masks 6 to 9 are lost.
    k.hasar_al(4);
    for (int i = 0; i < 10; ++i) {
        // A live mask's home is y 50 + 25 i. Each lost mask aims at 700.
        EXPECT_EQ(k.maskeler[i].hedef_y, i < 6 ? 50 + 25 * i : 700);
        EXPECT_EQ(k.maskeler[i].y, 50 + 25 * i) << "masks glide, they do not jump";
    }
    kareler(k, 40);
    // Mask 9 falls from 275 to 395: 120 px in 40 frames, 3 px per frame.
    EXPECT_EQ(k.maskeler[9].y, 275 + 120);
    k.yemek_kullan();  // back to 9: masks 6..8 return
    kareler(k, 300);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(k.maskeler[i].y, 50 + 25 * i) << "mask " << i;
    // Mask 9 swings across its target, 3 px either side at most.
    EXPECT_LE(std::abs(k.maskeler[9].y - 700), 3);
}

TEST(SovalyeMaske, EnAlttakiMaske109KaredeKaybolur) {
    TestOrtami ortam(1200, 600);
    Sovalye k(500, 300);
    // All ten masks are lost.
    k.hasar_al(10);
    auto dokuzuncu_gorunur = [&] {
        ortam.ekran().doldur(SIYAH);
        maske_goster(ortam.ekran(), k);
        // Only mask 9 reaches this low; its disc reaches the bottom row while drawn.
        return ortam.ekran().piksel(30, 599) == BEYAZ;
    };
    // 275 + 3 · 108 = 599, the window's bottom row.
    kareler(k, 108);
    ASSERT_EQ(k.maskeler[9].y, 599);
    EXPECT_TRUE(dokuzuncu_gorunur());
    // One more update moves mask 9 low enough that its disc no longer reaches row 599.
    kare(k);
    EXPECT_FALSE(dokuzuncu_gorunur());
}

TEST(SovalyeMaske, EkranBuyuyunceHedefKalirVeMaskelerGorunur) {
    TestOrtami ortam(1200, 600);
    Sovalye k(500, 300);
    k.hasar_al(10);
    // 200 frames bring every lost mask near its 700 target.
    kareler(k, 200);
    // Switching to full screen makes the window 1080 high.
    ortam.tam_ekran_toggle();
    ASSERT_EQ(YUKSEKLIK, 1080);
    kareler(k, 100);
    const Maske& m = k.maskeler[5];
    // The target set for the old window stays, so at 700 the mask is on screen in the taller
    // window.
    EXPECT_EQ(m.hedef_y, 700);
    EXPECT_LE(std::abs(m.y - 700), 3);
    ortam.ekran().doldur(SIYAH);
    maske_goster(ortam.ekran(), k);
    // The mask's disc covers the point 8 px below its y.
    EXPECT_EQ(ortam.ekran().piksel(30, m.y + 8), BEYAZ);
    // The next mask update takes the new window's off-screen height.
    k.hasar_al(0);
    EXPECT_EQ(m.hedef_y, 1180);
}

}  // namespace
