// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes written straight into the surface against the renderer and SDL2_gfx drawing the
// game used before (tests/destek/referans_cizim): pixel for pixel, on a table of shapes
// small and large, thin and flat, concave and self-crossing, clipped at every edge, and on
// thousands of random ones. The old drawing broke none of the drawing rules (truncation
// towards zero, nothing below radius 1, an outline as wide as the radius is the disc), so
// the two must agree everywhere.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "destek/destek.h"
#include "destek/referans_cizim.h"

namespace {

// Odd on one side and even on the other, so that the middle of a shape is not always a
// whole pixel.
constexpr int G = 97, H = 84;
constexpr Renk ZEMIN{17, 34, 51};
constexpr Renk MUREKKEP{230, 120, 5};

using Cizim = std::function<void(Ekran&)>;

class Karsilastirma {
public:
    Karsilastirma(int g = G, int h = H)
        : hizli_(yuzey(g, h)), eski_(yuzey(g, h)), eh_(hizli_, test_yazilari()), ee_(eski_, test_yazilari()) {}
    ~Karsilastirma() {
        SDL_FreeSurface(hizli_);
        SDL_FreeSurface(eski_);
    }
    Karsilastirma(const Karsilastirma&) = delete;
    Karsilastirma& operator=(const Karsilastirma&) = delete;

    // Empty when both drew the same pixels; else where they differ first, and how often.
    std::string fark(const Cizim& ciz) {
        eh_.doldur(ZEMIN);
        ciz(eh_);
        {
            ReferansleCiz r(ee_);
            ee_.doldur(ZEMIN);
            ciz(ee_);
        }
        int adet = 0;
        std::ostringstream ilk;
        for (int y = 0; y < hizli_->h; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(hizli_->pixels) + y * hizli_->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(eski_->pixels) + y * eski_->pitch);
            for (int x = 0; x < hizli_->w; ++x)
                if (a[x] != b[x] && adet++ == 0)
                    ilk << "(" << x << ", " << y << ") yeni " << std::hex << a[x] << ", eski " << b[x] << std::dec;
        }
        if (adet == 0) return {};
        return std::to_string(adet) + " piksel farklı, ilki " + ilk.str();
    }

private:
    static SDL_Surface* yuzey(int g, int h) {
        sdl_hazirla();
        return SDL_CreateRGBSurfaceWithFormat(0, g, h, 32, SDL_PIXELFORMAT_RGB888);
    }
    SDL_Surface* hizli_;
    SDL_Surface* eski_;
    Ekran eh_, ee_;
};

// Positions that put a shape across each edge, just inside it, and well outside.
const double YERLER[] = {-250, -31, -1.5, -0.7, 0, 0.9, 3, 41.5, 48, 83, 95.99, 96, 97, 130, 400};

TEST(CizimKarsilastirma, RectanglesFilledAndOutlined) {
    Karsilastirma k;
    const double boylar[] = {-3, 0, 0.9, 1, 2, 3, 4.5, 7, 50, 97, 300};
    for (double x : YERLER)
        for (double y : {-40.0, -0.5, 0.0, 10.0, 80.0, 83.0, 90.0})
            for (double g : boylar)
                for (double h : {0.0, 1.0, 2.0, 5.0, 6.0, 33.3, 200.0})
                    for (int kenar : {0, 1, 2, 3, 500})
                        ASSERT_EQ(k.fark([&](Ekran& e) { e.dikdortgen(MUREKKEP, x, y, g, h, kenar); }), "")
                            << "dikdörtgen " << x << " " << y << " " << g << " " << h << " kenar " << kenar;
}

TEST(CizimKarsilastirma, CirclesEveryRadiusAndBorder) {
    Karsilastirma k;
    for (double r : {-2.0, 0.0, 0.5, 0.99, 1.0, 1.7, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 9.0, 10.0, 15.0, 16.0, 25.0, 33.0,
                     48.0, 60.0, 150.0, 1000.0})
        for (double cx : {-1000.0, -20.0, -0.5, 0.0, 2.9, 48.0, 48.5, 95.0, 96.0, 120.0})
            for (double cy : {-15.0, 0.0, 1.0, 41.5, 83.0, 84.0, 100.0})
                for (int kenar : {0, 1, 2, 3, 5, static_cast<int>(r) - 1, static_cast<int>(r), static_cast<int>(r) + 4})
                    ASSERT_EQ(k.fark([&](Ekran& e) { e.daire(MUREKKEP, cx, cy, r, kenar); }), "")
                        << "daire " << cx << " " << cy << " r " << r << " kenar " << kenar;
}

