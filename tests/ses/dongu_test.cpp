// Loops heard as the player hears them, end to end: no dip at the seam. And two effects
// that used to pass for each other, told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ses/efektler.h"
#include "ses/spektrum.h"

TEST(Dongu, ANoiseLoopKeepsItsLevelAcrossItsSeam) {
    // One rendering of narrow noise swings by a dB or more from one 20 ms to the next, so the
    // level is the power averaged over the same recipe drawn with many noises: what the
    // ear hears as the loop's level over time, with the noise's own chance taken out.
    constexpr int TOHUMLAR = 64;
    const std::size_t W = ORNEK_HIZI / 50;  // 20 ms
    for (Ses s : {Ses::dongu_jetpack, Ses::dongu_fitil, Ses::dongu_alev}) {
        SCOPED_TRACE(ses_adi(s));
        std::vector<double> guc;  // per sample, over the loop played twice in a row
        for (std::uint32_t tohum = 1; tohum <= TOHUMLAR; ++tohum) {
            EfektTarifi t = efekt_bilgisi(s).tarif;
            t.tohum = tohum;
            const std::vector<std::int16_t> v = efekt_uret(t);
            if (guc.empty()) guc.assign(2 * v.size(), 0.0);
            ASSERT_EQ(guc.size(), 2 * v.size());
            for (std::size_t i = 0; i < guc.size(); ++i) guc[i] += double(v[i % v.size()]) * v[i % v.size()];
        }
        const std::size_t L = guc.size() / 2;
        double genel = 0;
        for (std::size_t i = 0; i < L; ++i) genel += guc[i];
        genel /= L;
        // Every 20 ms from 100 ms before the seam to 100 ms after it: whatever smooths a
        // seam over works within that.
        for (std::size_t bas = L - ORNEK_HIZI / 10; bas + W <= L + ORNEK_HIZI / 10; bas += W / 4) {
            double dikis = 0;
            for (std::size_t i = bas; i < bas + W; ++i) dikis += guc[i];
            const double db = 10 * std::log10(dikis / W / genel);
            EXPECT_LE(std::abs(db), 0.5) << db << " dB, " << (double(bas) - L) * 1000 / ORNEK_HIZI << " ms from the seam";
        }
    }
}

TEST(Efektler, TheSwordsSwingAndTheSandBallAreToldApart) {
    // Each one's spectrum in octaves from 62 Hz up, as a share of its own power.
    auto oktavlar = [](Ses s) {
        const std::vector<std::int16_t> v = efekt_uret(efekt_bilgisi(s).tarif);
        constexpr int N = 32768;
        const std::vector<double> g = guc_spektrumu(v, 0, N);
        std::vector<double> bant(9, 0.0);
        double toplam = 0;
        for (std::size_t i = 1; i < g.size(); ++i) {
            const double hz = double(i) * ORNEK_HIZI / N;
            const int b = hz < 62.5 ? -1 : std::min(8, static_cast<int>(std::log2(hz / 62.5)));
            if (b >= 0) bant[static_cast<std::size_t>(b)] += g[i];
            toplam += g[i];
        }
        for (double& b : bant) b = 10 * std::log10(b / toplam + 1e-12);
        return bant;
    };
    const std::vector<double> kilic = oktavlar(Ses::kilic_savurma), kum = oktavlar(Ses::kum_topu);
    // Apart where it matters: in an octave that holds at least a hundredth of either's power.
    double en_buyuk = 0;
    for (std::size_t b = 0; b < kilic.size(); ++b)
        if (std::max(kilic[b], kum[b]) >= -20) en_buyuk = std::max(en_buyuk, std::abs(kilic[b] - kum[b]));
    EXPECT_GT(en_buyuk, 6.0) << en_buyuk;
}
