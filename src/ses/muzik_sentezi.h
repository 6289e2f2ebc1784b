// The soundtrack's player: note data of our own, played by the same integer synthesiser as
// the effects, so the music sounds the same wherever the game runs (no MIDI needed).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ses/sentez.h"

// A melodic voice's instrument: its wave (a square is a pulse of `gorev` percent), a low-pass
// from 0 (open) to 990, a vibrato `titresim` thousandths of its pitch deep, its envelope
// (`tutma` the level held, per mille) and its level, per mille of what the voice is written
// at (up to 1500: a counter-melody that must stand out).
struct Calgi {
    Dalga dalga = Dalga::ucgen;
    int gorev = 50;
    int suzgec = 0;
    int titresim = 0, titresim_hz = 5;
    int atak_ms = 4, dusus_ms = 120, tutma = 650, birakma_ms = 40;
    int seviye = 1000;
};

// One drum of a kit, struck by its letter in a drum line: a sine falling from `ton_bas_hz`
// to `ton_son_hz` over `ton_ms` (the skin) and a noise over `gurultu_ms` (the slap, the
// jingles), the noise from dark (0) to bright (1000). Levels are full-scale units. A letter
// in capitals is the accented stroke; in small letters the same drum at 60 %.
struct Vurmali {
    char harf = 0;
    int ton_bas_hz = 0, ton_son_hz = 0, ton_ms = 0, ton_seviye = 0;
    int gurultu_ms = 0, gurultu_seviye = 0, parlaklik = 500;
};

// A piece: its tempo, its bar and, per 16th-note step, what each voice does. The parts are
// written as text, one token per step. A note ("A4", "F#5", "Bb3") starts a note; "." holds
// the one sounding, "-" lets it go. A note may carry its ornaments and its weight:
// "~A4" slides into A4 from the note before without striking again, "G4/A4" strikes a
// grace note G4 just before A4, "A4!" is accented and "A4'" played softly. Drums use one
// letter per step from the piece's kit (`davullar`; a piece without one plays the
// default kit: k kick, s snare, h hat, o an open hat, x kick and hat, t tom), "." nothing.
//
// `ust` and `ust_davul` are the boss's layer: a voice and a drum line over the piece that
// sound only while the layer is in (empty: the piece has none). When given, they hold as
// many bars as the rest.
struct Beste {
    std::string ad;
    int tempo = 120;  // quarter notes a minute
    int olcu = 16;    // 16th-note steps a bar: 18 is a 9/8, 20 a 10/8, 14 a 7/8
    std::vector<std::string> melodi, ikinci, bas;  // one string per bar
    std::vector<std::string> davul;
    std::vector<std::string> ust;        // the boss's layer: a voice over the rest
    std::vector<std::string> ust_davul;  // and its drums
    // The makam: its resting note (a pitch class, C = 0) and how many commas (a 53rd of an
    // octave) each pitch class sits below its tempered place: Rast's segah and eviç, Uşşak's
    // segah.
    int karar = 9;
    std::array<int, 12> koma{};
    Calgi melodi_calgisi{Dalga::kare, 25, 0, 0, 5, 4, 120, 656, 40, 1000};
    Calgi ikinci_calgisi{Dalga::ucgen, 50, 0, 0, 5, 3, 80, 458, 30, 1000};
    Calgi bas_calgisi{Dalga::testere, 50, 833, 0, 5, 3, 150, 549, 30, 1000};
    Calgi ust_calgisi{Dalga::testere, 50, 750, 0, 5, 25, 300, 763, 80, 1000};
    std::vector<Vurmali> davullar;
    // The game's motto in this piece's makam: its five notes, as beste_yazimi's motif() takes
    // them; the stingers of the piece's level are made from it.
    std::string motif;
    // The whole piece's level, per mille: the pieces are matched in loudness by ear and by
    // meter, each under the peak the mix leaves them.
    int duzey = 1000;
};

// Every piece the game plays: the title's, one per level, and the wizard battle's.
enum class Parca : std::uint8_t { baslik, seviye_1, seviye_2, seviye_3, seviye_4, buyucu };
inline constexpr int PARCA_SAYISI = static_cast<int>(Parca::buyucu) + 1;
// The piece of level `bolum`, 1 to 4 (a number outside is taken to the nearest).
inline Parca seviye_parcasi(int bolum) { return static_cast<Parca>(std::clamp(bolum, 1, 4)); }
const Beste& beste(Parca p);

// Shorthands: the title's piece, level 1's and the wizard's duel.
const Beste& baslik_bestesi();
const Beste& oyun_bestesi();
const Beste& buyucu_bestesi();

// One note token of a melodic part, taken apart: the note, its grace note (-1: none), its
// weight ('!', '\'' or 0) and whether it slides in. Throws BesteHatasi for anything else.
struct NotaYazisi {
    int nota = -1, sus = -1;
    char vurgu = 0;
    bool kay = false;
};
NotaYazisi nota_yazisi_coz(const std::string& t);

// A bar that does not hold exactly its piece's steps, or a token that is no note.
struct BesteHatasi {
    std::string mesaj;
};

class MuzikSentezi {
public:
    // Throws BesteHatasi for malformed note data. `bas_olcu`: the bar it starts from (a piece
    // taken up again where it was left), counted within one pass.
    explicit MuzikSentezi(const Beste& beste, int bas_olcu = 0);

