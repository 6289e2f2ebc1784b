// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/soru_havuzu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One expected fixed question: its exact text, the four option strings with their "A) " to "D) "
// prefixes, and the right letter, all compared as whole strings by ayni.
struct BeklenenSabit {
    const char* metin;
    std::array<const char*, 4> secenekler;
    const char* dogru;
};

// The ten questions every pool holds, as the players know them.
const std::vector<BeklenenSabit> SABITLER{
    {"Bitkiler fotosentez yaparken hangi gazı kullanır?", {"A) Oksijen", "B) Azot", "C) Karbondioksit", "D) Helyum"}, "C"},
    {"Türkiye'nin başkenti neresidir?", {"A) İstanbul", "B) Ankara", "C) İzmir", "D) Bursa"}, "B"},
    {"Güneş sistemindeki en büyük gezegen hangisidir?", {"A) Dünya", "B) Mars", "C) Jüpiter", "D) Venüs"}, "C"},
    {"Bir saatte kaç dakika vardır?", {"A) 30", "B) 60", "C) 90", "D) 120"}, "B"},
    {"Suyun buz halinden sıvı hale geçmesine ne denir?", {"A) Donma", "B) Erime", "C) Buharlaşma", "D) Yoğuşma"}, "B"},
    {"Trafik ışığında 'dur' anlamı hangi renktir?", {"A) Yeşil", "B) Sarı", "C) Kırmızı", "D) Mavi"}, "C"},
    {"Bir haftada kaç gün vardır?", {"A) 5", "B) 6", "C) 7", "D) 8"}, "C"},
    {"Aşağıdaki cümlede yazım yanlışı olan kelime hangisidir?\n\"Yarın sabah erken kalkıp okula gideceğim.",
     {"A) Yarın", "B) sabah", "C) erken", "D) okula"}, "D"},
    {"Aşağıdakilerden hangisi doğal afet değildir?", {"A) Deprem", "B) Sel", "C) Fırtına", "D) Baraj"}, "D"},
    {"İnsan vücudunda kanı pompalayan organ hangisidir?", {"A) Akciğer", "B) Karaciğer", "C) Kalp", "D) Mide"}, "C"},
};

// Fixed questions that the mixed kind can produce. soruyu_denetle counts a match here as karisik,
// not sabit, so these never add to the ten fixed questions a pool must hold.
const std::vector<BeklenenSabit> SABIT_KARISIKLAR{
    {"Bir yılda yaklaşık kaç gün vardır?", {"A) 300", "B) 365", "C) 400", "D) 500"}, "B"},
    {"Aşağıdakilerden hangisi bir gezegendir?", {"A) Jüpiter", "B) Güneş", "C) Ay", "D) Kuyruklu yıldız"}, "A"},
    {"İnsanların kaç temel duyusu vardır?", {"A) 3", "B) 4", "C) 5", "D) 6"}, "C"},
    {"Suyun buhar halinden sıvı hale geçmesine ne denir?", {"A) Yoğuşma", "B) Buharlaşma", "C) Erime", "D) Donma"}, "A"},
};

// Word to synonym. The right option of a synonym question must be exactly the mapped value, e.g.
// "mutlu" needs "sevinçli".
const std::map<std::string, std::string> ES_ANLAMLAR{{"mutlu", "sevinçli"}, {"küçük", "ufak"}, {"hızlı", "çabuk"},
                                                     {"büyük", "iri"},     {"akıllı", "zeki"}, {"güzel", "hoş"}};
// Every wrong option of a synonym question must be one of these six words.
const std::set<std::string> YANLIS_KELIMELER{"yavaş", "yanlış", "kapı", "kalem", "masa", "bulut"};

// True only when the text, the right letter and all four option strings, prefixes included, match
// exactly.
bool ayni(const Soru& s, const BeklenenSabit& b) {
    if (s.soru != b.metin || s.dogru != b.dogru) return false;
    for (int i = 0; i < 4; ++i)
        if (s.secenekler[i] != b.secenekler[i]) return false;
    return true;
}

// Maps "A".."D" to 0..3, so "C" gives 2. An empty, longer or other string gives -1, which callers
// treat as having no usable right answer.
int harf_sirasi(const std::string& harf) {
    if (harf.size() != 1 || harf[0] < 'A' || harf[0] > 'D') return -1;
    return harf[0] - 'A';
}

