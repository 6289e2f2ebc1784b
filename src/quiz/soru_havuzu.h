// SPDX-License-Identifier: GPL-3.0-or-later
// The question pool: ten fixed general-knowledge questions, arithmetic with random
// numbers and a mix of small word and number questions, generated once at start-up.
#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

struct Soru {
    std::string soru;                       // may hold '\n': the screen shows each part on its own line
    std::array<std::string, 4> secenekler;  // "A) 52" ... "D) 61"
    std::string dogru;                      // "A" to "D"
};

// The pool of the whole run and the position of the next question to ask. Start-up fills
// the pool; the quiz screen advances the index and wraps it.
inline std::vector<Soru> URETILMIS_SORULAR;
inline int URETILMIS_INDEX = 0;
// How many questions start-up asks for.
inline constexpr int SORU_HAVUZU_ADET = 100;

// A new pool of `istenen_adet` questions with pairwise different texts, drawn with a
// generator of its own seeded from the system, so every build and every run differs.
// Reads and changes no program-wide state.
// The step for multiplication can make only 121 different texts and must add n // 3 of
// them, so a request above 365 would never finish; every caller asks for 100.
std::vector<Soru> soru_havuzu_olustur(int istenen_adet);
// The same with a generator the caller seeds, so a build can be replayed.
std::vector<Soru> soru_havuzu_olustur(int istenen_adet, std::mt19937& rast);

// The ten fixed questions, in the order they enter every pool.
const std::vector<Soru>& sabit_sorular();

// Options of a made question: the right value first, then the three wrong ones, shuffled
// together; `dogru` is the letter where the right value ended up.
Soru secenekli_soru(std::string metin, int dogru_deger, const std::array<int, 3>& yanlislar, std::mt19937& rast);

// One question of each made kind, from the numbers already drawn; the remaining draws
// (wrong values, the shuffle of the options) use `rast`.
// `cikarma` is the draw in [0, 1) at or above 0.5.
Soru toplama_cikarma_sorusu(int a, int b, bool cikarma, std::mt19937& rast);
Soru carpma_sorusu(int x, int y, std::mt19937& rast);
// The six different candidates from which the wrong values of a product are drawn (the
// right value may be one of them).
std::vector<int> carpma_adaylari(int dogru_deger, std::mt19937& rast);

enum class KarisikTur { dakika, gun, dikdortgen, gezegen, duyu, hal_degisim, es_anlam };
constexpr int KARISIK_TUR_SAYISI = 7;

Soru dakika_sorusu(int saat, std::mt19937& rast);
Soru dikdortgen_sorusu(int kisa, int uzun, std::mt19937& rast);
// `cift` indexes the six word pairs ("mutlu"/"sevinçli" first).
Soru es_anlam_sorusu(int cift, std::mt19937& rast);
// The kinds with fixed text and options: gun, gezegen, duyu, hal_degisim.
const Soru& sabit_karisik_soru(KarisikTur tur);

// One made question of each step, with all of its draws from `rast`.
Soru toplama_cikarma_yap(std::mt19937& rast);
Soru carpma_yap(std::mt19937& rast);
Soru karisik_yap(std::mt19937& rast);
