// Our own mix on sample buffers, as the audio thread makes it: the limiter's ceiling on
// the worst sum there can be, a ramp at every start, stop, steal, pause and mute, the music
// ducked and back, and a change of piece landing on the playing piece's next 8th note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/ses/ses_motoru.h"
#include "ses/muzik_sentezi.h"

namespace {

constexpr int TAMPON = 512;

// Runs the motor for `kare` frames with `disari` (stereo) as the outside music; the mix.
std::vector<std::int16_t> isle(SesMotoru& m, int kare, std::int16_t disari = 0) {
    std::vector<std::int16_t> cikis;
    std::vector<std::int16_t> t(2 * TAMPON);
    for (int i = 0; i < kare; i += TAMPON) {
        std::fill(t.begin(), t.end(), disari);
        m.isle(t.data(), TAMPON);
        cikis.insert(cikis.end(), t.begin(), t.end());
    }
    return cikis;
}

int en_buyuk_sicrama(const std::vector<std::int16_t>& v) {
    int e = 0;
    for (std::size_t i = 2; i < v.size(); ++i) e = std::max(e, std::abs(v[i] - v[i - 2]));
    return e;
}

int tepe(const std::vector<std::int16_t>& v, std::size_t bas = 0, std::size_t son = SIZE_MAX) {
    int e = 0;
    for (std::size_t i = bas; i < std::min(son, v.size()); ++i) e = std::max(e, std::abs(static_cast<int>(v[i])));
    return e;
}

// A steady full-scale level: the worst a start or stop can jump from.
const std::vector<std::int16_t> DOLU(44100, 32767);

TEST(SesMotoru, TheWorstSumStaysUnderTheCeilingAndAQuietMixIsUntouched) {
    SesMotoru m;
    isle(m, TAMPON);
    // Every voice at full scale, in phase, over full-scale outside music.
    for (int y = 0; y < SesMotoru::SES_YERI; ++y) m.baslat(y, DOLU.data(), static_cast<std::uint32_t>(DOLU.size()), true);
    const auto v = isle(m, 44100 / 2, 32767);
    const int tavan = static_cast<int>(SesMotoru::TAVAN * 32767.0f + 0.5f);
    EXPECT_LE(tepe(v), tavan);
    EXPECT_GT(tepe(v, v.size() / 2), tavan - 200) << "held at the ceiling, not far under it";
    // After the din, one quiet voice passes at its own level (the limiter let go).
    m.hepsini_durdur();
    isle(m, 44100 / 2);
    const std::vector<std::int16_t> sessiz(44100, 3000);
    m.baslat(0, sessiz.data(), static_cast<std::uint32_t>(sessiz.size()), true);
    const auto q = isle(m, 44100 / 4);
    EXPECT_NEAR(q[q.size() - 2], static_cast<int>(3000 * 0.8f), 40);
}

TEST(SesMotoru, EveryStartStopStealPauseAndMuteIsARamp) {
    // A full-scale jump over one sample would be 26,000 after the mix's headroom; a ramp
    // over 3..5 ms moves a few hundred at most per sample.
    const int SINIR = 400;
    struct Durum {
        const char* ad;
        void (*once)(SesMotoru&);
        void (*olay)(SesMotoru&);
    };
    static const std::vector<std::int16_t> diger(44100, -32767);
    const Durum durumlar[] = {
        {"a start from silence", [](SesMotoru&) {},
         [](SesMotoru& m) { m.baslat(0, DOLU.data(), static_cast<std::uint32_t>(DOLU.size()), true); }},
        {"a stop", [](SesMotoru& m) { m.baslat(0, DOLU.data(), 44100, true); }, [](SesMotoru& m) { m.durdur(0); }},
        {"every voice stopped (a pause)", [](SesMotoru& m) { m.baslat(3, DOLU.data(), 44100, true); },
         [](SesMotoru& m) { m.hepsini_durdur(); }},
        {"a voice taken for another", [](SesMotoru& m) { m.baslat(0, DOLU.data(), 44100, true); },
         [](SesMotoru& m) { m.baslat(0, diger.data(), 44100, true); }},
        {"a one-shot running out", [](SesMotoru& m) { m.baslat(0, DOLU.data(), 1000, false); }, [](SesMotoru&) {}},
        {"mute", [](SesMotoru& m) { m.baslat(0, DOLU.data(), 44100, true); },
         [](SesMotoru& m) { m.efekt_kazanci(0); }},
        {"unmute", [](SesMotoru& m) {
             m.efekt_kazanci(0);
             m.baslat(0, DOLU.data(), 44100, true);
         },
         [](SesMotoru& m) { m.efekt_kazanci(1); }},
    };
    for (const Durum& d : durumlar) {
        SesMotoru m;
        d.once(m);
        isle(m, 4 * TAMPON);
        d.olay(m);
        const auto v = isle(m, 8 * TAMPON);
        EXPECT_LE(en_buyuk_sicrama(v), SINIR) << d.ad;
    }
    // The outside music (a player's MP3), held at full scale: paused (SDL stops it dead),
    // resumed, and let go.
    SesMotoru m;
    m.disaridan_muzik(true);
    auto v = isle(m, 4 * TAMPON, 32767);
    m.muzik_bekle(true);
    auto w = isle(m, 2 * TAMPON, 0);
    v.insert(v.end(), w.begin(), w.end());
    m.muzik_bekle(false);
    w = isle(m, 4 * TAMPON, 32767);
    v.insert(v.end(), w.begin(), w.end());
    m.disaridan_muzik(false);
    w = isle(m, 2 * TAMPON, 0);
    v.insert(v.end(), w.begin(), w.end());
    EXPECT_LE(en_buyuk_sicrama(v), SINIR) << "the outside music";
    EXPECT_EQ(tepe(v, v.size() - TAMPON), 0) << "and silent after";
}

TEST(SesMotoru, TheMusicDucksUnderABigMomentAndComesBack) {
    SesMotoru m;
    m.disaridan_muzik(true);
    const auto once = isle(m, 8 * TAMPON, 10000);
    m.bastir(44100 / 2);
    const auto alti = isle(m, 44100 / 2, 10000);
    const auto sonra = isle(m, 2 * 44100, 10000);
    const double tam = std::abs(once.back());
    const double en_alt = std::abs(alti[alti.size() - 2]);
    EXPECT_NEAR(20 * std::log10(en_alt / tam), 20 * std::log10(SesMotoru::BASTIRMA), 0.5);
    EXPECT_NEAR(std::abs(sonra.back()), tam, tam / 100) << "back in full (within 0.1 dB) two seconds later";
    EXPECT_LE(en_buyuk_sicrama(alti), 20) << "smoothly";
}

// A piece that holds one note throughout, and one that is silent.
Beste tek_nota(const char* nota) {
    Beste b;
    b.ad = "deneme";
    b.tempo = 120;
    const std::string olcu = std::string(nota) + " . . . . . . . . . . . . . . .";
    const std::string sus = "- . . . . . . . . . . . . . . .";
    b.melodi = {nota[0] == '-' ? sus : olcu, std::string(". . . . . . . . . . . . . . . .")};
    if (nota[0] == '-') b.melodi[1] = sus;
    b.ikinci = {sus, sus};
    b.bas = {sus, sus};
    b.davul = {"................", "................"};
    return b;
}

TEST(SesMotoru, ANewPieceComesInOnTheNextEighth) {
    const Beste a = tek_nota("A4"), sus = tek_nota("-");
    const long sekizlik = 2L * (44100 * 60 / (120 * 4));  // a quarter of a second
    SesMotoru m;
    m.parca(std::make_unique<MuzikSentezi>(a), &a);
    const long istek = 44100 / 2 + 1000;  // just after an 8th, mid-bar
    isle(m, istek);
    m.parca(std::make_unique<MuzikSentezi>(sus), &sus);
    const auto v = isle(m, 2 * 44100);
    // Up to the next 8th (under a quarter of a second on from here) the note goes on at its
    // level...
    const std::size_t cizgi = 2 * static_cast<std::size_t>((istek / sekizlik + 1) * sekizlik - istek - TAMPON);
    ASSERT_LT(cizgi, 2u * 44100 / 2) << "within half a second";
    EXPECT_GT(tepe(v, cizgi - 2 * 4410, cizgi), 2000);
    // ...then fades, gone a quarter of a second after it, with no step larger than the
    // note's own.
    EXPECT_LT(tepe(v, cizgi + 2 * 13000, cizgi + 2 * 14000), 50);
    const std::vector<std::int16_t> nota(v.begin(), v.begin() + static_cast<long>(cizgi));
    EXPECT_LE(en_buyuk_sicrama(v), en_buyuk_sicrama(nota));
    // The same piece asked for again (after a stop in the same frame, as a level started
    // over asks) plays on rather than starting over. The piece is known by its name alone:
    // the one handed in the second time is made silent, so only the one playing on sounds
    // past the 8th where a change would have come in.
    SesMotoru n;
    n.parca(std::make_unique<MuzikSentezi>(a), &a);
    isle(n, 44100);
    n.parca(nullptr, nullptr);
    n.parca(std::make_unique<MuzikSentezi>(sus), &a);
    const auto w = isle(n, 44100 * 3 / 2);  // well past the next 8th and its fade
    EXPECT_GT(tepe(w, w.size() - 4410), 2000) << "a level started over keeps its music";
}

}  // namespace
