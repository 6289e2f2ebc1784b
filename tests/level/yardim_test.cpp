// SPDX-License-Identifier: GPL-3.0-or-later
// The assists in play, each against the same road without it: a slower pace that changes
// no step, a knight that takes no damage, special weapons without waiting; the HUD's marker;
// and the time a won level leaves.
#include <gtest/gtest.h>

#include "destek/destek.h"
#include "enemies/mini_dusman.h"
#include "level/durum_ozeti.h"
#include "level/hud.h"
#include "level/seviye.h"

namespace {

class YardimTest : public ::testing::Test {
protected:
    void SetUp() override {
        rastgele_tohum(11);
        t.ortam().yardim = [this] { return yardim; };
    }
    TestOrtami t;
    Yardim yardim;
};

// Half the pace is half the steps in a second of the clock, and every step draws what it
// drew at full pace.
TEST_F(YardimTest, HalfSpeedIsHalfTheStepsASecondWithTheSameFrames) {
    struct Kosu {
        std::vector<std::uint64_t> kareler;
        int bir_saniyede = 0;
    };
    const auto kos = [&](int hiz) {
        yardim.hiz = hiz;
        rastgele_tohum(11);
        TestSaat& saat = t.saat;
        saat = TestSaat{};
        Kosu k;
        Seviye s(1, t.ortam());
        t.tuslar.sag = true;
        for (int i = 0; i < 130; ++i) {
            if (i == 30) tus_bas(SDLK_j);
            if (i == 90) tus_bas(SDLK_d);
            s.kare();
            k.kareler.push_back(piksel_ozeti(t.ekran()));
            // The loop waits between steps as the level asks, on the frame clock.
            const AdimArasi ara = s.adim_arasi();
            EXPECT_EQ(ara.tur, AdimArasi::kare);
            saat.tick(ara.kare_hizi);
            if (saat.saniye <= 1.0 + 1e-9) k.bir_saniyede = saat.tik;
        }
        return k;
    };
    const Kosu tam = kos(100), yari = kos(50), yetmis = kos(70);
    EXPECT_EQ(tam.bir_saniyede, 60);
    EXPECT_EQ(yari.bir_saniyede, 30);
    EXPECT_EQ(yetmis.bir_saniyede, 42);
    EXPECT_EQ(yari.kareler, tam.kareler);
    EXPECT_EQ(yetmis.kareler, tam.kareler);
}

// The minis' shots still fly, hit and vanish; the knight's life does not move.
TEST_F(YardimTest, AnInvincibleKnightTakesNoDamageWhileEnemiesStillActAndShoot) {
    for (bool yenilmez : {false, true}) {
        rastgele_tohum(3);
        yardim = Yardim{};
        yardim.yenilmez = yenilmez;
        Seviye s(2, t.ortam());
        int en_az_can = s.oyuncu.can, mermili_kare = 0;
        for (int i = 0; i < 1500 && !s.kaybetti; ++i) {
            s.kare();
            en_az_can = std::min(en_az_can, s.oyuncu.can);
            for (const Dusman* d : s.mini_bosslar)
                if (const auto* m = dynamic_cast<const MiniDusman*>(d); m && !m->mermiler.empty()) ++mermili_kare;
        }
        EXPECT_GT(mermili_kare, 0) << "the enemies fire as ever";
        if (yenilmez) {
            EXPECT_EQ(en_az_can, 10);
            EXPECT_FALSE(s.kaybetti);
        } else {
            EXPECT_LT(en_az_can, 10) << "the road does get the knight hit";
        }
    }
}

// On the knight alone: in a level the weapons would win it before the second round.
TEST_F(YardimTest, NoWaitingLetsEverySpecialWeaponGoAgainOnceItsObjectIsGone) {
    for (bool beklemesiz : {false, true}) {
        Sovalye o(100, 400);
        o.beklemesiz = beklemesiz;
        const auto at = [&] {
            o.nukleer_bomba_firlat();
            o.cig_kofte_birak();
            o.kunefe_firlat();
            o.manti_surusu_cagir();
            o.tavsan_kani_lazer_baslat();
        };
        at();
        ASSERT_TRUE(o.cig_kofte_topu && o.kunefe_peynir && o.manti_yogurt && o.nukleer_bomba);
        ASSERT_TRUE(o.tavsan_kani_lazer_aktif);
        for (int i = 0; i < 10; ++i) o.guncelle();
        // Their objects gone (the level's passes end them), the laser let go.
        o.cig_kofte_topu.reset();
        o.kunefe_peynir.reset();
        o.manti_yogurt.reset();
        o.nukleer_bomba.reset();
        o.tavsan_kani_lazer_birak();
        o.guncelle();
        at();
        EXPECT_EQ(o.cig_kofte_topu.has_value(), beklemesiz);
        EXPECT_EQ(o.kunefe_peynir.has_value(), beklemesiz);
        EXPECT_EQ(o.manti_yogurt.has_value(), beklemesiz);
        EXPECT_EQ(o.nukleer_bomba.has_value(), beklemesiz);
        EXPECT_EQ(o.tavsan_kani_lazer_aktif, beklemesiz);
        if (!beklemesiz) continue;
        // Still one at a time: a second ball does not replace the one lying there, and
        // the laser burns its tea while it fires.
        const double x = o.cig_kofte_topu->x;
        o.x += 200;
        o.cig_kofte_birak();
        EXPECT_EQ(o.cig_kofte_topu->x, x);
        o.guncelle();
        EXPECT_LT(o.tavsan_kani_cay_demi, o.tavsan_kani_cay_demi_max);
    }
}

TEST_F(YardimTest, TheHudMarksAnAssistThatChangesPlayButNotSpeedAlone) {
    struct Satir {
        Yardim y;
        bool isaret;
    } satirlar[] = {{Yardim{}, false}, {Yardim{50, false, false}, false}, {Yardim{100, true, false}, true},
                    {Yardim{100, false, true}, true}};
    for (const Satir& r : satirlar) {
        yardim = r.y;
        Seviye s(1, t.ortam());
        s.kare();
        const HudDuzeni d = hud_duzeni(s);
        EXPECT_EQ(d.yardim_isareti.has_value(), r.isaret);
        if (r.isaret) {
            EXPECT_EQ(d.yardim_isareti->metin, "Yardım açık");
        }
    }
}

// The time is the steps played, pauses left out; an assist used in any step marks it.
TEST_F(YardimTest, AWonLevelReportsItsStepsOnceAndShowsTheTime) {
    for (bool yenilmez_arada : {false, true}) {
        int cagri = 0;
        int adim = -1;
        bool yardimli = false;
        t.ortam().bolum_kazanildi = [&](int bolum, int a, bool y) {
            ++cagri;
            EXPECT_EQ(bolum, 1);
            adim = a;
            yardimli = y;
            return BolumSuresi{a, y, 0, true};
        };
        yardim = Yardim{};
        yardim.hiz = 60;  // speed alone is no assisted time
        Seviye s(1, t.ortam());
        for (int i = 0; i < 100; ++i) {
            if (i == 10 && yenilmez_arada) yardim.yenilmez = true;
            if (i == 11) yardim.yenilmez = false;
            s.kare();
        }
        tus_bas(SDLK_p);
        for (int i = 0; i < 2; ++i) s.kare();  // paused: no steps
        tus_bas(SDLK_p);
        for (Dusman* d : s.mini_bosslar) d->can = 0;
        s.kare();
        s.boss()->can = 0;
        s.kare();
        ASSERT_TRUE(s.kazandi);
        for (int i = 0; i < 5; ++i) s.kare();
        EXPECT_EQ(cagri, 1);
        EXPECT_EQ(adim, 102);  // the paused frames are not in it
        EXPECT_EQ(yardimli, yenilmez_arada);
        EXPECT_EQ(s.sure_satiri, yenilmez_arada ? "Süre: 0:01.70 (yardımlı)  Yeni rekor!" : "Süre: 0:01.70  Yeni rekor!");
    }
}

}  // namespace
