// Six pieces a player can tell apart and hum: measured on what the synthesiser renders, not
// on the note data, so that a drum kit or a metre that only looks different on paper does
// not count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ses/beste_yazimi.h"
#include "ses/muzik_sentezi.h"
#include "ses/sentez.h"
#include "ses/vurgular.h"
#include "spektrum.h"
#include "yukseklik.h"

namespace {
std::vector<std::int16_t> cal(const Beste& b, long n, bool katman = false) {
    MuzikSentezi m(b);
    m.boss_katmani(katman);
    std::vector<std::int16_t> v(static_cast<std::size_t>(n));
    m.uret(v.data(), static_cast<int>(n));
    return v;
}

std::vector<float> kayan(const std::vector<std::int16_t>& v) {
    std::vector<float> f(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) f[i] = static_cast<float>(v[i]) / 32768.0f;
    return f;
}

double pearson(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) ma += a[i] / n, mb += b[i] / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

// The rhythm of a piece: where in its bar the sound starts, on average over every bar of one
// pass. Onsets are the rises of the amplitude from one 256-sample frame to the next; each
// counts, by its size, in the one of 48 equal parts of the bar its frame falls in. Bars of
// different lengths (a 4/4, a 9/8) are compared part for part.
constexpr int RITIM_BOLUMU = 48;
std::vector<double> ritim(const std::vector<std::int16_t>& v, long olcu) {
    constexpr int CERCEVE = 256;
    std::vector<double> r(RITIM_BOLUMU, 0.0);
    double onceki = 0;
    for (std::size_t i = 0; i + CERCEVE <= v.size(); i += CERCEVE) {
        double e = 0;
        for (int j = 0; j < CERCEVE; ++j) e += double(v[i + j]) * v[i + j];
        const double genlik = std::sqrt(e / CERCEVE);
        const long yer = static_cast<long>(i) % olcu;
        r[static_cast<std::size_t>(yer * RITIM_BOLUMU / olcu)] += std::max(0.0, genlik - onceki);
        onceki = genlik;
    }
    return r;
}

// The pitch content of a piece: the magnitude spectrum of 8192-sample frames (Hann window)
// from 60 Hz to 1.4 kHz, each bin counted in the pitch class nearest it, summed over one
// pass, then turned so that the piece's own tonic is class 0: the key taken out.
std::vector<double> perde_sinifi(const std::vector<std::int16_t>& v, int karar) {
    constexpr int N = 8192;
    std::vector<double> pencere(N);
    for (int i = 0; i < N; ++i) pencere[static_cast<std::size_t>(i)] = 0.5 - 0.5 * std::cos(2 * M_PI * i / N);
    std::vector<double> p(12, 0.0);
    for (std::size_t bas = 0; bas + N <= v.size(); bas += N) {
        const std::vector<double> g = guc_spektrumu(v, bas, N, pencere);
        for (int k = 1; k < N / 2; ++k) {
            const double f = double(k) * ORNEK_HIZI / N;
            if (f < 60 || f > 1400) continue;
            const int sinif = static_cast<int>(std::lround(12 * std::log2(f / 440.0) + 69)) % 12;
            p[static_cast<std::size_t>((sinif - karar + 12) % 12)] += std::sqrt(g[static_cast<std::size_t>(k)]);
        }
    }
    return p;
}

std::vector<double> dondur(const std::vector<double>& p, int k) {
    std::vector<double> q(12);
    for (int i = 0; i < 12; ++i) q[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>((i + k) % 12)];
    return q;
}
}  // namespace

