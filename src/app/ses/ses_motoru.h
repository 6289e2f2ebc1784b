// The whole mix, made by us on the audio thread: every effect voice and the game's own
// music summed in floating point with headroom, the music ducked under the big moments,
// every start, stop, pause and volume change ramped over a few milliseconds, and a
// limiter that keeps the result under -1 dBFS. Nothing is turned away for loudness.
// Nothing here knows SDL: the platform calls isle() from its mixer hook with whatever
// music it made itself (a player's MP3). The game's own pieces are made here too, as each
// buffer needs them: about a tenth of a percent of a core, not worth a thread of their
// own and the waiting that would come with it.
//
// The audio thread never waits: at the start of each buffer it reads what the game wants
// now and plays it, so a cue raised in a frame is heard in the next buffer. What the game
// wants is state, not a queue of commands, so nothing can be dropped and nothing piles up
// while the device stalls: each kind of command has a carrier of its own that the game
// overwrites and the audio thread compares with what it last saw.
//   - a voice: one word per place (its start's number, its samples, loop, stopped), so
//     a start and the stop after it can never be seen apart or half written;
//   - a volume, the boss's layer: the value itself;
//   - the outside music and the music's pause: a count of changes (odd: on), so an off
//     and on between two buffers still fades the one out and the other in;
//   - ducking: the longest asked for since the audio thread last took it;
//   - a piece: a box holding the last one asked for; one the audio thread never took is
//     freed by the game when the next replaces it.
// A new kind of command gets a carrier of its own, never a queue that can fill.
// Back to the game go the end of each voice (a number per place, stored by the audio
// thread alone: the game never believes a voice ended before the audio thread knows) and
// the pieces done with, through a small ring the game empties on each call.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "ses/sentez.h"

class MuzikSentezi;

class SesMotoru {
public:
    static constexpr int SES_YERI = 24;
    // Voices let go or replaced fade out here, apart from the places the game hands out.
    static constexpr int KUYRUK_YERI = 16;
    // Different sample buffers baslat may be given over the motor's life.
    static constexpr int KAYNAK_SAYISI = 256;
    // Ramps, in samples: 3 ms in, 5 ms out (stops, steals, pauses, volume steps).
    static constexpr int GIRIS_RAMPASI = 132;
    static constexpr int CIKIS_RAMPASI = 220;
    // The old piece fades over this after the 8th note where the new one comes in.
    static constexpr int PARCA_GECISI = ORNEK_HIZI / 4;
    // The limiter's ceiling: -1 dBFS.
    static constexpr float TAVAN = 0.891251f;
    // How far the music goes down under a big moment (-7 dB).
    static constexpr float BASTIRMA = 0.446684f;

    SesMotoru();
    ~SesMotoru();
    SesMotoru(const SesMotoru&) = delete;
    SesMotoru& operator=(const SesMotoru&) = delete;

    // ---- The game thread. ----
    // Mono samples the caller keeps for as long as the motor lives (the game has one buffer
    // per effect); past KAYNAK_SAYISI different ones, a new one is not started.
    void baslat(int yer, const std::int16_t* ornekler, std::uint32_t uzunluk, bool dongu);
    // Still sounding, as far as the audio thread has told: a voice asked to stop counts
    // until the audio thread has taken the stop and begun its fade.
    bool caliyor(int yer) const;
    void durdur(int yer);
    void hepsini_durdur();
    // Linear gains, 0..1, reached over a ramp.
    void efekt_kazanci(float k);
    void muzik_kazanci(float k);
    // The music goes down for `ornek` samples, then comes back smoothly.
    void bastir(std::uint32_t ornek);
    // The game's own piece from now on (at the next 8th note of the one playing, which then
    // fades); null: our music fades out. `kimlik` names the piece: the one playing asked
    // for again plays on.
    void parca(std::unique_ptr<MuzikSentezi> sentez, const void* kimlik);
    // The boss's layer of the piece playing (and of the next), in or out.
    void boss_katmani(bool acik);
    // The music SDL hands in (a player's MP3) is heard or not, ramped.
    void disaridan_muzik(bool acik);
    // The music waits where it is (ramped down first) and plays on from there.
    void muzik_bekle(bool bekle);
    // Pieces the audio thread is done with are freed here (every other call of the game's
    // does it too).
    void topla();
    // The bar the playing piece is in, as the audio thread last said (a piece left for
    // another is taken up again there).
    int calan_olcu() const { return calan_olcu_.load(std::memory_order_relaxed); }

