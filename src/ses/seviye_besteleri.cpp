// The four levels' pieces, each in the makam colour of its place, approximated in twelve
// tones: Kürdi for the Queen Spider's cave, Nihavend for the Red Dragon's fire, Hicaz for the
// ifrit's desert storm, Uşşak for the shaman's wild forest. Each runs over a minute and a
// half before it repeats, through sections that change the tune, the chords, the bass and
// the drums; the boss's layer follows the chords above the tune.
#include "ses/seviye_besteleri.h"

#include "ses/beste_yazimi.h"

// Level 1, Kürdi on E (E F G A B C D): the half step over the tonic and the Phrygian fall
// A-G-F-E, slow and creeping, a spider's legs in the 16ths.
Beste orumcek_yuvasi() {
    Beste b;
    b.ad = "Örümcek Yuvası";
    b.tempo = 108;
    b.melodi_dalgasi = Dalga::kare;
    b.gorev = 50;
    b.suzgec = 550;
    b.titresim = 6;
    b.titresim_hz = 4;
    const Olculer A = cumle(
        "E5:4 F5:2 E5:2 D5:4 C5:2 D5:2 | E5:6 F5:2 G5:4 F5:4 | E5:4 D5:2 C5:2 B4:4 C5:2 D5:2 | E5:12 r:4 |"
        "E5:4 F5:2 E5:2 D5:4 C5:2 D5:2 | E5:6 F5:2 G5:4 A5:4 | B5:4 A5:2 G5:2 F5:4 E5:2 F5:2 | E5:12 r:4 |");
    const Olculer B = cumle(
        "A5:6 G5:2 F5:4 E5:4 | G5:6 F5:2 E5:4 D5:4 | F5:6 E5:2 D5:4 C5:4 | E5:8 F5:4 E5:4 |"
        "A5:6 B5:2 C6:4 B5:4 | G5:6 A5:2 B5:4 A5:4 | F5:4 G5:4 A5:4 G5:4 | F5:4 E5:12 |");
    const Olculer C = cumle(
        "C5:8 E5:8 | D5:8 F5:8 | C5:4 B4:4 A4:8 | B4:12 r:4 |"
        "E5:8 G5:8 | F5:8 A5:8 | G5:4 F5:4 E5:4 F5:4 | E5:16 |");
    const char* a = "Em F Em Dm Em F G Em";
    const char* bk = "Am G F Em Am G F Em";
    const char* c = "C Dm Am Em C Dm F Em";
    const UstKatman ust{"V . . . . . . . U . . . . . . .", 1, "t.....t...t.t.h."};
    const Doku giris{"R F O F T F O F R F O F T F O F", 1, "L . . . . . . . . . . . . . . .",
                     "h.......h...h...", "h.......h...h.hh"};
    const Doku sekizlik{"R . F . O . F . R . F . O . F .", 1, "L . . L . . L . L . . . L . . .",
                        "k...s..hk.k.s...", "k...s..hk.k.s.ss"};
    const Doku orumcek{"R F O F R F O F R F O F R F O F", 1, "L . R . L . R . L . R . L . R .",
                       "k.h.s.h.k.hks.h.", "k.h.s.h.k.s.ssss"};
    const Doku dortluk{"T . . . F . . . O . . . F . . .", 1, "L . . . K . . . L . . . K . . .",
                       "x.h.s.hhx.h.s.h.", "x.h.s.hhx.s.s.ss"};
    const Doku derin{"R . . . . . . . T . . . . . . .", 1, "L . . . . . . . . . . . L . . .",
                     "k.......s.......", "k.......s...s.ss"};
    const Doku kosu{"R F O F R F O F R F O F R F O F", 1, "L L R . L L R . L L R . L L R .",
                    "k.hhs.hhk.hks.hh", "k.hhs.hhk.s.ssss"};
    kisimlari_ekle(b, {kisim(sus(4), "Em Em F Em", giris, ust), kisim(A, a, sekizlik, ust),
                       kisim(B, bk, orumcek, ust), kisim(A, a, dortluk, ust), kisim(C, c, derin, ust),
                       kisim(B, bk, kosu, ust), kisim(A, a, sekizlik, ust)});
    return b;
}

