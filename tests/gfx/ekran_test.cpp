// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing layer's rules on small surfaces: truncation, circles below radius 1,
// outlines as wide as their radius, outlines drawn inside a shape, text and its cache.
#include <gtest/gtest.h>

#include "destek/destek.h"

namespace {

// Each test gets its own 64 x 64 surface, cleared to black in SetUp, and say counts the pixels
// that exactly equal a colour across the whole surface.
class EkranTest : public ::testing::Test {
protected:
    TestOrtami t{64, 64};
    // The reference is safe to bind here because members are initialised in declaration order, so
    // t already exists when e asks it for its screen.
    Ekran& e = t.ekran();
    void SetUp() override { e.doldur(SIYAH); }
    int say(Renk r) {
        int n = 0;
        for (int y = 0; y < e.yukseklik(); ++y)
            for (int x = 0; x < e.genislik(); ++x) n += e.piksel(x, y) == r;
        return n;
    }
};

TEST_F(EkranTest, RectanglesFillOrOutlineInsideTheirBox) {
    e.dikdortgen(BEYAZ, 10.9, 10.9, 10.9, 5.9);  // truncates to (10, 10, 10, 5)
    // The truncated box covers x 10..19 and y 10..14, so 10 x 5 = 50 pixels, and column 20 lies
    // one past its right edge.
    EXPECT_EQ(say(BEYAZ), 50);
    EXPECT_EQ(e.piksel(10, 10), BEYAZ);
    EXPECT_EQ(e.piksel(20, 10), SIYAH);
    e.doldur(SIYAH);
    // A 3-pixel outline grows inward from the box edges: x 10..12 is border and 13 is already
    // inside, leaving a 14 x 14 hole, so 400 - 196 = 204 white pixels.
    e.dikdortgen(BEYAZ, 10, 10, 20, 20, 3);
    EXPECT_EQ(e.piksel(10, 10), BEYAZ);
    EXPECT_EQ(e.piksel(12, 20), BEYAZ);
    EXPECT_EQ(e.piksel(13, 20), SIYAH);
    EXPECT_EQ(e.piksel(29, 29), BEYAZ);
    EXPECT_EQ(say(BEYAZ), 20 * 20 - 14 * 14);
}

TEST_F(EkranTest, CirclesBelowRadiusOneDrawNothing) {
    e.daire(BEYAZ, 30, 30, 0.9);
    e.daire(BEYAZ, 30, 30, 0);
    e.daire(BEYAZ, 30, 30, -5);
    EXPECT_EQ(say(BEYAZ), 0);
    // Radius 1 is the smallest that draws anything.
    e.daire(BEYAZ, 30, 30, 1);
    EXPECT_GT(say(BEYAZ), 0);
}

TEST_F(EkranTest, AnOutlineAsWideAsItsRadiusIsTheFilledDisc) {
    e.daire(BEYAZ, 30, 30, 10);
    const int dolu = say(BEYAZ);
    // Widths equal to the radius, just over it, and far over it must all give the same pixel count
    // as the filled disc.
    for (int kenar : {10, 11, 50}) {
        e.doldur(SIYAH);
        e.daire(BEYAZ, 30, 30, 10, kenar);
        EXPECT_EQ(say(BEYAZ), dolu) << kenar;
    }
    e.doldur(SIYAH);
    e.daire(BEYAZ, 30, 30, 10, 2);
    EXPECT_EQ(e.piksel(30, 30), SIYAH) << "a thin ring leaves its middle";
    EXPECT_EQ(e.piksel(21, 30), BEYAZ);
    EXPECT_LT(say(BEYAZ), dolu);
}

TEST_F(EkranTest, CirclesAndEllipsesStayInsideTheirBounds) {
    // After truncation the box spans 20..39 on both axes, which the loop checks for every white
    // pixel.
    e.daire(BEYAZ, 30.7, 30.7, 10.9);  // centre (30, 30), radius 10
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (e.piksel(x, y) == BEYAZ) {
                EXPECT_GE(x, 20);
                EXPECT_LT(x, 40);
                EXPECT_GE(y, 20);
                EXPECT_LT(y, 40);
            }
    e.doldur(SIYAH);
    // The box spans x 4..43 and y 10..29, so row 20 is the middle row and column 44 is the first
    // one outside.
    e.elips(BEYAZ, 4, 10, 40, 20);
    EXPECT_EQ(e.piksel(24, 20), BEYAZ);
    EXPECT_EQ(e.piksel(4, 20), BEYAZ);
    EXPECT_EQ(e.piksel(43, 20), BEYAZ);
    EXPECT_EQ(e.piksel(44, 20), SIYAH);
    EXPECT_EQ(e.piksel(4, 10), SIYAH) << "corners stay outside the ellipse";
}

TEST_F(EkranTest, LinesAndPolygons) {
    e.cizgi(BEYAZ, 5, 5, 50, 5, 1);
    EXPECT_EQ(e.piksel(30, 5), BEYAZ);
    // A 6-wide line centred on row 20 reaches rows 18 and 22 but not 26.
    e.cizgi(BEYAZ, 5, 20, 50, 20, 6);
    EXPECT_EQ(e.piksel(30, 18), BEYAZ);
    EXPECT_EQ(e.piksel(30, 22), BEYAZ);
    EXPECT_EQ(e.piksel(30, 26), SIYAH);
    e.cokgen(BEYAZ, {{10, 30}, {50, 30}, {30, 60}});
    EXPECT_EQ(e.piksel(30, 40), BEYAZ);
    e.doldur(SIYAH);
    // A 2-wide outline leaves the inside black while the top edge on row 30 is drawn.
    e.cokgen(BEYAZ, {{10, 30}, {50, 30}, {30, 60}}, 2);
    EXPECT_EQ(e.piksel(30, 40), SIYAH);
    EXPECT_EQ(e.piksel(30, 30), BEYAZ);
}

TEST_F(EkranTest, AlphaColoursAreDrawnOpaque) {
    // Shapes never blend: a colour drawn over another replaces it outright.
    e.doldur(BEYAZ);
    e.dikdortgen(Renk{10, 20, 30}, 0, 0, 10, 10);
    EXPECT_EQ(e.piksel(5, 5), (Renk{10, 20, 30}));
}

TEST_F(EkranTest, TextIsRenderedOnceAndReused) {
    const auto boyut = e.yazi_boyutu("Bölüm 1", 32);
    EXPECT_GT(boyut.g, 0);
    EXPECT_LE(boyut.h, 35) << "a 32 line fits a 35-px row";
    e.yazi("Bölüm 1", 32, BEYAZ, 0, 0);
    e.yazi("Bölüm 1", 32, BEYAZ, 0, 30);
    // Drawing the same text and colour at another position reuses the cached entry; a new colour
    // adds a second one.
    EXPECT_EQ(e.onbellek_boyutu(), 1u);
    e.yazi("Bölüm 1", 32, ALTIN, 0, 0);
    EXPECT_EQ(e.onbellek_boyutu(), 2u);
    EXPECT_GT(say(BEYAZ), 0);
    e.yazi("", 32, BEYAZ, 0, 0);  // an empty line draws nothing and does not fail
}

TEST(Yazilar, LineHeightsFitTheirRows) {
    Yazilar& y = test_yazilari();
    struct Satir {
        int nominal, satir;
    };
    // Sizes 36 and 40 share a 40-pixel row, so the 36 font's line skip only has to fit 40.
    for (const Satir& r : {Satir{24, 22}, Satir{32, 35}, Satir{36, 40}, Satir{40, 40}})
        EXPECT_LE(TTF_FontLineSkip(y.font(r.nominal)), r.satir) << r.nominal;
}

TEST(Yazilar, AMissingFontIsAClearError) {
    sdl_hazirla();
    try {
        // The constructor must throw FontHatasi naming the path; if it returns instead, FAIL
        // reports it.
        Yazilar y("/yok/FreeSansBold.ttf");
        FAIL() << "opened a font that is not there";
    } catch (const FontHatasi& h) {
        EXPECT_NE(std::string(h.what()).find("/yok/FreeSansBold.ttf"), std::string::npos);
    }
}

}  // namespace
