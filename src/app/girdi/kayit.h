// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded runs. A recording holds the two seeds, the starting window size and, in the
// order the game asked for them, every batch of events that reached the game, the held
// arrows of each play frame when they changed, and the size each full-screen switch gave.
// Fed back through Oynatici, the same seeds and the same batches make the same frames.
//
// File (little-endian): "VELKAYIT", u16 version, u32 shared seed, u32 question seed,
// i32 width, i32 height, u8 started in full screen; then records, each a one-byte tag:
//   'P' u32 n, n events        one batch with events
//   'B' u32 n                  n empty batches in a row
//   'T' u8 arrows              held arrows from this play frame on (bit 0 left, 1 right,
//                              2 up, 3 down)
//   'E' i32 w, i32 h, u8 full, u8 failed   what a full-screen switch gave
//   'S' u64 batches            the end: how many batches the run took
// The file is written as the run goes, record by record; a run that never ended cleanly
// (killed, crashed, the power gone) leaves a file without the end record, which replays
// up to its last whole record. A run of empty batches may be split over several 'B's.
// An event is its u32 type and the fields the game reads for that type: keys (state,
// repeat, scancode, sym, mod), mouse buttons (button, state, clicks, x, y) and window
// events (event, data1, data2). Other kinds keep their type only; the game ignores them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/ortam.h"

inline constexpr std::uint16_t KAYIT_SURUMU = 1;

// A file that cannot be read or written, or that is not a whole recording of this
// version. what() is one line, ready for stderr.
struct KayitHatasi : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct KayitBasligi {
    std::uint32_t rastgele_tohum = 0;  // rastgele_tohum() before the first frame
    std::uint32_t soru_tohumu = 0;     // seeds the question pool's own generator
    int genislik = PENCERE_GENISLIK;   // GENISLIK x YUKSEKLIK when the run started
    int yukseklik = PENCERE_YUKSEKLIK;
    bool tam_ekran = false;  // the run started in full screen (--fullscreen); the switch
                             // that did it is the first 'E' record
};

// What one full-screen switch left behind: the globals it set, and whether it threw.
struct KayitliBoyut {
    int genislik = 0, yukseklik = 0;
    bool tam_ekran = false;
    bool hata = false;
    bool operator==(const KayitliBoyut& o) const {
        return genislik == o.genislik && yukseklik == o.yukseklik && tam_ekran == o.tam_ekran && hata == o.hata;
    }
};

struct KayitOgesi {
    enum Tur : std::uint8_t { parti = 'P', bos = 'B', tuslar = 'T', boyut = 'E' };
    Tur tur = parti;
    std::vector<SDL_Event> olaylar;  // parti: never empty
    std::uint32_t bos_sayisi = 0;    // bos: at least 1
    Tuslar oklar;                    // tuslar
    KayitliBoyut ekran;              // boyut
};

// How a file ended.
enum class KayitSonu {
    tam,     // with its end record
    kesik,   // cut between two records: every batch in it is whole
    yarim,   // cut inside a record, which was left out
};

struct Kayit {
    KayitBasligi baslik;
    std::vector<KayitOgesi> ogeler;
    KayitSonu son = KayitSonu::tam;
    // Every batch the run took, empty ones included.
    std::uint64_t parti_sayisi() const;
};

// Fresh seeds from the system, at the window size.
KayitBasligi yeni_baslik();
// Seeds the shared generator and builds the question pool from the header's seeds.
void tohumlari_uygula(const KayitBasligi& baslik);

// The file's bytes and back. kayit_coz refuses anything that is not a whole recording
// of this version (with `ad`, the file's name, in the message); counts beyond the
// format's limits or beyond what the bytes can hold are refused before anything is
// allocated for them.
std::string kayit_bayt(const Kayit& kayit);
std::string kayit_basligi_bayt(const KayitBasligi& baslik);
std::string kayit_ogesi_bayt(const KayitOgesi& oge);
Kayit kayit_coz(const std::string& bayt, const std::string& ad = "kayıt");
Kayit kayit_oku(const std::string& yol);
void kayit_yaz(const std::string& yol, const Kayit& kayit);
// One line for the end of a replay of a file that did not end whole; empty for one that did.
std::string kayit_sonu_metni(const Kayit& kayit, const std::string& ad);