TEST(CizimKarsilastirma, EllipsesThinFlatOddAndEven) {
    Karsilastirma k;
    const double boylar[] = {0, 1, 2, 3, 4, 5, 7, 8, 16, 30, 31, 60, 61, 97, 140};
    for (double g : boylar)
        for (double h : boylar)
            for (double x : {-70.0, -3.0, 0.0, 5.5, 60.0, 90.0})
                for (double y : {-50.0, -1.0, 0.0, 7.9, 50.0, 80.0})
                    for (int kenar : {0, 1, 2, 3, 4, 6, 40})
                        ASSERT_EQ(k.fark([&](Ekran& e) { e.elips(MUREKKEP, x, y, g, h, kenar); }), "")
                            << "elips " << x << " " << y << " " << g << " " << h << " kenar " << kenar;
}

TEST(CizimKarsilastirma, LinesInEveryOctantEveryWidth) {
    Karsilastirma k;
    // Ends round a middle at every angle a few degrees apart, and lengths from none up.
    for (int kalinlik : {-1, 0, 1, 2, 3, 4, 5, 6, 9, 10, 16, 25, 60, 255, 300})
        for (double uzunluk : {0.0, 1.0, 2.0, 3.0, 7.0, 20.0, 45.0, 150.0})
            for (int derece = 0; derece < 360; derece += 7)
                for (Nokta m : {Nokta{48, 41}, Nokta{2, 80}, Nokta{95.5, 1}}) {
                    const double a = derece * M_PI / 180;
                    const Nokta b{m.x + uzunluk * std::cos(a), m.y + uzunluk * std::sin(a)};
                    ASSERT_EQ(k.fark([&](Ekran& e) { e.cizgi(MUREKKEP, m.x, m.y, b.x, b.y, kalinlik); }), "")
                        << "çizgi " << m.x << "," << m.y << " -> " << b.x << "," << b.y << " kalınlık " << kalinlik;
                }
}

TEST(CizimKarsilastirma, LinesClippedAtEveryEdge) {
    Karsilastirma k;
    // Ends outside the surface on every side and corner, lines that only graze it, and
    // lines that miss it altogether.
    const double xs[] = {-500, -60, -1, 0, 1, 50, 95, 96, 97, 150, 900};
    const double ys[] = {-400, -45, -1, 0, 1, 40, 82, 83, 84, 130, 700};
    for (int kalinlik : {1, 2, 3, 8, 40})
        for (double x1 : xs)
            for (double y1 : ys)
                for (double x2 : {-80.0, -2.0, 30.0, 96.0, 160.0})
                    for (double y2 : {-70.0, -1.0, 20.0, 83.0, 110.0})
                        ASSERT_EQ(k.fark([&](Ekran& e) { e.cizgi(MUREKKEP, x1, y1, x2, y2, kalinlik); }), "")
                            << "çizgi " << x1 << "," << y1 << " -> " << x2 << "," << y2 << " kalınlık " << kalinlik;
}

TEST(CizimKarsilastirma, PolygonsConvexConcaveCrossingAndDegenerate) {
    Karsilastirma k;
    const std::vector<std::vector<Nokta>> sekiller = {
        {},
        {{10, 10}},
        {{10, 10}, {60, 40}},
        {{10, 10}, {60, 10}, {35, 50}},                              // triangle
        {{35, 50}, {60, 10}, {10, 10}},                              // the other way round
        {{10, 10}, {80, 10}, {80, 60}, {10, 60}},                    // box
        {{48, 2}, {58, 30}, {90, 30}, {64, 48}, {74, 80}, {48, 60}, {22, 80}, {32, 48}, {6, 30}, {38, 30}},  // star
        {{10, 10}, {80, 70}, {80, 10}, {10, 70}},                    // bow tie: crosses itself
        {{10, 10}, {50, 40}, {90, 10}, {90, 80}, {10, 80}},          // notch at the top
        {{10, 40}, {30, 10}, {30, 30}, {70, 30}, {70, 10}, {90, 40}, {70, 70}, {70, 50}, {30, 50}, {30, 70}},
        {{10, 10}, {40, 10}, {70, 10}},                              // all on one row
        {{20, 5}, {20, 45}, {20, 80}},                               // all on one column
        {{30, 30}, {30, 30}, {30, 30}},                              // one point
        {{10.9, 10.9}, {60.2, 11.7}, {33.5, 70.99}},                 // truncated corners
        {{-30, -20}, {130, 10}, {40, 140}},                          // over every edge
        {{-300, 40}, {400, 35}, {400, 45}, {-300, 50}},              // a long sliver
        {{0, 0}, {96, 0}, {96, 83}, {0, 83}},                        // the whole surface
        {{10, 83}, {50, 60}, {90, 83}},                              // flat bottom on the last row
        {{10, 0}, {50, 30}, {90, 0}},                                // flat top on the first row
    };
    for (const auto& s : sekiller)
        for (Nokta kay : {Nokta{0, 0}, Nokta{-40, 0}, Nokta{0, -35}, Nokta{45, 0}, Nokta{0, 40}, Nokta{-0.5, 0.5}})
            for (int kenar : {0, 1, 2, 3, 7}) {
                std::vector<Nokta> p = s;
                for (Nokta& n : p) n = {n.x + kay.x, n.y + kay.y};
                ASSERT_EQ(k.fark([&](Ekran& e) { e.cokgen(MUREKKEP, p, kenar); }), "")
                    << "çokgen #" << (&s - sekiller.data()) << " kaydırma " << kay.x << "," << kay.y << " kenar "
                    << kenar;
            }
}

