// The soundtrack as the player side uses it: bar lines to change pieces on, and the boss's
// layer coming in and going out without a click.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ses/beste_yazimi.h"
#include "ses/muzik_sentezi.h"
#include "ses/sentez.h"

namespace {
std::vector<std::int16_t> cal(MuzikSentezi& m, long n) {
    std::vector<std::int16_t> v(static_cast<std::size_t>(n));
    m.uret(v.data(), static_cast<int>(n));
    return v;
}

double rms(const std::vector<std::int16_t>& v) {
    double t = 0;
    for (std::int16_t s : v) t += double(s) * s;
    return v.empty() ? 0 : std::sqrt(t / v.size());
}
}  // namespace

TEST(Muzik, BarLinesAreCountedFromThePiecesOwnStart) {
    for (int p = 0; p < PARCA_SAYISI; ++p) {
        const Beste& b = beste(static_cast<Parca>(p));
        SCOPED_TRACE(b.ad);
        MuzikSentezi m(b);
        const long olcu = m.olcu_uzunlugu();
        EXPECT_EQ(olcu * m.olcu_sayisi(), m.dongu_uzunlugu());
        EXPECT_EQ(m.olcu_sayisi(), static_cast<int>(b.melodi.size()));
        EXPECT_EQ(m.olcuye_kalan(), 0);
        long calinan = 0;
        // Uneven slices; the title's piece, the shortest to render, on across its end and
        // into its second pass (the count is the same code for every piece).
        const long son = p == 0 ? m.dongu_uzunlugu() - 4000 : 3 * olcu;
        for (long dilim : {1L, 777L, olcu - 778, olcu / 3, 5000L, son, 9000L}) {
            cal(m, dilim);
            calinan += dilim;
            EXPECT_EQ(m.olcuye_kalan(), (olcu - calinan % olcu) % olcu) << "after " << calinan;
        }
        // Taken up again at a bar (the level's piece after the wizard's duel): it starts on
        // that bar's line, and a bar past the end is the same bar of the next pass.
        for (int bas : {5, m.olcu_sayisi() + 2}) {
            MuzikSentezi d(b, bas);
            EXPECT_EQ(d.olcu_no(), bas % m.olcu_sayisi());
            EXPECT_EQ(d.olcuye_kalan(), 0);
            cal(d, olcu);
            EXPECT_EQ(d.olcu_no(), bas % m.olcu_sayisi() + 1);
        }
    }
}

TEST(Muzik, TheBossLayerIsHeardAndSwellsInWithoutAJump) {
    for (Parca p : {Parca::seviye_1, Parca::seviye_2, Parca::seviye_3, Parca::seviye_4, Parca::buyucu}) {
        const Beste& b = beste(p);
        SCOPED_TRACE(b.ad);
        MuzikSentezi yok(b), var(b);
        const long bas = var.olcu_uzunlugu() * 2 + 1234;  // mid-bar, mid-note
        const std::vector<std::int16_t> once = cal(var, bas);
        EXPECT_EQ(once, cal(yok, bas));  // the layer is out until asked for
        var.boss_katmani(true);
        const long n = var.olcu_uzunlugu() * 4;
        const std::vector<std::int16_t> a = cal(yok, n), c = cal(var, n);
        std::vector<std::int16_t> fark(a.size());
        int en_buyuk_fark_adimi = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            fark[i] = static_cast<std::int16_t>(c[i] - a[i]);
            if (i) en_buyuk_fark_adimi = std::max(en_buyuk_fark_adimi, std::abs(fark[i] - fark[i - 1]));
        }
        // Heard: the layer adds at least a third of the piece's own level.
        EXPECT_GT(rms(fark), rms(a) / 3);
        // A swell: over its first 5 ms the layer adds almost nothing, so it cannot click in.
        const std::vector<std::int16_t> ilk(fark.begin(), fark.begin() + ORNEK_HIZI / 200);
        EXPECT_LT(rms(ilk), rms(fark) / 20);
        // And out again: a few hundred ms later the two are the same piece once more.
        var.boss_katmani(false);
        cal(yok, ORNEK_HIZI);
        cal(var, ORNEK_HIZI);
        EXPECT_EQ(cal(yok, 4096), cal(var, 4096));
    }
}

TEST(Muzik, EveryPieceParsesAndRunsAMinuteAndAHalfThroughChangingSections) {
    for (int p = 0; p < PARCA_SAYISI; ++p) {
        const Beste& b = beste(static_cast<Parca>(p));
        SCOPED_TRACE(b.ad);
        try {
            MuzikSentezi m(b);
            EXPECT_GE(m.dongu_uzunlugu(), 90L * ORNEK_HIZI);
        } catch (const BesteHatasi& h) {
            ADD_FAILURE() << h.mesaj;
            continue;
        }
        // Sections that differ below the tune: several drum bars, and bass lines whose
        // rhythm (where its notes start) changes.
        std::set<std::string> davullar(b.davul.begin(), b.davul.end()), bas_ritimleri;
        for (const std::string& olcu : b.bas) {
            std::istringstream in(olcu);
            std::string t, ritim;
            while (in >> t) ritim += (t == "." ? '.' : t == "-" ? '-' : 'n');
            bas_ritimleri.insert(ritim);
        }
        EXPECT_GE(davullar.size(), 4u);
        EXPECT_GE(bas_ritimleri.size(), 2u);
    }
}

TEST(Muzik, TheComposersToolsRefuseWhatWouldPlayOutOfStep) {
    // What they make of good writing: bars of 16 steps, chords from their names.
    EXPECT_EQ(cumle("E5:4 F#5:2 r:2 Bb4:8 |"), Olculer{"E5 . . . F#5 . - . Bb4 . . . . . . ."});
    EXPECT_EQ(desen(akorlar("Em"), "R T F O U V L K . . . . . . . -"),
              Olculer{"E3 G3 B3 E4 G4 B4 E2 B2 . . . . . . . -"});
    // And what they refuse: each would shift a voice against the others.
    const UstKatman yok{};
    const Doku d{"R . . . . . . . . . . . . . . .", 0, "L . . . . . . . . . . . . . . .", "k...............",
                 "k..............."};
    EXPECT_THROW(cumle("E5:4 | E5:12"), BesteHatasi);  // a bar line mid-bar
    EXPECT_THROW(cumle("E5:4 F5"), BesteHatasi);       // a note without a length
    EXPECT_THROW(cumle("E5:0"), BesteHatasi);
    EXPECT_THROW(akorlar("Hm"), BesteHatasi);
    EXPECT_THROW(akorlar("Cmaj7"), BesteHatasi);
    EXPECT_THROW(desen(akorlar("C"), "R . . . . . . . . . . . . . . X"), BesteHatasi);
    EXPECT_THROW(kisim(cumle("E5:16 | E5:16"), "Em Am C", d, yok), BesteHatasi);  // 2 bars, 3 chords
    Beste b;
    Kisim eksik = kisim(cumle("E5:16"), "Em", d, yok);
    eksik.bas.push_back(eksik.bas.front());
    EXPECT_THROW(kisimlari_ekle(b, {eksik}), BesteHatasi);
}
