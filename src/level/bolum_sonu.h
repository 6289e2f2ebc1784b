// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-level screen: the outcome, its buttons, and the keys and clicks that
// choose where the game goes next.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "gfx/ortam.h"
#include "ortak/sabit_liste.h"
#include "ortak/yardim.h"

struct Dugme {
    Kutu kutu;
    Renk dolgu;
    const char* etiket;
    int etiket_y;
    enum Tur { basla, ileri, menu, en_basa } tur;
};

// At most three buttons stand on the screen.
using Dugmeler = SabitListe<Dugme, 3>;

// The buttons shown for this outcome, laid out from the current window size. A button
// that is not shown does not exist for the mouse either.
Dugmeler bolum_sonu_dugmeleri(int bolum, bool kazandi);

// Every stop of the level's music is guarded: a failure is ignored and play goes on.
void muzigi_durdur(Ortam& ortam);

// `sure_satiri`: the winning time's line, under the outcome; empty for none.
void bolum_sonu_ciz(Ekran& ekran, int bolum, bool kazandi, const std::string& sure_satiri = {});

// The time line of a won level: "Süre: 1:05.31", marked when an assist that changes play
// was on, then "Yeni rekor!" or the best it did not beat.
std::string sure_satiri_metni(const BolumSuresi& s);

// One event while the screen is shown; a result ends the level.
std::optional<BolumSonucu> bolum_sonu_olayi(const SDL_Event& olay, int bolum, bool kazandi, Ortam& ortam);