// The value behind "X) ", checked for its letter.
std::string deger(const Soru& s, int i) {
    // Option i must start with its own letter, so index 2 must read "C) ...". A failed check is
    // recorded, but the stripped value is still returned.
    const std::string& sec = s.secenekler[i];
    const std::string on = std::string(1, static_cast<char>('A' + i)) + ") ";
    EXPECT_EQ(sec.substr(0, 3), on) << s.soru;
    // Taking min(3, size) keeps substr from throwing on a short option. "B) 60" yields "60".
    return sec.substr(std::min<std::size_t>(3, sec.size()));
}

// Parses an option value as a plain decimal int. std::stoi throws on text with no leading number,
// and gtest reports that as a failure of the running test.
int sayi(const std::string& t) {
    std::size_t son = 0;
    const int v = std::stoi(t, &son);
    // Rejects trailing text: for "12x", stoi stops after two characters, but the size is 3.
    EXPECT_EQ(son, t.size()) << "not a plain number: " << t;
    // Rejects forms that stoi accepts but that print differently, such as "007", "+5" or " 5". A
    // negative value such as "-2" round-trips and passes.
    EXPECT_EQ(std::to_string(v), t) << "not plain decimal: " << t;
    return v;
}

// The kinds a pool mixes. A pool of 100 is expected to hold them as 10, 23, 33 and 34.
enum class Tur { sabit, toplama_cikarma, carpma, karisik };