TEST(Yukseklik, MeasuresAsTheStandardSays) {
    // BS.1770's own check: a 997 Hz sine at full scale in one channel reads -3.01 LUFS, in
    // both 0; 20 dB down, 20 LU down. Silence around it is gated out.
    std::vector<float> sinus(ORNEK_HIZI * 5), sessiz(ORNEK_HIZI * 5, 0.0f);
    for (std::size_t i = 0; i < sinus.size(); ++i) sinus[i] = static_cast<float>(std::sin(2 * M_PI * 997 * i / ORNEK_HIZI));
    EXPECT_NEAR(yukseklik::lufs({sinus}, ORNEK_HIZI), -3.01, 0.05);
    EXPECT_NEAR(yukseklik::lufs({sinus, sinus}, ORNEK_HIZI), 0.0, 0.05);
    std::vector<float> kisik = sinus, arali = sessiz;
    for (float& x : kisik) x *= 0.1f;
    arali.insert(arali.end(), kisik.begin(), kisik.end());
    arali.insert(arali.end(), sessiz.begin(), sessiz.end());
    // (The blocks that straddle its edges pass the gates too, a quarter of a dB down; the
    // whole 15 s ungated would read 4.8 dB down.)
    EXPECT_NEAR(yukseklik::lufs({arali}, ORNEK_HIZI), -23.01, 0.3);
    // The K-weighting at 44.1 kHz against the response of the standard's own 48 kHz
    // coefficients: 100 Hz counts 1.82 dB less than 997 Hz, 5 kHz 3.32 dB more.
    for (const auto& [hz, fark] : {std::pair{100.0, -1.82}, std::pair{5000.0, 3.32}}) {
        std::vector<float> s(ORNEK_HIZI * 5);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(std::sin(2 * M_PI * hz * i / ORNEK_HIZI));
        EXPECT_NEAR(yukseklik::lufs({s}, ORNEK_HIZI) + 3.01, fark, 0.05) << hz;
    }
    // A sine at a quarter of the rate sampled 45 degrees off its peaks: every sample is at
    // -3 dB, the wave itself at 0.
    std::vector<float> ara(4096);
    for (std::size_t i = 0; i < ara.size(); ++i) ara[i] = static_cast<float>(std::sin(M_PI / 2 * i + M_PI / 4));
    EXPECT_NEAR(yukseklik::gercek_tepe(ara), 0.0, 0.1);
}

TEST(Muzik, SixPiecesThatATestCanTellApart) {
    std::array<std::vector<double>, PARCA_SAYISI> ritimler, perdeler;
    for (int p = 0; p < PARCA_SAYISI; ++p) {
        const Beste& b = beste(static_cast<Parca>(p));
        MuzikSentezi m(b);
        ASSERT_GT(m.dongu_uzunlugu(), 0) << b.ad;
        const std::vector<std::int16_t> v = cal(b, m.dongu_uzunlugu());
        ritimler[static_cast<std::size_t>(p)] = ritim(v, m.olcu_uzunlugu());
        perdeler[static_cast<std::size_t>(p)] = perde_sinifi(v, b.karar);
    }
    for (int i = 0; i < PARCA_SAYISI; ++i) {
        for (int j = i + 1; j < PARCA_SAYISI; ++j) {
            const std::size_t a = static_cast<std::size_t>(i), c = static_cast<std::size_t>(j);
            const double r = pearson(ritimler[a], ritimler[c]);
            const double p = pearson(perdeler[a], perdeler[c]);
            // For the record: the same with the key found by the best of all twelve turns.
            double en_iyi = -1;
            for (int k = 0; k < 12; ++k) en_iyi = std::max(en_iyi, pearson(perdeler[a], dondur(perdeler[c], k)));
            std::printf("  %-22s %-22s ritim %5.2f  perde %5.2f (en iyi dönüşle %5.2f)\n",
                        beste(static_cast<Parca>(i)).ad.c_str(), beste(static_cast<Parca>(j)).ad.c_str(), r, p,
                        en_iyi);
            EXPECT_LE(r, 0.7) << beste(static_cast<Parca>(i)).ad << " / " << beste(static_cast<Parca>(j)).ad;
            EXPECT_LE(p, 0.8) << beste(static_cast<Parca>(i)).ad << " / " << beste(static_cast<Parca>(j)).ad;
        }
    }
}

