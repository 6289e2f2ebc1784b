// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-level roads through Seviye::kare(): set-up, keys, the enemy pass and its phase
// switch, the wizard battle, win and loss, and the end-of-level screen.
#include <gtest/gtest.h>

#include <stdexcept>

#include "destek/destek.h"
#include "enemies/orumcek.h"
#include "level/bolum_sonu.h"
#include "level/seviye.h"

namespace {

// Fixture for whole-level tests: the random seed is 7 and every level is built on the shared test
// environment `t`, whose music, screen and question counters the tests read.
class SeviyeTest : public ::testing::Test {
protected:
    void SetUp() override { rastgele_tohum(7); }
    TestOrtami t;
    std::unique_ptr<Seviye> yeni(int bolum) { return std::make_unique<Seviye>(bolum, t.ortam()); }

    // Runs frames until `kosul` holds or `sinir` frames passed; returns frames run.
    template <class F>
    int kare_kos(Seviye& s, F kosul, int sinir = 5000) {
        for (int i = 1; i <= sinir; ++i) {
            s.kare();
            if (kosul()) return i;
        }
        return -1;
    }
    // Only sets each mini's life to zero; they are removed, and the boss enters, in the next
    // frame's enemy pass.
    void minileri_oldur(Seviye& s) {
        for (Dusman* d : s.mini_bosslar) d->can = 0;
    }
};

// Each of the four levels starts with the knight at (100, 400), three minis, no boss, and every
// end or battle flag off.
TEST_F(SeviyeTest, SetUpMakesAFreshKnightThreeMinisAndStartsTheMusic) {
    for (int bolum = 1; bolum <= 4; ++bolum) {
        auto s = yeni(bolum);
        EXPECT_EQ(s->oyuncu.x, 100);
        EXPECT_EQ(s->oyuncu.y, 400);
        EXPECT_EQ(s->mini_bosslar.size(), 3u);
        EXPECT_EQ(s->dusman, nullptr);
        EXPECT_FALSE(s->mini_bosslar_tamamlandi || s->kazandi || s->kaybetti || s->buyucu_savasi);
    }
    // Stop then play on every level start; the missing file leaves it silent, no failure.
    EXPECT_EQ(t.muzik.durdurma, 4);
    EXPECT_EQ(t.muzik.calma, 4);
}

TEST_F(SeviyeTest, EscapeOrCloseDuringPlayStopsTheMusicAndReturnsFalse) {
    for (bool kapat : {false, true}) {
        auto s = yeni(1);
        const int once = t.muzik.durdurma;
        kapat ? pencere_kapat() : tus_bas(SDLK_ESCAPE);
        // Queued after the escape or close event in the same batch, so the sword never starts, and
        // the event queue is left empty.
        tus_bas(SDLK_j);  // after the result: dropped with the rest of the batch
        EXPECT_EQ(s->kare(), BolumSonucu::iptal);
        EXPECT_EQ(t.muzik.durdurma, once + 1);
        EXPECT_FALSE(s->oyuncu.saldiri_animasyonu);
        SDL_Event e;
        EXPECT_EQ(SDL_PollEvent(&e), 0) << "the rest of the batch is not left for the title screen";
    }
}

// Keys J, H and E in one batch: each move's counter is already 1 at the end of that frame.
TEST_F(SeviyeTest, AMoveStartedByAKeyIsAdvancedInTheSameFrame) {
    auto s = yeni(1);
    tus_bas(SDLK_j);
    tus_bas(SDLK_h);
    tus_bas(SDLK_e);
    s->kare();
    EXPECT_EQ(s->oyuncu.saldiri_sayac, 1);
    EXPECT_EQ(s->oyuncu.yere_vurma_sayac, 1);
    EXPECT_EQ(s->oyuncu.donus_saldiri_sayac, 1);
}

TEST_F(SeviyeTest, ReleaseKeysActOnReleaseOnly) {
    struct Satir {
        SDL_Keycode tus;
        const char* ne;
    };
    // Plain S and the two keycodes marked ş and Ş: pressing them does nothing, and releasing them
    // (with shift held) throws the shield.
    for (const Satir& r : {Satir{SDLK_s, "S"}, Satir{0x15F, "ş"}, Satir{0x15E, "Ş"}}) {
        auto s = yeni(1);
        tus_bas(r.tus);
        s->kare();
        EXPECT_FALSE(s->oyuncu.firlatilan_kalkan) << r.ne;
        tus_birak(r.tus, KMOD_SHIFT);
        s->kare();
        EXPECT_TRUE(s->oyuncu.firlatilan_kalkan) << r.ne;
    }
    // X and F act only on release. X raises life from 9 to 10, then F's release drops it to 1.
    auto s = yeni(1);
    s->oyuncu.can = 9;
    tus_bas(SDLK_x);
    tus_bas(SDLK_f);
    s->kare();
    EXPECT_EQ(s->oyuncu.can, 9);
    tus_birak(SDLK_x);
    s->kare();
    EXPECT_EQ(s->oyuncu.can, 10);
    tus_birak(SDLK_f);
    s->kare();
    EXPECT_EQ(s->oyuncu.can, 1);
}

TEST_F(SeviyeTest, ShiftDFiresTheBombLikeD) {
    auto s = yeni(1);
    tus_bas(SDLK_d, KMOD_LSHIFT);
    s->kare();
    EXPECT_TRUE(s->oyuncu.nukleer_bomba);
}

// F11 toggles once, the width becomes 1920, and the ground and the brown strip are drawn at the
// new bottom (1080 − 50 and 1080 − 95) in that same frame.
TEST_F(SeviyeTest, F11InPlayRedrawsTheArenaAtTheNewSizeInTheSameFrame) {
    auto s = yeni(1);
    tus_bas(SDLK_F11);
    s->kare();
    EXPECT_EQ(t.toggle_sayisi, 1);
    EXPECT_EQ(GENISLIK, 1920);
    EXPECT_EQ(t.ekran().piksel(1900, 1080 - 50), KOYU_YESIL);
    EXPECT_EQ(t.ekran().piksel(1900, 1080 - 95), KAHVERENGI);
    EXPECT_EQ(s->oyuncu.x, 100) << "characters are not rescaled";
}

// At the default size: sky near the top, ground at y 595, and the brown strip at y 505.
TEST_F(SeviyeTest, ArenaPixels) {
    auto s = yeni(1);
    s->kare();
    Ekran& e = t.ekran();
    EXPECT_EQ(e.piksel(600, 20), ACIK_MAVI);
    EXPECT_EQ(e.piksel(600, 595), KOYU_YESIL);
    EXPECT_EQ(e.piksel(600, 505), KAHVERENGI);
}

// A freeze count of 90 holds the mini in place for 89 frames and lets it move on the 90th; the
// counter then stays on the enemy with the value 0.
TEST_F(SeviyeTest, FreezeCounterSkipsEightyNineUpdatesThenUpdatesEveryFrame) {
    auto s = yeni(1);
    Dusman* d = s->mini_bosslar[0];
    d->kunefe_yavaslama = 90;
    const double x0 = d->x, y0 = d->y;
    for (int i = 0; i < 89; ++i) s->kare();
    EXPECT_EQ(d->x, x0);
    EXPECT_EQ(d->y, y0);
    s->kare();  // the 90th frame after it was set
    EXPECT_TRUE(d->x != x0 || d->y != y0);
    ASSERT_TRUE(d->kunefe_yavaslama.has_value()) << "a run-down counter stays on the enemy";
    EXPECT_EQ(*d->kunefe_yavaslama, 0);
}

// Once the minis are dead, the boss appears at (950, 400) in the frame that removes them and moves
// 2 pixels to the right in the next frame.
TEST_F(SeviyeTest, TheBossEntersInTheFrameTheLastMiniIsRemovedAndFirstMovesInTheNext) {
    auto s = yeni(1);
    minileri_oldur(*s);
    s->kare();
    ASSERT_TRUE(s->mini_bosslar_tamamlandi);
    ASSERT_NE(s->dusman, nullptr);
    EXPECT_EQ(s->dusman->x, 950);
    EXPECT_EQ(s->dusman->y, 400);
    s->kare();
    EXPECT_EQ(s->dusman->x, 952);
}

TEST_F(SeviyeTest, TheEnteringBossCanTakeAHitInItsFirstFrame) {
    auto s = yeni(1);
    minileri_oldur(*s);
    // A knight whose lunge tip sits in the boss's box when it enters.
    s->oyuncu.x = 950 - 60 - 8;
    s->oyuncu.y = 400;
    s->oyuncu.hamle_baslat();
    s->oyun_adimi();
    ASSERT_NE(s->dusman, nullptr);
    EXPECT_EQ(s->dusman->can, 45);
}

// Z starts a battle: the scene counter is 1 and a potion with a damage bonus of 50 is given. A
// second Z keeps the same wizard, and the counter only moves on to 2.
TEST_F(SeviyeTest, WizardBattleStartsOnZOnlyWhenNoneRuns) {
    auto s = yeni(1);
    tus_bas(SDLK_z);
    s->kare();
    ASSERT_TRUE(s->buyucu_savasi);
    EXPECT_EQ(s->buyucu_sahne_sayac, 1);
    EXPECT_TRUE(s->oyuncu.iksir_var);
    EXPECT_EQ(s->oyuncu.iksir_hasar_artisi, 50);
    Buyucu* ilk = s->buyucu.get();
    tus_bas(SDLK_z);
    s->kare();
    EXPECT_EQ(s->buyucu.get(), ilk);
    EXPECT_EQ(s->buyucu_sahne_sayac, 2);
}

TEST_F(SeviyeTest, WizardEntersAtTheMiddleAndMinisStandStill) {
    auto s = yeni(1);
    std::vector<std::pair<double, double>> yerler;
    for (Dusman* d : s->mini_bosslar) yerler.emplace_back(d->x, d->y);
    tus_bas(SDLK_z);
    // The wizard's first update happens in the Z frame, so compare its spawn one frame in.
    s->kare();
    ASSERT_TRUE(s->buyucu);
    // The wizard's position may have changed by up to 2 pixels around (600, 300) after its first
    // update; the minis do not move for the next 30 frames.
    EXPECT_NEAR(s->buyucu->x, 600, 2);
    EXPECT_NEAR(s->buyucu->y, 300, 2);
    for (int i = 0; i < 30; ++i) s->kare();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s->mini_bosslar[i]->x, yerler[i].first);
        EXPECT_EQ(s->mini_bosslar[i]->y, yerler[i].second);
    }
}

