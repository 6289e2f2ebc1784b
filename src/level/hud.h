// SPDX-License-Identifier: GPL-3.0-or-later
// The heads-up display drawn last in every play frame.
//
// What the HUD shows is decided apart from how it is drawn: hud_duzeni() turns the level's
// state into plain data (every text with its place and colour, and the geometry of the
// food slots and refill bar), so that the choice of lines can be checked without pixels.
// hud_ciz() only paints that data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gfx/ekran.h"
#include "ortak/ortak.h"

class Seviye;

// One text of the HUD: top-left at (x, y), at nominal size `boyut`.
struct HudYazi {
    std::string metin;
    Renk renk;
    int x, y;
    int boyut;
};

inline constexpr int HUD_YAZI_BOYUTU = 32;
inline constexpr int HUD_AFIS_BOYUTU = 48;
inline constexpr Renk HUD_BUYUCU_RENGI{138, 43, 226};
// The banner shows while the battle's scene counter is below this.
inline constexpr int HUD_AFIS_SURE = 180;

// Everything one HUD frame draws, in drawing order.
struct HudDuzeni {
    HudYazi etiket;  // "Bölüm N", or the wizard-battle label
    // The potion banner; x, y here are the CENTRE of its text (its size is only known
    // once rendered), and a black box 10 px wider on every side goes under it.
    std::optional<HudYazi> afis;
    std::vector<HudYazi> satirlar;  // the status column, top to bottom
    int yemek_y = 0;                // top of the food slots
    int yemek_max = 0;
    int yemek_adet = 0;
    int bar_y = 0;  // top of the refill bar
    int prog = 0;   // green width of the refill bar, 0..100 px
    HudYazi yemek_yazisi;
    std::optional<HudYazi> sersem_satiri;  // level 1, Queen Spider stunned
    std::optional<HudYazi> yardim_isareti;  // under the label while an assist changes play

    // Every text, in the order it is drawn (banner with its centre as x, y).
    std::vector<HudYazi> yazilar() const;
};

inline constexpr int HUD_YEMEK_SLOT_G = 24;
inline constexpr int HUD_YEMEK_SLOT_H = 14;
inline constexpr int HUD_YEMEK_SLOT_ARALIK = 32;  // slot width plus the 8-px gap
inline constexpr int HUD_BAR_G = 100;
inline constexpr int HUD_BAR_H = 8;

HudDuzeni hud_duzeni(const Seviye& seviye);
// The same into `d`, whose strings and lists keep their storage: what a frame uses.
void hud_duzeni_doldur(const Seviye& seviye, HudDuzeni& d);

void hud_ciz(Ekran& ekran, const Seviye& seviye);
