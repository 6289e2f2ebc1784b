// Every level driven by random keys for many frames: nothing may crash (the sanitizer
// build runs this too), and the invariants of play hold in every frame.
#include <gtest/gtest.h>

#include <random>

#include "destek/destek.h"
#include "level/seviye.h"

namespace {

// Keys sent at random, each as a press or a release; the check after each frame holds that none of
// them makes kare() end the level.
const SDL_Keycode OYUN_TUSLARI[] = {SDLK_j, SDLK_k, SDLK_l, SDLK_h, SDLK_q, SDLK_e, SDLK_y, SDLK_u,
                                    SDLK_d, SDLK_c, SDLK_v, SDLK_z, SDLK_w, SDLK_r, SDLK_t, SDLK_m,
                                    SDLK_x, SDLK_f, SDLK_s, 0x15F};

// Life stays in [0, max_can], the walk frame in 0..19, and exactly the first `can` of the ten
// masks are active: with can 7, masks 0..6 are on and 7..9 off.
void degismezleri_denetle(const Seviye& s) {
    const Sovalye& o = s.oyuncu;
    ASSERT_GE(o.can, 0);
    ASSERT_LE(o.can, o.max_can);
    ASSERT_GE(o.yurume_animasyon, 0);
    ASSERT_LE(o.yurume_animasyon, 19);
    ASSERT_GE(o.kalkan_can, 0);
    ASSERT_LE(o.yemek_adet, o.yemek_max);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(o.maskeler[i].aktif, i < o.can);
    }
    for (const auto& d : s.dusmanlar) {
        ASSERT_GE(d->can, 0);
        ASSERT_LE(d->can, d->max_can);
    }
    // The wizard-fight flag must match whether a wizard object exists.
    ASSERT_EQ(s.buyucu_savasi, static_cast<bool>(s.buyucu));
    if (!s.mini_bosslar_tamamlandi) {
        ASSERT_EQ(s.dusman, nullptr);
    }
}

TEST(Soak, RandomKeysInEveryLevel) {
    TestOrtami t;
    // Fixed seeds for the key stream and for each level, so a failure replays the same run.
    std::mt19937 zar(2024);
    for (int bolum = 1; bolum <= 4; ++bolum) {
        rastgele_tohum(100 + bolum);
        auto s = std::make_unique<Seviye>(bolum, t.ortam());
        int bitis = 0;
        for (int kare = 0; kare < 4000; ++kare) {
            // A won or lost level is rebuilt at once, and the number of rebuilds is recorded per
            // level.
            if (s->kazandi || s->kaybetti) {
                ++bitis;
                s = std::make_unique<Seviye>(bolum, t.ortam());  // as key 1 would
            }
            // Braced initialisation evaluates its four draws left to right, so the run replays;
            // each flag is on with chance 1/3, 1/3, 1/5 and 1/4.
            t.tuslar = Tuslar{zar() % 3 == 0, zar() % 3 == 0, zar() % 5 == 0, zar() % 4 == 0};
            const int olay = static_cast<int>(zar() % 3);
            for (int i = 0; i < olay; ++i) {
                const SDL_Keycode tus = OYUN_TUSLARI[zar() % std::size(OYUN_TUSLARI)];
                (zar() % 2) ? tus_bas(tus) : tus_birak(tus);
            }
            ASSERT_EQ(s->kare(), std::nullopt) << "play keys never end a level";
            degismezleri_denetle(*s);
            // An ASSERT in the helper only leaves the helper, so the test stops here.
            if (HasFatalFailure()) return;
        }
        RecordProperty("bitis_" + std::to_string(bolum), bitis);
    }
}

}  // namespace