// A recording file written as the run goes. Records are buffered and handed to the
// system when bosalt() is called; bitir() adds the end record and puts the file on the
// disk. Destroyed without bitir() (an exception on the way out), the file keeps what was
// handed over, as a crash would leave it.
class KayitYazici {
public:
    // Creates the file and writes the header through to the system; a file that cannot
    // take it is removed again and KayitHatasi thrown, so a failed start leaves nothing.
    KayitYazici(const std::string& yol, const KayitBasligi& baslik);
    ~KayitYazici();
    KayitYazici(const KayitYazici&) = delete;
    KayitYazici& operator=(const KayitYazici&) = delete;

    void ekle(const std::string& bayt);
    // A failure is kept for bitir() to report: the game plays on, and the file holds
    // what reached it.
    void bosalt();
    void bitir(std::uint64_t parti_sayisi);

private:
    std::string yol_;
    std::FILE* dosya_ = nullptr;
    std::string tampon_;
    bool hata_ = false;
    std::string neden_;
};

// Records what `ic` hands to the game. Every topla and bekle call is one batch, an
// empty one included, so batch N of the replay is the answer to call N. The waits between
// them are not the game's input and leave nothing.
class Kaydedici final : public Girdi {
public:
    Kaydedici(Girdi& ic, const KayitBasligi& baslik);

    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override;
    bool olay_bekle(int ms) override { return ic_.olay_bekle(ms); }

    // The held arrows and the full-screen switch, recorded on their way to the game.
    std::function<Tuslar()> tuslari_sar(std::function<Tuslar()> ic);
    std::function<void()> tam_ekran_sar(std::function<void()> ic);

    const Kayit& kayit() const { return kayit_; }

    // Writes the run into `yazici` as it goes: each record as it is complete, handed to
    // the system at least every second and whenever the screen changes (`sahne`).
    void yaziciya_bagla(KayitYazici* yazici, const Sahne* sahne);
    // Everything left and the end record; the file is then whole and on the disk.
    void bitir();

private:
    void parti_ekle(const std::vector<SDL_Event>& parti, std::size_t bas);
    // Hands what is complete to the writer; with `hepsi`, a run of empty batches still
    // going too, and the writer's buffer to the system.
    void aktar(bool hepsi);
    void parti_bitti();
    Girdi& ic_;
    Kayit kayit_;
    Tuslar son_oklar_{};
    KayitYazici* yazici_ = nullptr;
    const Sahne* sahne_ = nullptr;
    Sahne son_sahne_ = Sahne::baslik;
    Uint32 son_bosaltma_ = 0;
    std::size_t yazilan_oge_ = 0;     // items handed over whole
    std::uint32_t yazilan_bos_ = 0;   // of the item after them, empty batches already handed over
};

// Plays a recording back: call N gets batch N at once (a wait for it is over at once); held arrows and
// full-screen sizes come from the recording. The real queue is still read, for ESC and
// the window's close only: after either, and once the recording has run out, every
// batch is a close request, which ends the program from any screen.
class Oynatici final : public Girdi {
public:
    Oynatici(Kayit kayit, Girdi& gercek);

    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override { topla(parti); }

    std::function<Tuslar()> tuslar();
    // Runs the real switch (the window follows as it can), then puts the recorded size
    // into GENISLIK, YUKSEKLIK and tam_ekran, so play sees what the recorded run saw.
    std::function<void()> tam_ekran_sar(std::function<void()> gercek);

    // The game asked for something the recording does not hold at that point: the run
    // went another way than the recorded one.
    bool sapti() const { return sapti_; }
    // Every batch of the recording was handed out.
    bool bitti() const;

private:
    bool cikis_istendi();
    const KayitOgesi* siradaki() const;
    Kayit kayit_;
    Girdi& gercek_;
    std::size_t sira_ = 0;
    std::uint32_t bos_kalan_ = 0;
    Tuslar oklar_{};
    bool cikiliyor_ = false;
    bool sapti_ = false;
};