TEST(Muzik, TheBossArrivesAtLeastTwoLUUp) {
    for (Parca p : {Parca::seviye_1, Parca::seviye_2, Parca::seviye_3, Parca::seviye_4}) {
        const Beste& b = beste(p);
        const long n = 30L * ORNEK_HIZI;
        const double yok = yukseklik::lufs({kayan(cal(b, n))}, ORNEK_HIZI);
        const double var = yukseklik::lufs({kayan(cal(b, n, true))}, ORNEK_HIZI);
        std::printf("  %-22s %6.1f LUFS, with the boss %6.1f (%+.1f LU)\n", b.ad.c_str(), yok, var, var - yok);
        EXPECT_GE(var - yok, 2.0) << b.ad;
    }
}

namespace {
struct Nota {
    int no, uzunluk;
};
// The notes a part starts, with how many steps each lasts until the next token that is not
// a hold.
std::vector<Nota> notalar(const std::vector<std::string>& parti) {
    std::vector<Nota> n;
    for (const std::string& olcu : parti) {
        std::istringstream in(olcu);
        std::string t;
        while (in >> t) {
            if (t == ".") {
                if (!n.empty()) ++n.back().uzunluk;
            } else if (t == "-") {
                n.push_back({-1, 1});
            } else {
                n.push_back({nota_yazisi_coz(t).nota, 1});
            }
        }
    }
    return n;
}
// The motto somewhere in a part: up a step, on to the fifth over the first, down a step
// twice (a makam's augmented second counts as a step); short, short, long.
bool motif_var(const std::vector<std::string>& parti) {
    const std::vector<Nota> n = notalar(parti);
    auto adim = [](int a, int b) { return b - a >= 1 && b - a <= 3; };
    for (std::size_t i = 0; i + 5 <= n.size(); ++i) {
        const Nota *a = &n[i], *b = a + 1, *c = a + 2, *d = a + 3, *e = a + 4;
        if (a->no < 0 || b->no < 0 || c->no < 0 || d->no < 0 || e->no < 0) continue;
        if (adim(a->no, b->no) && c->no - a->no == 7 && adim(d->no, c->no) && adim(e->no, d->no) &&
            c->uzunluk >= 2 * a->uzunluk && c->uzunluk >= 2 * b->uzunluk && d->uzunluk < c->uzunluk)
            return true;
    }
    return false;
}

// The pitch a sine lead sounds over [bas, bas + n), in hertz, from its rising zero crossings.
double perde_hz(const std::vector<std::int16_t>& v, std::size_t bas, std::size_t n) {
    double ilk = -1, son = -1;
    int adet = 0;
    for (std::size_t i = bas + 1; i < bas + n; ++i) {
        if (v[i - 1] < 0 && v[i] >= 0) {
            const double t = double(i - 1) + double(-v[i - 1]) / double(v[i] - v[i - 1]);
            if (ilk < 0) ilk = t;
            son = t;
            ++adet;
        }
    }
    return adet > 1 ? (adet - 1) * ORNEK_HIZI / (son - ilk) : 0;
}
}  // namespace

TEST(Muzik, TheTitleStatesTheMottoAndEveryPieceAndBossAnswersIt) {
    for (int p = 0; p < PARCA_SAYISI; ++p) {
        const Beste& b = beste(static_cast<Parca>(p));
        EXPECT_TRUE(motif_var(b.melodi)) << b.ad;
        if (static_cast<Parca>(p) != Parca::baslik) {
            EXPECT_TRUE(motif_var(b.ust)) << b.ad << ": the boss's layer";
        }
    }
}

