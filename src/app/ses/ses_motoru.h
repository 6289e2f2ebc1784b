// The whole mix, made by us on the audio thread: every effect voice and the game's own
// music summed in floating point with headroom, the music ducked under the big moments,
// every start, stop, pause and volume change ramped over a few milliseconds, and a
// limiter that keeps the result under -1 dBFS. Nothing is turned away for loudness.
//
// The game thread only queues commands (a ring without locks) and reads which voices have
// ended; the audio thread takes the commands at the start of each buffer, so a cue raised
// in a frame is heard in the next buffer. Nothing here knows SDL: the platform calls
// isle() from its mixer hook with whatever music it made itself (a player's MP3).
//
// The game's own pieces are made here too, on the audio thread, as each buffer needs them:
// about a tenth of a percent of a core, which a thread of their own would not save.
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
    // Mono samples the caller keeps for as long as the motor lives.
    void baslat(int yer, const std::int16_t* ornekler, std::uint32_t uzunluk, bool dongu);
    // Still sounding, as far as the audio thread has told (a voice just started counts).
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
    // Pieces the audio thread is done with are freed here, on the game thread.
    void topla();
    // The bar the playing piece is in, as the audio thread last said (a piece left for
    // another is taken up again there).
    int calan_olcu() const { return calan_olcu_.load(std::memory_order_relaxed); }

    // ---- The audio thread. ----
    // `akis` holds `kare` stereo frames of the music made outside (or silence); on return it
    // holds the whole mix.
    void isle(std::int16_t* akis, int kare);

private:
    struct Komut {
        enum Tur : std::uint8_t {
            baslat,
            durdur,
            hepsini_durdur,
            efekt,
            muzik,
            bastir,
            parca,
            disaridan,
            bekle,
            katman
        } tur = baslat;
        std::int8_t yer = 0;
        bool dongu = false;
        const std::int16_t* ornekler = nullptr;
        std::uint32_t uzunluk = 0;
        std::uint32_t nesil = 0;
        float deger = 0;
        MuzikSentezi* sentez = nullptr;
        const void* kimlik = nullptr;
    };
    static constexpr std::uint32_t KOMUT_SAYISI = 512;  // a power of two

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
        MuzikSentezi* s = nullptr;
        const void* kimlik = nullptr;
        Rampa kazanc;
    };

    void komut_gonder(const Komut& k);
    void kazanc_gonder(Komut::Tur tur, float d);
    void acik_gonder(Komut::Tur tur, bool acik);
    void komutlari_al();
    void kuyruga_al(Ses& s);
    void bitti(Ses& s, int yer);
    static bool ses_ekle(Ses& s, float* cikis, int n);
    void birak(MuzikSentezi* s);
    void sentez_uret(Calan& c, float* cikis, int n);
    void kazanclar(int n, float* mk, float* dk, float* ek);
    void sinirla(const float* sol, const float* sag, float* gerek, std::int16_t* a, int n);

    // Commands, game -> audio.
    std::array<Komut, KOMUT_SAYISI> komutlar_{};
    std::atomic<std::uint32_t> komut_yaz_{0}, komut_oku_{0};
    std::atomic<int> calan_olcu_{0};
    // Pieces done with, audio -> game.
    static constexpr std::uint32_t COP_SAYISI = 16;
    std::array<MuzikSentezi*, COP_SAYISI> cop_{};
    std::atomic<std::uint32_t> cop_yaz_{0}, cop_oku_{0};

    // The game thread's side of the voices.
    std::array<std::uint32_t, SES_YERI> nesil_{};
    std::array<std::atomic<std::uint32_t>, SES_YERI> biten_{};

    // The audio thread's state.
    std::array<Ses, SES_YERI> sesler_{};
    std::array<Ses, KUYRUK_YERI> kuyruk_{};
    Rampa efekt_, muzik_, disari_, bekleme_;
    float efekt_hedef_ = 1, muzik_hedef_ = 1;
    bool disari_acik_ = false, bekliyor_ = false;
    Calan calan_, giden_;
    MuzikSentezi* sonraki_ = nullptr;
    bool katman_ = false;
    const void* sonraki_kimlik_ = nullptr;
    bool sonraki_var_ = false;  // a change asked for (to null: fade out)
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
