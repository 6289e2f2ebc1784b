// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz screen that gates the way on from a won level: one question at a time until
// one is answered right, or the player leaves with ESC or by closing the window.
#pragma once

#include <optional>
#include <vector>

#include "gfx/ekran.h"
#include "gfx/ortam.h"
#include "ortak/ortak.h"
#include "quiz/soru_havuzu.h"

inline constexpr Renk SORU_ARKA_PLAN{20, 20, 30};
inline constexpr Renk SORU_PANEL{40, 40, 70};
inline constexpr Renk SORU_SECENEK{255, 215, 0};
inline constexpr Renk SORU_UYARI{255, 100, 100};

inline constexpr const char* SORU_IPUCU = "Cevaplamak için A, B, C veya D tuşuna basın.";
inline constexpr const char* SORU_IPUCU_DOKUNMA = "Bir cevaba dokunun";
inline constexpr const char* SORU_YANLIS_BILGISI = "Yanlış cevap! Yeni bir soru geliyor...";

// Asks questions from URETILMIS_SORULAR (rebuilt when empty) until one is answered right
// or ESC or a close request ends the round. Every question shown moves URETILMIS_INDEX on
// by one, wrapping at the end of the pool.
class SoruEkrani {
public:
    // The round begins with its first question.
    explicit SoruEkrani(Ortam& ortam);
    // One batch: true when it answered right, false when it left; nothing: still asking.
    std::optional<bool> adim();
    // A question's first batch is taken at once, so that it is on screen at once; after
    // that the screen only waits for keys.
    AdimArasi adim_arasi() const;

private:
    void yeni_soru();

    Ortam& ortam_;
    Soru soru_;
    char dogru_ = '\0';
    // Once a wrong answer is given, the notice replaces the hint for the rest of the round.
    bool bilgi_ = false;
    bool ilk_gecis_ = true;
    bool yeniden_ciz_ = true;
    int cizilen_g_ = 0, cizilen_h_ = 0;
    // The picture drawn for a finger (its answers as rows a finger hits), and the row a
    // finger came down on in this question: the answer is taken as it lifts there.
    std::optional<Dokunma> cizilen_dokunma_;
    std::optional<int> basilan_;
    std::vector<SDL_Event> parti_;
};

// The quiz picture at the current GENISLIK x YUKSEKLIK, without showing it. `bilgi` puts the
// wrong-answer notice in place of the hint. Where the last input was a touch (`dokunma`),
// each answer is a row at least a finger's target tall and the hint speaks to a finger.
void soru_ekrani_ciz(Ekran& ekran, const Soru& soru, bool bilgi, const Dokunma& dokunma = {});
// The answer row (0 to 3) drawn for a finger at y, if any: the rows span the panel's width.
std::optional<int> soru_secenek_satiri(int x, int y, const Dokunma& dokunma);