// What the note data asks for is what is heard: a makam's comma, a slide, a grace note.
TEST(Muzik, CommasSlidesAndGraceNotesAreHeard) {
    const double C5 = 523.251, D5 = 587.330;
    struct Satir {
        const char* ad;
        const char* ilk;  // the first bar's first note (the rest of both bars held)
        int koma;         // commas under C
        double ilk_hz, sonra_hz;  // in its first 30 ms, and 200 ms on
    };
    const Satir satirlar[] = {
        {"tempered", "C5", 0, C5, C5},
        {"two commas low", "C5", 2, C5 * std::pow(2.0, -2.0 / 53), C5 * std::pow(2.0, -2.0 / 53)},
        {"grace note", "D5/C5", 0, D5, C5},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.ad);
        Beste b;
        b.ad = r.ad;
        b.melodi_calgisi = {Dalga::sinus, 50, 0, 0, 5, 2, 100, 1000, 30, 1000};
        b.melodi = {std::string(r.ilk) + " . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . ."};
        b.ikinci = b.bas = {"- . . . . . . . . . . . . . . .", "- . . . . . . . . . . . . . . ."};
        b.davul = {"................", "................"};
        b.koma[0] = r.koma;
        const std::vector<std::int16_t> v = cal(b, ORNEK_HIZI);
        EXPECT_NEAR(perde_hz(v, 40, ORNEK_HIZI * 3 / 100), r.ilk_hz, r.ilk_hz * 0.003);
        EXPECT_NEAR(perde_hz(v, ORNEK_HIZI / 5, ORNEK_HIZI / 10), r.sonra_hz, r.sonra_hz * 0.001);
    }
    // A slide from C5 to D5 passes through the pitches between, over about 70 ms, without
    // striking the note again.
    Beste b;
    b.ad = "kayma";
    b.tempo = 60;  // a 16th is 250 ms
    b.melodi_calgisi = {Dalga::sinus, 50, 0, 0, 5, 2, 100, 1000, 30, 1000};
    b.melodi = {"C5 ~D5 . . . . . . . . . . . . . ."};
    b.ikinci = b.bas = {"- . . . . . . . . . . . . . . ."};
    b.davul = {"................"};
    const std::vector<std::int16_t> v = cal(b, ORNEK_HIZI);
    const std::size_t adim = ORNEK_HIZI / 4;
    const double orta = perde_hz(v, adim + ORNEK_HIZI * 25 / 1000, ORNEK_HIZI / 100);
    EXPECT_GT(orta, C5 * 1.02);
    EXPECT_LT(orta, D5 * 0.98);
    EXPECT_NEAR(perde_hz(v, adim + ORNEK_HIZI / 10, ORNEK_HIZI / 10), D5, D5 * 0.001);
    int en_dusuk = 32767;  // the level never dips as a new stroke would
    for (std::size_t i = adim - 200; i < adim + ORNEK_HIZI / 10; i += 100) {
        int tepe = 0;
        for (std::size_t j = i; j < i + 100; ++j) tepe = std::max(tepe, std::abs(int(v[j])));
        en_dusuk = std::min(en_dusuk, tepe);
    }
    EXPECT_GT(en_dusuk, 3000);
}

// A level's stingers end on its own tonic, whatever key the level is in, and a level's three
// stingers are three different phrases.
TEST(Muzik, EachLevelsStingersLandOnItsOwnTonic) {
    for (Parca p : {Parca::seviye_1, Parca::seviye_2, Parca::seviye_3, Parca::seviye_4}) {
        const Beste& b = beste(p);
        std::vector<std::vector<std::int16_t>> vurgular;
        for (Vurgu v : {Vurgu::kazanma, Vurgu::kaybetme, Vurgu::olum}) {
            const std::vector<std::int16_t> o = vurgu_uret(b, v);
            ASSERT_GT(o.size(), static_cast<std::size_t>(ORNEK_HIZI)) << b.ad;
            EXPECT_LT(o.size(), static_cast<std::size_t>(ORNEK_HIZI * 3)) << b.ad << ": a stinger, not a piece";
            // The last second before the tail: the held close.
            const std::vector<std::int16_t> son(o.end() - ORNEK_HIZI, o.end() - ORNEK_HIZI / 2);
            const std::vector<double> sinif = perde_sinifi(son, b.karar);
            EXPECT_EQ(std::max_element(sinif.begin(), sinif.end()) - sinif.begin(), 0)
                << b.ad << ", stinger " << static_cast<int>(v);
            vurgular.push_back(o);
        }
        EXPECT_NE(vurgular[0], vurgular[1]);
        EXPECT_NE(vurgular[1], vurgular[2]);
    }
}
