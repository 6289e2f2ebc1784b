// Loudness as ITU-R BS.1770 (EBU R 128) measures it: K-weighting, 400 ms blocks every
// 100 ms, an absolute gate at -70 LUFS and a relative one 10 LU under the ungated mean; and
// the true peak from a 4x oversampling. For the sound tests and bench/yukseklik.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace yukseklik {

// A biquad in direct form I.
struct Ikili {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting at sample rate `hz`: the head's high shelf (+4 dB above
// about 1.7 kHz) and the high-pass under about 38 Hz, as BS.1770 defines them at 48 kHz,
// moved to another rate through their analogue prototypes.
inline void k_suzgeci(double hz, Ikili& raf, Ikili& gecit) {
    {
        const double f0 = 1681.974450955533, G = 3.999843853973347, Q = 0.7071752369554196;
        const double K = std::tan(M_PI * f0 / hz), Vh = std::pow(10.0, G / 20), Vb = std::pow(Vh, 0.4996667741545416);
        const double a0 = 1 + K / Q + K * K;
        raf = {(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
               2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    }
    {
        const double f0 = 38.13547087602444, Q = 0.5003270373238773;
        const double K = std::tan(M_PI * f0 / hz), a0 = 1 + K / Q + K * K;
        gecit = {1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    }
}

// Integrated loudness in LUFS of the channels given (each in full-scale units, -1..1; all
// of one length), every channel weighted 1 as BS.1770 weights left and right. -inf for a
// signal that never passes the absolute gate.
inline double lufs(const std::vector<std::vector<float>>& kanallar, double hz) {
    if (kanallar.empty()) return -INFINITY;
    const std::size_t n = kanallar[0].size();
    const std::size_t adim = static_cast<std::size_t>(hz / 10), blok = 4 * adim;
    if (n < blok) return -INFINITY;
    // The weighted squares summed over the channels, per 100 ms step.
    std::vector<double> dilim(n / adim, 0.0);
    for (const std::vector<float>& k : kanallar) {
        Ikili raf{}, gecit{};
        k_suzgeci(hz, raf, gecit);
        for (std::size_t i = 0; i < dilim.size() * adim; ++i) {
            const double y = gecit(raf(k[i]));
            dilim[i / adim] += y * y;
        }
    }
    std::vector<double> bloklar;  // mean square of each 400 ms block
    for (std::size_t i = 0; i + 4 <= dilim.size(); ++i)
        bloklar.push_back((dilim[i] + dilim[i + 1] + dilim[i + 2] + dilim[i + 3]) / static_cast<double>(blok));
    auto ortalama = [&](double esik) {
        double toplam = 0;
        int adet = 0;
        for (double z : bloklar)
            if (z > 0 && -0.691 + 10 * std::log10(z) > esik) toplam += z, ++adet;
        return adet ? toplam / adet : 0.0;
    };
    const double mutlak = ortalama(-70.0);
    if (mutlak <= 0) return -INFINITY;
    const double goreli = -0.691 + 10 * std::log10(mutlak) - 10.0;
    const double z = ortalama(std::max(-70.0, goreli));
    return -0.691 + 10 * std::log10(z);
}

// The true peak in dBTP of a channel: the samples oversampled four times through a
// windowed sinc (a quarter of the band; 64 taps a phase), the largest magnitude in
// decibels of full scale.
inline double gercek_tepe(const std::vector<float>& v) {
    constexpr int KAT = 4, YARIM = 32;
    static const std::vector<double> suzgec = [] {
        std::vector<double> h(2 * YARIM * KAT + 1);
        for (int i = -YARIM * KAT; i <= YARIM * KAT; ++i) {
            const double t = static_cast<double>(i) / KAT;
            const double sinc = i == 0 ? 1.0 : std::sin(M_PI * t) / (M_PI * t);
            const double w = 0.42 + 0.5 * std::cos(M_PI * i / (YARIM * KAT)) + 0.08 * std::cos(2 * M_PI * i / (YARIM * KAT));
            h[static_cast<std::size_t>(i + YARIM * KAT)] = sinc * w;
        }
        return h;
    }();
    double en = 0;
    const long n = static_cast<long>(v.size());
    for (long i = 0; i < n; ++i) {
        en = std::max(en, std::abs(static_cast<double>(v[static_cast<std::size_t>(i)])));
        // Only around samples already near the top can a peak between samples be the largest.
        if (std::abs(v[static_cast<std::size_t>(i)]) < en * 0.3) continue;
        for (int f = 1; f < KAT; ++f) {
            double y = 0;
            for (long j = i - YARIM + 1; j <= i + YARIM; ++j) {
                if (j < 0 || j >= n) continue;
                const long k = (i - j) * KAT + f + YARIM * KAT;
                if (k >= 0 && k < static_cast<long>(suzgec.size()))
                    y += v[static_cast<std::size_t>(j)] * suzgec[static_cast<std::size_t>(k)];
            }
            en = std::max(en, std::abs(y));
        }
    }
    return en > 0 ? 20 * std::log10(en) : -INFINITY;
}

}  // namespace yukseklik
