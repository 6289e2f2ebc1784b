// The game's own synthesiser: oscillators, noise, envelopes, pitch sweeps and a low-pass
// filter, in integer arithmetic only, so that one table gives the same samples on every
// machine and compiler (no libm, no platform random generator).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

inline constexpr int ORNEK_HIZI = 44100;  // samples a second, the mixer's rate
inline constexpr int TAM_OLCEK = 32767;

enum class Dalga : std::uint8_t { kare, testere, ucgen, sinus, gurultu };

// One voice of an effect. Levels are per mille of full scale; times in milliseconds;
// frequencies in hertz (a noise's frequency is how often it picks a new value).
struct Katman {
    Dalga dalga = Dalga::kare;
    int bas_hz = 440, son_hz = 440;  // swept linearly over the layer
    int gecikme_ms = 0, sure_ms = 100;
    int atak_ms = 2;
    int seviye = 500;
    int suzgec = 0;          // low-pass strength, 0 (open) to 990
    int gorev = 50;          // a square's duty, percent
    int titresim_hz = 0;     // vibrato rate
    int titresim_yuzde = 0;  // vibrato depth, percent of the frequency
    bool egri = false;       // decay as (1 - t)^2 instead of a straight line
    bool surekli = false;    // no decay: for loops
};

// An effect: up to eight layers summed, then cleaned of DC and scaled so that its loudest
// sample is `tepe` per mille of full scale. A loop's end is cross-faded into its start,
// so it repeats without a seam.
struct EfektTarifi {
    Katman katmanlar[8];
    int katman_sayisi = 1;
    int tepe = 300;
    bool dongu = false;
    // Which noise the layers draw: the game's table keeps 0; other values give the same
    // recipe with other noise, to measure what a recipe does on average.
    std::uint32_t tohum = 0;
};

// Mono samples at ORNEK_HIZI.
std::vector<std::int16_t> efekt_uret(const EfektTarifi& tarif);

// The oscillators, shared with the music: one sample of `dalga` at `faz` (a full turn is
// 2^32) moving by `adim` a sample, in [-32767, 32767]. Square, pulse and saw are
// band-limited for their step: nothing of them folds back under half the sample rate. A
// square of duty d is centred (it spends d of the turn at 2 - 2d of its half swing, the rest
// at -2d), so an uneven duty puts no offset in. A noise oscillator needs its own generator
// state.
std::int32_t dalga_ornegi(Dalga dalga, std::uint32_t faz, std::uint32_t adim, int gorev,
                          std::uint32_t& gurultu_durumu, std::int32_t& gurultu_degeri, bool yeni_deger);
// The band-limited saw for a phase step (null: the note is above half the sample rate),
// one sample of it, and a pulse of `gorev` percent duty made of two of them. A voice whose
// pitch holds looks its table up once a note.
const std::int32_t* testere_tablosu(std::uint32_t adim);
// The sine over the first half of a half turn, middle included (16385 samples).
const std::int16_t* sinus_tablosu();

// The oscillators the music calls for every sample are inline; the tables they read are
// made once, before the first sample.
inline constexpr int TESTERE_TABLO_BIT = 11;

inline std::int32_t testere_ornegi(const std::int32_t* tablo, std::uint32_t faz) {
    if (!tablo) return 0;
    const std::uint32_t i = faz >> (32 - TESTERE_TABLO_BIT);
    const std::int64_t kesir = faz >> (16 - TESTERE_TABLO_BIT) & 0xFFFF;
    return static_cast<std::int32_t>(tablo[i] + (tablo[i + 1] - tablo[i]) * kesir / 65536);
}

inline std::int32_t kare_ornegi(const std::int32_t* tablo, std::uint32_t faz, int gorev) {
    constexpr std::int64_t TUR = std::int64_t{1} << 32;
    const std::uint32_t kayma = static_cast<std::uint32_t>(TUR / 100 * std::clamp(gorev, 1, 99));
    return (testere_ornegi(tablo, faz - kayma) - testere_ornegi(tablo, faz)) / 2;
}

inline std::int32_t ucgen_ornegi(std::uint32_t faz) {
    const std::int32_t y = static_cast<std::int32_t>(faz >> 15 & 0xFFFF);  // 0..65535 per half
    return faz & 0x80000000u ? TAM_OLCEK - y : y - TAM_OLCEK;
}

// A sine: Bhaskara's approximation, read from sinus_tablosu() by the phase's top 16 bits.
inline std::int32_t sinus_ornegi(const std::int16_t* tablo, std::uint32_t faz) {
    std::uint32_t yarim = faz >> 16 & 0x7FFF;  // position within the half turn, 0..32767
    if (yarim > 16384) yarim = 32768 - yarim;  // the half turn is even about its middle
    const std::int32_t v = tablo[yarim];
    return (faz & 0x80000000u) ? -v : v;
}

// The phase step of `milli_hz` thousandths of a hertz.
inline std::uint32_t faz_adimi(std::int64_t milli_hz) {
    if (milli_hz < 0) milli_hz = 0;
    return static_cast<std::uint32_t>(milli_hz * (std::int64_t{1} << 32) / (std::int64_t{ORNEK_HIZI} * 1000));
}

// A 32-bit xorshift: the noise source, the same everywhere.
inline std::uint32_t xorshift(std::uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
