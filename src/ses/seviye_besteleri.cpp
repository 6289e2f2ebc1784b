// The four levels' pieces, each in its makam and its usul, on instruments and drums of its
// own: Kürdi in 5/8 on a def for the Queen Spider's cave, Nihavend in a galloping 6/8 on the
// davul for the Red Dragon, Hicaz in the 9/8 of a karşılama on darbuka for the ifrit's desert,
// Uşşak in the 10/8 of an aksak semai on bendir for the shaman's forest. Each states the
// game's motto in its own makam, lets the second voice answer the lead, thins out before the
// call comes back, and runs over a minute and a half before it repeats; the boss's layer
// takes the motto up as a counter-melody over a war drum (the kös).
#include "ses/seviye_besteleri.h"

#include "ses/beste_yazimi.h"

namespace {
// Every level's boss is announced by the same drum.
constexpr Vurmali KOS{'g', 70, 40, 450, 5200, 120, 1200, 150};
}  // namespace

// Level 1, Kürdi on E (E F G A B C D): the half step over the tonic, slow and creeping in a
// 5/8 of 2 + 3, a ney-like lead over a kanun's 16ths (a spider's legs), a def and finger
// cymbals.
Beste orumcek_yuvasi() {
    constexpr int O = 10;
    Beste b;
    b.ad = "Örümcek Yuvası";
    b.tempo = 84;
    b.olcu = O;
    b.karar = 4;  // E
    b.motif = "E5 F5 B5 A5 G5";
    b.melodi_calgisi = {Dalga::ucgen, 50, 300, 5, 4, 40, 300, 800, 80, 1000};
    b.ikinci_calgisi = {Dalga::kare, 40, 500, 0, 5, 2, 180, 150, 60, 900};
    b.bas_calgisi = {Dalga::testere, 50, 900, 0, 5, 5, 400, 600, 80, 1000};
    b.ust_calgisi = {Dalga::testere, 50, 400, 8, 3, 30, 300, 800, 100, 1000};
    b.davullar = {
        {'d', 90, 86, 260, 4600, 60, 900, 250},     // def, struck in the middle: an F, over the tonic
        {'t', 520, 480, 40, 900, 50, 1600, 800},    // def, at the rim
        {'k', 0, 0, 0, 0, 30, 1000, 600},           // the other hand's soft stroke
        {'z', 2600, 2580, 300, 500, 40, 400, 1900}, // finger cymbals
        KOS,
    };
    b.duzey = 1086;
    const std::string m = motif(b.motif, O);
    const Olculer A = cumle(m + "F5:2 E5:2 D5:3 E5:3 | F5:6 ~E5:4 |"
                                "G5:2 A5:2 B5:3 C6:3 | B5:2 A5:1 G5:1 F5:3 G5:3 | F5/E5!:10 |",
                            O);
    const char* a = "Em Dm Em C Dm Em";
    const Olculer A_cevap = sus(2, O) + cumle("B4:2 A4:1 G4:1 F4:3 E4:3 |", O) + sus(2, O) +
                            cumle("E4:2 F4:2 G4:3 F4:3 |", O);
    const Olculer B = cumle("A5:3 B5:2 C6:3 B5:2 | A5:2 G5:2 F5:3 G5:3 | A5:4 ~B5:3 A5:3 | G5:2 F5:2 E5:6 |"
                            "C6!:3 B5:2 A5:3 G5:2 | F5:2 G5:2 A5:3 G5:3 | F5/E5:10 |",
                            O);
    const char* bk = "Am F Am Em C Dm Em";
    const Olculer B_cevap = sus(3, O) + cumle("B4:2 C5:2 B4:3 A4:3 |", O) + sus(2, O) + cumle(m, O);
    const Olculer C = cumle("B4':5 C5':5 | B4':3 A4':2 G4':5 | A4':5 G4':3 F4':2 | E4:10 | r:10 |", O);
    const Olculer T = cumle(m + m + "F5/E5!:10 | r:10 |", O);
    const UstKatman ust{"O . . . . V . . . .", 1, "G.d.g.G.dd",
                        cumle(motif("E4 F4 B4 A4 G4", O) + "F4:4 E4:6 |" + motif("G4 A4 D5 C5 B4", O) +
                                  "A4:4 ~B4!:6 |",
                              O)};
    const Doku giris{"R F O F R T F O F T", 1, "L . . . . . . . . .", "d...t.....", "d...t.k.t."};
    const Doku orumcek{"R F O F R T F O F T", 1, "L . . . L . . . . .", "D.k.T.k.t.", "D.T.T.TtTt"};
    const Doku orumcek2{"R F O F R T F O F T", 1, "L . . L L . . L . .", "D.kzT.k.tk", "D.T.T.TtTt"};
    const Doku genis{"T . . . . F . . . .", 1, "L . . . K . . . . .", "D.t.T.ktkt", "D.T.T.TtTt"};
    const Doku sakin{"R . . . . . . . . .", 1, "L . . . . . . . . .", "d.........", "d...d.d.dd"};
    // The bass creeps on the half step over the tonic, and the lower tetrachord under it.
    const Olculer bas_yolu = cumle("E2:4 F2:6 | G2:4 F2:6 | E2:4 D2:6 | C2:4 D2:6 |", O);
    const Kisim k_a = kisim(A, a, orumcek, ust, A_cevap, bas_yolu), k_b = kisim(B, bk, genis, ust, B_cevap, bas_yolu);
    Kisim k_a2 = kisim(A, a, orumcek2, ust, {}, bas_yolu);
    // And the kanun's legs pick at the half steps over the tonic and the fifth.
    k_a2.ikinci = dongule(cumle("E4:1 F4:1 E4:1 F4:1 B4:1 C5:1 B4:1 C5:1 F4:1 E4:1 |"
                                "E4:1 F4:1 E4:1 F4:1 G4:1 F4:1 E4:1 D4:1 C4:1 B3:1 |",
                                O),
                          k_a2.melodi.size());
    k_a2.ikinci = cevapla(k_a2.ikinci, A_cevap);
    kisimlari_ekle(b, {kisim(sus(3, O) + cumle(m, O), "Em Em Dm Em", giris, ust), k_a, k_a2, k_b, k_a,
                       kisim(C, "Em Em Dm Em Em", sakin, ust), k_b, k_a2, kisim(T, "Em Em Em Em", orumcek, ust)});
    return b;
}

