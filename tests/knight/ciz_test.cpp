// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel probes of the drawn knight, its overlays and the health masks, on an offscreen
// 1200 x 600 frame.
#include <gtest/gtest.h>

#include "destek/destek.h"
#include "knight/yardim.h"

namespace {

constexpr Renk ZEMIN{10, 20, 30};  // a background no part of the knight uses
constexpr Renk GOMLEK_BEJ{245, 245, 220};
constexpr Renk SORT_GRI{64, 64, 64};
constexpr Renk TABAK{255, 248, 220};
constexpr Renk ET{139, 0, 0};
constexpr Renk TEREYAG{255, 255, 0};
constexpr Renk IC_KALKAN{65, 105, 225};

// The knight at (400, 300): box centre (430, 340); torso from y 343 (351 transformed).
class SovalyeCizim : public ::testing::Test {
protected:
    TestOrtami ortam{1200, 600};
    Sovalye k{400, 300};

    Renk ciz_ve_oku(int px, int py) {
        ortam.ekran().doldur(ZEMIN);
        k.ciz(ortam.ekran());
        return ortam.ekran().piksel(px, py);
    }
};

TEST_F(SovalyeCizim, GovdeGomlekRenginde) {
    for (bool saga : {true, false}) {
        k.saga_bakiyor = saga;
        EXPECT_EQ(ciz_ve_oku(430, 360), GOMLEK_BEJ) << "facing right: " << saga;
    }
}

TEST_F(SovalyeCizim, DonusunceGovdeAsagiKayar) {
    // Just under the normal torso the shorts begin; the taller transformed torso covers it.
    EXPECT_EQ(ciz_ve_oku(430, 376), SORT_GRI);
    k.donusum_aktif = true;
    EXPECT_EQ(ciz_ve_oku(430, 376), GOMLEK_BEJ);
}

struct KilicSatiri {
    const char* ad;
    bool saga, donusum;
    int gumus_x, gumus_y;  // on the blade
    int bos_x, bos_y;      // where the blade would be if it were mirrored or not lowered
};

class KilicCizimi : public SovalyeCizim, public ::testing::WithParamInterface<KilicSatiri> {};

TEST_P(KilicCizimi, BakisYonuneVeDonusumeGore) {
    const KilicSatiri& s = GetParam();
    k.saga_bakiyor = s.saga;
    k.donusum_aktif = s.donusum;
    k.saldiri_animasyonu = true;
    k.kilic_acisi = 0;
    EXPECT_EQ(ciz_ve_oku(s.gumus_x, s.gumus_y), GUMUS);
    EXPECT_FALSE(ortam.ekran().piksel(s.bos_x, s.bos_y) == GUMUS);
    // No blade is drawn outside a swing.
    k.saldiri_animasyonu = false;
    EXPECT_FALSE(ciz_ve_oku(s.gumus_x, s.gumus_y) == GUMUS);
}

INSTANTIATE_TEST_SUITE_P(
    Sovalye, KilicCizimi,
    ::testing::Values(
        // Hand at (466, 361) facing right and (394, 361) facing left.
        KilicSatiri{"saga", true, false, 490, 361, 370, 361},
        KilicSatiri{"sola", false, false, 370, 361, 490, 361},
        // Transformed: the hand sits at y + 69 and the blade is 64 px long.
        KilicSatiri{"saga_donusmus", true, true, 520, 369, 520, 361},
        KilicSatiri{"sola_donusmus", false, true, 340, 369, 340, 361}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST_F(SovalyeCizim, IskenderTabagiUstGovdeyiVeKalkaniOrter) {
    k.kalkan_aktif = true;
    EXPECT_EQ(ciz_ve_oku(386, 340), IC_KALKAN);
    k.iskender_formu = true;
    EXPECT_EQ(ciz_ve_oku(386, 340), TABAK);
    Ekran& e = ortam.ekran();
    EXPECT_EQ(e.piksel(430, 360), ET);  // where the torso was
    EXPECT_EQ(e.piksel(430, 320), TEREYAG);
    EXPECT_EQ(e.piksel(445, 395), ACIK_MAVI);  // the front leg shows below the plate
}

TEST(SovalyeMaskeCizimi, EvdekiMaskelerBeyaz) {
    TestOrtami ortam(1200, 600);
    Sovalye k(400, 300);
    ortam.ekran().doldur(ZEMIN);
    maske_goster(ortam.ekran(), k);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ortam.ekran().piksel(30, 50 + 25 * i), BEYAZ) << "mask " << i;
    EXPECT_EQ(ortam.ekran().piksel(25, 48), (Renk{50, 50, 50}));  // an eye of the lowest mask
    EXPECT_EQ(ortam.ekran().piksel(60, 50), ZEMIN);
}

}  // namespace
