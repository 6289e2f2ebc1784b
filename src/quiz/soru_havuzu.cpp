// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/soru_havuzu.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_set>
#include <utility>

namespace {

// The index of a choice picks both its printed label and the letter stored as the right answer, so
// both come from this one table.
constexpr std::array<const char*, 4> HARFLER{"A", "B", "C", "D"};

// Both ends are included, and a must not exceed b; every caller here passes a range that is never
// empty.
int sayi_cek(std::mt19937& rast, int a, int b) { return std::uniform_int_distribution<int>(a, b)(rast); }

// Half-open [0, 1), so comparing the draw with 0.5 splits it into two equal halves.
double oran_cek(std::mt19937& rast) { return std::uniform_real_distribution<double>(0.0, 1.0)(rast); }

// k different elements of `liste`; their order does not matter, a shuffle always follows.
template <std::size_t K, typename T>
std::array<T, K> farkli_cek(const std::vector<T>& liste, std::mt19937& rast) {
    // std::sample copies min(K, size) elements; every caller here passes a list of at least K.
    std::array<T, K> secilen{};
    std::sample(liste.begin(), liste.end(), secilen.begin(), K, rast);
    return secilen;
}

// The right answer is given as a letter, which must match the label of one of the four choices.
Soru sabit(std::string metin, const char* a, const char* b, const char* c, const char* d, const char* dogru) {
    return Soru{std::move(metin), {a, b, c, d}, dogru};
}

struct EsAnlam {
    const char* kelime;
    const char* dogru;
};
constexpr std::array<EsAnlam, 6> ES_ANLAM_CIFTLERI{{
    {"mutlu", "sevinçli"},
    {"küçük", "ufak"},
    {"hızlı", "çabuk"},
    {"büyük", "iri"},
    {"akıllı", "zeki"},
    {"güzel", "hoş"},
}};
// Wrong choices for the synonym questions; there are six, so three different ones can always be
// drawn.
const std::vector<std::string> ES_ANLAM_YANLISLARI{"yavaş", "yanlış", "kapı", "kalem", "masa", "bulut"};

// One build's state: every question, fixed or made, enters through ekle, which keeps the
// texts pairwise different.
class Havuz {
public:
    // The extra 10 makes room for the fixed questions that enter before the generated ones. A
    // negative request reserves just those 10.
    explicit Havuz(int ayrilan) { sorular.reserve(static_cast<std::size_t>(std::max(ayrilan, 0)) + 10); }

    void ekle(Soru soru) {
        // A text already in the pool is dropped silently and the first one kept. The build loops
        // count the pool's size, so a duplicate only costs another draw.
        if (!benzersiz_metin.insert(soru.soru).second) return;
        sorular.push_back(std::move(soru));
    }
    int boyut() const { return static_cast<int>(sorular.size()); }

    std::vector<Soru> sorular;

private:
    std::unordered_set<std::string> benzersiz_metin;
};

}  // namespace

// Built once, on the first call, and shared by every later build.
const std::vector<Soru>& sabit_sorular() {
    static const std::vector<Soru> sorular{
        sabit("Bitkiler fotosentez yaparken hangi gazı kullanır?", "A) Oksijen", "B) Azot", "C) Karbondioksit",
              "D) Helyum", "C"),
        sabit("Türkiye'nin başkenti neresidir?", "A) İstanbul", "B) Ankara", "C) İzmir", "D) Bursa", "B"),
        sabit("Güneş sistemindeki en büyük gezegen hangisidir?", "A) Dünya", "B) Mars", "C) Jüpiter", "D) Venüs",
              "C"),
        sabit("Bir saatte kaç dakika vardır?", "A) 30", "B) 60", "C) 90", "D) 120", "B"),
        sabit("Suyun buz halinden sıvı hale geçmesine ne denir?", "A) Donma", "B) Erime", "C) Buharlaşma",
              "D) Yoğuşma", "B"),
        sabit("Trafik ışığında 'dur' anlamı hangi renktir?", "A) Yeşil", "B) Sarı", "C) Kırmızı", "D) Mavi", "C"),
        sabit("Bir haftada kaç gün vardır?", "A) 5", "B) 6", "C) 7", "D) 8", "C"),
        // The quoted sentence has no closing quote; that is how the players have always seen it.
        sabit("Aşağıdaki cümlede yazım yanlışı olan kelime hangisidir?\n\"Yarın sabah erken kalkıp okula gideceğim.",
              "A) Yarın", "B) sabah", "C) erken", "D) okula", "D"),
        sabit("Aşağıdakilerden hangisi doğal afet değildir?", "A) Deprem", "B) Sel", "C) Fırtına", "D) Baraj", "D"),
        sabit("İnsan vücudunda kanı pompalayan organ hangisidir?", "A) Akciğer", "B) Karaciğer", "C) Kalp",
              "D) Mide", "C"),
    };
    return sorular;
}