// Works out what the question should have as its right value from its own text, and checks
// that exactly the option behind `dogru` carries it and that the wrong values are the
// kind's own. Returns the kind.
Tur soruyu_denetle(const Soru& s) {
    // Tags every failure below with the question text.
    SCOPED_TRACE(s.soru);
    const int dogru_i = harf_sirasi(s.dogru);
    EXPECT_GE(dogru_i, 0);
    std::vector<std::string> degerler;
    for (int i = 0; i < 4; ++i) degerler.push_back(deger(s, i));
    // The four values, with their prefixes stripped, must be pairwise different.
    EXPECT_EQ(std::set<std::string>(degerler.begin(), degerler.end()).size(), 4u) << "options not pairwise different";
    // With no valid letter, no value can be checked. EXPECT_GE has already failed, so the kind
    // returned here does not matter.
    if (dogru_i < 0) return Tur::sabit;

    // The fixed tables are searched first, so a fixed text is judged against its whole entry and
    // never against the patterns below.
    for (const auto& b : SABITLER)
        if (s.soru == b.metin) {
            EXPECT_TRUE(ayni(s, b));
            return Tur::sabit;
        }
    for (const auto& b : SABIT_KARISIKLAR)
        if (s.soru == b.metin) {
            EXPECT_TRUE(ayni(s, b));
            return Tur::karisik;
        }

    // n receives, through %n, how many characters sscanf has consumed. substr(n) is then the
    // wording after the numbers.
    int a = 0, b = 0, n = 0;
    char isaret = 0;
    // Numbers: the right value once, the wrong values from the kind's own set.
    auto sayilari_denetle = [&](int dogru_deger, auto yanlis_uygun) {
        for (int i = 0; i < 4; ++i) {
            const int v = sayi(degerler[i]);
            if (i == dogru_i)
                EXPECT_EQ(v, dogru_deger);
            else {
                EXPECT_NE(v, dogru_deger);
                EXPECT_TRUE(yanlis_uygun(v)) << "wrong value " << v << " for right " << dogru_deger;
            }
        }
    };
    // "45 - 45 işleminin..." gives a=45, isaret='-', b=45 and n=8, because the trailing space in
    // the format also eats the space after 45. "3 x 4" also returns 3, with isaret 'x', so the
    // sign check sends it on to the multiplication branch.
    if (std::sscanf(s.soru.c_str(), "%d %c %d %n", &a, &isaret, &b, &n) == 3 && (isaret == '+' || isaret == '-')) {
        EXPECT_EQ(s.soru.substr(n), "işleminin sonucu kaçtır?");
        EXPECT_TRUE(a >= 10 && a <= 99 && b >= 10 && b <= 99);
        if (isaret == '-') { EXPECT_GE(a, b) << "smaller number first"; }
        const int r = isaret == '+' ? a + b : a - b;
        // Wrong values lie within two of the right one, so 68 allows 66, 67, 69 and 70. For 45 -
        // 45, r=0 and the wrong values may be -2 and -1.
        sayilari_denetle(r, [r](int v) { return v >= r - 2 && v <= r + 2; });
        return Tur::toplama_cikarma;
    }
    // The literal x in the format must match, so only "a x b" texts reach this branch.
    if (std::sscanf(s.soru.c_str(), "%d x %d %n", &a, &b, &n) == 2) {
        EXPECT_EQ(s.soru.substr(n), "işleminin sonucu hangisidir?");
        EXPECT_TRUE(a >= 2 && a <= 12 && b >= 2 && b <= 12);
        const int r = a * b;
        // For 2 x 2, r=4, so a wrong value must fall in 1..19.
        sayilari_denetle(r, [r](int v) { return v > 0 && v >= r - 15 && v <= r + 15; });
        return Tur::carpma;
    }
    // "%d saatte" needs a leading number. The fixed "Bir saatte ..." question never reaches this
    // point anyway, because the table search above returns first.
    if (std::sscanf(s.soru.c_str(), "%d saatte %n", &a, &n) == 1) {
        EXPECT_EQ(s.soru, std::to_string(a) + " saatte kaç dakika vardır?");
        EXPECT_TRUE(a >= 1 && a <= 5);
        const int r = a * 60;
        // The three wrong values are exactly r-15, r+15 and r+30, since all four options differ.
        // For 2 hours: 105, 135 and 150 around 120.
        sayilari_denetle(r, [r](int v) { return v == r - 15 || v == r + 15 || v == r + 30; });
        return Tur::karisik;
    }
    // sscanf stops at the first mismatch, so the whole text is rebuilt and compared on the next
    // line.
    if (std::sscanf(s.soru.c_str(), "Kısa kenarı %d, uzun kenarı %d", &a, &b) == 2) {
        EXPECT_EQ(s.soru, "Kısa kenarı " + std::to_string(a) + ", uzun kenarı " + std::to_string(b) +
                              " olan dikdörtgenin çevresi kaçtır?");
        EXPECT_TRUE(a >= 2 && a <= 12 && b > a && b <= 20);
        const int r = 2 * (a + b);
        // Sides 3 and 5 give 16, with wrong values 14, 18 and 20.
        sayilari_denetle(r, [r](int v) { return v == r - 2 || v == r + 2 || v == r + 4; });
        return Tur::karisik;
    }
    const std::string son = "\" kelimesinin eş anlamlısı hangisidir?";
    // The text must open with a quote and end with the suffix, which begins with the closing
    // quote.
    if (s.soru.size() > son.size() && s.soru[0] == '"' && s.soru.compare(s.soru.size() - son.size(), son.size(), son) == 0) {
        // Takes what lies between the two quotes: "\"mutlu\" kelimesinin ..." yields "mutlu".
        const std::string kelime = s.soru.substr(1, s.soru.size() - 1 - son.size());
        const auto it = ES_ANLAMLAR.find(kelime);
        EXPECT_NE(it, ES_ANLAMLAR.end()) << kelime;
        // Returning here avoids dereferencing end().
        if (it == ES_ANLAMLAR.end()) return Tur::karisik;
        for (int i = 0; i < 4; ++i) {
            if (i == dogru_i)
                EXPECT_EQ(degerler[i], it->second);
            else
                EXPECT_EQ(YANLIS_KELIMELER.count(degerler[i]), 1u) << degerler[i];
        }
        return Tur::karisik;
    }
    // A text matching no table and no pattern fails the test.
    ADD_FAILURE() << "question of no known kind";
    return Tur::karisik;
}

