// SPDX-License-Identifier: GPL-3.0-or-later
// The frame rhythm without the waiting: the deadlines it hands out for given times.
#include <gtest/gtest.h>

#include <vector>

#include "app/platform/platform.h"

namespace {

constexpr Uint64 NS = 1000000000;  // the real clock counts nanoseconds
constexpr Uint64 BASLA = 5 * NS;

// Ticks that come in on time (just after the previous deadline) for `adet` frames; the
// deadlines handed out, the first tick's included.
std::vector<Uint64> zamaninda(KareRitmi& r, Uint64 simdi, int adet) {
    std::vector<Uint64> h;
    for (int i = 0; i < adet; ++i) {
        h.push_back(r.hedef(simdi, FPS));
        simdi = std::max(simdi, h.back()) + 1000;  // a microsecond of work after the wait
    }
    return h;
}

TEST(KareRitmi, IlkTikBeklemezSonrakilerTamAltmistaBir) {
    KareRitmi r(NS);
    const std::vector<Uint64> h = zamaninda(r, BASLA, 3 * FPS + 1);
    EXPECT_EQ(h[0], BASLA) << "the first tick only starts the rhythm";
    // 1e9 / 60 is not whole: periods of 16666666 and 16666667 ns, never drifting.
    for (std::size_t i = 1; i < h.size(); ++i) {
        const Uint64 periyot = h[i] - h[i - 1];
        EXPECT_TRUE(periyot == NS / FPS || periyot == NS / FPS + 1) << i << ": " << periyot;
    }
    EXPECT_EQ(h[3] - h[0], NS / 20);
    EXPECT_EQ(h[FPS] - h[0], NS);
    EXPECT_EQ(h[3 * FPS] - h[0], 3 * NS);
}

// A frame that runs late but within a period keeps the rhythm: the next deadline is
// already past (no wait) and the one after that is back on the grid.
TEST(KareRitmi, BirazGecKalanKareRitmiKorur) {
    KareRitmi r(NS);
    r.hedef(BASLA, FPS);
    const Uint64 h1 = r.hedef(BASLA + 1000, FPS);
    EXPECT_EQ(h1, BASLA + NS / FPS);
    const Uint64 gec = h1 + NS / FPS + NS / FPS / 2;  // the frame after took 1.5 periods
    const Uint64 h2 = r.hedef(gec, FPS);
    EXPECT_EQ(h2, BASLA + 2 * NS / FPS);
    EXPECT_LT(h2, gec);
    EXPECT_EQ(r.hedef(gec + 1000, FPS), BASLA + NS / 20);
}

struct DurmaSatiri {
    const char* ad;
    Uint64 gecikme;  // how far past its deadline the tick comes
    bool yeni_ritim;
};

TEST(KareRitmi, UzunDurmadanSonraYeniRitim) {
    const std::vector<DurmaSatiri> satirlar{
        {"a period late: catch up", NS / FPS, false},
        {"just over a period late: fresh rhythm", NS / FPS + 1, true},
        {"a question of ten seconds: fresh rhythm", 10 * NS, true},
    };
    for (const DurmaSatiri& s : satirlar) {
        SCOPED_TRACE(s.ad);
        KareRitmi r(NS);
        r.hedef(BASLA, FPS);
        r.hedef(BASLA, FPS);
        const Uint64 son = BASLA + 2 * NS / FPS;  // the third tick's deadline
        const Uint64 simdi = son + s.gecikme;
        const Uint64 h = r.hedef(simdi, FPS);
        if (s.yeni_ritim) {
            EXPECT_EQ(h, simdi);
            EXPECT_EQ(r.hedef(simdi, FPS), simdi + NS / FPS);
        } else {
            EXPECT_EQ(h, son);
            EXPECT_EQ(r.hedef(simdi, FPS), BASLA + 3 * NS / FPS);
        }
    }
}

TEST(KareRitmi, SabitBeklemeVeYeniHizYeniRitimBaslatir) {
    KareRitmi r(NS);
    zamaninda(r, BASLA, 10);
    r.sifirla();
    const Uint64 sonra = BASLA + NS / 10;
    EXPECT_EQ(r.hedef(sonra, FPS), sonra);
    EXPECT_EQ(r.hedef(sonra, FPS), sonra + NS / FPS);
    // Another rate starts over at its own period.
    EXPECT_EQ(r.hedef(sonra + 1, 30), sonra + 1);
    EXPECT_EQ(r.hedef(sonra + 2, 30), sonra + 1 + NS / 30);
}

}  // namespace