// Example: right 42 and wrong {40, 41, 43}. If the shuffle moves (42, true) to index 2, the choice
// reads "C) 42" and dogru becomes "C".
Soru secenekli_soru(std::string metin, int dogru_deger, const std::array<int, 3>& yanlislar, std::mt19937& rast) {
    // The right value goes in first and is found again after the shuffle by its place.
    std::array<std::pair<int, bool>, 4> degerler{{{dogru_deger, true},
                                                  {yanlislar[0], false},
                                                  {yanlislar[1], false},
                                                  {yanlislar[2], false}}};
    std::shuffle(degerler.begin(), degerler.end(), rast);
    Soru s{std::move(metin), {}, {}};
    for (std::size_t i = 0; i < degerler.size(); ++i) {
        s.secenekler[i] = std::string(HARFLER[i]) + ") " + std::to_string(degerler[i].first);
        if (degerler[i].second) s.dogru = HARFLER[i];
    }
    return s;
}

Soru toplama_cikarma_sorusu(int a, int b, bool cikarma, std::mt19937& rast) {
    int dogru_deger;
    std::string metin;
    if (!cikarma) {
        dogru_deger = a + b;
        metin = std::to_string(a) + " + " + std::to_string(b) + " işleminin sonucu kaçtır?";
    } else {
        // The larger number goes first so that the result is never negative.
        if (a < b) std::swap(a, b);
        dogru_deger = a - b;
        metin = std::to_string(a) + " - " + std::to_string(b) + " işleminin sonucu kaçtır?";
    }
    const std::vector<int> yakinlar{dogru_deger - 2, dogru_deger - 1, dogru_deger + 1, dogru_deger + 2};
    return secenekli_soru(std::move(metin), dogru_deger, farkli_cek<3>(yakinlar, rast), rast);
}

// Example: right value 4 (2 x 2). The offsets -12 and -6 give nothing and -3 gives 1, so the set
// starts as {1, 7, 10, 16}. Draws from 2 to 19 fill it to six; the set drops repeats, so the loop
// runs until six distinct values are present.
std::vector<int> carpma_adaylari(int dogru_deger, std::mt19937& rast) {
    constexpr int ADAY_SAYISI = 6;
    std::set<int> adaylar;
    for (int fark : {-12, -6, -3, 3, 6, 12})
        if (dogru_deger + fark > 0) adaylar.insert(dogru_deger + fark);
    // Small products lose their negative neighbours; near draws fill the gap.
    while (static_cast<int>(adaylar.size()) < ADAY_SAYISI)
        adaylar.insert(sayi_cek(rast, std::max(2, dogru_deger - 15), dogru_deger + 15));
    return {adaylar.begin(), adaylar.end()};
}

Soru carpma_sorusu(int x, int y, std::mt19937& rast) {
    const int dogru_deger = x * y;
    std::vector<int> yanlis_adaylar = carpma_adaylari(dogru_deger, rast);
    // At most one of the six distinct candidates equals the right value, so at least five remain
    // for the three draws.
    yanlis_adaylar.erase(std::remove(yanlis_adaylar.begin(), yanlis_adaylar.end(), dogru_deger), yanlis_adaylar.end());
    std::string metin = std::to_string(x) + " x " + std::to_string(y) + " işleminin sonucu hangisidir?";
    return secenekli_soru(std::move(metin), dogru_deger, farkli_cek<3>(yanlis_adaylar, rast), rast);
}

// Example: 3 hours gives 180, with wrong choices 165, 195 and 210.
Soru dakika_sorusu(int saat, std::mt19937& rast) {
    const int dogru_deger = saat * 60;
    return secenekli_soru(std::to_string(saat) + " saatte kaç dakika vardır?", dogru_deger,
                          {dogru_deger - 15, dogru_deger + 15, dogru_deger + 30}, rast);
}

// Example: sides 4 and 9 give 26, with wrong choices 24, 28 and 30.
Soru dikdortgen_sorusu(int kisa, int uzun, std::mt19937& rast) {
    const int dogru_deger = 2 * (kisa + uzun);
    std::string metin = "Kısa kenarı " + std::to_string(kisa) + ", uzun kenarı " + std::to_string(uzun) +
                        " olan dikdörtgenin çevresi kaçtır?";
    return secenekli_soru(std::move(metin), dogru_deger, {dogru_deger - 2, dogru_deger + 2, dogru_deger + 4}, rast);
}

Soru es_anlam_sorusu(int cift, std::mt19937& rast) {
    // .at throws std::out_of_range for an index past the six pairs. Callers draw the index from 0
    // to size-1.
    const EsAnlam& c = ES_ANLAM_CIFTLERI.at(static_cast<std::size_t>(cift));
    std::array<std::pair<std::string, bool>, 4> kelimeler;
    kelimeler[0] = {c.dogru, true};
    const auto yanlislar = farkli_cek<3>(ES_ANLAM_YANLISLARI, rast);
    for (std::size_t i = 0; i < yanlislar.size(); ++i) kelimeler[i + 1] = {yanlislar[i], false};
    std::shuffle(kelimeler.begin(), kelimeler.end(), rast);
    Soru s{std::string("\"") + c.kelime + "\" kelimesinin eş anlamlısı hangisidir?", {}, {}};
    for (std::size_t i = 0; i < kelimeler.size(); ++i) {
        s.secenekler[i] = std::string(HARFLER[i]) + ") " + kelimeler[i].first;
        if (kelimeler[i].second) s.dogru = HARFLER[i];
    }
    return s;
}

