// What the game's sound costs: making every effect (once, on first use or while a screen
// waits), the soundtrack (made in the audio callback), one second of it at a time, a play
// frame's cue pass through the player, and the whole mix of one device buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/ayarlar/ayarlar.h"
#include "app/ses/ses_calar.h"
#include "app/ses/ses_denetimi.h"
#include "app/ses/ses_motoru.h"
#include "en_gurultulu.h"
#include "ses/efektler.h"
#include "ses/muzik_sentezi.h"

namespace {

void efektlerin_hepsi(benchmark::State& st) {
    std::size_t bayt = 0;
    for (auto _ : st) {
        bayt = 0;
        for (int i = 0; i < SES_SAYISI; ++i) {
            const auto v = efekt_uret(efekt_bilgisi(static_cast<Ses>(i)).tarif);
            bayt += v.size() * 2;  // held as 16-bit mono
            benchmark::DoNotOptimize(v.data());
        }
    }
    st.counters["pcm_MB"] = static_cast<double>(bayt) / (1024.0 * 1024.0);
}
BENCHMARK(efektlerin_hepsi)->Unit(benchmark::kMillisecond);

void en_uzun_efekt(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(efekt_uret(efekt_bilgisi(Ses::bomba_patlama).tarif).data());
}
BENCHMARK(en_uzun_efekt)->Unit(benchmark::kMillisecond);

// One second of music, in the callback's slices of 2048 samples. Its time in
// milliseconds over 1000 is the share of a core the music takes. 0 the title, 1 level 1,
// 2 level 1 with the boss's layer in (the most the music does).
void muzik_bir_saniye(benchmark::State& st) {
    MuzikSentezi m(st.range(0) ? oyun_bestesi() : baslik_bestesi());
    m.boss_katmani(st.range(0) == 2);
    std::vector<std::int16_t> tampon(2048);
    for (auto _ : st) {
        for (int i = 0; i < 44100; i += 2048) m.uret(tampon.data(), 2048);
        benchmark::DoNotOptimize(tampon.data());
    }
    st.SetLabel(st.range(0) == 2 ? "oyun+boss" : st.range(0) ? "oyun" : "baslik");
}
BENCHMARK(muzik_bir_saniye)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

struct BosGirdi final : Girdi {
    void topla(std::vector<SDL_Event>&) override {}
    void bekle(std::vector<SDL_Event>&) override {}
};

// A mixer that does nothing: what is left is the player's own work per frame.
struct BosKaristirici final : Karistirici {
    bool caliyor(int) override { return false; }
    void cal(int, const std::int16_t*, std::uint32_t, bool) override {}
    void durdur(int) override {}
    void duzey(float) override {}
    void bastir(std::uint32_t) override {}
};

void oyuncu_karesi(benchmark::State& st) {
    BosKaristirici k;
    SesCalici c(&k);
    while (c.bir_tane_hazirla()) {
    }
    KareSesleri r;
    for (Ses s : {Ses::dongu_alev, Ses::dongu_lazer, Ses::kum_topu, Ses::dusman_hasar, Ses::kilic_savurma})
        r.ekle(s);
    for (auto _ : st) c.kare(r);
}
BENCHMARK(oyuncu_karesi);

// The audio callback's whole work for one device buffer of 512 frames (11.6 ms of sound)
// in the loudest scene: the play music with the boss's layer, the bomb's fuse and its fire,
// the explosion, the laser, the jetpack, spits, sand balls, the sword, mantı and a spin, the
// limiter working. The cues are raised again each buffer (merged as in play), so the
// one-shots keep sounding; that pass through the player is the game thread's and is timed
// too, a fraction of a microsecond. `tampon_yuzde` is the time over the buffer's own
// duration, in percent: the budget is 3 %, which leaves the device's thread all the room
// a late wake-up needs.
void motor_tamponu(benchmark::State& st) {
    constexpr int KARE = 512;
    SesMotoru motor;
    SdlKaristirici k(motor);
    SesCalici c(&k);
    while (c.bir_tane_hazirla()) {
    }
    motor.parca(std::make_unique<MuzikSentezi>(oyun_bestesi()), &oyun_bestesi());
    motor.boss_katmani(true);
    const KareSesleri r = en_gurultulu_sahne();
    std::vector<std::int16_t> tampon(2 * KARE);
    for (auto _ : st) {
        c.kare(r);
        std::fill(tampon.begin(), tampon.end(), std::int16_t{0});
        motor.isle(tampon.data(), KARE);
        benchmark::DoNotOptimize(tampon.data());
    }
    // Seconds per iteration over a hundredth of the buffer's seconds (the console prints it
    // with an "s", as it does any inverted rate: read it as percent).
    st.counters["tampon_yuzde"] = benchmark::Counter(
        static_cast<double>(KARE) / ORNEK_HIZI / 100.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(motor_tamponu)->Unit(benchmark::kMicrosecond);

// What sound puts between start and the first title frame: the settings read (no file,
// as on a first start), the player and the volume keys made, and the title's piece parsed
// (which comes just after that frame) handed to the mix.
void baslangic(benchmark::State& st) {
    BosKaristirici k;
    for (auto _ : st) {
        const AyarOkuma a = ayarlari_oku("/yok/velkaran/ayarlar.ini");
        SesCalici c(&k);
        BosGirdi g;
        SesDenetimi d(g, a.ayarlar, false, {}, SesHedefleri{[](float) {}, [&](float v) { c.duzey(v); }});
        SesMotoru motor;
        motor.parca(std::make_unique<MuzikSentezi>(baslik_bestesi()), &baslik_bestesi());
        benchmark::DoNotOptimize(&motor);
    }
}
BENCHMARK(baslangic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