// Level 2, Nikriz on C (C D Eb F# G A Bb): fast and hot, a galloping 6/8 on the big davul
// and its thin stick, a brassy lead biting on the augmented second Eb-F# and the raised
// fourth, the second voice answering the lead's calls.
Beste ejderin_atesi() {
    constexpr int O = 12;
    Beste b;
    b.ad = "Ejderin Ateşi";
    b.tempo = 162;
    b.olcu = O;
    b.karar = 0;  // C
    b.motif = "C5 D5 G5 F#5 Eb5";
    b.melodi_calgisi = {Dalga::testere, 50, 250, 4, 6, 8, 150, 700, 40, 1000};
    b.ikinci_calgisi = {Dalga::kare, 20, 400, 0, 5, 2, 100, 250, 40, 900};
    b.bas_calgisi = {Dalga::testere, 50, 820, 0, 5, 2, 120, 500, 30, 1000};
    b.ust_calgisi = {Dalga::kare, 30, 450, 5, 6, 15, 250, 800, 60, 1150};
    b.davullar = {
        {'d', 80, 45, 220, 5200, 50, 1500, 200},     // davul, the mallet
        {'c', 900, 800, 15, 300, 25, 1400, 1700},    // davul, the thin stick
        {'n', 370, 360, 80, 1500, 30, 800, 900},     // nakkare, tuned to the F#
        {'z', 0, 0, 0, 0, 400, 700, 1850},           // cymbal
        KOS,
    };
    b.duzey = 1060;
    const std::string m = motif(b.motif, O);
    const Olculer A = cumle(m + "Eb5:3 D5:3 C5:3 Bb4:3 | C5!:6 G4:6 |" + motif("C5 D5 G5 A5 G5", O) +
                                "A5:3 G5:3 F#5:3 D5:3 | D5:6 ~C5!:6 |",
                            O);
    const char* a = "Cm D F#d D D Cm";
    const Olculer B = cumle("G5:3 A5:3 Bb5!:6 | r:12 | A5:3 G5:3 F#5:6 | r:12 |"
                            "C6!:3 Bb5:3 A5:3 G5:3 | F#5:3 A5:3 Bb5!:6 | C6:6 G5:6 | Eb5:3 D5:3 C5:6 |",
                            O);
    const char* bk = "Eb Gm D D F#d D Cm Cm";
    const Olculer B_cevap = sus(1, O) + cumle("G4:2 F#4:1 Eb4:3 D4:3 Bb3:3 |", O) + sus(1, O) +
                            cumle("F#4:3 Eb4:3 D4:3 Bb3:3 |", O) + sus(4, O);
    const Olculer C = cumle("G4':12 | A4':6 G4':6 | F#4':6 Eb4':6 | D4:12 | r:12 | r:12 |", O);
    const Olculer T = cumle(m + m + "G4:3 Bb4:3 D5:3 F#5:3 | C5!:6 r:6 |", O);
    const UstKatman ust{"O . . . . . V . . . . .", 1, "G.dGd.G.dGdd",
                        cumle(motif("C4 D4 G4 F#4 Eb4", O) + "D4:6 Bb3:6 |" + motif("Eb4 F#4 Bb4 A4 G4", O) +
                                  "F#4:6 ~G4!:6 |",
                              O)};
    const Doku kivilcim{"R . O . F . R . O . F .", 0, "L . . . . . L . . . . .", "D.....c.....",
                        "D..c.cN..c.c"};
    const Doku dortnala{"T V F T V F T V F T V F", 0, "L . L L . L L . L L . L", "D..c.cN..c.c",
                        "DDcNNcDDcNNN"};
    const Doku dortnala2{"T F U F T F U F T F U F", 0, "L . L L . L L . L L . L", "D.cDccN.cD.c",
                         "DDcNNcDDcNNN"};
    const Doku genis{"T . . . . . F . . . . .", 0, "L . . . . . K . . . . .", "Z....cD....c",
                     "D....cDDcNNN"};
    const Doku sakin{"R . . . . . . . . . . .", 0, "L . . . . . . . . . . .", "d...........",
                     "d.....d.dddd"};
    // The bass gallops up the minor triad to the sixth, and down through the augmented second.
    const Olculer bas_yolu = cumle(
        "C2:2 C2:1 Eb2:2 Eb2:1 G2:2 G2:1 A2:2 G2:1 | F#2:2 F#2:1 Eb2:2 Eb2:1 D2:2 D2:1 Bb1:2 Bb1:1 |", O);
    const Kisim k_a = kisim(A, a, dortnala, ust, {}, bas_yolu), k_a2 = kisim(A, a, dortnala2, ust, {}, bas_yolu),
                k_b = kisim(B, bk, genis, ust, B_cevap, bas_yolu);
    kisimlari_ekle(b, {kisim(sus(5, O) + cumle(m, O), "Cm F#d D D F#d D", kivilcim, ust), k_a, k_a2, k_b, k_b, k_a,
                       kisim(C, "Cm D F#d D D D", sakin, ust), k_a2, k_b, k_a, k_b, k_a2,
                       kisim(T, "Cm Cm D Cm", dortnala, ust)});
    return b;
}

