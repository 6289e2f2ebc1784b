// SPDX-License-Identifier: GPL-3.0-or-later
// Roads through the progression loop with real levels: the end-of-level screen's keys
// lead on through main, with a clock that never sleeps.
#include <gtest/gtest.h>

#include "akis_destek.h"
#include "destek/destek.h"
#include "level/seviye.h"

namespace {

// Plays the real level `bolum` with its outcome already decided and `tus` pressed on the
// end-of-level screen; a level not in the script ends the program.
struct KazanilmisSeviyeler {
    std::vector<std::pair<int, SDL_Keycode>> senaryo;
    std::vector<int> oynanan;
    BolumSonucu operator()(int bolum, Ortam& ortam) {
        oynanan.push_back(bolum);
        if (oynanan.size() > senaryo.size()) return BolumSonucu::cikis;
        const auto [beklenen, tus] = senaryo[oynanan.size() - 1];
        EXPECT_EQ(bolum, beklenen);
        Seviye s(bolum, ortam);
        s.kazandi = true;
        tus_bas(tus);
        for (int i = 0; i < 10; ++i)
            if (auto sonuc = s.kare()) return *sonuc;
        ADD_FAILURE() << "the end-of-level screen gave no result";
        return BolumSonucu::cikis;
    }
};

TEST(Yol, FromAWonLevelOneToLevelTwoAsksTwoQuestionsAroundOneTransition) {
    TestOrtami t;
    KazanilmisSeviyeler k{{{1, SDLK_2}}, {}};
    tus_bas(SDLK_RETURN);
    akisi_calistir(t.ortam(), [&](int b, Ortam& o) { return k(b, o); });
    EXPECT_EQ(k.oynanan, (std::vector<int>{1, 2}));
    EXPECT_EQ(t.soru_sayisi, 2);
    EXPECT_EQ(t.saat.bekleme_ms, 2000);
}

TEST(Yol, WinningLevelFourThenKeyThreeAsksOneQuestionAndStartsLevelOne) {
    TestOrtami t;
    KazanilmisSeviyeler k{{{1, SDLK_2}, {2, SDLK_2}, {3, SDLK_2}, {4, SDLK_3}}, {}};
    tus_bas(SDLK_RETURN);
    akisi_calistir(t.ortam(), [&](int b, Ortam& o) { return k(b, o); });
    EXPECT_EQ(k.oynanan, (std::vector<int>{1, 2, 3, 4, 1}));
    // Three ends of level and three transitions before level 4, one more end after it.
    EXPECT_EQ(t.soru_sayisi, 7);
    EXPECT_EQ(t.saat.bekleme_ms, 3 * 2000) << "level 1 starts without a transition";
}

}  // namespace
