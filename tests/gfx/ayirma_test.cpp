// SPDX-License-Identifier: GPL-3.0-or-later
// A steady frame allocates nothing in the drawing layer: every shape, a cached line of text
// and a stamp, drawn a second time, must not reach operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "destek/destek.h"

namespace {
bool sayiyor = false;
long ayirmalar = 0;
}  // namespace

// Counting replacements for the whole test program; they only count while a test asks.
void* operator new(std::size_t n) {
    if (sayiyor) ++ayirmalar;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void maske_benzeri(Ekran& e, int x, int y) {
    e.daire(BEYAZ, x, y, 15);
    e.cizgi(SIYAH, x - 10, y - 12, x - 15, y - 20, 2);
}

TEST(CizimAyirma, ASteadyFrameAllocatesNothing) {
    TestOrtami t(300, 200);
    Ekran& e = t.ekran();
    const std::vector<Nokta> yildiz = {{150, 10}, {160, 40}, {190, 40}, {165, 60}, {175, 90},
                                       {150, 70}, {125, 90}, {135, 60}, {110, 40}, {140, 40}};
    const std::string uzun = "Nükleer Bomba: PATLADI! (Alevler yanıyor, herkese hasar)";
    auto kare = [&] {
        e.doldur_disinda(ACIK_MAVI, 0, 150, 300, 50);
        e.dikdortgen(KOYU_YESIL, 0, 150, 300, 50);
        e.dikdortgen(BEYAZ, 10, 10, 80, 40, 3);
        e.daire(ALTIN, 60, 100, 30, 4);
        e.daire(ALTIN, -5, 100, 12);
        e.elips(KAHVERENGI, 200, 100, 90, 40, 2);
        e.cokgen(KIRMIZI, yildiz);
        e.cokgen(SIYAH, yildiz, 2);
        e.cizgi(BEYAZ, -20, 5, 320, 190, 1);
        e.cizgi(BEYAZ, 5, 190, 290, 20, 7);
        e.kalip(maske_benzeri, SDL_Rect{-18, -23, 36, 40}, 30, 60);
        e.yazi(uzun, 32, BEYAZ, 10, 120);
        e.yazi_kutusu(uzun, 32, BEYAZ);
        e.goster();
    };
    kare();  // the first frame fills the caches and the scratch buffers
    ayirmalar = 0;
    sayiyor = true;
    kare();
    sayiyor = false;
    EXPECT_EQ(ayirmalar, 0);
}

}  // namespace
