// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_ortami.h"

#include <stdexcept>

namespace {
// Rates of failure: often enough that every guard around the music is crossed many times
// in a run, rarely enough that most levels still start their music.
constexpr double DURDURMA_ATAR = 0.08;
constexpr double CALMA_ATAR = 0.12;
constexpr double CALMA_OLMAZ = 0.30;

bool zar_at(std::mt19937& zar, double olasilik) { return std::uniform_real_distribution<double>(0, 1)(zar) < olasilik; }
}  // namespace

void KaprisliMuzik::durdur() {
    ++durdurma;
    if (zar_at(zar_, DURDURMA_ATAR)) {
        ++durdurma_hatasi;
        throw std::runtime_error("müzik durdurulamadı");
    }
}

bool KaprisliMuzik::cal_dongu(const std::string&) {
    ++calma;
    if (zar_at(zar_, CALMA_ATAR)) {
        ++calma_hatasi;
        throw std::runtime_error("müzik çözülemedi");
    }
    if (zar_at(zar_, CALMA_OLMAZ)) {
        ++calma_olmadi;
        return false;
    }
    return true;
}

Yuzeyler::Yuzeyler(Yazilar& yazilar, std::uint32_t tohum) : zar_(tohum) {
    kur(PENCERE_GENISLIK, PENCERE_YUKSEKLIK);
    ekran_ = std::make_unique<Ekran>(yuzey_, yazilar);
    pencereye_don();
}

Yuzeyler::~Yuzeyler() {
    ekran_.reset();
    if (yuzey_) SDL_FreeSurface(yuzey_);
}

void Yuzeyler::kur(int g, int h) {
    SDL_Surface* eski = yuzey_;
    yuzey_ = SDL_CreateRGBSurfaceWithFormat(0, g, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!yuzey_) throw std::runtime_error(SDL_GetError());
    // The old surface goes only after the drawing target has let go of it, as a window's
    // surface does after a mode switch.
    if (ekran_) ekran_->yuzey_degistir(yuzey_);
    if (eski) SDL_FreeSurface(eski);
}

void Yuzeyler::tam_ekran_toggle() {
    ++gecis;
    tam_ekran = !tam_ekran;
    if (tam_ekran) {
        const auto boyut = MASAUSTU_BOYUTLARI[std::uniform_int_distribution<std::size_t>(
            0, std::size(MASAUSTU_BOYUTLARI) - 1)(zar_)];
        ++boyut_sayisi[boyut];
        kur(boyut.first, boyut.second);
        GENISLIK = boyut.first;
        YUKSEKLIK = boyut.second;
    } else {
        kur(PENCERE_GENISLIK, PENCERE_YUKSEKLIK);
        GENISLIK = PENCERE_GENISLIK;
        YUKSEKLIK = PENCERE_YUKSEKLIK;
    }
}

void Yuzeyler::pencereye_don() {
    tam_ekran = false;
    GENISLIK = PENCERE_GENISLIK;
    YUKSEKLIK = PENCERE_YUKSEKLIK;
    if (yuzey_->w != PENCERE_GENISLIK || yuzey_->h != PENCERE_YUKSEKLIK) kur(PENCERE_GENISLIK, PENCERE_YUKSEKLIK);
}

void Yuzeyler::boyuta_getir(int g, int h) {
    if (yuzey_->w != g || yuzey_->h != h) kur(g, h);
}
