// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up builds the pool before the title screen shows; it should cost well under a
// millisecond.
#include <benchmark/benchmark.h>

#include <random>

#include "quiz/soru_havuzu.h"

namespace {

// The real entry: seeded from the system every time, as at start-up.
void BM_soru_havuzu_100(benchmark::State& state) {
    for (auto _ : state) {
        auto havuz = soru_havuzu_olustur(100);
        benchmark::DoNotOptimize(havuz.data());
    }
}
BENCHMARK(BM_soru_havuzu_100)->Unit(benchmark::kMicrosecond);

// The largest request the multiplication step can still fill, where repeated texts are
// drawn most often.
void BM_soru_havuzu_365(benchmark::State& state) {
    std::mt19937 rast(12345);
    for (auto _ : state) {
        auto havuz = soru_havuzu_olustur(365, rast);
        benchmark::DoNotOptimize(havuz.data());
    }
}
BENCHMARK(BM_soru_havuzu_365)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
