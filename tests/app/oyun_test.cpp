// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen and the progression over level results, with scripted levels and a
// clock that never sleeps.
#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "akis_destek.h"
#include "app/platform/platform.h"
#include "app/ses/ses_calar.h"
#include "app/ses/ses_motoru.h"
#include "destek/destek.h"
#include "ses/muzik_sentezi.h"

namespace {

// Plays a scripted list of results and records which levels were started.
struct Senaryo {
    // Results are handed out front first; once the list is empty every further level returns
    // cikis, so a short script still ends the flow.
    std::deque<BolumSonucu> sonuclar;
    std::vector<int> oynanan;
    std::vector<int> soru_once;  // questions asked before each level started
    // Dereferenced on every call, so it must point at the environment before the flow starts a
    // level.
    TestOrtami* t = nullptr;
    BolumSonucu operator()(int bolum, Ortam&) {
        oynanan.push_back(bolum);
        soru_once.push_back(t->soru_sayisi);
        if (sonuclar.empty()) return BolumSonucu::cikis;
        BolumSonucu s = sonuclar.front();
        sonuclar.pop_front();
        // Back on the title screen the player presses Return again.
        if (s == BolumSonucu::menu || s == BolumSonucu::iptal) tus_bas(SDLK_RETURN);
        return s;
    }
};

class OyunTest : public ::testing::Test {
protected:
    TestOrtami t;
    Senaryo senaryo;
    // Done here rather than in calistir so tests that call senaryo directly or replace soru_sor
    // still see the fixture's environment.
    void SetUp() override { senaryo.t = &t; }
    void calistir() {
        akisi_calistir(t.ortam(), [this](int b, Ortam& o) { return senaryo(b, o); });
    }
};

TEST_F(OyunTest, EscapeOrCloseOnTheTitleEndsTheProgram) {
    // Both passes share one Senaryo, so the empty check after the second also confirms the first
    // started nothing.
    for (bool kapat : {false, true}) {
        kapat ? pencere_kapat() : tus_bas(SDLK_ESCAPE);
        calistir();
        EXPECT_TRUE(senaryo.oynanan.empty());
    }
}

// Both keys are queued before the flow runs; the title must let the Escape in the same batch win
// over the Return.
TEST_F(OyunTest, ReturnThenEscapeInOneBatchEndsTheProgramWithoutALevel) {
    tus_bas(SDLK_RETURN);
    tus_bas(SDLK_ESCAPE);
    calistir();
    EXPECT_TRUE(senaryo.oynanan.empty());
}

TEST_F(OyunTest, OnlyTheMainReturnKeyStarts) {
    // Builds a one-event key-down batch; olaylar answers nullopt for keys it ignores, true to
    // start and false to quit.
    auto grup = [](SDL_Keycode tus) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = tus;
        return std::vector<SDL_Event>{e};
    };
    BaslikEkrani baslik(t.ortam());
    EXPECT_EQ(baslik.olaylar(grup(SDLK_KP_ENTER)), std::nullopt);
    EXPECT_EQ(baslik.olaylar(grup(SDLK_a)), std::nullopt);
    EXPECT_EQ(baslik.olaylar(grup(SDLK_RETURN)), true);
    EXPECT_EQ(baslik.olaylar(grup(SDLK_ESCAPE)), false);
}

// The Escape that follows ends the flow, so the 1920-wide light-blue corner at 1900,1000 proves
// the title redrew after the toggle, not only on a later frame.
TEST_F(OyunTest, F11OnTheTitleRedrawsAtTheNewSizeAtOnce) {
    tus_bas(SDLK_F11);
    tus_bas(SDLK_ESCAPE);
    calistir();
    EXPECT_EQ(t.toggle_sayisi, 1);
    EXPECT_EQ(t.ekran().genislik(), 1920);
    EXPECT_EQ(t.ekran().piksel(1900, 1000), ACIK_MAVI);
}

TEST_F(OyunTest, ProgressionOverLevelResults) {
    struct Satir {
        std::vector<BolumSonucu> sonuclar;
        std::vector<int> oynanan;
        int gecis_ms;
        int soru;
    };
    using B = BolumSonucu;
    // gecis_ms is the clock's total wait: 2000 per level-to-level transition, so 1→2→3→4 gives
    // 6000, while yeniden, en_basa_don, menu and iptal add none.
    const Satir tablo[] = {
        // Level 1 to 2: a transition, then a question, then level 2.
        {{B::bolum2, B::cikis}, {1, 2}, 2000, 1},
        // "yeniden" after reaching level 3 restarts level 3 without transition or question.
        {{B::bolum2, B::bolum3, B::yeniden, B::cikis}, {1, 2, 3, 3}, 4000, 2},
        // "en_basa_don" starts level 1 at once.
        {{B::bolum2, B::bolum3, B::bolum4, B::en_basa_don, B::cikis}, {1, 2, 3, 4, 1}, 6000, 3},
        // "menu" and false go back to the title; Return there starts level 1 again.
        {{B::menu, B::iptal, B::cikis}, {1, 1, 1}, 0, 0},
    };
    for (const Satir& r : tablo) {
        // A fresh environment and script per row keep waits and question counts from adding up
        // across rows.
        TestOrtami yerel;
        Senaryo s;
        s.t = &yerel;
        s.sonuclar.assign(r.sonuclar.begin(), r.sonuclar.end());
        // Key events go to a shared queue rather than to yerel, which is why olaylari_temizle runs
        // after each row.
        tus_bas(SDLK_RETURN);
        akisi_calistir(yerel.ortam(), [&s](int b, Ortam& o) { return s(b, o); });
        EXPECT_EQ(s.oynanan, r.oynanan);
        EXPECT_EQ(yerel.saat.bekleme_ms, r.gecis_ms);
        EXPECT_EQ(yerel.soru_sayisi, r.soru);
        olaylari_temizle();
    }
}

