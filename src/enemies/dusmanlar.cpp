// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/dusmanlar.h"

#include "enemies/ejderha.h"
#include "enemies/ifrit.h"
#include "enemies/mini_ejderha.h"
#include "enemies/mini_ifrit.h"
#include "enemies/mini_orman_samani.h"
#include "enemies/mini_orumcek.h"
#include "enemies/orman_samani.h"
#include "enemies/orumcek.h"

namespace {
// Mini i of a level stands at x = GENISLIK - sagdan + adim * i and at a height of
// (from the bottom, or from the top) plus its own randint(-50, 50).
struct MiniDizilis {
    int sagdan;
    int adim;
    bool alttan;
    int yukseklik;
};

constexpr MiniDizilis DIZILISLER[4] = {
    {400, 150, true, 200},   // mini spiders, near the ground
    {500, 200, false, 150},  // mini dragons, in the air
    {500, 200, false, 160},  // mini ifrits, in the air
    {500, 200, true, 240},   // mini shamans, near the ground
};
constexpr int MINI_YUKSEKLIK_SAPMASI = 50;
}  // namespace

std::unique_ptr<Dusman> mini_dusman_olustur(int bolum, double x, double y) {
    switch (bolum) {
        case 1: return std::make_unique<MiniOrumcek>(x, y);
        case 2: return std::make_unique<MiniEjderha>(x, y);
        case 3: return std::make_unique<MiniIfrit>(x, y);
        case 4: return std::make_unique<MiniOrmanSamani>(x, y);
        default: return nullptr;
    }
}

Nokta mini_baslangic(int bolum, int i) {
    const MiniDizilis& d = DIZILISLER[bolum - 1];
    const int taban = d.alttan ? YUKSEKLIK - d.yukseklik : d.yukseklik;
    return Nokta{static_cast<double>(GENISLIK - d.sagdan + d.adim * i),
                 static_cast<double>(taban + randint(-MINI_YUKSEKLIK_SAPMASI, MINI_YUKSEKLIK_SAPMASI))};
}

std::unique_ptr<Dusman> boss_olustur(int bolum) {
    switch (bolum) {
        // Standing on the ground line at the right.
        case 1: return std::make_unique<Orumcek>(GENISLIK - 250, YUKSEKLIK - 200);
        case 2: return std::make_unique<Ejderha>(GENISLIK - 300, 150);
        case 3: return std::make_unique<Ifrit>(GENISLIK - 350, 160);
        // 10 px above the ground line.
        case 4: return std::make_unique<OrmanSamani>(GENISLIK - 400, YUKSEKLIK - 240);
        default: return nullptr;
    }
}