// Level 3, Hicaz on D (D Eb F# G A Bb C): the augmented second Eb-F# of the desert, the 9/8
// of a karşılama (2 + 2 + 2 + 3) on darbuka, a zurna-like lead that slides into its notes, a
// kanun answering it.
Beste col_firtinasi() {
    constexpr int O = 18;
    Beste b;
    b.ad = "Çöl Fırtınası";
    b.tempo = 144;
    b.olcu = O;
    b.karar = 2;  // D
    b.motif = "D5 Eb5 A5 G5 F#5";
    b.melodi_calgisi = {Dalga::testere, 50, 450, 12, 6, 10, 200, 800, 50, 1000};
    b.ikinci_calgisi = {Dalga::testere, 50, 600, 0, 5, 2, 220, 120, 50, 1000};
    b.bas_calgisi = {Dalga::kare, 50, 870, 0, 5, 3, 200, 500, 40, 1000};
    b.ust_calgisi = {Dalga::kare, 35, 350, 8, 5, 20, 300, 800, 60, 1250};
    b.davullar = {
        {'d', 110, 85, 180, 4600, 40, 800, 300},     // darbuka, düm
        {'t', 700, 650, 25, 800, 45, 2000, 1500},    // darbuka, tek
        {'k', 0, 0, 0, 0, 30, 1300, 1300},           // darbuka, ka
        {'z', 0, 0, 0, 0, 150, 700, 1900},           // def's jingles
        KOS,
    };
    b.duzey = 1146;
    const std::string m = motif(b.motif, O);
    const Olculer A = cumle(m + "Bb5:2 A5:2 G5:2 F#5:2 G5:4 A5:6 | F#5:2 G5:2 A5:4 ~Bb5:4 A5:6 |"
                                "G5:2 F#5:2 Eb5:6 F#5/D5:8 | A5:2 Bb5:2 C6!:6 Bb5:2 A5:6 | G5:2 A5:2 Bb5:4 A5:4 G5:6 |"
                                "F#5:2 Eb5:2 ~D5!:14 |",
                            O);
    const char* a = "D Gm D D Cm Gm D";
    const Olculer A_cevap = sus(6, O) + cumle("A4:2 G4:2 F#4:2 Eb4:2 D4:4 A3:6 |", O);
    const Olculer B = cumle("D6!:6 C6:2 Bb5:2 A5:8 | r:18 | C6:6 Bb5:2 A5:2 G5:8 | r:18 |"
                            "Eb6:2 D6:2 C6:2 Bb5:2 A5:2 G5:2 F#5:2 Eb5:4 | D5!:18 |",
                            O);
    const char* bk = "Gm Gm Cm D Cm D";
    const Olculer B_cevap = sus(1, O) + cumle("G4:2 A4:2 Bb4:6 A4:2 G4:6 |", O) + sus(1, O) +
                            cumle("F#4:2 G4:2 A4:6 G4:2 F#4:6 |", O) + sus(1, O) +
                            cumle(motif("D4 Eb4 A4 G4 F#4", O), O);
    const Olculer C = cumle("A4':6 Bb4':6 A4':6 | G4':6 F#4':6 Eb4':6 | F#4':9 G4':9 | A4:18 |", O);
    const Olculer T = cumle(m + "D5!:12 r:6 |", O);
    const UstKatman ust{"O . . . V . . . U . . . V . . . . .", 1, "G.d.g.d.G.d.g.dGdd",
                        cumle(motif("D4 Eb4 A4 G4 F#4", O) + "G4:6 F#4:6 Eb4:6 |" + motif("A4 Bb4 D5 C5 Bb4", O) +
                                  "A4:6 G4:6 ~F#4!:6 |",
                              O)};
    const Doku ruzgar{"R . . . F . . . O . . . F . . . . .", 0, "L . . . . . . . L . . . . . . . . .",
                      "d...t...d...t.....", "D.T.D.T.DTDTD.TtTT"};
    const Doku karsilama{"R . F . O . F . R . F . O . . F . .", 0, "L . . . L . . . L . . . L . . . . .",
                         "D.k.T.k.D.k.T.k.t.", "D.T.D.T.DTDTD.TtTT"};
    const Doku karsilama2{"R F O F R F O F R F O F R F O F O F", 0, "L . . L L . . L L . . L L . . L . .",
                          "D.ktT.ktD.k.T.tkt.", "D.T.D.T.DTDTD.TtTT"};
    const Doku acik{"T . . . F . . . O . . . F . . . . .", 0, "L . . . K . . . L . . . K . . . . .",
                    "D...T...D...D.T.T.", "D.T.D.T.DTDTD.TtTT"};
    const Doku sakin{"R . . . . . . . . . . . . . . . . .", 0, "L . . . . . . . . . . . . . . . . .",
                     "z.......z.....z...", "z.......d.d.d.dddd"};
    // The bass walks Hicaz's own tetrachord, the augmented second and all, up and back.
    const Olculer bas_yolu = cumle("D2:4 Eb2:4 F#2:4 G2:6 | A2:4 G2:4 F#2:4 Eb2:6 |", O);
    const Kisim k_a = kisim(A, a, karsilama, ust, A_cevap, bas_yolu),
                k_a2 = kisim(A, a, karsilama2, ust, A_cevap, bas_yolu), k_b = kisim(B, bk, acik, ust, B_cevap, bas_yolu);
    kisimlari_ekle(b, {kisim(sus(2, O) + cumle(m, O), "D D D", ruzgar, ust), k_a, k_a2, k_b, k_a,
                       kisim(C, "D D Cm D", sakin, ust), k_b, k_a2, kisim(T, "D D", karsilama, ust)});
    return b;
}

