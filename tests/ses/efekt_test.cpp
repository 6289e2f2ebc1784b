// The effects and the soundtrack as numbers: every effect is heard, short, under full
// scale, centred, and the same bytes every time; loops and pieces repeat without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ses/efektler.h"
#include "ses/muzik_sentezi.h"

namespace {
std::uint64_t fnv(const std::vector<std::int16_t>& v, std::uint64_t h = 1469598103934665603ull) {
    for (std::int16_t s : v) {
        h ^= static_cast<std::uint16_t>(s);
        h *= 1099511628211ull;
    }
    return h;
}

int tepe(const std::vector<std::int16_t>& v) {
    int t = 0;
    for (std::int16_t s : v) t = std::max(t, std::abs(static_cast<int>(s)));
    return t;
}

double rms(const std::vector<std::int16_t>& v) {
    double t = 0;
    for (std::int16_t s : v) t += double(s) * s;
    return v.empty() ? 0 : std::sqrt(t / v.size());
}

// The largest step between neighbouring samples.
int en_buyuk_adim(const std::vector<std::int16_t>& v) {
    int a = 0;
    for (std::size_t i = 1; i < v.size(); ++i) a = std::max(a, std::abs(v[i] - v[i - 1]));
    return a;
}
}  // namespace

TEST(Efektler, EveryEffectIsHeardShortCentredAndUnderFullScale) {
    for (int i = 0; i < SES_SAYISI; ++i) {
        const Ses s = static_cast<Ses>(i);
        SCOPED_TRACE(ses_adi(s));
        const EfektBilgisi& b = efekt_bilgisi(s);
        const std::vector<std::int16_t> v = efekt_uret(b.tarif);
        EXPECT_EQ(b.tarif.dongu, dongu_mu(s));
        EXPECT_GE(v.size(), static_cast<std::size_t>(ORNEK_HIZI / 20));       // 50 ms at least
        EXPECT_LE(v.size(), static_cast<std::size_t>(ORNEK_HIZI * 2));        // 2 s at most
        const int t = tepe(v);
        // Scaled to its table level: never at full scale, and loud enough to be heard.
        EXPECT_NEAR(t, TAM_OLCEK * b.tarif.tepe / 1000, 2);
        EXPECT_LT(t, TAM_OLCEK * 95 / 100);
        EXPECT_GT(rms(v), t / 12.0) << "mostly silence";
        long long toplam = 0;
        for (std::int16_t x : v) toplam += x;
        EXPECT_LT(std::llabs(toplam / static_cast<long long>(v.size())), TAM_OLCEK / 200) << "DC offset";
        if (dongu_mu(s)) {
            // The wrap from the last sample to the first is no bigger than a step inside.
            const int seam = std::abs(v.front() - v.back());
            EXPECT_LE(seam, std::max(64, en_buyuk_adim(v))) << "the loop clicks at its seam";
        } else {
            EXPECT_LE(std::abs(v.front()), 64);
            EXPECT_LE(std::abs(v.back()), 64);
        }
    }
}

TEST(Efektler, TheSameTableGivesTheSameBytesEveryRunAndEverywhere) {
    std::uint64_t h = 1469598103934665603ull, h2 = h;
    std::size_t bayt = 0;
    for (int i = 0; i < SES_SAYISI; ++i) {
        const std::vector<std::int16_t> v = efekt_uret(efekt_bilgisi(static_cast<Ses>(i)).tarif);
        h = fnv(v, h);
        h2 = fnv(efekt_uret(efekt_bilgisi(static_cast<Ses>(i)).tarif), h2);
        bayt += v.size() * 4;  // as the mixer holds it: 16-bit stereo
    }
    EXPECT_EQ(h, h2);
    // The integer synthesiser's output, fixed once: a compiler, a libm or a platform that
    // changed one sample would change this.
    EXPECT_EQ(h, 0x76bb392f0d1e04cbull) << std::hex << h;
    EXPECT_LT(bayt, 8u * 1024 * 1024);
}

TEST(Efektler, EveryCueSoundsDifferent) {
    std::vector<std::uint64_t> izler;
    for (int i = 0; i < SES_SAYISI; ++i) izler.push_back(fnv(efekt_uret(efekt_bilgisi(static_cast<Ses>(i)).tarif)));
    std::sort(izler.begin(), izler.end());
    EXPECT_EQ(std::unique(izler.begin(), izler.end()), izler.end());
}

TEST(Muzik, EachPieceLoopsWithoutAJumpAndStaysUnderItsPeak) {
    for (int p = 0; p < PARCA_SAYISI; ++p) {
        const Beste* b = &beste(static_cast<Parca>(p));
        SCOPED_TRACE(b->ad);
        MuzikSentezi m(*b);
        const long L = m.dongu_uzunlugu();
        ASSERT_GT(L, ORNEK_HIZI * 8L);  // a real piece, not a bar on repeat
        std::vector<std::int16_t> v(static_cast<std::size_t>(L + ORNEK_HIZI));
        // Rendered in uneven slices, as an audio callback asks for it.
        std::size_t yer = 0;
        for (int dilim = 1; yer < v.size(); dilim = dilim * 7 % 4093 + 1) {
            const int n = static_cast<int>(std::min<std::size_t>(dilim, v.size() - yer));
            m.uret(v.data() + yer, n);
            yer += static_cast<std::size_t>(n);
        }
        EXPECT_LE(tepe(v), MuzikSentezi::tepe());
        // And with the boss's layer in all the way through: a layer part-way in lies between
        // the two at every sample.
        MuzikSentezi katmanli(*b);
        katmanli.boss_katmani(true);
        std::vector<std::int16_t> k(static_cast<std::size_t>(L));
        katmanli.uret(k.data(), static_cast<int>(L));
        EXPECT_LE(tepe(k), MuzikSentezi::tepe());
        EXPECT_LE(MuzikSentezi::tepe(), TAM_OLCEK * 2 / 3);  // headroom for the effects over it
        EXPECT_GT(rms(v), 1000.0);
        // Across the seam the music moves no more than it does anywhere inside the piece.
        const std::vector<std::int16_t> ic(v.begin(), v.begin() + L);
        const int seam = std::abs(v[static_cast<std::size_t>(L)] - v[static_cast<std::size_t>(L - 1)]);
        EXPECT_LE(seam, en_buyuk_adim(ic));
        // The same piece rendered in one go gives the same samples (its first seconds do:
        // the slices above have crossed thousands of callbacks' edges by then).
        MuzikSentezi tek(*b);
        std::vector<std::int16_t> w(static_cast<std::size_t>(ORNEK_HIZI) * 8);
        tek.uret(w.data(), static_cast<int>(w.size()));
        EXPECT_TRUE(std::equal(w.begin(), w.end(), v.begin()));
    }
}

TEST(Muzik, MalformedNoteDataIsRefused) {
    Beste b;
    b.ad = "bozuk";
    b.melodi = {"A4 . . ."};  // four steps, not sixteen
    b.ikinci = b.bas = b.melodi;
    b.davul = {"k..."};
    EXPECT_THROW(MuzikSentezi{b}, BesteHatasi);
    b.melodi = {"H4 . . . . . . . . . . . . . . ."};
    EXPECT_THROW(MuzikSentezi{b}, BesteHatasi);
}