// Level 2, Nihavend on C (C D Eb F G Ab B): fast and hot, the augmented second Ab-B of the
// Hicaz that Nihavend holds on its fifth, a galloping bass.
Beste ejderin_atesi() {
    Beste b;
    b.ad = "Ejderin Ateşi";
    b.tempo = 168;
    b.melodi_dalgasi = Dalga::testere;
    b.suzgec = 350;
    b.titresim = 4;
    b.titresim_hz = 6;
    const Olculer A = cumle(
        "C5:2 D5:2 Eb5:2 F5:2 G5:4 Eb5:4 | C5:2 D5:2 Eb5:2 F5:2 G5:4 C6:4 | Ab5:4 G5:2 F5:2 Eb5:4 D5:4 |"
        "B4:4 D5:4 G5:8 | C5:2 D5:2 Eb5:2 F5:2 G5:4 Eb5:4 | C5:2 D5:2 Eb5:2 F5:2 G5:4 C6:4 |"
        "Ab5:2 G5:2 F5:2 Eb5:2 D5:2 Eb5:2 F5:2 D5:2 | C5:12 r:4 |");
    const Olculer B = cumle(
        "F5:4 Ab5:4 C6:4 Ab5:4 | G5:4 Eb5:4 Bb4:4 Eb5:4 | Ab5:2 G5:2 Ab5:2 C6:2 Eb6:4 C6:4 | B5:4 Ab5:4 G5:8 |"
        "F5:4 Ab5:4 C6:4 Ab5:4 | G5:4 Bb5:4 Eb6:4 Bb5:4 | C6:2 B5:2 Ab5:2 G5:2 Ab5:2 B5:2 C6:2 D6:2 | B5:16 |");
    const Olculer C = cumle(
        "G5:8 F5:4 Eb5:4 | F5:8 D5:8 | Eb5:4 D5:4 C5:8 | D5:8 B4:8 |"
        "G5:8 Ab5:4 Bb5:4 | F5:8 Bb5:8 | Ab5:4 G5:4 F5:4 Eb5:4 | D5:4 Eb5:4 F5:4 D5:4 |");
    const Olculer T = cumle("G5:4 Ab5:4 B5:4 D6:4 | C6:16 | B5:4 G5:4 D5:4 B4:4 | G4:12 r:4 |");
    const char* a = "Cm Cm Ab G Cm Cm Fm Cm";
    const char* bk = "Fm Eb Ab G Fm Eb Ab G";
    const char* c = "Eb Bb Cm G Eb Bb Ab G";
    const UstKatman ust{"O . . . V . . . U . . . V . . .", 1, "t.t.t...t.t.t.tt"};
    const Doku kivilcim{"R O R F R O R F R O R F R O R F", 0, "L . L L . L L . L . L L . L L .",
                        "h.h.h.h.h.h.h.hh", "k.k.k.k.s.s.ssss"};
    const Doku dortnala{"R O F O R O F O R O F O R O F O", 0, "L . L L . L L . L . L L . L L .",
                        "x.h.s.hhx.x.s.hh", "x.s.s.s.x.s.ssss"};
    const Doku alev{"R . F . O . F . R . F . O . F .", 0, "L . L L . L L . L . L L . L L .",
                    "x.hks.hkx.hks.hh", "x.hks.hkx.s.ssss"};
    const Doku kanat{"R F O F R F O F R F O F R F O F", 0, "L . . L . . L . L . . L . . L .",
                     "k..k..s.k..k..s.", "k..k..s.s.s.ssss"};
    const Doku kanat2{"O . V . O . V . U . V . U . V .", 0, "L . R . L . R . L . R . L . R .",
                      "x.hks.h.x.hks.hs", "x.hks.h.s.s.ssss"};
    const Doku genis{"T . . . . . . . F . . . . . . .", 0, "L . . . . . . . L . . . . . . .",
                     "k.......s.......", "k.......s...s.s."};
    const Doku genis2{"R . T . F . T . R . T . F . T .", 0, "L . . . K . . . L . . . K . . .",
                      "k...s...k.k.s...", "k...s...k.s.ssss"};
    kisimlari_ekle(b, {kisim(sus(4), "Cm Cm Cm G", kivilcim, ust), kisim(A, a, dortnala, ust),
                       kisim(A, a, alev, ust), kisim(B, bk, kanat, ust), kisim(B, bk, kanat2, ust),
                       kisim(C, c, genis, ust), kisim(C, c, genis2, ust), kisim(A, a, dortnala, ust),
                       kisim(T, "Cm Cm G G", alev, ust)});
    return b;
}