// The four questions are built once each. The day question answers every kind not named in the
// switch.
const Soru& sabit_karisik_soru(KarisikTur tur) {
    static const Soru gun = sabit("Bir yılda yaklaşık kaç gün vardır?", "A) 300", "B) 365", "C) 400", "D) 500", "B");
    static const Soru gezegen = sabit("Aşağıdakilerden hangisi bir gezegendir?", "A) Jüpiter", "B) Güneş", "C) Ay",
                                      "D) Kuyruklu yıldız", "A");
    static const Soru duyu = sabit("İnsanların kaç temel duyusu vardır?", "A) 3", "B) 4", "C) 5", "D) 6", "C");
    static const Soru hal_degisim = sabit("Suyun buhar halinden sıvı hale geçmesine ne denir?", "A) Yoğuşma",
                                          "B) Buharlaşma", "C) Erime", "D) Donma", "A");
    switch (tur) {
        case KarisikTur::gezegen: return gezegen;
        case KarisikTur::duyu: return duyu;
        case KarisikTur::hal_degisim: return hal_degisim;
        default: return gun;
    }
}

Soru toplama_cikarma_yap(std::mt19937& rast) {
    const int a = sayi_cek(rast, 10, 99);
    const int b = sayi_cek(rast, 10, 99);
    // Subtraction when the draw is at least 0.5, so each operation has an equal chance. Both
    // operands are two-digit.
    const bool cikarma = !(oran_cek(rast) < 0.5);
    return toplama_cikarma_sorusu(a, b, cikarma, rast);
}

Soru carpma_yap(std::mt19937& rast) {
    const int x = sayi_cek(rast, 2, 12);
    const int y = sayi_cek(rast, 2, 12);
    return carpma_sorusu(x, y, rast);
}

Soru karisik_yap(std::mt19937& rast) {
    // The kind is drawn uniformly from 0 to KARISIK_TUR_SAYISI-1. Kinds without a generator of
    // their own return one of the fixed questions, which the pool accepts only once.
    const auto tur = static_cast<KarisikTur>(sayi_cek(rast, 0, KARISIK_TUR_SAYISI - 1));
    switch (tur) {
        case KarisikTur::dakika: return dakika_sorusu(sayi_cek(rast, 1, 5), rast);
        case KarisikTur::dikdortgen: {
            const int kisa = sayi_cek(rast, 2, 12);
            // kisa is at most 12, so this range starts at 13 or lower and is never empty; the long
            // side is always strictly longer.
            const int uzun = sayi_cek(rast, kisa + 1, 20);
            return dikdortgen_sorusu(kisa, uzun, rast);
        }
        case KarisikTur::es_anlam:
            return es_anlam_sorusu(sayi_cek(rast, 0, static_cast<int>(ES_ANLAM_CIFTLERI.size()) - 1), rast);
        default: return sabit_karisik_soru(tur);
    }
}

// Example: n=100. The ten fixed questions enter first, then sums until 33, products until 66, and
// mixed questions until 100, so only 23 sums are generated.
std::vector<Soru> soru_havuzu_olustur(int istenen_adet, std::mt19937& rast) {
    const int n = std::max(istenen_adet, 0);
    Havuz havuz(n);
    for (const Soru& s : sabit_sorular()) havuz.ekle(s);
    // The three targets count the whole pool, the fixed questions included.
    while (havuz.boyut() < n / 3) havuz.ekle(toplama_cikarma_yap(rast));
    while (havuz.boyut() < (n / 3) * 2) havuz.ekle(carpma_yap(rast));
    while (havuz.boyut() < n) havuz.ekle(karisik_yap(rast));
    // Without this the fixed ten would always be asked first.
    std::shuffle(havuz.sorular.begin(), havuz.sorular.end(), rast);
    // Only a request under ten leaves the pool larger than asked, through the fixed questions.
    // Because the shuffle comes first, a random subset of them is kept. A request of 0 gives an
    // empty pool.
    if (havuz.boyut() > n) havuz.sorular.resize(static_cast<std::size_t>(n));
    return std::move(havuz.sorular);
}

std::vector<Soru> soru_havuzu_olustur(int istenen_adet) {
    // Each call seeds its own engine from four random_device words and never touches
    // rastgele_motor, so rastgele_tohum has no effect on this pool.
    std::random_device kaynak;
    std::seed_seq tohum{kaynak(), kaynak(), kaynak(), kaynak()};
    std::mt19937 rast(tohum);
    return soru_havuzu_olustur(istenen_adet, rast);
}
