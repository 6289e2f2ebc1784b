// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded runs. A recording holds the two seeds, the starting window size and, in the
// order the game asked for them, every batch of events that reached the game, the held
// arrows of each play frame when they changed, and the size each full-screen switch gave.
// Fed back through Oynatici, the same seeds and the same batches make the same frames.
//
// File (little-endian): "VELKAYIT", u16 version, u32 shared seed, u32 question seed,
// i32 width, i32 height, u8 started in full screen; from version 3 on, what the player
// had kept when the run began: u8 level reached, the assists (u8 speed in percent, u8
// invincible, u8 no waiting) and the best times (u32 steps, 0 for none: levels 1 to 4,
// then the same with assists); then records, each a one-byte tag:
//   'P' u32 n, n events        one batch with events
//   'B' u32 n                  n empty batches in a row
//   'T' u8 arrows              held arrows from this play frame on (bit 0 left, 1 right,
//                              2 up, 3 down)
//   'E' i32 w, i32 h, u8 full, u8 failed   what a full-screen switch gave
//   'Y' u8 speed, u8 invincible, u8 no waiting   the assists from this play step on (version 3 on)
//   'S' u64 batches            the end: how many batches the run took
// The file is written as the run goes, record by record; a run that never ended cleanly
// (killed, crashed, the power gone) leaves a file without the end record, which replays
// up to its last whole record. A run of empty batches may be split over several 'B's.
// An event is its u32 type and the fields the game reads for that type: keys (state,
// repeat, scancode, sym, mod), mouse buttons (u8 button, state, clicks, i32 x, y), window
// events (u8 event, i32 data1, data2), and since version 2 the wheel (i32 x, y, u32
// direction), the mouse's motion (u32 state, i32 x, y) and the controller events that reach
// the game (a button: u8 button, state; an axis: u8 axis, i16 value), which move the
// settings screen. Other kinds keep their type only; the game ignores them. Version 1
// files, where the wheel, motion and controller events have their type only, still read.
// Files of versions 1 and 2 (before progress and assists) play as they did: from level 1,
// without assists and without best times.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/ortam.h"

inline constexpr std::uint16_t KAYIT_SURUMU = 3;
// The oldest version still read.
inline constexpr std::uint16_t KAYIT_ILK_SURUM = 1;
// The first version with the wheel, the mouse's motion and the controller events whole.
inline constexpr std::uint16_t KAYIT_OLAYLAR_TAM = 2;
// The first version with the kept progress, assists and best times in the header and 'Y'.
inline constexpr std::uint16_t KAYIT_YARDIMLI = 3;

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
    // What the title, the assists and the end screens saw at the start: the replay shows
    // and plays the recorded player's, never this player's, and keeps none of it.
    int ilerleme = 1;
    Yardim yardim;
    Rekorlar rekorlar;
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
    enum Tur : std::uint8_t { parti = 'P', bos = 'B', tuslar = 'T', boyut = 'E', yardim = 'Y' };
    Tur tur = parti;
    std::vector<SDL_Event> olaylar;  // parti: never empty
    std::uint32_t bos_sayisi = 0;    // bos: at least 1
    Tuslar oklar;                    // tuslar
    KayitliBoyut ekran;              // boyut
    Yardim yardimlar;                // yardim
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
    // The assists each play step takes, recorded when they change.
    std::function<Yardim()> yardimi_sar(std::function<Yardim()> ic);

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
    // `ic` as it is, each value of it that differs from the last (`son`) recorded as a `tur`.
    template <class T>
    std::function<T()> degisimi_kaydet(std::function<T()> ic, KayitOgesi::Tur tur, T KayitOgesi::*alan, T& son);
    Girdi& ic_;
    Kayit kayit_;
    Tuslar son_oklar_{};
    Yardim son_yardim_{};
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
    // The recorded assists, whatever this player has set.
    std::function<Yardim()> yardim();
    // Runs the real switch (the window follows as it can), then puts the recorded size
    // into GENISLIK, YUKSEKLIK and tam_ekran, so play sees what the recorded run saw.
    std::function<void()> tam_ekran_sar(std::function<void()> gercek);

    const KayitBasligi& baslik() const { return kayit_.baslik; }

    // The game asked for something the recording does not hold at that point, asked for
    // more than a whole recording holds (the recorded run had ended there), or ended while
    // a whole recording still held batches (and not by ESC or a close here): the run went
    // another way than the recorded one. Asked once the run is over.
    bool sapti() const {
        return sapti_ || (kayit_.son == KayitSonu::tam && !bitti() && !gercek_cikis_);
    }
    // Every batch of the recording was handed out.
    bool bitti() const;

private:
    bool cikis_istendi();
    const KayitOgesi* siradaki() const;
    // What a step takes from the recording (held arrows, assists): the record of `tur`
    // when it is next, else `son`, the last one taken.
    template <class T>
    const T& degisim(KayitOgesi::Tur tur, T KayitOgesi::*alan, T& son);
    Kayit kayit_;
    Girdi& gercek_;
    std::size_t sira_ = 0;
    std::uint32_t bos_kalan_ = 0;
    Tuslar oklar_{};
    Yardim yardim_{};
    bool cikiliyor_ = false;
    bool gercek_cikis_ = false;  // ESC or a close on this machine's own queue
    bool sapti_ = false;
};
