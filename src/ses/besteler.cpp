// The game's two pieces, written for it: a title call in A minor, and a driving play theme
// in E minor at 160 beats a minute. Each loops whole.
#include "ses/muzik_sentezi.h"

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
// The bass driving on its root with a lift at the end of the bar.
std::string surus(const char* kok, const char* ust, const char* son) {
    return std::string(kok) + " . " + kok + " . " + ust + " . " + kok + " . " + kok + " . " + ust + " . " + kok + " . " +
           son + " .";
}

Beste baslik_olustur() {
    Beste b;
    b.ad = "Velkaran'ın Çağrısı";
    b.tempo = 132;
    b.melodi = {
        "A4 . . . C5 . E5 . A5 . . . G5 . E5 .",   "F5 . . . E5 . D5 . C5 . . . D5 . E5 .",
        "C5 . . . E5 . G5 . C6 . . . B5 . G5 .",   "B5 . . . A5 . G5 . D5 . . . - . . .",
        "A4 . . . C5 . E5 . A5 . . . B5 . C6 .",   "D6 . . . C6 . A5 . F5 . . . A5 . C6 .",
        "B5 . . . G5 . D5 . G5 . . . B5 . D6 .",   "E6 . . . D6 . B5 . G#5 . . . E5 . - .",
    };
    b.ikinci = {arp("A3", "C4", "E4", "C4"), arp("F3", "A3", "C4", "A3"), arp("C4", "E4", "G4", "E4"),
                arp("G3", "B3", "D4", "B3"), arp("A3", "C4", "E4", "C4"), arp("F3", "A3", "C4", "A3"),
                arp("G3", "B3", "D4", "B3"), arp("E3", "G#3", "B3", "G#3")};
    b.bas = {sekizlik("A2", "A3"), sekizlik("F2", "F3"), sekizlik("C3", "C4"), sekizlik("G2", "G3"),
             sekizlik("A2", "A3"), sekizlik("F2", "F3"), sekizlik("G2", "G3"), sekizlik("E2", "E3")};
    const std::string d = "k.h.s.h.k.hks.h.";
    b.davul = {d, d, d, d, d, d, d, "k.h.s.h.k.kks.ss"};
    return b;
}

Beste oyun_olustur() {
    Beste b;
    b.ad = "Gaza Gel";
    b.tempo = 160;
    b.melodi = {
        "E5 . . B4 . . E5 . G5 . . F#5 . E5 . .",   "E5 . . C5 . . E5 . G5 . . A5 . G5 . .",
        "F#5 . . D5 . . F#5 . A5 . . B5 . A5 . .",  "F#5 . . . D#5 . . . B4 . . . - . . .",
        "E5 . . B4 . . E5 . G5 . . F#5 . E5 . .",   "E5 . . C5 . . E5 . G5 . . B5 . C6 . .",
        "D6 . . A5 . . F#5 . D6 . . C6 . B5 . .",   "B5 . . . A5 . G5 . F#5 . . . D#5 . . .",
        "G5 . G5 . F#5 . E5 . B5 . . . A5 . G5 .",  "D5 . D5 . G5 . B5 . D6 . . . B5 . G5 .",
        "A5 . A5 . F#5 . D5 . A5 . . . B5 . A5 .",  "G5 . G5 . E5 . C5 . G5 . . . A5 . B5 .",
        "C6 . . B5 . . A5 . E5 . . . A5 . C6 .",    "B5 . . A5 . . G5 . E5 . . . G5 . B5 .",
        "D#6 . . B5 . . F#5 . D#5 . . . F#5 . A5 .", "B5 . . . . . . . F#5 . G5 . A5 . - .",
    };
    b.ikinci = {arp("E4", "G4", "B4", "G4"), arp("C4", "E4", "G4", "E4"), arp("D4", "F#4", "A4", "F#4"),
                arp("B3", "D#4", "F#4", "D#4"), arp("E4", "G4", "B4", "G4"), arp("C4", "E4", "G4", "E4"),
                arp("D4", "F#4", "A4", "F#4"), arp("B3", "D#4", "F#4", "D#4"), arp("E4", "G4", "B4", "G4"),
                arp("D4", "G4", "B4", "G4"),  arp("D4", "F#4", "A4", "F#4"), arp("C4", "E4", "G4", "E4"),
                arp("C4", "E4", "A4", "E4"),  arp("C4", "E4", "G4", "E4"), arp("B3", "D#4", "F#4", "D#4"),
                arp("B3", "D#4", "F#4", "A4")};
    b.bas = {surus("E2", "E3", "D3"), surus("C2", "C3", "B2"), surus("D2", "D3", "C3"), surus("B1", "B2", "A2"),
             surus("E2", "E3", "D3"), surus("C2", "C3", "B2"), surus("D2", "D3", "C3"), surus("B1", "B2", "D#2"),
             surus("E2", "E3", "G2"), surus("G2", "G3", "F#2"), surus("D2", "D3", "E2"), surus("C2", "C3", "D2"),
             surus("A1", "A2", "B1"), surus("C2", "C3", "D2"), surus("B1", "B2", "A1"), surus("B1", "B2", "D#2")};
    const std::string d = "x.h.s.h.x.x.s.hh";
    b.davul = {d, d, d, d, d, d, d, "x.h.s.h.x.s.sss.", d, d, d, d, d, d, d, "x.s.s.s.x.s.ssss"};
    return b;
}
}  // namespace

const Beste& baslik_bestesi() { return beste(Parca::baslik); }

const Beste& oyun_bestesi() { return beste(Parca::seviye_1); }

namespace {
// Until each place has its own piece, the play theme stands in, with a layer of sustained
// chord tones over it for the boss.
Beste katmanli(Beste b) {
    for (const std::string& olcu : b.ikinci) {
        const std::string kok = olcu.substr(0, olcu.find(' '));
        std::string ust = kok;
        ust.back() = static_cast<char>(ust.back() + 1);
        b.ust.push_back(ust + " . . . . . . . " + ust + " . . . . . . -");
        b.ust_davul.push_back("t...h.h.t.t.h.hh");
    }
    return b;
}
}  // namespace

const Beste& beste(Parca p) {
    static const Beste baslik = baslik_olustur();
    static const Beste oyun = katmanli(oyun_olustur());
    return p == Parca::baslik ? baslik : oyun;
}
