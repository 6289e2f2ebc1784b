// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz screen that gates the way on from a won level: one question at a time until
// one is answered right, or the player leaves with ESC or by closing the window.
#pragma once

#include "gfx/ekran.h"
#include "gfx/ortam.h"
#include "ortak/ortak.h"
#include "quiz/soru_havuzu.h"

inline constexpr Renk SORU_ARKA_PLAN{20, 20, 30};
inline constexpr Renk SORU_PANEL{40, 40, 70};
inline constexpr Renk SORU_SECENEK{255, 215, 0};
inline constexpr Renk SORU_UYARI{255, 100, 100};

inline constexpr const char* SORU_IPUCU = "Cevaplamak için A, B, C veya D tuşuna basın.";
inline constexpr const char* SORU_YANLIS_BILGISI = "Yanlış cevap! Yeni bir soru geliyor...";

// Asks questions from URETILMIS_SORULAR (rebuilt when empty) until one is answered right
// (true) or ESC or a close request ends the call (false). Every question shown moves
// URETILMIS_INDEX on by one, wrapping at the end of the pool.
bool soruyu_sor(Ortam& ortam);

// The quiz picture at the current GENISLIK x YUKSEKLIK, without showing it. `bilgi` puts the
// wrong-answer notice in place of the hint.
void soru_ekrani_ciz(Ekran& ekran, const Soru& soru, bool bilgi);
