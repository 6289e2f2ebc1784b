// The soundtrack's player: note data of our own, played by the same integer synthesiser as
// the effects, so the music sounds the same wherever the game runs (no MIDI needed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ses/sentez.h"

// A piece: its tempo and, per 16th-note step, what each voice does. The parts are written
// as text, one token per step: a note ("A4", "F#5", "Bb3") starts a note, "." holds the
// one sounding, "-" lets it go. Drums use one letter per step: k kick, s snare, h hat,
// x kick and hat, o an open hat, "." nothing.
//
// `ust` and `ust_davul` are the boss's layer: a voice and a drum line over the piece that
// sound only while the layer is in (empty: the piece has none). When given, they hold as
// many bars as the rest.
struct Beste {
    std::string ad;
    int tempo = 120;  // quarter notes a minute
    std::vector<std::string> melodi, ikinci, bas;  // one string per bar
    std::vector<std::string> davul;
    std::vector<std::string> ust;        // the boss's layer: a voice over the rest
    std::vector<std::string> ust_davul;  // and its drums (t tom, h hat, x both)
    // The lead's colour: its wave (a square is a pulse of `gorev` percent), a low-pass from
    // 0 (open) to 990, and a vibrato `titresim` thousandths of its pitch deep.
    Dalga melodi_dalgasi = Dalga::kare;
    int gorev = 25;
    int suzgec = 0;
    int titresim = 0, titresim_hz = 5;
};

// Every piece the game plays: the title's, one per level, and the wizard battle's.
enum class Parca : std::uint8_t { baslik, seviye_1, seviye_2, seviye_3, seviye_4, buyucu };
inline constexpr int PARCA_SAYISI = static_cast<int>(Parca::buyucu) + 1;
const Beste& beste(Parca p);

// Shorthands: the title's piece and level 1's.
const Beste& baslik_bestesi();
const Beste& oyun_bestesi();

// A bar that does not hold exactly 16 steps, or a token that is no note.
struct BesteHatasi {
    std::string mesaj;
};

class MuzikSentezi {
public:
    // Throws BesteHatasi for malformed note data.
    explicit MuzikSentezi(const Beste& beste);

    // The next `n` mono samples at ORNEK_HIZI. The piece loops for ever: its last step runs
    // on into its first with every voice keeping its phase, so the seam is as smooth as any
    // bar line. Allocates nothing and waits on nothing: it is made on the audio thread.
    void uret(std::int16_t* cikis, int n);
    // The loudest sample any of the game's own pieces gives, the boss's layer in or out.
    static int tepe();
    // Samples in one pass of the piece.
    long dongu_uzunlugu() const { return static_cast<long>(adim_ornek_) * adim_sayisi_; }
    // Samples in one bar (16 steps).
    long olcu_uzunlugu() const { return static_cast<long>(adim_ornek_) * 16; }
    int olcu_sayisi() const { return adim_sayisi_ / 16; }

    // The boss's layer in or out. It fades in or out by itself over a few hundred
    // milliseconds, so it never clicks. Like the rest of the class, it belongs to the thread
    // that calls uret.
    void boss_katmani(bool acik) { katman_acik_ = acik; }
    // Samples until the next bar line: 0 when the next sample uret gives starts a bar.
    long olcuye_kalan() const;

private:
    struct Ses {
        std::uint32_t faz = 0, adim = 0, taban_adim = 0;
        const std::int32_t* tablo = nullptr;  // its band-limited saw
        std::int32_t zarf = 0;  // 1/65536
        int asama = 0;          // 0 silent, 1 rising, 2 falling to the hold level, 3 let go
        std::int32_t suzulmus = 0;
    };
    struct Vurus {
        int kalan = 0, sure = 0;
    };
    static constexpr int PARCA = 256;  // samples a voice makes at a time, at most
    // The voices of the next `n` samples: the piece's (`ana`) and the boss's layer's
    // (`katman`), apart; then the two mixed into samples, at the layer's gain.
    void hazirla(std::int32_t* ana, std::int32_t* katman, int n);
    void karistir(const std::int32_t* ana, const std::int32_t* katman, std::int16_t* cikis, int n);
    void adim_baslat();
    void melodi_ekle(std::int32_t* toplam, int m);
    void ikinci_ve_bas_ekle(std::int32_t* toplam, int m);
    void davullari_ekle(std::int32_t* toplam, std::int32_t* parlak, int m);
    void katmani_ekle(std::int32_t* katman, const std::int32_t* parlak, int m);
    struct Zarf {
        std::int32_t atak, dusus, tutma, birakma;  // samples, and the level held (1/65536)
    };
    template <std::int32_t SEVIYE, int BOLEN>
    static void suzulmus_testere(Ses& ses, const Zarf& zarf, std::int32_t* toplam, int m);
    static void nota_ver(Ses& s, int nota);
    static std::int32_t zarf_ilerlet(Ses& s, std::int32_t atak, std::int32_t dusus, std::int32_t tutma,
                                     std::int32_t birakma);

    std::vector<std::int8_t> melodi_, ikinci_, bas_, ust_;  // per step: note, -1 hold, -2 let go
    std::vector<char> davul_, ust_davul_;
    int adim_sayisi_ = 0;
    int adim_ornek_ = 1;
    int adim_ = 0, ornek_ = 0;
    Ses m_, i_, b_, u_;
    Vurus kick_, snare_, hat_, tom_, ust_hat_;
    std::uint32_t kick_faz_ = 0, tom_faz_ = 0;
    bool katman_acik_ = false;
    Dalga melodi_dalgasi_ = Dalga::kare;
    int gorev_ = 25;
    std::int32_t melodi_alfa_ = 65536, titresim_ = 0;
    std::uint32_t titresim_adimi_ = 0, titresim_faz_ = 0;
    std::int64_t dc_x_ = 0, dc_y_ = 0;  // the DC blocker's state, y in 1/256
    std::int32_t katman_kazanc_ = 0;  // the layer's gain now, 1/65536
    std::uint32_t gurultu_ = 0x2545F491u;
    std::int32_t hat_onceki_ = 0;
    const std::int16_t* sinus_ = nullptr;

    long verilen_ = 0;  // samples uret has given, within one pass of the piece
};
