// SPDX-License-Identifier: GPL-3.0-or-later
// Held keys: SDL repeats them as further presses, and the game drops those repeats.
#include <gtest/gtest.h>

#include "app/platform/platform.h"
#include "destek/destek.h"
#include "level/seviye.h"

namespace {

void tekrar(SDL_Keycode tus) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = tus;
    e.key.repeat = 1;  // what SDL sends while the key stays down
    SDL_PushEvent(&e);
}

class TekrarTest : public ::testing::Test {
protected:
    void SetUp() override { tus_tekrarlarini_kapat(); }
    void TearDown() override { SDL_SetEventFilter(nullptr, nullptr); }
    TestOrtami t;
};

TEST_F(TekrarTest, HoldingJGivesOneSwing) {
    Seviye s(1, t.ortam());
    tus_bas(SDLK_j);
    int swings = 0;
    bool onceki = false;
    for (int i = 0; i < 60; ++i) {
        if (i > 0) tekrar(SDLK_j);
        s.kare();
        if (s.oyuncu.saldiri_animasyonu && !onceki) ++swings;
        onceki = s.oyuncu.saldiri_animasyonu;
    }
    EXPECT_EQ(swings, 1);
}

TEST_F(TekrarTest, RepeatsNeverReachTheQueueWhilePressesAndReleasesDo) {
    olaylari_temizle();
    tekrar(SDLK_a);
    tekrar(SDLK_ESCAPE);
    tus_bas(SDLK_b);
    tus_birak(SDLK_b);
    SDL_Event e;
    std::vector<Uint32> turler;
    while (SDL_PollEvent(&e)) turler.push_back(e.type);
    EXPECT_EQ(turler, (std::vector<Uint32>{SDL_KEYDOWN, SDL_KEYUP}));
}

}  // namespace
