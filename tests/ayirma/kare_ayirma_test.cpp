// SPDX-License-Identifier: GPL-3.0-or-later
// A steady frame allocates nothing: every malloc, calloc, realloc and aligned allocation
// of the whole program is counted (operator new, SDL, SDL_ttf and FreeType all end in
// them) over whole frames of play (events, update, drawing, HUD, the copy to the
// surface) in the heaviest scenes, once the same frames have been played before.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <optional>
#include <string>
#include <unistd.h>

#include "destek/agir_sahne.h"
#include "destek/destek.h"
#include "level/seviye.h"

namespace {

std::atomic<bool> sayiyor{false};
std::atomic<long> ayirmalar{0};
// VELKARAN_AYIRMA_IZI=1 prints the stack of every allocation counted, for whoever hunts one.
bool iz = false;
thread_local bool izde = false;

void say() {
    if (!sayiyor.load(std::memory_order_relaxed)) return;
    ayirmalar.fetch_add(1, std::memory_order_relaxed);
    if (iz && !izde) {
        izde = true;
        void* yigin[24];
        const int n = backtrace(yigin, 24);
        static const char AYRAC[] = "-- ayırma --\n";
        (void)!write(2, AYRAC, sizeof AYRAC - 1);
        backtrace_symbols_fd(yigin, n, 2);
        izde = false;
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer owns malloc and its family: it calls this hook for each of them. (Its
// header does not come with every compiler; the function does, in its runtime.)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*ayirma)(const volatile void*, std::size_t),
                                                         void (*birakma)(const volatile void*));
namespace {
void ayirma_kancasi(const volatile void*, std::size_t) { say(); }
void birakma_kancasi(const volatile void*) {}
const bool kancalar_kuruldu = __sanitizer_install_malloc_and_free_hooks(ayirma_kancasi, birakma_kancasi) != 0;
}  // namespace
#else
// Everywhere else this program's definitions stand in for the C library's, for every
// library loaded into it, and hand over to glibc's own.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t n) {
    say();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t boyut) {
    say();
    return __libc_calloc(n, boyut);
}
void* realloc(void* p, std::size_t n) {
    say();
    return __libc_realloc(p, n);
}
void* memalign(std::size_t hiza, std::size_t n) {
    say();
    return __libc_memalign(hiza, n);
}
void* aligned_alloc(std::size_t hiza, std::size_t n) {
    say();
    return __libc_memalign(hiza, n);
}
int posix_memalign(void** p, std::size_t hiza, std::size_t n) {
    say();
    *p = __libc_memalign(hiza, n);
    return *p ? 0 : ENOMEM;
}
}
namespace {
const bool kancalar_kuruldu = true;
}  // namespace
#endif

namespace {

struct Sahne {
    const char* ad;
    int bolum;
    enum { baslangic, boss, buyucu, bolum_sonu } tur;
};

// Frames of a scene: set up, then nine frames (the bomb's fire ends a scene in nine).
// The first pass fills the caches; the passes after it play the same frames again and
// must allocate nothing. The same level is set up again each time, as a level that
// lives on keeps its lists' storage.
constexpr int KARE = 9;
constexpr int TUR = 3;

// The knight as the first pass found it: its countdowns (and so the HUD's lines) start
// where they started then. Copied into the same knight, its lists keep their storage.
void sahneyi_kur(Seviye& s, const Sahne& sh, std::optional<Sovalye>& ilk_sovalye) {
    rastgele_tohum(11);
    if (sh.tur == Sahne::baslangic) return;  // the minis and the knight as the level began
    if (sh.tur == Sahne::bolum_sonu) {
        s.kazandi = true;
        return;
    }
    const bool buyucu = sh.tur == Sahne::buyucu;
    if (ilk_sovalye) {
        en_agir_hali_yenile(s, buyucu);
        s.oyuncu = *ilk_sovalye;
        return;
    }
    sovalye_her_seyiyle(s.oyuncu, en_agir_hal(s, buyucu), GENISLIK / 3.0);
    ilk_sovalye = s.oyuncu;
}

// The enemy stays at its worst through the scene: it is whole again before each frame,
// so no frame of a boss scene is the end screen.
void ayakta_tut(Seviye& s) {
    if (!s.mini_bosslar_tamamlandi && !s.buyucu_savasi) return;
    if (Dusman* d = s.buyucu_savasi ? s.buyucu.get() : s.boss()) d->can = d->max_can;
}

TEST(KareAyirma, ASteadyFrameAllocatesNothing) {
    ASSERT_TRUE(kancalar_kuruldu);
    {
        // The counter itself sees what it is meant to see.
        static void* volatile tut;
        sayiyor = true;
        tut = std::malloc(24);
        std::free(tut);
        tut = std::calloc(3, 8);
        tut = std::realloc(tut, 4096);
        std::free(tut);
        delete new std::string(40, 'x');
        sayiyor = false;
        ASSERT_GE(ayirmalar.exchange(0), 4);
    }
    iz = std::getenv("VELKARAN_AYIRMA_IZI") != nullptr;
    if (iz) {
        void* isinma[1];
        backtrace(isinma, 1);  // loads what backtrace needs before anything is counted
    }
    const Sahne sahneler[] = {
        {"level 1 as it begins", 1, Sahne::baslangic}, {"stunned spider", 1, Sahne::boss},  {"dragon with fireballs", 2, Sahne::boss},
        {"ifrit with its rings", 3, Sahne::boss}, {"shaman with three totems", 4, Sahne::boss},
        {"wizard with its bolts", 2, Sahne::buyucu}, {"end of a won level", 4, Sahne::bolum_sonu},
    };
    TestOrtami t;
    for (const Sahne& sh : sahneler) {
        Seviye s(sh.bolum, t.ortam());
        std::optional<Sovalye> ilk_sovalye;
        for (int tur = 0; tur < TUR; ++tur) {
            sahneyi_kur(s, sh, ilk_sovalye);
            if (tur > 0) sayiyor = true;
            for (int k = 0; k < KARE; ++k) {
                if (sh.tur != Sahne::bolum_sonu) ayakta_tut(s);
                s.kare();
                if (sh.tur != Sahne::bolum_sonu) {
                    ASSERT_FALSE(s.kazandi || s.kaybetti) << sh.ad << ", frame " << k;
                }
            }
            sayiyor = false;
        }
        const long n = ayirmalar.exchange(0);
        EXPECT_EQ(n, 0) << sh.ad << ": " << n << " allocations in " << (TUR - 1) * KARE << " frames";
        std::printf("   %s: %ld allocations in %d steady frames\n", sh.ad, n, (TUR - 1) * KARE);
    }
}

}  // namespace
