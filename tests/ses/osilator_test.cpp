// The oscillators heard through a spectrum: a held high square leaves nothing but its
// harmonics (no tone folded back from above half the sample rate), in an effect and in
// the music alike, and the music stays centred.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ses/muzik_sentezi.h"
#include "ses/sentez.h"
#include "ses/spektrum.h"

namespace {
constexpr int N = 16384;

// Power spectrum in dB of N samples from `bas`, under a 4-term Blackman-Harris window
// (side lobes 92 dB down, so a strong harmonic cannot hide a weak fold-back beside it).
std::vector<double> spektrum_db(const std::vector<std::int16_t>& v, std::size_t bas) {
    std::vector<double> w(N);
    for (int i = 0; i < N; ++i) {
        const double t = 2 * M_PI * i / (N - 1);
        w[static_cast<std::size_t>(i)] =
            0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
    }
    std::vector<double> db = guc_spektrumu(v, bas, N, w);
    for (double& d : db) d = 10 * std::log10(d + 1e-9);
    return db;
}

// How far under the fundamental the strongest component that is no harmonic of `f0` lies.
double harmonik_olmayan_en_guclu(const std::vector<std::int16_t>& v, std::size_t bas, double f0) {
    const std::vector<double> db = spektrum_db(v, bas);
    const double bin = double(ORNEK_HIZI) / N;
    const int temel = static_cast<int>(std::lround(f0 / bin));
    double temel_db = -1e9;
    for (int i = temel - 4; i <= temel + 4; ++i) temel_db = std::max(temel_db, db[static_cast<std::size_t>(i)]);
    double en_guclu = -1e9;
    for (int i = static_cast<int>(30 / bin); i < N / 2; ++i) {
        const double h = i * bin / f0;
        if (std::abs(h - std::round(h)) * f0 < 8 * bin) continue;  // a harmonic's main lobe
        en_guclu = std::max(en_guclu, db[static_cast<std::size_t>(i)]);
    }
    return temel_db - en_guclu;
}
}  // namespace

TEST(Osilator, AHeldE6InAnEffectFoldsNothingBack) {
    struct Durum {
        const char* ad;
        Dalga dalga;
        int gorev;
    };
    for (const Durum& d : {Durum{"kare", Dalga::kare, 50}, Durum{"darbe %25", Dalga::kare, 25},
                           Durum{"darbe %10", Dalga::kare, 10}, Durum{"testere", Dalga::testere, 50}}) {
        SCOPED_TRACE(d.ad);
        EfektTarifi t;
        t.tepe = 500;
        t.katmanlar[0].dalga = d.dalga;
        t.katmanlar[0].bas_hz = t.katmanlar[0].son_hz = 1319;  // E6
        t.katmanlar[0].sure_ms = 600;
        t.katmanlar[0].gorev = d.gorev;
        t.katmanlar[0].surekli = true;
        const std::vector<std::int16_t> v = efekt_uret(t);
        EXPECT_GE(harmonik_olmayan_en_guclu(v, 4000, 1319.0), 60.0);
    }
}

TEST(Osilator, AHeldE6InTheMusicFoldsNothingBack) {
    for (Dalga dalga : {Dalga::kare, Dalga::testere}) {
        Beste b;
        b.ad = "mi";
        const std::string bos = ". . . . . . . . . . . . . . . .";
        b.melodi = {"E6 . . . . . . . . . . . . . . .", bos};
        b.ikinci = b.bas = {bos, bos};
        b.davul = {"................", "................"};
        b.melodi_calgisi.dalga = dalga;
        MuzikSentezi m(b);
        std::vector<std::int16_t> v(static_cast<std::size_t>(m.dongu_uzunlugu()));
        m.uret(v.data(), static_cast<int>(v.size()));
        ASSERT_GT(v.size(), static_cast<std::size_t>(ORNEK_HIZI / 4 + N));
        EXPECT_GE(harmonik_olmayan_en_guclu(v, ORNEK_HIZI / 4, 1318.51), 60.0) << static_cast<int>(dalga);
    }
}

TEST(Osilator, EveryPieceIsCentred) {
    for (int p = 0; p < PARCA_SAYISI; ++p) {
        const Beste& b = beste(static_cast<Parca>(p));
        SCOPED_TRACE(b.ad);
        MuzikSentezi m(b);
        // Twenty seconds, the boss's layer in for the second half.
        std::vector<std::int16_t> v(static_cast<std::size_t>(ORNEK_HIZI) * 20);
        m.uret(v.data(), static_cast<int>(v.size() / 2));
        m.boss_katmani(true);
        m.uret(v.data() + v.size() / 2, static_cast<int>(v.size() / 2));
        long long toplam = 0;
        for (std::int16_t s : v) toplam += s;
        EXPECT_LE(std::abs(double(toplam) / v.size()), TAM_OLCEK * 0.001);
    }
}
