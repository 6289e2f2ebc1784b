// SPDX-License-Identifier: GPL-3.0-or-later
// Whole frames of the game drawn by its own ciz code twice: once as the game draws them,
// shapes written straight into the surface, masks stamped, only the sky cleared around the
// ground; once through the renderer and SDL2_gfx drawing the game used before, masks drawn
// shape by shape and the whole window cleared first. The heaviest scenes a level can show,
// at the window's size and at full screen, must come out the same pixel for pixel.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "destek/destek.h"
#include "destek/agir_sahne.h"
#include "destek/referans_cizim.h"
#include "level/seviye.h"

namespace {

std::vector<Uint32> pikseller(const Ekran& e) {
    const SDL_Surface* s = e.yuzey();
    std::vector<Uint32> p;
    p.reserve(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* satir = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        p.insert(p.end(), satir, satir + s->w);
    }
    return p;
}

// Empty when the two ways of drawing agree; else how many pixels differ and where first.
std::string fark(Seviye& s, Ekran& e) {
    s.ciz();
    const std::vector<Uint32> yeni = pikseller(e);
    {
        ReferansleCiz r(e);
        s.ciz();
    }
    const std::vector<Uint32> eski = pikseller(e);
    int adet = 0;
    std::ostringstream ilk;
    for (std::size_t i = 0; i < yeni.size(); ++i)
        if (yeni[i] != eski[i] && adet++ == 0) ilk << "(" << i % e.genislik() << ", " << i / e.genislik() << ")";
    return adet ? std::to_string(adet) + " piksel farklı, ilki " + ilk.str() : "";
}

struct Sahne {
    const char* ad;
    int bolum;
    bool buyucu;
};

class KareKarsilastirma : public ::testing::TestWithParam<std::tuple<Sahne, Boyut>> {};

TEST_P(KareKarsilastirma, HeaviestFramesDrawTheSamePixelsBothWays) {
    const auto& [sahne, boyut] = GetParam();
    TestOrtami t(boyut.g, boyut.h);
    rastgele_tohum(11);
    Seviye s(sahne.bolum, t.ortam());
    Dusman* hedef = en_agir_hal(s, sahne.buyucu);
    ASSERT_NE(hedef, nullptr);
    // The knight in the middle, then against each edge, where its rings are clipped.
    for (double x : {GENISLIK / 2.0 - 200, -25.0, GENISLIK - 40.0}) {
        sovalye_her_seyiyle(s.oyuncu, hedef, x);
        ASSERT_EQ(fark(s, t.ekran()), "") << sahne.ad << " " << boyut.g << "x" << boyut.h << ", şövalye x " << x;
    }
}

const Sahne SAHNELER[] = {
    {"örümcek", 1, false}, {"ejderha", 2, false}, {"ifrit", 3, false}, {"şaman", 4, false}, {"büyücü", 1, true},
};

INSTANTIATE_TEST_SUITE_P(Sahneler, KareKarsilastirma,
                         ::testing::Combine(::testing::ValuesIn(SAHNELER),
                                            ::testing::Values(Boyut{1200, 600}, Boyut{1920, 1080})));

// The level's opening frames, minis and all, and a knight dropping in.
TEST(KareKarsilastirmaBaslangic, OpeningFramesOfEveryLevel) {
    for (int bolum = 1; bolum <= 4; ++bolum) {
        TestOrtami t;
        rastgele_tohum(3);
        Seviye s(bolum, t.ortam());
        for (int kare = 0; kare < 40; ++kare) {
            s.oyun_adimi();
            if (kare % 13 == 0) {
                ASSERT_EQ(fark(s, t.ekran()), "") << "bölüm " << bolum << " kare " << kare;
            }
        }
    }
}

}  // namespace