TEST(SoruHavuzu, YuzluHavuzunDegismezleri) {
    // The fixed seed makes the odd rounds replayable. The even rounds draw their own seed.
    std::mt19937 tohumlu(20240601);
    std::set<std::string> dogru_harfler;
    // dogru_harfler builds up across all 300 rounds, so each letter only has to be right somewhere
    // in them.
    for (int tur = 0; tur < 300; ++tur) {
        // Both entries: the replayable one and the one seeded from the system.
        const std::vector<Soru> havuz = tur % 2 ? soru_havuzu_olustur(100, tohumlu) : soru_havuzu_olustur(100);
        ASSERT_EQ(havuz.size(), 100u);
        std::set<std::string> metinler;
        std::map<Tur, int> sayilar;
        for (const Soru& s : havuz) {
            metinler.insert(s.soru);
            ++sayilar[soruyu_denetle(s)];
            if (harf_sirasi(s.dogru) >= 0) dogru_harfler.insert(s.dogru);
        }
        // A repeated text collapses in the set, so fewer than 100 entries means a duplicate.
        EXPECT_EQ(metinler.size(), 100u) << "texts not pairwise different";
        for (const auto& b : SABITLER) EXPECT_EQ(metinler.count(b.metin), 1u) << b.metin;
        EXPECT_EQ(sayilar[Tur::sabit], 10);
        EXPECT_EQ(sayilar[Tur::toplama_cikarma], 23);
        EXPECT_EQ(sayilar[Tur::carpma], 33);
        EXPECT_EQ(sayilar[Tur::karisik], 34);
        // HasFailure turns true after any earlier failure in this test. Stopping there keeps 300
        // rounds from repeating the same messages.
        if (::testing::Test::HasFailure()) break;
    }
    // The shuffle of the options really moves the right value.
    EXPECT_EQ(dogru_harfler, (std::set<std::string>{"A", "B", "C", "D"}));
}

// Two unseeded pools must differ in their order and in what they generate.
TEST(SoruHavuzu, HerKurulusYeniden) {
    const auto a = soru_havuzu_olustur(100);
    const auto b = soru_havuzu_olustur(100);
    std::vector<std::string> sira_a, sira_b;
    std::set<std::string> yapilan_a, yapilan_b;
    for (const Soru& s : a) sira_a.push_back(s.soru);
    for (const Soru& s : b) sira_b.push_back(s.soru);
    EXPECT_NE(sira_a, sira_b);
    std::set<std::string> sabit;
    for (const auto& s : SABITLER) sabit.insert(s.metin);
    for (const auto& m : sira_a)
        if (!sabit.count(m)) yapilan_a.insert(m);
    for (const auto& m : sira_b)
        if (!sabit.count(m)) yapilan_b.insert(m);
    // The sets ignore order, so a mere reshuffle of the same generated questions fails this check.
    EXPECT_NE(yapilan_a, yapilan_b);
}

// A request of up to ten questions must be filled from the fixed questions alone, each one once.
TEST(SoruHavuzu, KucukIstekler) {
    std::mt19937 rast(7);
    for (int n : {0, 1, 5, 10}) {
        SCOPED_TRACE(n);
        bool karisti = false;
        for (int tur = 0; tur < 20; ++tur) {
            const auto havuz = soru_havuzu_olustur(n, rast);
            ASSERT_EQ(havuz.size(), static_cast<std::size_t>(n));
            std::set<std::string> metinler;
            for (std::size_t i = 0; i < havuz.size(); ++i) {
                EXPECT_EQ(soruyu_denetle(havuz[i]), Tur::sabit);
                metinler.insert(havuz[i].soru);
                // Notes when position i holds a question other than table entry i.
                if (havuz[i].soru != SABITLER[i].metin) karisti = true;
            }
            EXPECT_EQ(metinler.size(), havuz.size());
        }
        // Only checked for n > 1.
        if (n > 1) { EXPECT_TRUE(karisti) << "the fixed questions always come in table order"; }
    }
    // Twelve: the fixed ten and two of the mixed kinds; the arithmetic steps make nothing.
    for (int tur = 0; tur < 50; ++tur) {
        // Twelve questions are fixed at 10 sabit and 2 karisik. Since they add up to twelve, the
        // arithmetic kinds must count zero.
        const auto havuz = soru_havuzu_olustur(12, rast);
        ASSERT_EQ(havuz.size(), 12u);
        std::map<Tur, int> sayilar;
        std::set<std::string> metinler;
        for (const Soru& s : havuz) {
            ++sayilar[soruyu_denetle(s)];
            metinler.insert(s.soru);
        }
        EXPECT_EQ(metinler.size(), 12u);
        EXPECT_EQ(sayilar[Tur::sabit], 10);
        EXPECT_EQ(sayilar[Tur::karisik], 2);
    }
}

