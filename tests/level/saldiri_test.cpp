// SPDX-License-Identifier: GPL-3.0-or-later
// The attack passes on their own: the melee formula and its passes, and the special
// weapons against enemies, on enemies placed where each case needs them.
#include <gtest/gtest.h>

#include <cmath>

#include "destek/destek.h"
#include "enemies/orumcek.h"
#include "level/saldirilar.h"

namespace {

class SaldiriTest : public ::testing::Test {
protected:
    void SetUp() override { rastgele_tohum(3); }
    TestOrtami t;

    // Builds a fresh level of the given chapter and puts the knight at (100, 400). Several tests
    // count on that spot: the knight's centre (130, 440) in the spin and aura tests, and the beam
    // starting at x 160 in the laser table.
    std::unique_ptr<Seviye> seviye(int bolum) {
        auto s = std::make_unique<Seviye>(bolum, t.ortam());
        s->oyuncu.x = 100;
        s->oyuncu.y = 400;
        return s;
    }
    // Moves enemy `d` so that its box's top-left is at (x, y).
    static void koy(Dusman* d, double x, double y) {
        d->x = x;
        d->y = y;
    }
    // Puts every mini far away, out of every weapon's reach.
    static void uzaklastir(Seviye& s) {
        for (Dusman* d : s.mini_bosslar) koy(d, 5000, -5000);
    }
    // Ends the mini phase: the boss of the level enters.
    static void boss_evresi(Seviye& s) {
        // Zeroing every mini and stepping once is expected to bring in the boss. The ASSERT inside
        // this void helper only returns from the helper, so a calling test goes on even after a
        // failure here.
        for (Dusman* d : s.mini_bosslar) d->can = 0;
        s.oyun_adimi();
        ASSERT_NE(s.dusman, nullptr);
    }
    // A box that certainly holds the sword's tip in this frame.
    static void uca_koy(const Sovalye& o, Dusman* d) {
        // Centres the enemy box on the tip: a 60 x 50 spider with its tip at (300, 420) goes to
        // (270, 395). It reads the tip of the current frame, so call it after guncelle.
        const KilicUcu u = o.kilic_ucu_al();
        koy(d, u.uc_x - d->genislik / 2.0, u.uc_y - d->yukseklik / 2.0);
    }
};

// Each row is run three ways: tur 0 is a swing at a mini, 1 a lunge, and 2 a thrown shield at the
// boss. Transformation doubles the base 2/5/2 and the curse makes it five times as much, so both
// give 20/50/20. The potion's 50 is added before the curse: 52 × 5 = 260 and 55 × 5 = 275.
TEST_F(SaldiriTest, MeleeDamageTable) {
    struct Satir {
        int iksir;
        bool lanet, donusum;
        int kilic, hamle, kalkan;
    };
    const Satir tablo[] = {
        {0, false, false, 2, 5, 2},   {0, false, true, 4, 10, 4},    {0, true, false, 10, 25, 10},
        {0, true, true, 20, 50, 20},  {50, false, false, 52, 55, 52}, {50, true, false, 260, 275, 260},
    };
    for (const Satir& r : tablo) {
        for (int tur = 0; tur < 3; ++tur) {
            auto s = seviye(1);
            uzaklastir(*s);
            Sovalye& o = s->oyuncu;
            o.iksir_hasar_artisi = r.iksir;
            // Both curse flags are set, and the last expectation needs every kind of hit to clear
            // both.
            o.lanet_bekleyen_saldiri = o.lanet_aktif = r.lanet;
            o.donusum_aktif = r.donusum;
            Dusman* hedef = nullptr;
            if (tur == 2) {
                boss_evresi(*s);
                hedef = s->dusman;
                // With 1000 health no row's damage kills the target, so the damage is read as 1000
                // minus what is left.
                hedef->can = 1000;
                o.kalkan_firlat();
                // The boss's box is put 10 px up and left of the shield so it covers the shield;
                // hitting it must turn the shield back.
                koy(hedef, o.firlatilan_kalkan->x - 10, o.firlatilan_kalkan->y - 10);
                kalkan_boss(*s);
                EXPECT_TRUE(o.firlatilan_kalkan->geri_donuyor);
            } else {
                hedef = s->mini_bosslar[0];
                hedef->can = 1000;
                if (tur == 0) {
                    o.saldiri_baslat();
                } else {
                    o.hamle_baslat();
                }
                // One update after the start gives the sword a tip for this frame before the enemy
                // is placed on it.
                o.guncelle();
                uca_koy(o, hedef);
                kilic_minilere(*s);
            }
            const int beklenen = tur == 0 ? r.kilic : tur == 1 ? r.hamle : r.kalkan;
            EXPECT_EQ(1000 - hedef->can, beklenen) << "row " << r.iksir << r.lanet << r.donusum << " kind " << tur;
            EXPECT_FALSE(o.lanet_bekleyen_saldiri || o.lanet_aktif);
        }
    }
}

// The mini is kept on the tip for 25 frames, yet the total is only the base swing damage of 2, so
// later frames of the same swing deal nothing.
TEST_F(SaldiriTest, ASwingHitsOnlyInItsFirstFrame) {
    auto s = seviye(1);
    uzaklastir(*s);
    Dusman* d = s->mini_bosslar[0];
    s->oyuncu.saldiri_baslat();
    int toplam = 0;
    for (int i = 0; i < 25; ++i) {
        s->oyuncu.guncelle();
        uca_koy(s->oyuncu, d);
        const int once = d->can;
        kilic_minilere(*s);
        toplam += once - d->can;
    }
    EXPECT_EQ(toplam, 2);
}

// Over 40 frames the lunge lands 12 hits of 5 (60), or 18 hits of 10 (180) when transformed.
TEST_F(SaldiriTest, ALungeThatStaysOnItsTargetDealsSixtyOrNinetyTransformed) {
    for (bool donusum : {false, true}) {
        auto s = seviye(1);
        uzaklastir(*s);
        Dusman* d = s->mini_bosslar[0];
        d->can = 1000;
        s->oyuncu.donusum_aktif = donusum;
        s->oyuncu.hamle_baslat();
        int vurus = 0;
        for (int i = 0; i < 40; ++i) {
            s->oyuncu.guncelle();
            uca_koy(s->oyuncu, d);
            const int once = d->can;
            kilic_minilere(*s);
            if (d->can < once) ++vurus;
        }
        EXPECT_EQ(vurus, donusum ? 18 : 12);
        EXPECT_EQ(1000 - d->can, donusum ? 18 * 10 : 60);
    }
}

// Both minis start at 15. Only the first one hit takes the cursed 10, the second takes the base 2,
// and the curse is spent.
TEST_F(SaldiriTest, ACursedSwingOverTwoMinisDealsTenThenTwo) {
    auto s = seviye(1);
    uzaklastir(*s);
    Sovalye& o = s->oyuncu;
    o.lanet_baslat();
    o.saldiri_baslat();
    o.guncelle();
    uca_koy(o, s->mini_bosslar[0]);
    uca_koy(o, s->mini_bosslar[1]);
    kilic_minilere(*s);
    EXPECT_EQ(s->mini_bosslar[0]->can, 15 - 10);
    EXPECT_EQ(s->mini_bosslar[1]->can, 15 - 2);
    EXPECT_FALSE(o.lanet_aktif);
}

// A mini with 0 health that is still in the list and sits on the tip still uses up the pending
// curse.
TEST_F(SaldiriTest, ACurseIsSpentOnAListedDeadMini) {
    auto s = seviye(1);
    uzaklastir(*s);
    Sovalye& o = s->oyuncu;
    s->mini_bosslar[0]->can = 0;
    o.lanet_baslat();
    o.saldiri_baslat();
    o.guncelle();
    uca_koy(o, s->mini_bosslar[0]);
    kilic_minilere(*s);
    EXPECT_FALSE(o.lanet_bekleyen_saldiri);
}

// The minis pass gives the cursed 10 and the pulled-enemy pass adds a plain 2: 100 - 12 = 88.
TEST_F(SaldiriTest, APulledSpiderTakesASecondBlowWithoutTheCurse) {
    auto s = seviye(1);
    uzaklastir(*s);
    Sovalye& o = s->oyuncu;
    Dusman* d = s->mini_bosslar[0];
    o.kunefe_cekilen_dusman = d;
    o.lanet_baslat();
    o.saldiri_baslat();
    o.guncelle();
    o.kunefe_cekilen_dusman = d;  // the pull may have ended in the update: keep it for this case
    uca_koy(o, d);
    // Health is set after the update so that nothing in the update changes the starting 100.
    d->can = 100;
    kilic_minilere(*s);
    kilic_cekilen_dusmana(*s);
    EXPECT_EQ(d->can, 100 - 10 - 2);
}

TEST_F(SaldiriTest, TheSlamStunsTheSpiderInItsTwentyNinthFrameOnlyInLevelOne) {
    auto s = seviye(1);
    yere_vurma_sersemletmesi(*s);  // mini phase: nothing to stun, nothing to fail
    boss_evresi(*s);
    auto* orumcek = dynamic_cast<Orumcek*>(s->dusman);
    ASSERT_NE(orumcek, nullptr);
    s->oyuncu.x = 0;  // anywhere on the ground
    s->oyuncu.yere_vurma_baslat();
    int ilk = -1;
    for (int i = 1; i <= 30; ++i) {
        s->oyuncu.guncelle();
        yere_vurma_sersemletmesi(*s);
        // ilk keeps only the first frame in which the spider is stunned.
        if (orumcek->sersem && ilk < 0) ilk = i;
    }
    EXPECT_EQ(ilk, 29);
}

// In level 2 a mini under the outgoing shield keeps its 20 health and the shield goes on. A
// returning shield then takes 2 from the boss on each of three calls: 100 - 6.
TEST_F(SaldiriTest, AThrownShieldPassesMinisAndHitsAReturningCrossingEveryFrame) {
    auto s = seviye(2);
    uzaklastir(*s);
    Sovalye& o = s->oyuncu;
    o.kalkan_firlat();
    koy(s->mini_bosslar[0], o.firlatilan_kalkan->x, o.firlatilan_kalkan->y - 10);
    kalkan_boss(*s);
    EXPECT_EQ(s->mini_bosslar[0]->can, 20);
    EXPECT_FALSE(o.firlatilan_kalkan->geri_donuyor);

    boss_evresi(*s);
    // The shield is forced to return so that the crossing-on-the-way-back case is the one tested.
    o.firlatilan_kalkan->geri_donuyor = true;
    Dusman* b = s->dusman;
    koy(b, o.firlatilan_kalkan->x - 10, o.firlatilan_kalkan->y - 10);
    for (int i = 0; i < 3; ++i) kalkan_boss(*s);
    EXPECT_EQ(b->can, 100 - 6);
}

// ---- Special weapons -----------------------------------------------------------------

TEST_F(SaldiriTest, TheBombWinsLevelOneFromItsMiniPhase) {
    auto s = seviye(1);
    s->oyuncu.nukleer_bomba_firlat();
    int patlama = -1;
    // Runs for up to 200 frames and stops at the win.
    for (int kare = 1; kare <= 200 && !s->kazandi; ++kare) {
        // The flag is read before the frame, so the frame in which the mini phase ends is caught
        // exactly once.
        const bool once = s->mini_bosslar_tamamlandi;
        s->kare();
        if (s->oyuncu.nukleer_bomba && s->oyuncu.nukleer_bomba->patladi && patlama < 0) patlama = kare;
        if (!once && s->mini_bosslar_tamamlandi) {
            // The mini phase must end 10 frames after the explosion frame, 9 + 1.
            EXPECT_EQ(kare, patlama + 9 + 1) << "first strike, then removal";
        }
    }
    EXPECT_EQ(patlama, 110);
    EXPECT_TRUE(s->kazandi);
    EXPECT_EQ(s->dusman->can, 0);
    EXPECT_EQ(s->oyuncu.can, 8) << "one point per strike, two strikes";
}

// Here the curse is started before the bomb, and the knight must lose within 130 frames, with its
// health at 0.
TEST_F(SaldiriTest, AKnightWithOneLifeLosesAtTheFirstStrike) {
    auto s = seviye(1);
    s->oyuncu.lanet_baslat();
    s->oyuncu.nukleer_bomba_firlat();
    for (int i = 0; i < 130 && !s->kaybetti; ++i) s->kare();
    EXPECT_TRUE(s->kaybetti);
    EXPECT_EQ(s->oyuncu.can, 0);
}

TEST_F(SaldiriTest, BombFireStrikesThirteenTimesAndTheWizardToo) {
    auto s = seviye(1);
    uzaklastir(*s);
    s->oyuncu.iskender_formu = true;  // keep the knight unhurt through the strikes
    s->oyuncu.iskender_sure = 100000;
    s->oyuncu.nukleer_bomba_firlat();
    int vurus = 0;
    for (int i = 0; i < 260; ++i) {
        s->oyuncu.guncelle();
        // Health is reset every frame, so each frame with a strike shows up as a drop on mini 0;
        // 13 such frames are expected in 260.
        for (Dusman* d : s->mini_bosslar) d->can = 1000;
        nukleer_ates(*s);
        if (s->mini_bosslar[0]->can < 1000) ++vurus;
    }
    EXPECT_EQ(vurus, 13);

    auto s2 = seviye(1);
    // The frame is stepped with z held, and the test counts on this to bring out the wizard it
    // checks next.
    tus_bas(SDLK_z);
    s2->kare();
    // The bomb is set directly instead of thrown, so a single nukleer_ates pass decides the
    // wizard's health.
    s2->oyuncu.nukleer_bomba = NukleerBomba{600, 500, 5, 110, true};
    s2->oyuncu.nukleer_bomba_hasar_sayac = 9;
    nukleer_ates(*s2);
    EXPECT_EQ(s2->buyucu->can, 0);
    EXPECT_TRUE(s2->buyucu_savasi) << "the battle ends in the next frame's pass";
    s2->kare();
    EXPECT_FALSE(s2->buyucu_savasi);
}

// Reach is 70 plus half the enemy's width (30), so 100 from the centre. Mini 0's centre is exactly
// 100 away and takes two strikes of 3 (15 - 6); mini 1 at 101 is untouched.
TEST_F(SaldiriTest, SpinStrikesTwiceWithTheEnemySizeAddedToItsReach) {
    auto s = seviye(1);
    uzaklastir(*s);
    Sovalye& o = s->oyuncu;
    // Mini spider 60 x 50: reach 70 + 30 from the knight's centre (130, 440).
    koy(s->mini_bosslar[0], 130 + 100 - 30, 440 - 25);
    // Centre 101 px away, one past the reach.
    koy(s->mini_bosslar[1], 130 + 101 - 30, 440 - 25);
    o.donus_saldiri_baslat();
    for (int i = 0; i < 30; ++i) {
        o.guncelle();
        donus_saldirisi(*s);
    }
    EXPECT_EQ(s->mini_bosslar[0]->can, 15 - 6);
    EXPECT_EQ(s->mini_bosslar[1]->can, 15);
}

// The first 19 calls do nothing and the 20th takes 2, leaving 13.
TEST_F(SaldiriTest, YAuraStrikesEveryTwentiethFrameOfTheHold) {
    auto s = seviye(1);
    uzaklastir(*s);
    Sovalye& o = s->oyuncu;
    koy(s->mini_bosslar[0], 130 + 80 - 30, 440 - 25);  // centre exactly 80 away
    o.y_saldiri_baslat();
    // y_aurasi is called alone, without guncelle, so only its own count of calls moves the
    // strikes.
    for (int i = 1; i <= 19; ++i) y_aurasi(*s);
    EXPECT_EQ(s->mini_bosslar[0]->can, 15);
    y_aurasi(*s);
    EXPECT_EQ(s->mini_bosslar[0]->can, 13);
}

// A mini centred exactly 80 away takes 12 strikes of 3 (100 - 36), while one at 81 keeps 15. After
// 200 frames the ball is gone.
TEST_F(SaldiriTest, ABlastStrikesTwelveTimesIncludingAtExactlyEighty) {
    auto s = seviye(1);
    uzaklastir(*s);
    Sovalye& o = s->oyuncu;
    o.cig_kofte_birak();  // at (130, 480)
    koy(s->mini_bosslar[0], 130 + 80 - 30, 480 - 25);
    koy(s->mini_bosslar[1], 130 + 81 - 30, 480 - 25);
    s->mini_bosslar[0]->can = 100;
    for (int i = 0; i < 200; ++i) {
        o.guncelle();
        cig_kofte_patlamasi(*s);
    }
    EXPECT_EQ(s->mini_bosslar[0]->can, 100 - 36);
    EXPECT_EQ(s->mini_bosslar[1]->can, 15);
    EXPECT_FALSE(o.cig_kofte_topu);
}

// In level 1 the plate kills spiders outright, minis or boss. Any other enemy loses 5 on each of
// the two calls, 10 in all.
TEST_F(SaldiriTest, IskenderPlateKillsSpidersAndTakesFivePerFrameFromOthers) {
    struct Satir {
        int bolum;
        bool boss;
        int beklenen_kayip;  // -1: killed outright
    };
    for (const Satir& r : {Satir{1, false, -1}, Satir{1, true, -1}, Satir{2, false, 10}, Satir{2, true, 10},
                           Satir{4, true, 10}}) {
        auto s = seviye(r.bolum);
        uzaklastir(*s);
        if (r.boss) boss_evresi(*s);
        Dusman* d = r.boss ? s->dusman : s->mini_bosslar[0];
        // With the box at the knight's x + 79, the enemy is inside the plate's 20-px rim.
        koy(d, s->oyuncu.x + 60 + 19, s->oyuncu.y);  // inside the plate's 20-px rim
        const int once = d->can;
        s->oyuncu.iskender_formu = true;
        iskender_temasi(*s);
        iskender_temasi(*s);
        if (r.beklenen_kayip < 0) {
            EXPECT_EQ(d->can, 0) << r.bolum;
        } else {
            EXPECT_EQ(once - d->can, r.beklenen_kayip) << r.bolum;
        }
    }
}

// Mini 2 is checked after mini 0 in the list and is the one pulled; the catch also uses up the
// cheese.
TEST_F(SaldiriTest, KunefeCatches) {
    // Mini phase: a spider is pulled, the last of overlapping spiders wins.
    {
        auto s = seviye(1);
        uzaklastir(*s);
        Sovalye& o = s->oyuncu;
        o.kunefe_firlat();
        const double px = o.kunefe_peynir->x, py = o.kunefe_peynir->y;
        koy(s->mini_bosslar[0], px - 10, py - 10);
        koy(s->mini_bosslar[2], px - 20, py - 20);
        kunefe_yakalama(*s);
        EXPECT_EQ(o.kunefe_cekilen_dusman, s->mini_bosslar[2]);
        EXPECT_FALSE(o.kunefe_peynir);
    }
    // Other minis and every boss are frozen once in their life; a boss is never pulled.
    for (int bolum : {1, 2}) {
        auto s = seviye(bolum);
        uzaklastir(*s);
        if (bolum == 1) boss_evresi(*s);
        Dusman* d = bolum == 1 ? s->dusman : s->mini_bosslar[1];
        Sovalye& o = s->oyuncu;
        o.kunefe_firlat();
        koy(d, o.kunefe_peynir->x - 5, o.kunefe_peynir->y - 5);
        kunefe_yakalama(*s);
        EXPECT_EQ(o.kunefe_cekilen_dusman, nullptr);
        // The enemy is frozen for 90. Clearing it and the cooldown lets the same enemy be caught
        // again to check that it is not frozen twice.
        ASSERT_TRUE(d->kunefe_yavaslama);
        EXPECT_EQ(*d->kunefe_yavaslama, 90);
        d->kunefe_yavaslama = 0;
        o.kunefe_cooldown = 0;
        o.kunefe_firlat();
        koy(d, o.kunefe_peynir->x - 5, o.kunefe_peynir->y - 5);
        kunefe_yakalama(*s);
        EXPECT_FALSE(o.kunefe_peynir) << "used up";
        EXPECT_EQ(*d->kunefe_yavaslama, 0) << "frozen only once";
    }
}

// A mini is hit when its box starts at or past x 160 and lies within 10 px above or below the
// beam's height of 440. Boxes behind the knight or straddling its front edge are missed.
TEST_F(SaldiriTest, LaserBeamEdges) {
    // Knight at (100, 400) facing right: beam from x 160 at height 440.
    struct Satir {
        double x, y;  // mini spider box 60 x 50
        bool vurulur;
    };
    const Satir tablo[] = {
        {160, 400, true},        // front edge exactly at the beam's start
        {159, 400, false},       // straddles the knight's front edge
        {1100, 440 - 10 - 50, true},   // bottom edge 10 px above the beam
        {1100, 440 - 11 - 50, false},  // 11 px above
        {1100, 450, true},       // top 10 px below
        {1100, 451, false},
        {0, 400, false},         // behind the knight
    };
    for (const Satir& r : tablo) {
        auto s = seviye(1);
        uzaklastir(*s);
        koy(s->mini_bosslar[0], r.x, r.y);
        s->oyuncu.tavsan_kani_lazer_aktif = true;
        // Twenty calls give the beam enough frames to strike if the box is in reach.
        for (int i = 0; i < 20; ++i) tavsan_kani_lazeri(*s);
        EXPECT_EQ(s->mini_bosslar[0]->can < 15, r.vurulur) << r.x << "," << r.y;
    }
}

// A full laser run over 600 frames strikes 22 times for 3 each.
TEST_F(SaldiriTest, AFullLaserStrikesTwentyTwoTimes) {
    auto s = seviye(1);
    uzaklastir(*s);
    Dusman* d = s->mini_bosslar[0];
    koy(d, 800, 400);
    d->can = 1000;
    s->oyuncu.tavsan_kani_lazer_baslat();
    for (int i = 0; i < 600; ++i) {
        s->oyuncu.guncelle();
        tavsan_kani_lazeri(*s);
    }
    EXPECT_EQ(1000 - d->can, 22 * 3);
}

// Two dragons are centred 100 px either side of the mantı, and the tie goes to mini 0, the earlier
// entry in the list. A second mantı born 19 px from mini 2's centre strikes at once and is spent,
// taking 20 to 19, so the list is back to one.
TEST_F(SaldiriTest, MantiTiesGoToListOrderAndABirthBesideATargetStrikesAtOnce) {
    auto s = seviye(2);
    uzaklastir(*s);
    Sovalye& o = s->oyuncu;
    // Two mini dragons (80 x 60) with centres 100 px either side of the mantı.
    koy(s->mini_bosslar[1], 500 - 100 - 40, 500 - 30);
    koy(s->mini_bosslar[0], 500 + 100 - 40, 500 - 30);
    o.manti_surusu.push_back(Manti{500, 500, 4, nullptr});
    manti_surusu(*s);
    ASSERT_EQ(o.manti_surusu.size(), 1u);
    EXPECT_EQ(o.manti_surusu[0].hedef, s->mini_bosslar[0]);

    koy(s->mini_bosslar[1], 5000, -5000);
    koy(s->mini_bosslar[0], 5000, -5000);
    koy(s->mini_bosslar[2], 200, 200);
    o.manti_surusu.push_back(Manti{s->mini_bosslar[2]->merkez_x() + 19, s->mini_bosslar[2]->merkez_y(), 4, nullptr});
    manti_surusu(*s);
    EXPECT_EQ(o.manti_surusu.size(), 1u);
    EXPECT_EQ(s->mini_bosslar[2]->can, 19) << "a non-spider takes 1";
}

// A mantı started on a spider's centre kills it, and the wizard keeps all 200 of its health.
TEST_F(SaldiriTest, AMantiKillsASpiderAndTheWizardIsNeverATarget) {
    auto s = seviye(1);
    uzaklastir(*s);
    tus_bas(SDLK_z);
    s->kare();
    Sovalye& o = s->oyuncu;
    Dusman* d = s->mini_bosslar[1];
    koy(d, 300, 300);
    o.manti_surusu.push_back(Manti{d->merkez_x(), d->merkez_y(), 4, nullptr});
    manti_surusu(*s);
    EXPECT_EQ(d->can, 0);
    EXPECT_EQ(s->buyucu->can, 200);
}

// A pulled mini that dies and leaves the list mid-pull, and a mantı whose target died
// before it arrived, go on reading an enemy the level still owns. Run under ASan.
TEST_F(SaldiriTest, PulledAndTargetedEnemiesOutliveTheirPlaceInTheList) {
    auto s = seviye(1);
    Sovalye& o = s->oyuncu;
    Dusman* cekilen = s->mini_bosslar[0];
    Dusman* hedef = s->mini_bosslar[1];
    koy(cekilen, 700, 300);
    koy(hedef, 300, 400);
    o.kunefe_cekilen_dusman = cekilen;
    o.manti_surusu.push_back(Manti{100, 500, 4, hedef});
    // Both are killed before the run. After 120 frames the two dead minis have left the list and
    // one remains, yet the pull and the mantı must end without reading freed memory.
    cekilen->can = 0;
    hedef->can = 0;
    for (int i = 0; i < 120; ++i) s->kare();
    EXPECT_EQ(s->mini_bosslar.size(), 1u);
    EXPECT_TRUE(o.manti_surusu.empty()) << "spent at its dead target";
    EXPECT_EQ(o.kunefe_cekilen_dusman, nullptr) << "the pull ran to its end";
}

}  // namespace
