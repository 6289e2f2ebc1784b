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


// The page's beat over animation frames of a display's rate: the steps each frame takes.
std::vector<int> adimlar(AnimasyonRitmi& r, double bas, double hz, int kare, int hiz = FPS) {
    std::vector<int> v;
    for (int i = 0; i < kare; ++i) {
        const double t = bas + i * 1000.0 / hz;
        int n = 0;
        while (r.adim_var(t, hiz)) ++n;
        v.push_back(n);
    }
    return v;
}

int toplam(const std::vector<int>& v) {
    int n = 0;
    for (int x : v) n += x;
    return n;
}

TEST(AnimasyonRitmi, SixtyStepsASecondOnAnyDisplay) {
    struct Satir {
        double hz;
        int en_az, en_cok;  // steps in one frame
        int hiz = FPS;      // steps a second asked for (a slower game speed: fewer)
    };
    for (const Satir& s : {Satir{60, 1, 1}, Satir{30, 2, 2}, Satir{144, 0, 1}, Satir{120, 0, 1}, Satir{75, 0, 1},
                           Satir{60, 0, 1, FPS / 2}, Satir{30, 1, 1, FPS / 2}, Satir{60, 0, 1, FPS * 7 / 10}}) {
        AnimasyonRitmi r;
        const int kare = static_cast<int>(s.hz) * 10;
        const std::vector<int> v = adimlar(r, 1000, s.hz, kare, s.hiz);
        EXPECT_NEAR(toplam(v), 10 * s.hiz, 1) << s.hz << " Hz at " << s.hiz << " steps a second: ten seconds";
        for (int i = 1; i < kare; ++i) {
            EXPECT_GE(v[static_cast<std::size_t>(i)], s.en_az) << s.hz << " Hz, frame " << i;
            EXPECT_LE(v[static_cast<std::size_t>(i)], s.en_cok) << s.hz << " Hz, frame " << i;
        }
    }
    // At 144 Hz the steps fall two and three frames apart, in turn, never further.
    AnimasyonRitmi r;
    const std::vector<int> v = adimlar(r, 0, 144, 288);
    int son = 0;
    for (int i = 1; i < 288; ++i)
        if (v[static_cast<std::size_t>(i)]) {
            if (son) {
                EXPECT_TRUE(i - son == 2 || i - son == 3) << i;
            }
            son = i;
        }
}

// A stall (a question, a hidden tab) starts a fresh beat: one step in the frame after it,
// not the hundred missed; a frame a little late still takes the step it owes.
TEST(AnimasyonRitmi, AStallStartsAFreshBeatALateFrameCatchesUp) {
    AnimasyonRitmi r;
    adimlar(r, 0, 60, 60);
    EXPECT_EQ(adimlar(r, 3000, 60, 1), std::vector<int>{1});
    EXPECT_EQ(adimlar(r, 3000 + 2 * 1000.0 / 60, 60, 1), std::vector<int>{2}) << "one frame dropped";
    EXPECT_EQ(adimlar(r, 3000 + 3 * 1000.0 / 60, 60, 1), std::vector<int>{1});
}

}  // namespace