TEST_F(SeviyeTest, MinisKilledInABattleStayListedUntilItEndsThenTheBossEnters) {
    auto s = yeni(1);
    tus_bas(SDLK_z);
    s->kare();
    minileri_oldur(*s);
    s->kare();
    EXPECT_EQ(s->mini_bosslar.size(), 3u);
    EXPECT_FALSE(s->mini_bosslar_tamamlandi);
    s->buyucu->can = 0;  // the battle pass ends it in the next frame
    s->kare();
    EXPECT_FALSE(s->buyucu_savasi);
    EXPECT_FALSE(s->buyucu);
    EXPECT_EQ(s->mini_bosslar.size(), 3u) << "the battle pass replaced the enemy pass in that frame";
    s->kare();
    // The frame after the battle ends, the enemy pass runs again: it removes the dead minis and
    // brings the boss in.
    EXPECT_TRUE(s->mini_bosslar.empty());
    EXPECT_NE(s->dusman, nullptr);
}

TEST_F(SeviyeTest, ANewBattleAfterTheFirstGetsAFreshWizardAndThePotionAgain) {
    auto s = yeni(2);
    tus_bas(SDLK_z);
    s->kare();
    s->buyucu->can = 0;
    s->kare();
    ASSERT_FALSE(s->buyucu_savasi);
    tus_bas(SDLK_w);  // drink the potion, so the next battle hands out another
    s->kare();
    EXPECT_FALSE(s->oyuncu.iksir_var);
    tus_bas(SDLK_z);
    s->kare();
    ASSERT_TRUE(s->buyucu);
    // A new battle creates a fresh wizard with 200 life and hands out a new potion.
    EXPECT_EQ(s->buyucu->can, 200);
    EXPECT_TRUE(s->oyuncu.iksir_var);
}

