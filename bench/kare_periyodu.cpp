// SPDX-License-Identifier: GPL-3.0-or-later
// How evenly the game's own frame clock paces frames: runs GercekSaat for a number of
// ticks at 60 FPS, with a frame's worth of work between ticks, and prints the mean and
// spread of the periods, the worst one, and the processor time the clock itself takes
// (the process's time less the stand-in work). The game keeps no frame log, so this is
// how scripts/olcum gets the figure.
//
//   kare_periyodu [ticks=600] [work_us=700]
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/platform/platform.h"

namespace {
// Stands in for a frame's update and draw: spins, as that work does, rather than sleeps.
void calis(Uint64 sayac, Uint64 frekans) {
    const Uint64 son = SDL_GetPerformanceCounter() + sayac * frekans / 1000000;
    while (SDL_GetPerformanceCounter() < son) {
    }
}

double islemci_s() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    const int tikler = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    const Uint64 is_us = argc > 2 ? static_cast<Uint64>(std::max(0, std::atoi(argv[2]))) : 700;
    if (SDL_Init(SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "kare_periyodu: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 frekans = SDL_GetPerformanceFrequency();
    GercekSaat saat;

    // The first tick only starts the rhythm; periods are counted between later ones.
    saat.tick(FPS);
    Uint64 onceki = SDL_GetPerformanceCounter();
    const Uint64 baslangic = onceki;
    const double islemci_baslangic = islemci_s();
    std::vector<double> periyotlar;
    periyotlar.reserve(static_cast<std::size_t>(tikler));
    for (int i = 0; i < tikler; ++i) {
        calis(is_us, frekans);
        saat.tick(FPS);
        const Uint64 simdi = SDL_GetPerformanceCounter();
        periyotlar.push_back(static_cast<double>(simdi - onceki) * 1000.0 / static_cast<double>(frekans));
        onceki = simdi;
    }

    const double gecen_s = static_cast<double>(onceki - baslangic) / static_cast<double>(frekans);
    const double saat_islemci_s = islemci_s() - islemci_baslangic - static_cast<double>(is_us) * tikler / 1e6;

    double toplam = 0;
    for (double p : periyotlar) toplam += p;
    const double ortalama = toplam / periyotlar.size();
    double kare_toplam = 0;
    int kacan = 0;  // periods more than half a millisecond off the 16.67 ms target
    for (double p : periyotlar) {
        kare_toplam += (p - ortalama) * (p - ortalama);
        if (std::fabs(p - 1000.0 / FPS) > 0.5) ++kacan;
    }
    const double sapma = std::sqrt(kare_toplam / periyotlar.size());
    const auto [en_az, en_cok] = std::minmax_element(periyotlar.begin(), periyotlar.end());
    double en_kotu = 0;  // the period furthest from 16.67 ms, either way
    for (double p : periyotlar) en_kotu = std::max(en_kotu, std::fabs(p - 1000.0 / FPS));
    std::printf(
        "ticks %zu work_us %llu mean_ms %.3f stddev_ms %.3f min_ms %.3f max_ms %.3f off_by_0.5ms %d "
        "worst_off_ms %.3f clock_cpu_pct %.1f\n",
        periyotlar.size(), static_cast<unsigned long long>(is_us), ortalama, sapma, *en_az, *en_cok, kacan, en_kotu,
        std::max(0.0, saat_islemci_s) * 100 / gecen_s);
    SDL_Quit();
    return 0;
}
