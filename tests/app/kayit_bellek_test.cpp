// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a recording holds a bounded amount of memory whatever the file says, refuses
// what is not a regular file without blocking, and turns a failed allocation into the
// same one-line refusal as any other bad file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <new>
#include <string>
#include <unistd.h>

#include "app/girdi/kayit.h"

namespace {

// Live bytes handed out by operator new, the most seen since the last reset, and an
// allocation made to fail on purpose. Every size is kept in front of its block, so that
// delete knows what it gives back. This new is every test's in the program, some of which
// run threads of their own: the counts are atomic.
struct Sayac {
    std::atomic<std::size_t> canli{0};
    std::atomic<std::size_t> tepe{0};
    std::atomic<long> kalan_basari{-1};  // this many more succeed, then one fails; -1: none fails
};
Sayac sayac;
constexpr std::size_t ON_EK = alignof(std::max_align_t);

}  // namespace

void* operator new(std::size_t n) {
    if (sayac.kalan_basari == 0) {
        sayac.kalan_basari = -1;
        throw std::bad_alloc();
    }
    if (sayac.kalan_basari > 0) --sayac.kalan_basari;
    auto* p = static_cast<unsigned char*>(std::malloc(n + ON_EK));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(p) = n;
    const std::size_t canli = sayac.canli += n;
    if (canli > sayac.tepe) sayac.tepe = canli;
    return p + ON_EK;
}
// The block came from malloc, with the size in front: free is its match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (!p) return;
    auto* b = static_cast<unsigned char*>(p) - ON_EK;
    sayac.canli -= *reinterpret_cast<std::size_t*>(b);
    std::free(b);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
// The library's temporary buffers (std::stable_sort's) come from the nothrow form and go back
// through the plain delete above: it must hand out the same blocks, or the sanitizer's own
// nothrow new would meet this delete.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return operator new(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }

namespace {

constexpr std::size_t MB = std::size_t{1} << 20;
// What the reader may hold (the budget in the code), and the little that is not the
// recording's: the file name in messages, the stream.
constexpr std::size_t BUTCE = 64 * MB;
constexpr std::size_t PAY = 1 * MB;

// A header the reader accepts: magic, version 1, two seeds, 1200 x 600, windowed.
std::string baslik_bayt() {
    std::string b = "VELKAYIT";
    b += std::string("\x01\x00", 2);
    b += std::string(8, '\0');
    b += std::string("\xB0\x04\x00\x00\x58\x02\x00\x00\x00", 9);
    return b;
}

// A file of `boyut` bytes: the header, then one record over and over.
std::string dosya_yaz(const std::string& ad, const std::string& kayit, std::size_t boyut) {
    const std::string yol = ::testing::TempDir() + ad;
    std::FILE* f = std::fopen(yol.c_str(), "wb");
    if (!f) return yol;
    std::string blok;
    while (blok.size() < MB) blok += kayit;
    std::string bas = baslik_bayt();
    std::fwrite(bas.data(), 1, bas.size(), f);
    for (std::size_t yazilan = bas.size(); yazilan < boyut;) {
        const std::size_t n = std::min(blok.size(), boyut - yazilan);
        std::fwrite(blok.data(), 1, n, f);
        yazilan += n;
    }
    std::fclose(f);
    return yol;
}

struct Sonuc {
    std::string mesaj;  // empty: read without complaint
    std::size_t tepe = 0;
};

Sonuc oku(const std::string& yol) {
    Sonuc s;
    const std::size_t taban = sayac.canli;
    sayac.tepe = taban;
    try {
        kayit_oku(yol);
    } catch (const KayitHatasi& h) {
        s.mesaj = h.what();
    }
    s.tepe = sayac.tepe - taban;
    return s;
}

TEST(KayitBellegi, CraftedFilesAreRefusedWithinTheBudget) {
    // 'T' and a newline is a valid record (arrows right and down): two bytes that each
    // become a whole entry. A one-event batch is 'P', a count of 1 and a bare type.
    const std::string tus = "T\n";
    const std::string parti = std::string("P\x01\x00\x00\x00", 5) + std::string("\x00\x01\x00\x00", 4);
    struct Satir {
        const char* ad;
        std::string kayit;
        std::size_t boyut;
        const char* beklenen;
    };
    const Satir tablo[] = {
        {"a quarter gigabyte of two-byte records", tus, 255 * MB, "fazla büyük"},
        {"a quarter gigabyte of one-event batches", parti, 255 * MB, "fazla büyük"},
        {"16 MB of two-byte records", tus, 16 * MB, "MB belleğe sığmıyor"},
        {"16 MB of one-event batches", parti, 16 * MB, "MB belleğe sığmıyor"},
    };
    for (const Satir& r : tablo) {
        const std::string yol = dosya_yaz("velkaran_iri.kayit", r.kayit, r.boyut);
        const Sonuc s = oku(yol);
        std::remove(yol.c_str());
        EXPECT_NE(s.mesaj.find(r.beklenen), std::string::npos) << r.ad << ": " << s.mesaj;
        EXPECT_EQ(s.mesaj.find('\n'), std::string::npos) << r.ad;
        EXPECT_LE(s.tepe, BUTCE + PAY) << r.ad;
        std::printf("   %s: at most %.1f MB held\n", r.ad, s.tepe / double(MB));
    }
}

TEST(KayitBellegi, OnlyRegularFilesAreRead) {
    const std::string fifo = ::testing::TempDir() + "velkaran_kayit.fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& yol : {std::string("/dev/zero"), fifo, ::testing::TempDir()}) {
        // A FIFO that were opened would wait for a writer for ever: read it aside, and
        // give it one if the answer does not come.
        auto cevap = std::async(std::launch::async, [&] { return oku(yol); });
        if (cevap.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << yol << ": the read blocks";
            ::close(::open(yol.c_str(), O_WRONLY | O_NONBLOCK));
        }
        const Sonuc s = cevap.get();
        EXPECT_NE(s.mesaj.find("düzenli bir dosya değil"), std::string::npos) << yol << ": " << s.mesaj;
        EXPECT_EQ(s.mesaj.rfind(yol, 0), 0u) << s.mesaj;
        EXPECT_LE(s.tepe, PAY) << yol;
    }
    ::unlink(fifo.c_str());
}

TEST(KayitBellegi, AFailedAllocationAnywhereIsTheOneLineRefusal) {
    Kayit k;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    KayitOgesi p;
    p.olaylar = {e, e};
    k.ogeler = {p, p};
    const std::string yol = ::testing::TempDir() + "velkaran_ayirma.kayit";
    kayit_yaz(yol, k);
    // Fail the first allocation of the read, then the second, and so on until one read
    // needs no more than the ones that succeed.
    int yakalanan = 0;
    for (long n = 0;; ++n) {
        sayac.kalan_basari = n;
        bool tamam = false;
        try {
            tamam = kayit_oku(yol).ogeler.size() == 2;
        } catch (const KayitHatasi& h) {
            ++yakalanan;
            EXPECT_NE(std::string(h.what()).find("bellek yetmedi"), std::string::npos) << n << ": " << h.what();
        }
        const bool hic_basarisiz_olmadi = sayac.kalan_basari != -1;
        sayac.kalan_basari = -1;
        if (hic_basarisiz_olmadi) {
            EXPECT_TRUE(tamam);
            break;
        }
    }
    EXPECT_GT(yakalanan, 2);
    std::remove(yol.c_str());
}

}  // namespace
