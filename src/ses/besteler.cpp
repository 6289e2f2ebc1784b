// The title's piece and the wizard battle's; the levels' are in seviye_besteleri.cpp.
#include <exception>

#include "ses/beste_yazimi.h"
#include "ses/muzik_sentezi.h"
#include "ses/seviye_besteleri.h"

namespace {
// The title: the motto stated plainly in A minor by a brass-like lead over timpani, a march
// in 4/4 (the one piece in a western metre, the frame round the makams of the levels). The
// call runs 3 + 3 bars, the answer in the relative major 2 + 3; a quiet stretch with the
// timpani alone comes before the call returns.
Beste baslik_olustur() {
    Beste b;
    b.ad = "Velkaran'ın Çağrısı";
    b.tempo = 116;
    b.karar = 9;  // A
    b.motif = "A4 B4 E5 D5 C5";
    b.melodi_calgisi = {Dalga::kare, 30, 300, 5, 5, 12, 220, 700, 60, 1000};
    b.ikinci_calgisi = {Dalga::testere, 50, 600, 0, 5, 3, 260, 300, 60, 850};
    b.bas_calgisi = {Dalga::testere, 50, 833, 0, 5, 3, 200, 600, 40, 1000};
    b.davullar = {
        {'d', 131, 124, 420, 5200, 70, 900, 200},  // timpani on C, the relative major
        {'k', 120, 50, 130, 4200, 0, 0, 0},        // bass drum
        {'s', 190, 160, 60, 700, 140, 2600, 700},  // snare
        {'h', 0, 0, 0, 0, 30, 1000, 1900},         // closed hat
        {'z', 0, 0, 0, 0, 700, 900, 1850},         // cymbal
    };
    b.duzey = 1580;
    const Olculer A = cumle(motif(b.motif, 16) +
                            "B4:2 C5:2 D5:4 E5:2 C5:2 A4:4 | G#4!:8 ~A4:8 |" + motif(b.motif, 16) +
                            "F5:2 E5:2 D5:2 C5:2 D5:4 ~E5:4 | C5:2 B4:2 A4!:12 |");
    const char* a = "Am G E Am Dm Am";
    // The second voice answers where the lead holds.
    const Olculer A_cevap = sus(2) + cumle("E4:2 F4:2 G#4:2 B4:2 D5:4 B4:4 |") + sus(2) +
                            cumle("E4:2 A4:2 C5:2 E5:2 D5:4 C5:4 |");
    const Olculer B = cumle(
        "C5:4 E5:2 G5:2 ~A5:6 G5:2 | F5:4 E5:2 D5:2 E5!:8 |"
        "D5:2 E5:2 F5:4 G5:2 F5:2 E5:2 D5:2 | C5:4 B4:2 A4:2 G#4:4 B4:4 | A4!:16 |");
    const char* bk = "C F G E Am";
    const Olculer B_cevap = sus(4) + cumle("A4:2 B4:2 E5:6 D5:2 C5:4 |");
    const Olculer C = cumle("E5':8 D5':8 | C5':8 B4':4 A4':4 | F5':8 E5':8 | r:16 |");
    const Olculer T = cumle(motif(b.motif, 16) + "A4!:12 r:4 |");
    const UstKatman ust{};  // the title has no boss
    const Doku giris{"R . . . . . . . . . . . . . . .", 0, "L . . . . . . . . . . . . . . .",
                     "d...d...d...d.d.", "d.d.d.d.dddddddd"};
    const Doku cagri{"R . T F O . F T R . T F O . F T", 0, "L . . . M . . . K . . . M . R .",
                     "K.h.S.hkK.hkS.h.", "K.h.S.hkS.s.SsSS"};
    const Doku cagri2{"R T F T O T F T R T F T O T F T", 0, "L . R . M . T . K . F . M . T .",
                      "K.hhS.hhK.hkS.hs", "Z.hhS.hhS.s.SsSS"};
    const Doku cevap{"R . F . O . F . R . F . O . F .", 0, "L . . M . . K . L . . M . . K .",
                     "Z...S...K.K.S...", "K...S...K.k.SsSS"};
    const Doku sakin{"R . . . . . . . . . . . . . . .", 0, "L . . . . . . . . . . . . . . .",
                     "d...............", "d.......d.d.dddd"};
    const Kisim k_a = kisim(A, a, cagri, ust, A_cevap), k_a2 = kisim(A, a, cagri2, ust, A_cevap),
                k_b = kisim(B, bk, cevap, ust, B_cevap);
    kisimlari_ekle(b, {kisim(cumle(motif(b.motif, 16)) + sus(3), "Am Am F E", giris, ust), k_a, k_a2,
                       k_b, k_b, kisim(C, "Am G F E", sakin, ust), k_a, k_a2, k_b,
                       kisim(T, "Am Am", cagri, ust)});
    return b;
}

// The wizard's duel, in Rast on G (G A B C D E F#, B a comma low as the segah and F# a
// comma low as the eviç; the seventh falls to F on the way down), in a quick 7/8 of 2 + 2 + 3
// on kudüm: bright and dancing, set apart from every level's minor colours.
Beste buyucu_duellosu() {
    constexpr int O = 14;
    Beste b;
    b.ad = "Büyücü Düellosu";
    b.tempo = 150;
    b.olcu = O;
    b.karar = 7;  // G
    b.motif = "G5 A5 D6 C6 B5";
    b.koma[11] = 1;  // segah
    b.koma[6] = 1;   // eviç
    b.melodi_calgisi = {Dalga::kare, 25, 150, 4, 6, 5, 140, 650, 40, 1000};
    b.ikinci_calgisi = {Dalga::testere, 50, 550, 0, 5, 2, 200, 150, 50, 1000};
    b.bas_calgisi = {Dalga::testere, 50, 833, 0, 5, 3, 150, 550, 30, 1000};
    b.ust_calgisi = {Dalga::kare, 40, 500, 6, 5, 15, 250, 800, 60, 1000};
    b.davullar = {
        {'d', 140, 110, 130, 4400, 30, 900, 400},  // kudüm, the low kettle
        {'t', 420, 380, 50, 2200, 25, 1000, 1200}, // kudüm, the high one
        {'h', 0, 0, 0, 0, 30, 800, 1900},          // zil
        {'z', 0, 0, 0, 0, 300, 700, 1850},         // open zil
        {'g', 70, 40, 450, 5200, 120, 1200, 150},  // kös
    };
    b.duzey = 1220;
    const std::string m = motif(b.motif, O);
    const Olculer A = cumle(m + "E6:2 D6:2 C6:4 B5:2 A5:4 | B5:4 ~A5:4 G5!:6 |"
                                "D5:2 E5:2 F#5:4 G5:2 A5:4 | B5:2 C6:2 D6!:4 C6:2 B5:4 |"
                                "A5:2 B5:2 C6:4 B5:2 A5:4 | G5:2 F5:2 E5:4 F5:2 A5:4 | ~G5!:14 |",
                            O);
    const char* a = "G C G D G Am Dm G";
    const Olculer A_cevap = sus(7, O) + cumle("D4:2 E4:2 F#4:4 E4:2 D4:4 |", O);
    const Olculer B = cumle("E6!:4 D6:2 C6:2 B5:6 | r:14 | D6!:4 C6:2 B5:2 A5:6 | r:14 |"
                            "C6:2 B5:2 A5:2 G5:2 F#5:2 E5:2 D5:2 | G5:14 |",
                            O);
    const char* bk = "Em Em D D C G";
    const Olculer B_cevap = sus(1, O) + cumle("E4:2 F#4:2 G4:4 F#4:2 E4:4 |", O) + sus(1, O) +
                            cumle("D4:2 E4:2 F#4:4 E4:2 D4:4 |", O) + sus(1, O) +
                            cumle(motif("G3 A3 D4 C4 B3", O), O);
    const Olculer C = cumle("D5':7 C5':7 | B4':7 A4':7 | G4':14 | r:14 |", O);
    const UstKatman ust{"O . . . V . . . U . . . . .", 1, "G.d.g.d.G.dgdd",
                        cumle(motif("G3 A3 D4 C4 B3", O) + "C4:4 D4:4 E4:6 |" + motif("D4 E4 A4 G4 F#4", O) +
                                  "E4:4 D4:4 ~G3!:6 |",
                              O)};
    const Doku giris{"R . O . R . O . R . O . O .", 0, "L . . . L . . . L . . . . .", "d...d...t.....",
                     "d.t.d.t.dtdttt"};
    const Doku duello{"R . F . O . F . R . F . O .", 0, "L . R . L . R . L . . R . .", "D.t.D.t.T.t.t.",
                      "D.T.D.T.DTDTTT"};
    const Doku duello2{"R T F O R T F O R T F O F T", 0, "L . L R L . L R L . L R . .", "D.thD.thT.thth",
                       "Z.thD.thDTDTTT"};
    const Doku acik{"T . . . F . . . O . . . . .", 0, "L . . . K . . . L . . . . .", "D...D...T.....",
                    "D...D...DTDTTT"};
    const Doku sakin{"R . . . . . . . . . . . . .", 0, "L . . . . . . . . . . . . .", "d.............",
                     "d.......d.d.dd"};
    // The bass leans on Rast's fifth and its segah.
    const Olculer bas_yolu = cumle("G2:4 B2:4 D3:6 | C3:4 A2:4 D3:6 |", O);
    const Kisim k_a = kisim(A, a, duello, ust, A_cevap, bas_yolu), k_a2 = kisim(A, a, duello2, ust, A_cevap, bas_yolu),
                k_b = kisim(B, bk, acik, ust, B_cevap, bas_yolu);
    kisimlari_ekle(b, {kisim(sus(3, O) + cumle(m, O), "G G C G", giris, ust), k_a, k_a2, k_b, k_a2,
                       kisim(C, "G C G D", sakin, ust), k_b, k_a, k_b, k_a2,
                       kisim(cumle(m + "G5!:14 |", O), "G G", duello, ust)});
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
const Beste& buyucu_bestesi() { return beste(Parca::buyucu); }