    // The next `n` mono samples at ORNEK_HIZI. The piece loops for ever: its last step runs
    // on into its first with every voice keeping its phase, so the seam is as smooth as any
    // bar line. Allocates nothing and waits on nothing: it is made on the audio thread.
    void uret(std::int16_t* cikis, int n);
    // The loudest sample any of the game's own pieces gives, the boss's layer in or out.
    static int tepe();
    // Samples in one pass of the piece.
    long dongu_uzunlugu() const { return static_cast<long>(adim_ornek_) * adim_sayisi_; }
    // Samples in one bar.
    long olcu_uzunlugu() const { return static_cast<long>(adim_ornek_) * olcu_; }
    int olcu_sayisi() const { return adim_sayisi_ / olcu_; }
    // The bar the next sample uret gives belongs to.
    int olcu_no() const { return static_cast<int>(verilen_ / olcu_uzunlugu()); }
    // Samples until the next 8th note: the soonest a change of piece can come in time.
    long sekizlige_kalan() const;

    // The boss's layer in or out. It fades in or out by itself over a few hundred
    // milliseconds, so it never clicks. Like the rest of the class, it belongs to the thread
    // that calls uret.
    void boss_katmani(bool acik) { katman_acik_ = acik; }
    // Samples until the next bar line: 0 when the next sample uret gives starts a bar.
    long olcuye_kalan() const;

    // What a step asks of a melodic voice, as the sample loop reads it.
    struct Adim {
        std::int16_t nota = -1;  // a note (MIDI), or YOK / BIRAK
        std::int16_t sus = -1;   // its grace note, or -1
        std::int16_t hiz = 0;    // its weight, per mille
        bool kay = false;        // slides in from the note before
    };
    // A Calgi as the sample loop wants it: steps and rates in samples and 1/65536.
    struct Calgisi {
        Dalga dalga = Dalga::ucgen;
        int gorev = 50;
        std::int32_t alfa = 65536;
        std::int32_t titresim = 0;
        std::uint32_t titresim_adimi = 0, titresim_faz = 0;
        std::int32_t atak = 1, dusus = 1, tutma = 0, birakma = 1;  // per-sample steps, level held
        std::int32_t seviye = 0;  // full-scale units
    };

private:
    struct Ses {
        std::uint32_t faz = 0, adim = 0, taban_adim = 0, hedef_adim = 0;
        std::int32_t kayma_adimi = 0;  // how far a slide moves the pitch each tick
        int kayma = 0, sus = 0;        // ticks of a slide, samples of a grace note, left
        const std::int32_t* tablo = nullptr;  // its band-limited saw
        std::int32_t zarf = 0;  // 1/65536
        int asama = 0;          // 0 silent, 1 rising, 2 falling to the hold level, 3 let go
        std::int32_t suzulmus = 0;
        std::int32_t kazanc = 0;  // the voice's level times the note's weight
    };
    struct Davul {
        int ton_kalan = 0, gurultu_kalan = 0;
        std::uint32_t faz = 0;
        std::int32_t ton_seviye = 0, gurultu_seviye = 0, alcak = 0;
    };
    static constexpr int PARCA = 256;  // samples a voice makes at a time, at most
    static constexpr int DAVUL_SAYISI = 8;
    // The voices of the next `n` samples: the piece's (`ana`) and the boss's layer's
    // (`katman`), apart; then the two mixed into samples, at the layer's gain.
    void hazirla(std::int32_t* ana, std::int32_t* katman, int n);
    void karistir(const std::int32_t* ana, const std::int32_t* katman, std::int16_t* cikis, int n);
    void adim_baslat();
    void nota_ver(Ses& s, const Calgisi& c, const Adim& a) const;
    void sesi_ekle(Ses& s, Calgisi& c, std::int32_t* toplam, int m) const;
    void tik(Ses& s, Calgisi& c) const;
    void davul_vur(char harf, std::array<Davul, DAVUL_SAYISI>& davullar, int duzey);
    void davullari_ekle(std::array<Davul, DAVUL_SAYISI>& davullar, const std::int32_t* gurultu, std::int32_t* toplam,
                        int m);
    std::uint32_t perde_adimi(int nota) const;
    static std::int32_t zarf_ilerlet(Ses& s, const Calgisi& c);

    std::vector<Adim> melodi_, ikinci_, bas_, ust_;
    std::vector<char> davul_, ust_davul_;
    int olcu_ = 16;
    int adim_sayisi_ = 0;
    int adim_ornek_ = 1;
    int adim_ = 0, ornek_ = 0;
    Ses m_, i_, b_, u_;
    Calgisi mc_, ic_, bc_, uc_;
    std::vector<Vurmali> takim_;
    std::array<std::int8_t, 128> harf_davul_{};  // a letter's drum in takim_, -1 none
    std::array<Davul, DAVUL_SAYISI> davul_sesi_{}, ust_davul_sesi_{};
    std::array<std::int32_t, 12> koma_carpani_{};  // 1/2^20 of the tempered pitch
    bool katman_acik_ = false;
    std::int64_t dc_x_ = 0, dc_y_ = 0;  // the DC blocker's state, y in 1/256
    std::int32_t katman_kazanc_ = 0;  // the layer's gain now, 1/65536
    std::int32_t duzey_ = 65536;      // the piece's level, 1/65536
    std::uint32_t gurultu_ = 0x2545F491u;
    const std::int16_t* sinus_ = nullptr;

    long verilen_ = 0;  // samples uret has given, within one pass of the piece
};