    // ---- The audio thread. ----
    // `akis` holds `kare` stereo frames of the music made outside (or silence); on return it
    // holds the whole mix.
    void isle(std::int16_t* akis, int kare);

private:
    // A piece as asked for: what plays (null: silence) and its name.
    struct ParcaIstegi {
        std::unique_ptr<MuzikSentezi> sentez;
        const void* kimlik = nullptr;
    };
    // Samples handed to baslat: written once by the game, before the first word naming
    // them is stored, and never again.
    struct Kaynak {
        const std::int16_t* o = nullptr;
        std::uint32_t n = 0;
    };
    // A place's word: the start's number above, then its samples' index, loop, stopped.
    static constexpr std::uint64_t DURDU = 1, DONGU = 2;
    static constexpr int KAYNAK_KAYMASI = 2, NESIL_KAYMASI = 32;
    static std::uint32_t nesli(std::uint64_t w) { return static_cast<std::uint32_t>(w >> NESIL_KAYMASI); }

    struct Rampa {
        float deger = 0, hedef = 0, adim = 0;
        void git(float h, int ornek) {
            hedef = h;
            adim = (h - deger) / static_cast<float>(ornek);
        }
        float ilerle() {
            if (deger != hedef) {
                deger += adim;
                if ((adim > 0 && deger >= hedef) || (adim < 0 && deger <= hedef) || adim == 0) deger = hedef;
            }
            return deger;
        }
    };
    struct Ses {
        const std::int16_t* o = nullptr;
        std::uint32_t n = 0, konum = 0, nesil = 0;
        bool dongu = false;
        Rampa kazanc;
        bool bos() const { return o == nullptr; }
    };
    struct Calan {
        ParcaIstegi* p = nullptr;  // null, or a piece that sounds
        Rampa kazanc;
        MuzikSentezi* s() const { return p ? p->sentez.get() : nullptr; }
    };

    void degisim_yaz(std::atomic<std::uint32_t>& sayac, bool acik);
    // The audio thread's side: what the game wants now, taken at the start of a buffer.
    void istekleri_al();
    void sesleri_al();
    void parcayi_al();
    void kuyruga_al(Ses& s);
    void bitti(Ses& s, int yer);
    static bool ses_ekle(Ses& s, float* cikis, int n);
    void birak(ParcaIstegi* p);
    void sentez_uret(Calan& c, float* cikis, int n);
    void kazanclar(int n, float* mk, float* dk, float* ek);
    void sinirla(const float* sol, const float* sag, float* gerek, std::int16_t* a, int n);

    // ---- Game -> audio: what the game wants. ----
    std::array<std::atomic<std::uint64_t>, SES_YERI> yer_istegi_{};
    std::array<Kaynak, KAYNAK_SAYISI> kaynaklar_{};
    std::atomic<float> efekt_istegi_{1}, muzik_istegi_{1};
    std::atomic<bool> katman_istegi_{false};
    std::atomic<std::uint32_t> disari_degisimi_{0}, bekleme_degisimi_{0};
    std::atomic<std::uint32_t> bastir_istegi_{0};
    std::atomic<ParcaIstegi*> gelen_parca_{nullptr};

    // ---- Audio -> game. ----
    // The number of the last start at each place that has ended.
    std::array<std::atomic<std::uint32_t>, SES_YERI> biten_{};
    // The bar the playing piece is in.
    std::atomic<int> calan_olcu_{0};
    // Pieces done with. The audio thread holds three at most (coming, playing, going) and
    // takes a fourth only from the box, which the game fills only after emptying this: it
    // can never hold more than four.
    static constexpr std::uint32_t COP_SAYISI = 8;
    std::array<ParcaIstegi*, COP_SAYISI> cop_{};
    std::atomic<std::uint32_t> cop_yaz_{0}, cop_oku_{0};

    // ---- The game thread's own. ----
    std::array<std::uint32_t, SES_YERI> nesil_{};
    std::array<std::uint64_t, SES_YERI> yazilan_{};  // each place's word as last stored
    int kaynak_sayisi_ = 0;

    // The audio thread's state.
    std::array<Ses, SES_YERI> sesler_{};
    std::array<Ses, KUYRUK_YERI> kuyruk_{};
    Rampa efekt_, muzik_, disari_, bekleme_;
    bool disari_acik_ = false, bekliyor_ = false;
    Calan calan_, giden_;
    ParcaIstegi* sonraki_ = nullptr;  // a change asked for (to silence: a piece of none)
    bool katman_ = false;
    // What the audio thread last took of the game's wishes.
    std::array<std::uint64_t, SES_YERI> gorulen_{};
    std::uint32_t disari_gorulen_ = 0, bekleme_gorulen_ = 0;
    std::uint32_t bastir_kalan_ = 0;
    float bastirma_ = 1;
    // The limiter: a short look ahead, so its gain is already down when a peak goes out.
    static constexpr int ILERI = 32;
    std::array<float, ILERI> gecikme_sol_{}, gecikme_sag_{}, gecikme_gerek_{};  // the gain each needs
    float sinir_hedef_ = 1, sinir_ = 1;
    int sinir_tutma_ = 0;
    std::array<float, 2> son_muzik_{};
    std::array<float, 2> kayma_{};  // a jump in the outside music, fading out
};