// Level 4, Uşşak on B (B C# D E F# G A, its second two commas low: the segah), the 10/8 of
// an aksak semai (3 + 2 + 2 + 3) on bendir and jingles, a kaval-like lead leaning on the
// fourth and falling D-C#-B, a bağlama answering with grace notes.
Beste yabani_orman() {
    constexpr int O = 20;
    Beste b;
    b.ad = "Yabani Orman";
    b.tempo = 132;
    b.olcu = O;
    b.karar = 11;  // B
    b.motif = "B4 C#5 F#5 E5 D5";
    b.koma[1] = 2;  // segah
    b.melodi_calgisi = {Dalga::ucgen, 50, 200, 6, 5, 25, 250, 850, 70, 1000};
    b.ikinci_calgisi = {Dalga::testere, 50, 450, 0, 5, 2, 150, 100, 50, 1000};
    b.bas_calgisi = {Dalga::sinus, 50, 0, 0, 5, 4, 300, 700, 60, 1000};
    b.ust_calgisi = {Dalga::testere, 50, 300, 6, 5, 25, 300, 800, 80, 1300};
    b.davullar = {
        {'d', 84, 80, 300, 5000, 60, 1000, 150},    // bendir, the deep stroke, on the fourth (the güçlü)
        {'t', 300, 260, 30, 700, 50, 1600, 900},    // bendir, the slap
        {'k', 0, 0, 0, 0, 25, 1000, 1200},          // a finger on the skin
        {'z', 0, 0, 0, 0, 180, 800, 1850},          // jingles
        KOS,
    };
    b.duzey = 973;
    const std::string m = motif(b.motif, O);
    const Olculer A = cumle(m + "E5:3 D5:3 C#5:4 D5:4 E5:6 | D5:3 C#5:3 ~B4!:14 |" + motif("F#5 G5 A5 G5 F#5", O) +
                                "E5:3 D5:3 C#5:4 E5/D5:4 ~B4:6 |",
                            O);
    const char* a = "Bm A Bm D Bm";
    const Olculer A_cevap = sus(2, O) + cumle("F#4:3 E4:3 D4:4 C#4:4 B3:6 |", O) + sus(2, O);
    const Olculer B = cumle("B5!:6 A5:4 G5:4 F#5:6 | r:20 | A5:6 G5:4 F#5:4 E5:6 | r:20 |"
                            "G5:3 F#5:3 E5:4 D5:4 E5:6 | F#5:6 E5:4 D5:4 C#5:6 | ~B4!:20 |",
                            O);
    const char* bk = "G Em D D Em A Bm";
    const Olculer B_cevap = sus(1, O) + cumle("E4:3 F#4:3 G4:4 A4/F#4:4 E4:6 |", O) + sus(1, O) +
                            cumle("D4:3 E4:3 F#4:4 G4/E4:4 D4:6 |", O) + sus(2, O) +
                            cumle(motif("B3 C#4 F#4 E4 D4", O), O);
    const Olculer C = cumle("F#4':10 E4':10 | D4':10 C#4':10 | B3':20 | r:20 |", O);
    const Olculer T = cumle(m + "B4!:14 r:6 |", O);
    const UstKatman ust{"O . . . . . V . . . U . . . O . . . . .", 1, "G.d.d.g.d.g.d.G.d.dd",
                        cumle(motif("B3 C#4 F#4 E4 D4", O) + "E4:6 D4:4 C#4:4 D4:6 |" +
                                  motif("D4 E4 A4 G4 F#4", O) + "G4:6 F#4:4 E4:4 ~F#4!:6 |",
                              O)};
    const Doku giris{"R . . . . . F . . . O . . . F . . . . .", 0, "L . . . . . . . . . . . . . L . . . . .",
                     "d.....t...t...d.....", "D.T.T.D.T.DTDTD.TTTT"};
    const Doku semai{"R . F . O . F . R . F . O . F . R . F .", 0, "L . . . . . L . . . L . . . L . . . . .",
                     "D.k.k.T...T.k.D...t.", "D.T.T.D.T.DTDTD.TTTT"};
    const Doku semai2{"R F O F R F O F R F O F R F O F R F O F", 0, "L . . L . . L . L . L . L . L . . L . .",
                      "D.kzk.T.k.T.k.D.k.tk", "D.T.T.D.T.DTDTD.TTTT"};
    const Doku acik{"T . . . . . F . . . O . . . F . . . . .", 0, "L . . . . . K . . . L . . . K . . . . .",
                    "D.....T...T...D.....", "D.T.T.D.T.DTDTD.TTTT"};
    const Doku sakin{"R . . . . . . . . . . . . . . . . . . .", 0, "L . . . . . . . . . . . . . . . . . . .",
                     "d.........d.........", "d.........d.d.d.dddd"};
    // The bass walks Uşşak's tetrachord on the segah and the next one up to the fifth.
    const Olculer bas_yolu = cumle("B1:6 C#2:4 D2:4 E2:6 | F#2:6 E2:4 D2:4 C#2:6 |", O);
    const Kisim k_a = kisim(A, a, semai, ust, A_cevap, bas_yolu), k_a2 = kisim(A, a, semai2, ust, A_cevap, bas_yolu),
                k_b = kisim(B, bk, acik, ust, B_cevap, bas_yolu);
    kisimlari_ekle(b, {kisim(sus(2, O) + cumle(m, O), "Bm Bm Bm", giris, ust), k_a, k_a2, k_b, k_a,
                       kisim(C, "Bm A Bm Bm", sakin, ust), k_b, k_a2, kisim(T, "Bm Bm", semai, ust)});
    return b;
}
