// Our own mix on sample buffers, as the audio thread makes it: the limiter's ceiling on
// the worst sum there can be, a ramp at every start, stop, steal, pause and mute, the music
// ducked and back, a change of piece landing on the playing piece's next 8th note, and
// every wish of the game's reaching the audio thread, however long the device stalls and
// with a real audio thread beside the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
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

// The device stalls (no buffer taken) while the game plays on and asks for far more than
// any queue would hold: starts, stops, volumes, ducking, outside music, pieces. Nothing is
// lost: the stop, the volume and the piece asked for last are what the mix does once the
// device pulls again, and until then the game still counts the stopped voice as sounding.
TEST(SesMotoru, AStalledDeviceLosesNothingTheGameAskedFor) {
    SesMotoru m;
    m.baslat(0, DOLU.data(), static_cast<std::uint32_t>(DOLU.size()), true);
    EXPECT_GT(tepe(isle(m, 4 * TAMPON)), 20000);
    std::vector<std::vector<std::int16_t>> kisa;
    for (int k = 0; k < 7; ++k) kisa.emplace_back(1000 + k, static_cast<std::int16_t>(9000 + k));
    for (int i = 0; i < 5000; ++i) {
        const auto& v = kisa[static_cast<std::size_t>(i % 7)];
        const int yer = 1 + i % (SesMotoru::SES_YERI - 1);
        m.baslat(yer, v.data(), static_cast<std::uint32_t>(v.size()), i % 3 == 0);
        if (i % 4 != 1) m.durdur(yer);
        m.efekt_kazanci(i % 2 ? 0.3f : 0.6f);
        m.bastir(100);
        m.disaridan_muzik(i % 2 == 0);
        m.muzik_bekle(i % 5 == 0);
    }
    m.hepsini_durdur();
    m.efekt_kazanci(0.25f);
    m.disaridan_muzik(false);
    m.muzik_bekle(false);
    EXPECT_TRUE(m.caliyor(0)) << "the audio thread has not taken the stop yet";
    const auto v = isle(m, 2 * TAMPON);
    for (int y = 0; y < SesMotoru::SES_YERI; ++y) EXPECT_FALSE(m.caliyor(y)) << "place " << y;
    // The look-ahead and the fade, then nothing.
    EXPECT_EQ(tepe(v, 2 * (32 + SesMotoru::CIKIS_RAMPASI + 8)), 0);
    // The last volume asked for is the one a new voice plays at.
    const std::vector<std::int16_t> sabit(44100, 20000);
    m.baslat(3, sabit.data(), static_cast<std::uint32_t>(sabit.size()), true);
    const auto w = isle(m, 8 * TAMPON);
    EXPECT_NEAR(w.back(), 20000 * 0.25 * 0.8, 30);

    // The music: a piece playing, then hundreds of changes asked for while nothing pulls,
    // the last of them a silent piece. Every piece handed in is freed, taken or not (the
    // sanitizer builds count the leaks).
    const Beste a = tek_nota("A4"), e = tek_nota("E5"), sus = tek_nota("-");
    SesMotoru n;
    n.parca(std::make_unique<MuzikSentezi>(a), &a);
    EXPECT_GT(tepe(isle(n, 44100 / 2)), 2000);
    for (int i = 0; i < 600; ++i) {
        const Beste& b = i % 2 ? a : e;
        n.parca(std::make_unique<MuzikSentezi>(b), &b);
        n.boss_katmani(i % 2 == 0);
        n.muzik_kazanci(i % 3 / 2.0f);
    }
    n.parca(std::make_unique<MuzikSentezi>(sus), &sus);
    n.muzik_kazanci(1);
    // Half a second in is an 8th's line: the change comes in at once, and a quarter of a
    // second on the old piece is gone.
    const auto x = isle(n, 2 * 44100);
    EXPECT_GT(tepe(x, 0, 2 * 44100), 2000) << "the piece playing fades, it is not cut";
    EXPECT_EQ(tepe(x, 2 * (44100 * 3 / 2 + 44100 / 4 + TAMPON)), 0);
}

// A real audio thread of its own, taking buffer after buffer while the game thread asks for
// everything the game can ask for, as fast as it can: no sample is waited for on either
// side, every piece handed over is freed once (the sanitizer builds count), and once the
// game asks for silence the mix falls silent. Run under ThreadSanitizer in CI.
TEST(SesMotoru, WithAnAudioThreadOfItsOwnEveryWishArrivesAndSilenceEndsIt) {
    SesMotoru m;
    std::atomic<bool> bitsin{false};
    std::atomic<long> tampon_sayisi{0};
    std::vector<std::int16_t> son(2 * TAMPON, 1);
    std::thread ses([&] {
        std::vector<std::int16_t> t(2 * TAMPON);
        while (!bitsin.load()) {
            std::fill(t.begin(), t.end(), std::int16_t{3000});  // an MP3 of sorts, heard when on
            m.isle(t.data(), TAMPON);
            son = t;
            tampon_sayisi.fetch_add(1);
        }
    });
    std::vector<std::vector<std::int16_t>> efektler;
    for (int k = 0; k < 9; ++k) efektler.emplace_back(300 + 700 * k, static_cast<std::int16_t>(2000 * (k + 1)));
    for (int i = 0; i < 3000; ++i) {
        const auto& v = efektler[static_cast<std::size_t>(i % 9)];
        const int yer = i % SesMotoru::SES_YERI;
        m.baslat(yer, v.data(), static_cast<std::uint32_t>(v.size()), i % 4 == 0);
        if (i % 3 == 0) m.durdur((yer + 5) % SesMotoru::SES_YERI);
        m.caliyor(yer);
        if (i % 50 == 0) {
            const Beste& b = beste(static_cast<Parca>(i / 50 % PARCA_SAYISI));
            m.parca(std::make_unique<MuzikSentezi>(b), &b);
        }
        if (i % 70 == 0) m.parca(nullptr, nullptr);
        if (i % 40 == 0) m.boss_katmani(i % 80 == 0);
        if (i % 30 == 0) m.disaridan_muzik(i % 60 == 0);
        if (i % 45 == 0) m.muzik_bekle(i % 90 == 0);
        if (i % 25 == 0) m.bastir(2000);
        if (i % 35 == 0) m.efekt_kazanci(i % 70 ? 0.5f : 1.0f);
        if (i % 10 == 0) std::this_thread::yield();
    }
    m.hepsini_durdur();
    m.parca(nullptr, nullptr);
    m.disaridan_muzik(false);
    m.muzik_bekle(false);
    // Each wish is taken at the start of the next buffer: sixty buffers on (0.7 s of
    // sound), every voice has ended, as the audio thread tells it, and the last piece's
    // fade (a quarter of a second) is long done.
    const long simdi = tampon_sayisi.load();
    while (tampon_sayisi.load() < simdi + 60) std::this_thread::yield();
    for (int y = 0; y < SesMotoru::SES_YERI; ++y) EXPECT_FALSE(m.caliyor(y)) << "place " << y;
    bitsin.store(true);
    ses.join();
    EXPECT_EQ(tepe(son), 0);
    m.topla();
}

}  // namespace
