// SPDX-License-Identifier: GPL-3.0-or-later
// The number rules every part of the game leans on.
#include <gtest/gtest.h>

#include "ortak/ortak.h"

TEST(Ortak, FloorDivisionRoundsTowardsMinusInfinity) {
    struct Satir {
        int a, b, beklenen;
    };
    for (const Satir& r : {Satir{59, 60, 0}, Satir{60, 60, 1}, Satir{-1, 60, -1}, Satir{-59, 60, -1},
                           Satir{-60, 60, -1}, Satir{-61, 60, -2}, Satir{7, -2, -4}, Satir{1200, 2, 600}})
        EXPECT_EQ(taban_bol(r.a, r.b), r.beklenen) << r.a << " // " << r.b;
    // The double overload floors too: -0.5 gives -1.0.
    EXPECT_EQ(taban_bol(-0.5, 1.0), -1.0);
    EXPECT_EQ(taban_bol(7.5, 2.0), 3.0);
}

TEST(Ortak, TruncationGoesTowardsZero) {
    EXPECT_EQ(kes(2.9), 2);
    EXPECT_EQ(kes(-2.9), -2);
    // Truncation gives 0 for -0.4, where flooring would give -1.
    EXPECT_EQ(kes(-0.4), 0);
}

// Boxes that only touch, as at x 10 against a width of 10, do not collide; any overlap, even 0.1,
// does.
TEST(Ortak, CollisionIsStrictOnEverySide) {
    // 10 x 10 at the origin against a 10 x 10 box moved around it.
    struct Satir {
        double x, y;
        bool carpar;
    };
    for (const Satir& r : {Satir{10, 0, false}, Satir{9.9, 0, true}, Satir{-10, 0, false}, Satir{0, 10, false},
                           Satir{0, -10, false}, Satir{0, -9, true}, Satir{5, 5, true}})
        EXPECT_EQ(carpisma_kontrolu(0, 0, 10, 10, r.x, r.y, 10, 10), r.carpar) << r.x << "," << r.y;
}

TEST(Ortak, WholeNumberBoxesTruncateAndPointsAreHalfOpen) {
    // Each value is truncated, so the box covers x in [10, 40) and y in [20, 60).
    const Kutu k = Kutu::tam(10.9, 20.9, 30.9, 40.9);
    EXPECT_EQ(k.x, 10);
    EXPECT_EQ(k.g, 30);
    EXPECT_TRUE(k.icerir(10, 20));
    EXPECT_TRUE(k.icerir(39.9, 59.9));
    // Right and bottom edges are outside, while the left and top edges are inside.
    EXPECT_FALSE(k.icerir(40, 30));
    EXPECT_FALSE(k.icerir(20, 60));
    EXPECT_FALSE(k.icerir(9.9, 30));
}

// Both ends are inclusive; 2000 draws over five values make missing either end practically
// impossible.
TEST(Ortak, RandintCoversBothEndsAndReplaysFromASeed) {
    rastgele_tohum(42);
    bool alt = false, ust = false;
    std::vector<int> ilk;
    for (int i = 0; i < 2000; ++i) {
        const int v = randint(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        alt |= v == -2;
        ust |= v == 2;
        if (i < 10) ilk.push_back(v);
    }
    EXPECT_TRUE(alt && ust);
    // Reseeding with 42 must give the same first ten values.
    rastgele_tohum(42);
    for (int v : ilk) EXPECT_EQ(randint(-2, 2), v);
}

// When b < a the start is returned and no random number is drawn: after two such calls, the next
// draw still equals the seed's first.
TEST(Ortak, RandintOnAnEmptyRangeGivesItsStartAndDrawsNothing) {
    struct Satir {
        int a, b;
    };
    rastgele_tohum(7);
    const int ilk = randint(0, 1000000);
    // The last row puts the widest int span between the ends.
    for (const Satir& r : {Satir{1, 0}, Satir{100, -300}, Satir{-5, -6}, Satir{2147483647, -2147483647 - 1}}) {
        rastgele_tohum(7);
        EXPECT_EQ(randint(r.a, r.b), r.a) << r.a << ".." << r.b;
        EXPECT_EQ(randint(r.a, r.b), r.a) << r.a << ".." << r.b;
        EXPECT_EQ(randint(0, 1000000), ilk) << "the next draw is the seed's first";
    }
    rastgele_tohum(7);
    // A one-value range returns that value.
    EXPECT_EQ(randint(3, 3), 3);
}