TEST(SoruHavuzu, SinirdakiIstek) {
    // 365 is the largest count the multiplication step can fill (all 121 products).
    std::mt19937 rast(365);
    const auto havuz = soru_havuzu_olustur(365, rast);
    ASSERT_EQ(havuz.size(), 365u);
    std::map<Tur, int> sayilar;
    for (const Soru& s : havuz) ++sayilar[soruyu_denetle(s)];
    // 121 is every pair a, b in 2..12, that is 11 × 11.
    EXPECT_EQ(sayilar[Tur::carpma], 121);
    EXPECT_EQ(sayilar[Tur::toplama_cikarma], 111);
}

// A multiset keeps duplicate values, so comparing against an expected multiset also catches
// repeats.
std::multiset<int> sayisal_degerler(const Soru& s) {
    std::multiset<int> v;
    for (int i = 0; i < 4; ++i) v.insert(sayi(deger(s, i)));
    return v;
}

// One call to toplama_cikarma_sorusu: its inputs, the text expected back, and the right value.
struct IslemSatiri {
    int a, b;
    bool cikarma;
    const char* metin;
    int dogru;
};

TEST(SoruHavuzu, ToplamaCikarmaUclari) {
    const IslemSatiri satirlar[] = {
        {45, 45, true, "45 - 45 işleminin sonucu kaçtır?", 0},
        {12, 80, true, "80 - 12 işleminin sonucu kaçtır?", 68},  // swapped, never negative
        {80, 12, true, "80 - 12 işleminin sonucu kaçtır?", 68},
        {10, 11, true, "11 - 10 işleminin sonucu kaçtır?", 1},
        {12, 80, false, "12 + 80 işleminin sonucu kaçtır?", 92},
        {99, 99, false, "99 + 99 işleminin sonucu kaçtır?", 198},
    };
    std::mt19937 rast(3);
    for (const auto& r : satirlar) {
        SCOPED_TRACE(r.metin);
        std::set<int> gorulen;
        // 200 draws per row, enough for each of the four neighbours to appear.
        for (int tur = 0; tur < 200; ++tur) {
            const Soru s = toplama_cikarma_sorusu(r.a, r.b, r.cikarma, rast);
            EXPECT_EQ(s.soru, r.metin);
            EXPECT_EQ(soruyu_denetle(s), Tur::toplama_cikarma);
            // ASSERT, because the letter is used as an index next and -1 would read before
            // secenekler.
            ASSERT_GE(harf_sirasi(s.dogru), 0);
            EXPECT_EQ(sayi(deger(s, harf_sirasi(s.dogru))), r.dogru);
            for (int v : sayisal_degerler(s)) gorulen.insert(v);
        }
        // Every neighbour turns up in some draw, the negative ones written as "-2" and "-1".
        EXPECT_EQ(gorulen, (std::set<int>{r.dogru - 2, r.dogru - 1, r.dogru, r.dogru + 1, r.dogru + 2}));
    }
}

struct CarpmaSatiri {
    int dogru;
    std::set<int> ilk_adaylar;  // from the fixed offsets
};

TEST(SoruHavuzu, CarpmaAdaylari) {
    const CarpmaSatiri satirlar[] = {
        {4, {1, 7, 10, 16}},              // 2 x 2: -8 and -2 drop out, two draws from 2..19
        {9, {3, 6, 12, 15, 21}},          // 3 x 3: one draw from 2..24
        {12, {6, 9, 15, 18, 24}},         // 0 is not greater than 0
        {144, {132, 138, 141, 147, 150, 156}},  // 12 x 12: no draws at all
    };
    std::mt19937 rast(11);
    for (const auto& r : satirlar) {
        SCOPED_TRACE(r.dogru);
        std::set<int> cekilen;
        for (int tur = 0; tur < 300; ++tur) {
            // Each call must give six distinct candidates and contain every fixed-offset one. Any
            // others are drawn.
            const auto adaylar = carpma_adaylari(r.dogru, rast);
            const std::set<int> kume(adaylar.begin(), adaylar.end());
            ASSERT_EQ(kume.size(), 6u);
            for (int a : r.ilk_adaylar) EXPECT_EQ(kume.count(a), 1u) << a;
            for (int a : kume)
                if (!r.ilk_adaylar.count(a)) {
                    // A drawn candidate lies in max(2, r-15)..r+15, so for 4 that is 2..19.
                    EXPECT_GE(a, std::max(2, r.dogru - 15));
                    EXPECT_LE(a, r.dogru + 15);
                    cekilen.insert(a);
                }
        }
        // For 144 the six fixed offsets fill all six places, so nothing is ever drawn.
        if (r.ilk_adaylar.size() == 6) { EXPECT_TRUE(cekilen.empty()); }
        // The right value itself may be drawn and then counts among the six.
        if (r.dogru == 4) { EXPECT_EQ(cekilen.count(4), 1u); }
    }
    // A question's wrong values come from the candidates; 2 x 2 never offers 0 or less.
    for (int tur = 0; tur < 300; ++tur) {
        const Soru s = carpma_sorusu(2, 2, rast);
        EXPECT_EQ(s.soru, "2 x 2 işleminin sonucu hangisidir?");
        EXPECT_EQ(soruyu_denetle(s), Tur::carpma);
        // 19 is 4 + 15, the top of the drawn range for 2 x 2.
        for (int v : sayisal_degerler(s)) EXPECT_TRUE(v > 0 && v <= 19) << v;
    }
}