// With the boss and the knight both at zero in the same frame, both flags are set and the won
// screen is shown, so key 2 leads to level 2 and asks one question.
TEST_F(SeviyeTest, BothFallingInOneFrameShowsTheWonScreen) {
    auto s = yeni(1);
    minileri_oldur(*s);
    s->kare();
    s->dusman->can = 0;
    s->oyuncu.can = 0;
    s->kare();
    EXPECT_TRUE(s->kazandi);
    EXPECT_TRUE(s->kaybetti);
    s->kare();
    // The won screen: its headline in gold and the "next level" button.
    EXPECT_EQ(bolum_sonu_dugmeleri(1, true).size(), 2u);
    tus_bas(SDLK_2);
    EXPECT_EQ(s->kare(), BolumSonucu::bolum2);
    EXPECT_EQ(t.soru_sayisi, 1);
}

TEST_F(SeviyeTest, ZOnTheEndOfLevelScreenDoesNothing) {
    auto s = yeni(1);
    s->oyuncu.can = 0;
    s->kare();
    ASSERT_TRUE(s->kaybetti);
    tus_bas(SDLK_z);
    // On the end screen, Z returns no result and starts no battle.
    EXPECT_EQ(s->kare(), std::nullopt);
    EXPECT_FALSE(s->buyucu_savasi);
}

