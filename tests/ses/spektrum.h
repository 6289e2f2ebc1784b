// A plain radix-2 FFT for the sound tests: spectra of rendered samples.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

// The power |X|^2 of each bin up to half the sample rate, of `n` samples (a power of two)
// from `bas`, times `pencere` (empty: no window), zero-padded past the end of `v`.
inline std::vector<double> guc_spektrumu(const std::vector<std::int16_t>& v, std::size_t bas, int n,
                                         const std::vector<double>& pencere = {}) {
    std::vector<std::complex<double>> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::size_t j = bas + static_cast<std::size_t>(i);
        const double w = pencere.empty() ? 1.0 : pencere[static_cast<std::size_t>(i)];
        x[static_cast<std::size_t>(i)] = j < v.size() ? w * v[j] : 0.0;
    }
    for (int i = 1, j = 0; i < n; ++i) {
        int bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(j)]);
    }
    for (int uz = 2; uz <= n; uz <<= 1) {
        const std::complex<double> w1 = std::polar(1.0, -2 * M_PI / uz);
        for (int i = 0; i < n; i += uz) {
            std::complex<double> w = 1;
            for (int j = 0; j < uz / 2; ++j, w *= w1) {
                auto& a = x[static_cast<std::size_t>(i + j)];
                auto& b = x[static_cast<std::size_t>(i + j + uz / 2)];
                const auto t = b * w;
                b = a - t;
                a += t;
            }
        }
    }
    std::vector<double> g(static_cast<std::size_t>(n / 2));
    for (int i = 0; i < n / 2; ++i) g[static_cast<std::size_t>(i)] = std::norm(x[static_cast<std::size_t>(i)]);
    return g;
}
