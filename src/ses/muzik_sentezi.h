// The soundtrack's player: note data of our own, played by the same integer synthesiser as
// the effects, so the music sounds the same wherever the game runs (no MIDI needed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A piece: its tempo and, per 16th-note step, what each voice does. The parts are written
// as text, one token per step: a note ("A4", "F#5", "Bb3") starts a note, "." holds the
// one sounding, "-" lets it go. Drums use one letter per step: k kick, s snare, h hat,
// x kick and hat, "." nothing.
struct Beste {
    std::string ad;
    int tempo = 120;  // quarter notes a minute
    std::vector<std::string> melodi, ikinci, bas;  // one string per bar
    std::vector<std::string> davul;
};

// The two pieces of the game.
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
    // bar line. Allocates nothing.
    void uret(std::int16_t* cikis, int n);
    // The loudest sample the piece can give, whatever the notes: the sum of its voices.
    static int tepe();
    // Samples in one pass of the piece.
    long dongu_uzunlugu() const { return static_cast<long>(adim_ornek_) * adim_sayisi_; }

private:
    struct Ses {
        std::uint32_t faz = 0, adim = 0;
        std::int32_t zarf = 0;  // 1/65536
        int asama = 0;          // 0 silent, 1 rising, 2 falling to the hold level, 3 let go
        std::int32_t suzulmus = 0;
    };
    struct Vurus {
        int kalan = 0, sure = 0;
    };
    void adim_baslat();
    static void nota_ver(Ses& s, int nota);
    static std::int32_t zarf_ilerlet(Ses& s, std::int32_t atak, std::int32_t dusus, std::int32_t tutma,
                                     std::int32_t birakma);

    std::vector<std::int8_t> melodi_, ikinci_, bas_;  // per step: note, -1 hold, -2 let go
    std::vector<char> davul_;
    int adim_sayisi_ = 0;
    int adim_ornek_ = 1;
    int adim_ = 0, ornek_ = 0;
    Ses m_, i_, b_;
    Vurus kick_, snare_, hat_;
    std::uint32_t kick_faz_ = 0;
    std::uint32_t gurultu_ = 0x2545F491u;
    std::int32_t hat_onceki_ = 0;
};