TEST(SoruHavuzu, DakikaVeDikdortgenDegerleri) {
    std::mt19937 rast(5);
    for (int saat = 1; saat <= 5; ++saat) {
        const int r = saat * 60;
        const Soru s = dakika_sorusu(saat, rast);
        EXPECT_EQ(s.soru, std::to_string(saat) + " saatte kaç dakika vardır?");
        // 3 hours: 165, 180, 195 and 210, each exactly once.
        EXPECT_EQ(sayisal_degerler(s), (std::multiset<int>{r - 15, r, r + 15, r + 30}));
        EXPECT_EQ(sayi(deger(s, harf_sirasi(s.dogru))), r);
    }
    const Soru d = dikdortgen_sorusu(12, 20, rast);
    EXPECT_EQ(d.soru, "Kısa kenarı 12, uzun kenarı 20 olan dikdörtgenin çevresi kaçtır?");
    // Sides 12 and 20 give 2 × 32 = 64, with options 62, 64, 66 and 68.
    EXPECT_EQ(sayisal_degerler(d), (std::multiset<int>{62, 64, 66, 68}));
    EXPECT_EQ(sayi(deger(d, harf_sirasi(d.dogru))), 64);
}

TEST(SoruHavuzu, EsAnlamSorusu) {
    std::mt19937 rast(9);
    // Index 0 gives "mutlu", whose right option must be "sevinçli".
    const Soru s = es_anlam_sorusu(0, rast);
    EXPECT_EQ(s.soru, "\"mutlu\" kelimesinin eş anlamlısı hangisidir?");
    EXPECT_EQ(deger(s, harf_sirasi(s.dogru)), "sevinçli");
    // Every pair is reachable, each with three different wrong words.
    std::set<std::string> kelimeler;
    for (int cift = 0; cift < 6; ++cift) {
        const Soru t = es_anlam_sorusu(cift, rast);
        EXPECT_EQ(soruyu_denetle(t), Tur::karisik);
        kelimeler.insert(t.soru);
    }
    // Six indices give six different words.
    EXPECT_EQ(kelimeler.size(), 6u);
}

TEST(SoruHavuzu, KarisikTurlerinHepsiCikar) {
    std::mt19937 rast(13);
    std::set<std::string> sabitler;
    int dakika = 0, dikdortgen = 0, es_anlam = 0;
    // 700 draws, sorted by text. soruyu_denetle has already checked that each one is a valid
    // karisik question.
    for (int tur = 0; tur < 700; ++tur) {
        const Soru s = karisik_yap(rast);
        EXPECT_EQ(soruyu_denetle(s), Tur::karisik);
        if (s.soru.find("saatte") != std::string::npos) ++dakika;
        else if (s.soru.find("dikdörtgen") != std::string::npos) ++dikdortgen;
        else if (s.soru[0] == '"') ++es_anlam;
        else sabitler.insert(s.soru);
    }
    EXPECT_GT(dakika, 0);
    EXPECT_GT(dikdortgen, 0);
    EXPECT_GT(es_anlam, 0);
    // What remains can only be SABIT_KARISIKLAR entries, so four distinct texts means every one of
    // them turned up.
    EXPECT_EQ(sabitler.size(), 4u);
}

}  // namespace