// Level 3, Hicaz on D (D Eb F# G A Bb C): the augmented second Eb-F# of the desert, an
// aksak 3+3+2 in the drums and the bass, a reedy lead that bends like a zurna.
Beste col_firtinasi() {
    Beste b;
    b.ad = "Çöl Fırtınası";
    b.tempo = 138;
    b.melodi_dalgasi = Dalga::testere;
    b.suzgec = 500;
    b.titresim = 12;
    b.titresim_hz = 6;
    const Olculer A = cumle(
        "D5:2 Eb5:2 F#5:4 G5:2 F#5:2 Eb5:4 | D5:6 Eb5:2 F#5:2 G5:2 A5:4 | Bb5:4 A5:2 G5:2 F#5:4 Eb5:4 | D5:12 r:4 |"
        "A5:2 Bb5:2 A5:4 G5:2 F#5:2 G5:4 | A5:6 Bb5:2 C6:4 Bb5:4 |"
        "A5:2 G5:2 F#5:2 G5:2 F#5:2 Eb5:2 F#5:2 Eb5:2 | D5:16 |");
    const Olculer B = cumle(
        "D6:4 C6:2 Bb5:2 A5:4 Bb5:4 | C6:4 Bb5:2 A5:2 G5:8 | Bb5:4 A5:2 G5:2 F#5:4 G5:4 | A5:16 |"
        "D6:4 Eb6:2 D6:2 C6:4 Bb5:4 | A5:4 Bb5:2 C6:2 D6:8 | Eb6:2 D6:2 C6:2 Bb5:2 A5:2 G5:2 F#5:2 Eb5:2 |"
        "D5:16 |");
    const Olculer C = cumle(
        "A4:8 Bb4:8 | A4:4 G4:4 F#4:8 | G4:8 A4:4 Bb4:4 | A4:16 |"
        "D5:8 C5:8 | Bb4:4 A4:4 G4:8 | F#4:4 G4:4 A4:4 Bb4:4 | A4:12 r:4 |");
    const Olculer T = cumle(
        "D5:2 Eb5:2 F#5:2 G5:2 A5:2 Bb5:2 C6:2 D6:2 | Eb6:4 D6:4 C6:4 Bb5:4 | A5:4 G5:4 F#5:4 Eb5:4 | D5:12 r:4 |");
    const char* a = "D D Eb D D Gm Cm D";
    const char* bk = "Gm Cm Gm D Gm D Cm D";
    const char* c = "D Cm D D Gm Cm D D";
    const UstKatman ust{"V . . . . . U . O . . . . . . .", 1, "t..t..t.t..t..x."};
    const Doku ruzgar{"R . . F . . O . R . . F . . O .", 0, "L . . L . . L . L . . L . . L .",
                      "h..h..h.h..h..h.", "k..k..s.s.s.s.ss"};
    const Doku aksak{"R . . F . . O . R . . F . . O .", 0, "L . . L . . L . L . . L . . L .",
                     "k..k..s.k..k..s.", "k..k..s.k.s.s.ss"};
    const Doku kum{"R T F T R T F T R T F T R T F T", 0, "L . L . R . L . L . L . R . L .",
                   "x.hks.hhx.hks.hh", "x.hks.hhx.s.ssss"};
    const Doku yuksek{"O . . V . . U . O . . V . . U .", 0, "L . . . L . . . L . . . L . . .",
                      "k.h.s.h.k.h.s.hh", "k.h.s.h.k.s.ssss"};
    const Doku serap{"R . . . . . . . . . . . . . . .", 0, "L . . . . . . . . . . . . . . .",
                     "k.....o.k.....o.", "k.....o.k.k.s.ss"};
    const Doku firtina{"R F O F R F O F R F O F R F O F", 0, "L . . L . . L . L . . L . . L .",
                       "x..x..s.x..x..s.", "x..x..s.s.s.ssss"};
    kisimlari_ekle(b, {kisim(sus(4), "D D Eb D", ruzgar, ust), kisim(A, a, aksak, ust), kisim(A, a, kum, ust),
                       kisim(B, bk, yuksek, ust), kisim(C, c, serap, ust), kisim(B, bk, firtina, ust),
                       kisim(A, a, aksak, ust), kisim(T, "D Eb Cm D", firtina, ust)});
    return b;
}

