// The title's piece and the wizard battle's; the levels' are in seviye_besteleri.cpp.
#include <exception>

#include "ses/beste_yazimi.h"
#include "ses/muzik_sentezi.h"
#include "ses/seviye_besteleri.h"

namespace {
// Four 16th-notes of a chord, as the second voice plays it across a bar.
std::string arp(const char* a, const char* b, const char* c, const char* d) {
    std::string bir = std::string(a) + " " + b + " " + c + " " + d + " ";
    return bir + bir + bir + bir;
}
// The bass on the 8ths: root low, root high.
std::string sekizlik(const char* alt, const char* ust) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += std::string(alt) + " . " + ust + " . ";
    return s;
}

// The title's call in A minor, as the game has always opened, now the first of the
// sections of a longer piece: an answer in the relative major, a quiet half-time
// stretch, and the call again.
Beste baslik_olustur() {
    Beste b;
    b.ad = "Velkaran'ın Çağrısı";
    b.tempo = 132;
    Kisim cagri;
    cagri.melodi = {
        "A4 . . . C5 . E5 . A5 . . . G5 . E5 .",   "F5 . . . E5 . D5 . C5 . . . D5 . E5 .",
        "C5 . . . E5 . G5 . C6 . . . B5 . G5 .",   "B5 . . . A5 . G5 . D5 . . . - . . .",
        "A4 . . . C5 . E5 . A5 . . . B5 . C6 .",   "D6 . . . C6 . A5 . F5 . . . A5 . C6 .",
        "B5 . . . G5 . D5 . G5 . . . B5 . D6 .",   "E6 . . . D6 . B5 . G#5 . . . E5 . - .",
    };
    cagri.ikinci = {arp("A3", "C4", "E4", "C4"), arp("F3", "A3", "C4", "A3"), arp("C4", "E4", "G4", "E4"),
                    arp("G3", "B3", "D4", "B3"), arp("A3", "C4", "E4", "C4"), arp("F3", "A3", "C4", "A3"),
                    arp("G3", "B3", "D4", "B3"), arp("E3", "G#3", "B3", "G#3")};
    cagri.bas = {sekizlik("A2", "A3"), sekizlik("F2", "F3"), sekizlik("C3", "C4"), sekizlik("G2", "G3"),
                 sekizlik("A2", "A3"), sekizlik("F2", "F3"), sekizlik("G2", "G3"), sekizlik("E2", "E3")};
    cagri.davul = davul("k.h.s.h.k.hks.h.", 8, "k.h.s.h.k.kks.ss");
    const char* a = "Am F C G Am F G E";
    const UstKatman yok{};
    const Olculer B = cumle(
        "C6:4 B5:2 A5:2 G5:4 E5:4 | F5:4 G5:2 A5:2 B5:4 G5:4 | E5:4 F5:2 G5:2 A5:4 C6:4 | B5:8 G#5:8 |"
        "C6:4 D6:2 E6:2 D6:4 C6:4 | A5:4 B5:2 C6:2 D6:4 B5:4 | C6:4 B5:2 A5:2 G#5:4 B5:4 | A5:16 |");
    const Olculer C = cumle(
        "A5:8 E5:8 | F5:8 C5:8 | G5:8 D5:8 | E5:16 |"
        "A5:8 C6:8 | B5:8 G5:8 | A5:4 G5:4 F5:4 E5:4 | E5:16 |");
    const Doku giris{"R . T . F . T . R . T . F . T .", 0, "L . . . . . . . L . . . . . . .",
                     "h.h.h.h.h.h.h.h.", "k.h.s.h.k.kks.ss"};
    const Doku sekiz{"R . F . O . F . R . F . O . F .", 0, "L . R . L . R . L . R . L . R .",
                     "k.h.s.h.k.hks.h.", "k.h.s.h.k.kks.ss"};
    const Doku cevap{"R T F T R T F T R T F T R T F T", 0, "L . . L . . L . L . . L . . L .",
                     "k.h.s.hhk.h.s.hh", "k.h.s.hhk.s.ssss"};
    const Doku sakin{"R . . . . . . . T . . . . . . .", 0, "L . . . . . . . . . . . . . . .",
                     "k.......s.......", "k.......s...s.s."};
    kisimlari_ekle(b, {kisim(sus(4), "Am Am F E", giris, yok), cagri, kisim(B, "C G Am E F G E Am", cevap, yok),
                       kisim(cagri.melodi, a, sekiz, yok), kisim(C, "Am F G E Am G F E", sakin, yok),
                       kisim(B, "C G Am E F G E Am", sekiz, yok), cagri});
    return b;
}

