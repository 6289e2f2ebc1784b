// SPDX-License-Identifier: GPL-3.0-or-later
// The HUD at its heaviest: every group of the status column showing a line, the wizard
// battle's label and banner, and the spider's stun line, drawn at 1200 x 600 on an
// offscreen surface. The frame budget is 16.67 ms; the HUD should stay well under 0.2 ms.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "enemies/orumcek.h"
#include "level/hud.h"
#include "level/seviye.h"

#include "sessiz_platform.h"

namespace {

void en_uzun_sutun(Seviye& s, Orumcek& orumcek) {
    Sovalye& o = s.oyuncu;
    o.kalkan_aktif = true;
    o.kalkan_can = 10;
    o.jetpack_aktif = true;
    o.lanet_aktif = true;
    o.hiz_guc_aktif = true;
    o.y_saldiri_aktif = true;
    o.donusum_aktif = true;
    o.iskender_formu = true;
    o.nukleer_bomba = NukleerBomba{};
    o.cig_kofte_topu = CigKofteTopu{};
    o.kunefe_cekilen_dusman = &orumcek;
    o.tavsan_kani_lazer_aktif = true;
    o.manti_surusu.resize(5);
    o.iksir_var = true;
    o.iksir_hasar_artisi = 50;
    o.iksir_kalkan_aktif = true;
    o.yemek_adet = 1;
    o.yemek_sayac = 90;
    orumcek.sersem = true;
    s.dusman = &orumcek;
    s.buyucu_savasi = true;
    s.buyucu_sahne_sayac = 10;
}

void BM_HudCiz(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    GENISLIK = 1200;
    YUKSEKLIK = 600;
    SDL_Surface* yuzey = SDL_CreateRGBSurfaceWithFormat(0, GENISLIK, YUKSEKLIK, 32, SDL_PIXELFORMAT_RGB888);
    {
        Yazilar yazilar;
        Ekran ekran(yuzey, yazilar);
        BekletmeyenSaat saat;
        SessizMuzik muzik;
        SdlGirdi girdi;
        Ortam ortam{ekran, saat, muzik, girdi, "", [] {}, [] { return Tuslar{}; }, [] { return true; }};
        Seviye seviye(1, ortam);
        Orumcek orumcek(900, 400);
        en_uzun_sutun(seviye, orumcek);

        // The first frame renders every text once; later frames reuse them, as in play.
        ekran.doldur(ACIK_MAVI);
        hud_ciz(ekran, seviye);
        for (auto _ : state) {
            hud_ciz(ekran, seviye);
            benchmark::ClobberMemory();
        }
        seviye.dusman = nullptr;
        seviye.oyuncu.kunefe_cekilen_dusman = nullptr;
    }
    SDL_FreeSurface(yuzey);
}
BENCHMARK(BM_HudCiz)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
