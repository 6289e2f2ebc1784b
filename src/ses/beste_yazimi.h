// Tools for writing the game's pieces as a composer thinks of them (phrases with note
// lengths, chords and the patterns that play them, sections put one after another) rather
// than 16 tokens a bar typed out for every voice. What they give is plain note data.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ses/muzik_sentezi.h"

using Olculer = std::vector<std::string>;  // bars, of the piece's steps each (16 in 4/4)

// "F#4" -> its MIDI number; throws BesteHatasi for anything else.
int nota_no(const std::string& ad);
std::string nota_adi(int no);

// A phrase in note lengths of 16ths: "E5:4 F5:2 r:2 ~E5!:8 |" (r a rest; a "|" checks that a
// bar ends there; a note keeps its ornaments and weight, as Beste writes them), cut into bars
// of `olcu` steps. A phrase that does not fill its last bar leaves it short, and
// MuzikSentezi refuses it.
Olculer cumle(const std::string& yazi, int olcu = 16);
// The same bars, every note moved by `yarim_ton` semitones.
Olculer aktar(const Olculer& olculer, int yarim_ton);
// `n` bars of nothing.
Olculer sus(int n, int olcu = 16);
// Call and response: the accompaniment's bars, but where `cevap` has a note in a bar, that
// bar of it (the second voice answering the tune).
Olculer cevapla(const Olculer& eslik, const Olculer& cevap);
Olculer tekrar(const Olculer& olculer, int kez);
// `olculer` taken round and round until it fills `n` bars (an ostinato under a section).
Olculer dongule(const Olculer& olculer, std::size_t n);
Olculer operator+(Olculer a, const Olculer& b);

// The game's motto, the leitmotif every piece answers: five notes (a tonic, its second, the
// fifth held long, the fourth and the third falling back) in a rhythm of its own,
// short-short-long-short-long, fitted to a bar of `olcu` steps. `notalar` names the five
// notes in the piece's own makam ("E5 F5 B5 A5 G5"); the long note is accented. The result is
// phrase text, for cumle.
std::string motif(const std::string& notalar, int olcu);

// A triad from its name: "Em", "F", "C#m", "Bbd" (diminished), "Eb+" (augmented), with its
// root between C3 and B3.
using Akor = std::array<int, 3>;
std::vector<Akor> akorlar(const std::string& adlar);

// One bar per chord from a pattern of a bar's tokens: R the root, T the third, F the fifth;
// O, U, V the same an octave up; L, M and K the root, third and fifth an octave down; "." holds,
// "-" lets go. `oktav` moves the whole pattern by octaves.
Olculer desen(const std::vector<Akor>& akorlar, const std::string& sablon, int oktav = 0);

// Drum bars: `olcu` repeated to fill `n` bars, the last being `son` (a fill).
Olculer davul(const std::string& olcu, int n, const std::string& son);

// A section of a piece: the same number of bars in every voice.
struct Kisim {
    Olculer melodi, ikinci, bas, davul, ust, ust_davul;
};

// How a section is played under its tune: the second voice's and the bass's patterns, and
// the drums (a bar, and the fill that ends the section).
struct Doku {
    std::string ikinci;
    int ikinci_oktav = 0;
    std::string bas;
    std::string davul, dolgu;
};
// The boss's layer of a piece: a pattern over the chords, and its drum bar; where `ezgi`
// (a counter-melody, taken round and round through the section) has notes in a bar, that
// bar of it instead of the pattern.
struct UstKatman {
    std::string sablon;
    int oktav = 1;
    std::string davul;
    Olculer ezgi;
};
// A section from its tune, one chord a bar, and how it is played; the second voice answers
// the tune where `cevap` has notes (cevapla), and the bass plays `bas_yolu` round and round
// where one is given (dongule). Throws BesteHatasi when the tune and the chords are not as
// many bars.
Kisim kisim(const Olculer& melodi, const std::string& akor_adlari, const Doku& doku, const UstKatman& ust,
            const Olculer& cevap = {}, const Olculer& bas_yolu = {});
// Puts the sections one after another into `b`. A section without a boss's layer gets
// one of silence.
void kisimlari_ekle(Beste& b, const std::vector<Kisim>& kisimlar);