TEST_F(OyunTest, TheQuestionComesAfterTheTransitionAndBeforeTheLevel) {
    senaryo.sonuclar = {BolumSonucu::bolum2, BolumSonucu::cikis};
    // Checking inside the question hook pins the order: the clock has already waited the 2000 ms
    // transition when it is asked.
    t.ortam().soru_sor = [this] {
        ++t.soru_sayisi;
        EXPECT_EQ(t.saat.bekleme_ms, 2000) << "asked after the two-second transition";
    };
    tus_bas(SDLK_RETURN);
    calistir();
    ASSERT_EQ(senaryo.oynanan, (std::vector<int>{1, 2}));
    // Index 1 is level 2's start, when exactly one question had been asked.
    EXPECT_EQ(senaryo.soru_once[1], 1);
}

TEST_F(OyunTest, TransitionScreenPixels) {
    gecis_ciz(t.ekran(), 2);
    EXPECT_EQ(t.ekran().piksel(5, 5), SIYAH);
    // The headline's colour somewhere in its row band.
    bool turuncu = false;
    // Both loop conditions test turuncu, so the scan of x 400–799, y 250–319 stops at the first
    // orange pixel.
    for (int x = 400; x < 800 && !turuncu; ++x)
        for (int y = 250; y < 320 && !turuncu; ++y) turuncu = t.ekran().piksel(x, y) == Renk{255, 69, 0};
    EXPECT_TRUE(turuncu);
}

TEST_F(OyunTest, TitleScreenPixels) {
    baslik_ciz(t.ekran());
    Ekran& e = t.ekran();
    EXPECT_EQ(e.piksel(5, 5), ACIK_MAVI);
    // True on the first pixel of colour r inside the half-open rectangle [x0,x1) by [y0,y1).
    auto satirda_renk = [&](int y0, int y1, int x0, int x1, Renk r) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (e.piksel(x, y) == r) return true;
        return false;
    };
    EXPECT_TRUE(satirda_renk(150, 200, 400, 800, KOYU_KIRMIZI));
    EXPECT_TRUE(satirda_renk(450, 470, 30, 200, SIYAH)) << "Kontroller:";
    EXPECT_TRUE(satirda_renk(450, 470, 750, 900, KOYU_GRI));
}

TEST(AssetPath, ResolvesBesideTheExecutableWhateverTheWorkingFolder) {
    const std::string yol = asset_path("assets/x.mp3");
    // SDL_GetBasePath returns an allocated folder path ending in a separator, which must be
    // released with SDL_free.
    char* taban = SDL_GetBasePath();
    ASSERT_NE(taban, nullptr);
    EXPECT_EQ(yol, std::string(taban) + "assets/x.mp3");
    SDL_free(taban);
}

TEST(Muzik, WithoutAFileTheGamesOwnPiecePlaysAndNothingFails) {
    sdl_hazirla();
    SesMotoru motor;
    SdlMuzik m(motor);
    ASSERT_TRUE(m.ses_var()) << "the dummy audio driver opens";
    // A missing file still counts as success because the built-in piece takes its place.
    EXPECT_TRUE(m.cal_dongu("/bu/dosya/yok.mp3"));
    EXPECT_TRUE(m.caliyor());
    // The fields are level, boss and wizard, as the next test relies on.
    m.baglam(MuzikBaglami{3, true, false});
    m.duraklat();
    m.devam_et();
    m.durdur();
    EXPECT_FALSE(m.caliyor());
    m.baslik_cal();
    EXPECT_TRUE(m.caliyor());
    m.duzey(0);
    m.kapat();
    EXPECT_FALSE(m.caliyor());
}

// Where play is picks the piece: each level its own, the wizard's over any level, the title's
// on the title, none between.
TEST(Muzik, EachLevelAndTheWizardHaveTheirOwnPiece) {
    sdl_hazirla();
    SesMotoru motor;
    SdlMuzik m(motor);
    ASSERT_TRUE(m.ses_var());
    m.baslik_cal();
    EXPECT_EQ(m.istenen_parca(), &beste(Parca::baslik));
    const Parca seviyeler[] = {Parca::seviye_1, Parca::seviye_2, Parca::seviye_3, Parca::seviye_4};
    for (int bolum = 1; bolum <= 4; ++bolum) {
        m.durdur();
        // Stopping clears the requested piece until cal_dongu starts play again.
        EXPECT_EQ(m.istenen_parca(), nullptr);
        EXPECT_TRUE(m.cal_dongu("/bu/dosya/yok.mp3"));
        m.baglam(MuzikBaglami{bolum, false, false});
        EXPECT_EQ(m.istenen_parca(), &beste(seviyeler[bolum - 1])) << "level " << bolum;
        m.baglam(MuzikBaglami{bolum, true, false});
        // The boss flag alone keeps the level's piece.
        EXPECT_EQ(m.istenen_parca(), &beste(seviyeler[bolum - 1])) << "the boss lifts the same piece";
        m.baglam(MuzikBaglami{bolum, true, true});
        // The wizard flag overrides the level's piece.
        EXPECT_EQ(m.istenen_parca(), &beste(Parca::buyucu));
    }
    m.durdur();
    // Context reports after a stop do not restart the music.
    m.baglam(MuzikBaglami{2, false, false});  // the end screen's frames: the music stays stopped
    EXPECT_EQ(m.istenen_parca(), nullptr);
}

}  // namespace