// Random shapes over and around the surface: what the table above did not think of.
TEST(CizimKarsilastirma, ThousandsOfRandomShapes) {
    Karsilastirma k;
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> yer(-120, 220), boy(-5, 160);
    std::uniform_int_distribution<int> tur(0, 4), kenar(0, 12), kalinlik(1, 30), kose(3, 9);
    for (int i = 0; i < 6000; ++i) {
        const int t = tur(rng);
        const double x = yer(rng), y = yer(rng), g = boy(rng), h = boy(rng);
        const int kn = kenar(rng) > 8 ? 0 : kenar(rng);
        std::vector<Nokta> p(kose(rng));
        for (Nokta& n : p) n = {yer(rng) * 0.6, yer(rng) * 0.6};
        const int w = kalinlik(rng) > 20 ? 1 : kalinlik(rng);
        const Cizim ciz = [&](Ekran& e) {
            switch (t) {
                case 0: e.dikdortgen(MUREKKEP, x, y, g, h, kn); break;
                case 1: e.daire(MUREKKEP, x, y, g / 2, kn); break;
                case 2: e.elips(MUREKKEP, x, y, g, h, kn); break;
                case 3: e.cokgen(MUREKKEP, p, kn > 4 ? 0 : kn); break;
                default: e.cizgi(MUREKKEP, x, y, g, h, w); break;
            }
        };
        ASSERT_EQ(k.fark(ciz), "") << "rastgele şekil " << i << " türü " << t << ": " << x << " " << y << " " << g
                                   << " " << h << " kenar " << kn << " kalınlık " << w;
    }
}

// A few shapes on a 1920 x 1080 surface: the sizes the full screen draws at.
TEST(CizimKarsilastirma, LargeSurface) {
    Karsilastirma k(1920, 1080);
    const Cizim sekiller[] = {
        [](Ekran& e) { e.daire(MUREKKEP, 960, 540, 700, 12); },
        [](Ekran& e) { e.elips(MUREKKEP, -100, 20, 2100, 1001, 5); },
        [](Ekran& e) { e.cizgi(MUREKKEP, -3000, 1200, 2500, -40, 17); },
        [](Ekran& e) { e.cizgi(MUREKKEP, 1919, 0, 0, 1079, 1); },
        [](Ekran& e) { e.cokgen(MUREKKEP, {{5, 5}, {1900, 300}, {30, 1070}, {1000, 540}}); },
    };
    for (const auto& s : sekiller) ASSERT_EQ(k.fark(s), "") << "büyük yüzeyde şekil #" << (&s - sekiller);
}

// The stamp drawn once and blitted gives the pixels of drawing it, and near the edges, where
// a blit could differ, it is drawn directly.
void ornek_kalip(Ekran& e, int x, int y) {
    e.daire(BEYAZ, x, y, 15);
    e.daire(Renk{200, 200, 200}, x, y, 15, 2);
    e.cizgi(Renk{200, 200, 200}, x - 10, y - 12, x - 15, y - 20, 2);
    e.cizgi(Renk{255, 0, 255}, x + 10, y - 12, x + 15, y - 20, 2);  // the first transparent colour tried
    e.daire(SIYAH, x - 5, y - 2, 3);
}

TEST(CizimKarsilastirma, StampsAreTheDrawingTheyStandFor) {
    Karsilastirma k;
    const SDL_Rect kutu{-17, -23, 35, 41};
    for (int x = -20; x < G + 20; x += 3)
        for (int y = -25; y < H + 25; y += 4)
            ASSERT_EQ(k.fark([&](Ekran& e) { e.kalip(ornek_kalip, kutu, x, y); }), "") << "kalıp " << x << " " << y;
}

}  // namespace