// Level 4, Uşşak on B (B C# D E F# G A; its second, a comma flat, taken as C#): the tune
// leans on the fourth and falls D-C#-B, over tom-like kicks; a hollow lead like a kaval.
Beste yabani_orman() {
    Beste b;
    b.ad = "Yabani Orman";
    b.tempo = 126;
    b.melodi_dalgasi = Dalga::kare;
    b.gorev = 50;
    b.suzgec = 650;
    b.titresim = 8;
    b.titresim_hz = 5;
    const Olculer A = cumle(
        "F#5:4 E5:2 D5:2 E5:4 D5:2 C#5:2 | B4:6 C#5:2 D5:4 E5:4 | E5:2 F#5:2 E5:2 D5:2 C#5:4 A4:4 | B4:12 r:4 |"
        "E5:4 G5:4 F#5:2 E5:2 D5:4 | E5:6 F#5:2 G5:4 A5:4 | G5:2 F#5:2 E5:2 D5:2 E5:2 D5:2 C#5:4 | B4:16 |");
    const Olculer B = cumle(
        "B5:2 A5:2 B5:2 A5:2 G5:2 F#5:2 G5:4 | F#5:2 E5:2 F#5:2 E5:2 D5:2 C#5:2 D5:4 |"
        "E5:2 F#5:2 G5:2 A5:2 B5:4 A5:4 | F#5:16 |"
        "B5:2 A5:2 B5:2 A5:2 G5:2 F#5:2 G5:4 | A5:2 G5:2 F#5:2 E5:2 D5:4 E5:4 | F#5:4 E5:2 D5:2 C#5:4 D5:4 |"
        "B4:16 |");
    const Olculer C = cumle(
        "B4:4 B4:4 D5:4 C#5:4 | B4:4 A4:4 B4:8 | B4:4 B4:4 E5:4 D5:4 | C#5:4 A4:4 B4:8 |"
        "F#5:4 F#5:4 E5:4 D5:4 | E5:4 C#5:4 D5:8 | C#5:4 D5:4 E5:4 F#5:4 | C#5:8 B4:8 |");
    const char* a = "Bm Bm A Bm Em D Em Bm";
    const char* bk = "G D Em Bm G A F#m Bm";
    const char* c = "Bm Bm Em Bm D A Em Bm";
    const UstKatman ust{"O . . . . . . . V . . . U . . .", 1, "t..t..t.t..t.t.t"};
    const Doku giris{"R . . . F . . . O . . . F . . .", 0, "L . . . . . . . L . . . . . . .",
                     "k..k....k..k....", "k..k..k.k.k.k.kk"};
    const Doku yuruyus{"R . F . O . F . R . F . O . F .", 0, "L . . L . . L . L . . L . . . .",
                       "k.hks.h.k.hks.hh", "k.hks.h.k.s.ssss"};
    const Doku dans{"R F O F R F O F R F O F R F O F", 0, "L . R . L . R . L . R . L . R .",
                    "x.hhs.hhx.hhs.hh", "x.hhs.hhx.s.ssss"};
    const Doku agac{"T . . . F . . . O . . . F . . .", 0, "L . . . K . . . L . . . K . . .",
                    "k...s...k.k.s...", "k...s...k.s.s.ss"};
    const Doku ayin{"R . . . . . . . . . . . . . . .", 0, "L . . . . . . . . . . . . . . .",
                    "k..k..k.k..k..k.", "k..k..k.s.s.s.ss"};
    const Doku dans2{"O . V . U . V . O . V . U . V .", 0, "L L R . L L R . L L R . L L R .",
                     "x.hhs.hhx.hhs.hh", "x.hhs.hhx.s.ssss"};
    kisimlari_ekle(b, {kisim(sus(4), "Bm Bm Em Bm", giris, ust), kisim(A, a, yuruyus, ust), kisim(B, bk, dans, ust),
                       kisim(A, a, agac, ust), kisim(C, c, ayin, ust), kisim(B, bk, dans2, ust),
                       kisim(A, a, yuruyus, ust)});
    return b;
}
