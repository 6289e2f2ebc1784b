// SPDX-License-Identifier: GPL-3.0-or-later
// What drawing a frame costs beside the floor of any full redraw, a clear of the same
// surface: the heaviest scenes (each boss at its worst, the wizard with its bolts and
// banner, every knight overlay, the full HUD column) drawn as the game draws them, and
// through the renderer and SDL2_gfx drawing the game used before (yol:1), for the ratio.
//   build/rel/bench/cizim_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "destek/agir_sahne.h"
#include "destek/referans_cizim.h"

#include "sessiz_platform.h"

namespace {

// An offscreen window of the given size, in the window surface's pixel format.
class Pencere {
public:
    Pencere(int g, int h) {
        static bool hazir = false;
        if (!hazir) {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
            hazir = true;
        }
        GENISLIK = g;
        YUKSEKLIK = h;
        yuzey_ = SDL_CreateRGBSurfaceWithFormat(0, g, h, 32, SDL_PIXELFORMAT_RGB888);
        if (!yuzey_) throw std::runtime_error(SDL_GetError());
        static Yazilar yazilar;
        ekran_ = std::make_unique<Ekran>(yuzey_, yazilar);
        ortam_ = std::make_unique<Ortam>(Ortam{*ekran_, saat_, muzik_, girdi_, "/yok/muzik.mp3", [] {},
                                               [] { return Tuslar{}; }, [] { return true; }});
    }
    ~Pencere() {
        ortam_.reset();
        ekran_.reset();
        SDL_FreeSurface(yuzey_);
        GENISLIK = PENCERE_GENISLIK;
        YUKSEKLIK = PENCERE_YUKSEKLIK;
    }
    Ekran& ekran() { return *ekran_; }
    Ortam& ortam() { return *ortam_; }

private:
    SDL_Surface* yuzey_;
    BekletmeyenSaat saat_;
    SessizMuzik muzik_;
    SdlGirdi girdi_;
    std::unique_ptr<Ekran> ekran_;
    std::unique_ptr<Ortam> ortam_;
};

void BM_temizle(benchmark::State& state) {
    Pencere p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        p.ekran().doldur(ACIK_MAVI);
        benchmark::DoNotOptimize(p.ekran().yuzey()->pixels);
        benchmark::ClobberMemory();
    }
}

// sahne: 1..4 the level's boss, 5 the wizard (in level 1).
void BM_agir_kare_ciz(benchmark::State& state) {
    Pencere p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int sahne = static_cast<int>(state.range(2));
    rastgele_tohum(11);
    Seviye s(sahne == 5 ? 1 : sahne, p.ortam());
    Dusman* hedef = en_agir_hal(s, sahne == 5);
    sovalye_her_seyiyle(s.oyuncu, hedef, GENISLIK / 2.0 - 200);
    std::optional<ReferansleCiz> eski;
    if (state.range(3)) eski.emplace(p.ekran());
    for (auto _ : state) {
        s.ciz();
        if (eski) p.ekran().goster();  // the old drawing's queue reaches the surface
        benchmark::DoNotOptimize(p.ekran().yuzey()->pixels);
        benchmark::ClobberMemory();
    }
}

void boyutlar(benchmark::internal::Benchmark* b) {
    b->ArgNames({"g", "h"})->Args({1200, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
}

void sahneler(benchmark::internal::Benchmark* b) {
    b->ArgNames({"g", "h", "sahne", "yol"})->Unit(benchmark::kMicrosecond);
    for (int yol : {0, 1})
        for (auto [g, h] : {std::pair{1200, 600}, std::pair{1920, 1080}})
            for (int sahne = 1; sahne <= 5; ++sahne) b->Args({g, h, sahne, yol});
}

BENCHMARK(BM_temizle)->Apply(boyutlar);
BENCHMARK(BM_agir_kare_ciz)->Apply(sahneler);

}  // namespace

BENCHMARK_MAIN();