// ---- End-of-level screen -------------------------------------------------------------

struct SonSatir {
    // One row for each key on the end screen: the level, win or loss, the key, the expected
    // result, how many questions are asked, and whether the music is stopped.
    int bolum;
    bool kazandi;
    SDL_Keycode tus;
    std::optional<BolumSonucu> sonuc;
    int soru;
    bool muzik_durur;
};

class BolumSonuTusTest : public SeviyeTest, public ::testing::WithParamInterface<SonSatir> {};

TEST_P(BolumSonuTusTest, KeyLeadsWhereItShould) {
    const SonSatir r = GetParam();
    auto s = yeni(r.bolum);
    (r.kazandi ? s->kazandi : s->kaybetti) = true;
    const int durdurma = t.muzik.durdurma;
    tus_bas(r.tus);
    EXPECT_EQ(s->kare(), r.sonuc);
    EXPECT_EQ(t.soru_sayisi, r.soru);
    EXPECT_EQ(t.muzik.durdurma > durdurma, r.muzik_durur);
}

// Rows to note: key 2 moves to the next level after levels 1–3, or to the menu after level 4 or
// after a loss; key 3 works only after a win on level 4; Escape always goes to the menu and stops
// the music; the keypad 2 is not treated as 2.
INSTANTIATE_TEST_SUITE_P(
    Tablo, BolumSonuTusTest,
    ::testing::Values(SonSatir{1, true, SDLK_1, BolumSonucu::yeniden, 0, false},
                      SonSatir{1, false, SDLK_1, BolumSonucu::yeniden, 0, false},
                      SonSatir{1, true, SDLK_2, BolumSonucu::bolum2, 1, true},
                      SonSatir{2, true, SDLK_2, BolumSonucu::bolum3, 1, true},
                      SonSatir{3, true, SDLK_2, BolumSonucu::bolum4, 1, true},
                      SonSatir{4, true, SDLK_2, BolumSonucu::menu, 1, true},
                      SonSatir{4, true, SDLK_3, BolumSonucu::en_basa_don, 1, true},
                      SonSatir{2, false, SDLK_2, BolumSonucu::menu, 0, true},
                      SonSatir{1, true, SDLK_3, std::nullopt, 0, false},
                      SonSatir{3, true, SDLK_3, std::nullopt, 0, false},
                      SonSatir{4, false, SDLK_3, std::nullopt, 0, false},
                      SonSatir{1, true, SDLK_ESCAPE, BolumSonucu::menu, 0, true},
                      SonSatir{4, true, SDLK_ESCAPE, BolumSonucu::menu, 0, true},
                      SonSatir{3, false, SDLK_ESCAPE, BolumSonucu::menu, 0, true},
                      SonSatir{1, true, SDLK_KP_2, std::nullopt, 0, false}));

// Closing the window on the end screen returns `cikis` instead of `iptal`.
TEST_F(SeviyeTest, ClosingTheWindowOnTheEndScreenEndsTheProgram) {
    auto s = yeni(3);
    s->kaybetti = true;
    pencere_kapat();
    EXPECT_EQ(s->kare(), BolumSonucu::cikis);
}