// The wizard battle, in Rast on G (G A B C D E F#, its seventh falling to F on the way
// down): a bright duel in a major-like makam, set apart from every level's minor colours.
Beste buyucu_duellosu() {
    Beste b;
    b.ad = "Büyücü Düellosu";
    b.tempo = 152;
    b.melodi_dalgasi = Dalga::kare;
    b.gorev = 25;
    b.titresim = 4;
    b.titresim_hz = 6;
    const Olculer A = cumle(
        "G5:2 A5:2 B5:4 A5:2 G5:2 F#5:4 | E5:2 F#5:2 G5:4 E5:4 C5:4 | D5:2 E5:2 F#5:2 G5:2 A5:4 F#5:4 | G5:12 r:4 |"
        "B5:4 C6:2 B5:2 A5:4 G5:4 | C6:4 B5:2 A5:2 G5:4 E5:4 | A5:2 B5:2 C6:2 B5:2 A5:2 G5:2 F#5:2 E5:2 | D5:16 |");
    const Olculer B = cumle(
        "E5:2 F#5:2 G5:2 A5:2 B5:4 E5:4 | A5:4 G5:2 F5:2 E5:4 D5:4 | C5:2 D5:2 E5:2 F5:2 G5:4 F5:4 | E5:8 D5:8 |"
        "E5:2 F#5:2 G5:2 A5:2 B5:4 D6:4 | C6:4 B5:2 A5:2 G5:4 E5:4 | F5:2 G5:2 A5:2 C6:2 B5:2 A5:2 G5:2 F5:2 |"
        "D5:4 F#5:4 A5:8 |");
    const Olculer C = cumle(
        "D6:8 B5:8 | C6:8 A5:8 | B5:4 A5:4 G5:4 F#5:4 | G5:16 |"
        "E5:8 G5:8 | C6:8 E6:8 | D6:4 C6:4 B5:4 A5:4 | D5:16 |");
    const char* a = "G C D G G C Am D";
    const char* bk = "Em Am F C Em Am F D";
    const char* c = "G Am Em G C Am G D";
    const UstKatman ust{"U . . . V . . . O . . . V . . .", 1, "t...t...t.t.t.h."};
    const Doku giris{"R O R O R O R O R O R O R O R O", 0, "L . . . L . . . L . . . L . L .",
                     "h.h.h.h.h.h.h.hh", "k.k.k.k.s.s.ssss"};
    const Doku duello{"R . F . O . F . R . F . O . F .", 0, "L . R . L . R . L . R . L . R .",
                      "x.h.s.h.x.hxs.h.", "x.h.s.h.x.s.ssss"};
    const Doku duello2{"R T F O R T F O R T F O R T F O", 0, "L . L L . L L . L . L L . L L .",
                       "x.hks.hhx.hks.hh", "x.hks.hhx.s.ssss"};
    const Doku karanlik{"R . . F . . O . R . . F . . O .", 0, "L . . L . . L . L . . L . . L .",
                        "k..k..s.k..k..s.", "k..k..s.k.s.ssss"};
    const Doku zafer{"T . . . F . . . O . . . F . . .", 0, "L . . . . . . . K . . . . . . .",
                     "k.......s.......", "k.......s...s.ss"};
    const Doku zafer2{"O . V . U . V . O . V . U . V .", 0, "L . . . K . . . L . . . K . . .",
                      "k.h.s.h.k.h.s.h.", "k.h.s.h.k.s.ssss"};
    kisimlari_ekle(b, {kisim(sus(4), "G G C D", giris, ust), kisim(A, a, duello, ust), kisim(A, a, duello2, ust),
                       kisim(B, bk, karanlik, ust), kisim(C, c, zafer, ust), kisim(B, bk, duello2, ust),
                       kisim(A, a, duello, ust), kisim(C, c, zafer2, ust)});
    return b;
}

// A piece that cannot be made (a slip in its note data) is handed on empty, and
// MuzikSentezi refuses it as it would any bad note data: the game plays on in silence
// rather than stopping, and the tests name the piece.
template <typename Yap>
Beste guvenle(Yap yap, const char* ad) {
    try {
        return yap();
    } catch (const BesteHatasi& h) {
        Beste b;
        b.ad = std::string(ad) + ": " + h.mesaj;
        return b;
    }
}
}  // namespace

const Beste& beste(Parca p) {
    // Each is made on first use, so the title does not wait for the others.
    switch (p) {
        case Parca::baslik: {
            static const Beste b = guvenle(baslik_olustur, "baslik");
            return b;
        }
        case Parca::seviye_1: {
            static const Beste b = guvenle(orumcek_yuvasi, "seviye_1");
            return b;
        }
        case Parca::seviye_2: {
            static const Beste b = guvenle(ejderin_atesi, "seviye_2");
            return b;
        }
        case Parca::seviye_3: {
            static const Beste b = guvenle(col_firtinasi, "seviye_3");
            return b;
        }
        case Parca::seviye_4: {
            static const Beste b = guvenle(yabani_orman, "seviye_4");
            return b;
        }
        case Parca::buyucu: break;
    }
    static const Beste b = guvenle(buyucu_duellosu, "buyucu");
    return b;
}

const Beste& baslik_bestesi() { return beste(Parca::baslik); }
const Beste& oyun_bestesi() { return beste(Parca::seviye_1); }
