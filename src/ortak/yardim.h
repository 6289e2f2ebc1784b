// SPDX-License-Identifier: GPL-3.0-or-later
// The assists a player may turn on ("Yardım"), and how a level's time is shown. Plain
// data: the settings keep it, the recording carries it, play and the clock read it.
#pragma once

#include <array>
#include <string>

struct Yardim {
    // Percent of the normal pace: fewer steps a second, each step the same.
    static constexpr int EN_YAVAS = 50, NORMAL = 100, ADIM = 10;
    int hiz = NORMAL;
    bool yenilmez = false;    // the knight takes no damage
    bool beklemesiz = false;  // special weapons need no waiting between uses

    // Speed alone changes no step, so a time made under it is an honest time.
    bool oyunu_degistirir() const { return yenilmez || beklemesiz; }
    // Steps a second at this pace, from the game's own rate.
    int adim_hizi(int fps) const { return fps * hiz / NORMAL; }
    bool operator==(const Yardim& o) const {
        return hiz == o.hiz && yenilmez == o.yenilmez && beklemesiz == o.beklemesiz;
    }
    bool operator!=(const Yardim& o) const { return !(*this == o); }
};

// A speed the assist offers: 50 to 100 in steps of 10.
inline bool gecerli_hiz(int hiz) {
    return hiz >= Yardim::EN_YAVAS && hiz <= Yardim::NORMAL && hiz % Yardim::ADIM == 0;
}

inline constexpr int BOLUM_SAYISI = 4;
// A best time is at most nine digits of steps: over half a year of one level.
inline constexpr int EN_UZUN_REKOR = 999999999;

// Each level's best winning time in steps (60 a second); 0: none yet. Times made with an
// assist that changes play are kept apart.
struct Rekorlar {
    std::array<int, BOLUM_SAYISI> normal{};
    std::array<int, BOLUM_SAYISI> yardimli{};
    int& yer(int bolum, bool yardim) { return (yardim ? yardimli : normal)[static_cast<std::size_t>(bolum - 1)]; }
    int al(int bolum, bool yardim) const { return (yardim ? yardimli : normal)[static_cast<std::size_t>(bolum - 1)]; }
    bool operator==(const Rekorlar& o) const { return normal == o.normal && yardimli == o.yardimli; }
    bool operator!=(const Rekorlar& o) const { return !(*this == o); }
};

// What the win of a level left behind, for its end screen.
struct BolumSuresi {
    int adim = 0;           // steps from the level's first to the winning one
    bool yardimli = false;  // an assist that changes play was on in some step
    int onceki = 0;         // the best before this win, in the same kind; 0: none
    bool yeni_rekor = false;
};

// m:ss.cc of `adim` steps at 60 a second, hundredths truncated ("1:05.31").
std::string sure_metni(int adim);