TEST_F(SeviyeTest, AFailingFullScreenSwitchAbandonsOnlyItsEvent) {
    // In play, after a win and after a loss: the frame goes on, and so do the events
    // behind the failing one.
    struct Satir {
        bool kazandi, kaybetti;
        SDL_Keycode sonraki;
        std::optional<BolumSonucu> sonuc;
    };
    const Satir tablo[] = {
        {false, false, SDLK_ESCAPE, BolumSonucu::iptal},
        {true, false, SDLK_2, BolumSonucu::bolum2},
        {false, true, SDLK_1, BolumSonucu::yeniden},
    };
    for (const Satir& r : tablo) {
        auto s = yeni(1);
        s->kazandi = r.kazandi;
        s->kaybetti = r.kaybetti;
        int deneme = 0;
        // The toggle is replaced by one that counts its attempts and throws; the frame must catch
        // this, keep running and return no result.
        t.ortam().tam_ekran_toggle = [&deneme] {
            ++deneme;
            throw std::runtime_error("tam ekran geçişi başarısız");
        };
        tus_bas(SDLK_F11);
        std::optional<BolumSonucu> sonuc;
        ASSERT_NO_THROW(sonuc = s->kare()) << r.kazandi << r.kaybetti;
        EXPECT_EQ(sonuc, std::nullopt);
        // A second F11 followed by the row's key in one batch: the key still takes effect, and two
        // attempts in total show that both F11 presses were tried.
        tus_bas(SDLK_F11);
        tus_bas(r.sonraki);
        ASSERT_NO_THROW(sonuc = s->kare());
        EXPECT_EQ(sonuc, r.sonuc) << "the key after the failing F11 in the same batch";
        EXPECT_EQ(deneme, 2);
    }
}

TEST_F(SeviyeTest, ButtonClicks) {
    struct Satir {
        int bolum;
        bool kazandi;
        int x, y;
        std::optional<BolumSonucu> sonuc;
    };
    // Buttons are 400 wide from GENISLIK // 2 - 200: the left edge is inside, the right
    // edge outside.
    const Satir tablo[] = {
        {1, true, 400, 345, BolumSonucu::yeniden},    // left edge of "1 - BAŞTAN OYNA"
        {1, true, 800, 345, std::nullopt},            // its right edge
        {1, true, 799, 359, BolumSonucu::yeniden},    // last pixel inside
        {1, true, 600, 420, BolumSonucu::bolum2},     // "2 - SONRAKİ BÖLÜM"
        {1, false, 600, 420, std::nullopt},           // no second button after a loss
        {4, true, 600, 420, BolumSonucu::menu},       // "2 - ANA MENÜ"
        {4, true, 600, 559, BolumSonucu::en_basa_don},  // "3 - EN BAŞA DÖN" spans 500..559
        {4, true, 600, 560, std::nullopt},
        {2, true, 600, 500, std::nullopt},            // no third button before level 4
    };
    // Each click is made on a fresh level with the row's end flag set.
    for (const Satir& r : tablo) {
        auto s = yeni(r.bolum);
        (r.kazandi ? s->kazandi : s->kaybetti) = true;
        fare_tikla(r.x, r.y);
        EXPECT_EQ(s->kare(), r.sonuc) << r.bolum << " " << r.x << "," << r.y;
    }
    auto s = yeni(1);
    s->kazandi = true;
    fare_tikla(600, 345, SDL_BUTTON_RIGHT);
    EXPECT_EQ(s->kare(), std::nullopt) << "only the left button chooses";
}

// The level 4 won screen: the fills of the three buttons at x 405, a white outline at x 401, and
// ground colour where the brown strip would otherwise be at y 502.
TEST_F(SeviyeTest, EndScreenPixels) {
    auto s = yeni(4);
    s->kazandi = true;
    s->kare();
    Ekran& e = t.ekran();
    EXPECT_EQ(e.piksel(405, 345), (Renk{50, 150, 50}));
    EXPECT_EQ(e.piksel(405, 425), (Renk{50, 50, 150}));
    EXPECT_EQ(e.piksel(405, 505), (Renk{150, 100, 50}));
    EXPECT_EQ(e.piksel(401, 345), BEYAZ) << "outline of width 3";
    EXPECT_EQ(e.piksel(20, 595), KOYU_YESIL);
    EXPECT_EQ(e.piksel(20, 502), KOYU_YESIL) << "no brown strip on this screen";
}

}  // namespace
