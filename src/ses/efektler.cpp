// The table of effects. Each is a few layers of the synthesiser: a swish is filtered
// noise, a clang a falling square over a sine, an explosion low noise over a falling sine.
#include "ses/efektler.h"

#include <initializer_list>

namespace {
// Builds one layer from its wave, start and end frequency in hertz, length in milliseconds and
// level (1000 unless given). Every other field keeps whatever a default-constructed Katman holds,
// so the helpers below set only what differs.
Katman K(Dalga d, int bas_hz, int son_hz, int sure_ms, int seviye = 1000) {
    Katman k;
    k.dalga = d;
    k.bas_hz = bas_hz;
    k.son_hz = son_hz;
    k.sure_ms = sure_ms;
    k.seviye = seviye;
    return k;
}
// Each helper takes a layer by value and returns the changed copy, so they nest and read from the
// inside out. For example, egri(atak(suz(K(...), 600), 50)) is a layer filtered at 600, given a 50
// ms attack, then curved.
Katman gec(Katman k, int ms) { k.gecikme_ms = ms; return k; }
Katman suz(Katman k, int s) { k.suzgec = s; return k; }
Katman egri(Katman k) { k.egri = true; return k; }
Katman gorev(Katman k, int g) { k.gorev = g; return k; }
Katman atak(Katman k, int ms) { k.atak_ms = ms; return k; }
Katman vib(Katman k, int hz, int yuzde) { k.titresim_hz = hz; k.titresim_yuzde = yuzde; return k; }
// Also zeroes the attack, so an atak applied inside surekli is lost. In the table, surekli is
// always the outermost wrapper.
Katman surekli(Katman k) { k.surekli = true; k.atak_ms = 0; return k; }

// Packs a priority, a peak level, up to eight layers and a loop flag into one row. b{} starts
// every field at zero, and layers past the eighth are dropped without a word. olum uses seven
// layers, and bolum_kazanildi and bolum_kaybedildi use exactly eight, so nothing in the table is
// lost.
EfektBilgisi E(int oncelik, int tepe, std::initializer_list<Katman> katmanlar, bool dongu = false) {
    EfektBilgisi b{};
    b.oncelik = oncelik;
    b.tarif.tepe = tepe;
    b.tarif.dongu = dongu;
    b.tarif.katman_sayisi = 0;
    for (const Katman& k : katmanlar)
        if (b.tarif.katman_sayisi < 8) b.tarif.katmanlar[b.tarif.katman_sayisi++] = k;
    return b;
}

// Short aliases so each table row fits on a line or two.
constexpr Dalga KARE = Dalga::kare, TESTERE = Dalga::testere, UCGEN = Dalga::ucgen, SINUS = Dalga::sinus,
                GURULTU = Dalga::gurultu;

// Maps each cue to its row. Every listed case returns directly, so only a Ses value missing from
// the switch reaches the fallback at the end.
EfektBilgisi tablo_satiri(Ses s) {
    switch (s) {
        // The swish is a single noise layer swept from 3000 to 9000 Hz over 170 ms, filtered at
        // 600, with a 50 ms attack.
        case Ses::kilic_savurma: return E(2, 300, {egri(atak(suz(K(GURULTU, 3000, 9000, 170), 600), 50))});
        case Ses::kilic_isabet:
            return E(2, 340, {egri(gorev(K(KARE, 880, 640, 110), 30)), egri(K(SINUS, 1320, 1300, 90, 600)),
                              egri(K(GURULTU, 6000, 6000, 35, 500))});
        case Ses::hamle:
            return E(2, 280, {atak(suz(K(GURULTU, 1500, 4500, 230), 800), 60), suz(K(TESTERE, 120, 230, 210, 600), 700)});
        case Ses::kalkan_acma:
            // The square is delayed 50 ms, so it enters partway through the 130 ms sine and runs
            // until 170 ms.
            return E(2, 250, {K(SINUS, 300, 620, 130), gec(gorev(K(KARE, 620, 900, 120, 500), 25), 50)});
        case Ses::kalkan_emme:
            return E(2, 300, {egri(K(SINUS, 220, 90, 110)), egri(K(GURULTU, 2500, 2000, 45, 700))});
        case Ses::kalkan_firlatma: return E(2, 250, {suz(vib(K(KARE, 300, 520, 260), 22, 30), 500)});
        case Ses::kalkan_isabet:
            return E(2, 320, {egri(K(KARE, 520, 400, 130)), egri(K(SINUS, 1040, 1000, 110, 700))});
        case Ses::donus:
            return E(2, 280, {suz(vib(K(TESTERE, 200, 820, 460), 12, 20), 600),
                              atak(suz(K(GURULTU, 4000, 4000, 460, 700), 700), 120)});
        case Ses::yere_vurma:
            // A low thud: a sine falling from 130 to 40 Hz over 420 ms, under darkened noise that
            // falls with it.
            return E(2, 420, {egri(K(SINUS, 130, 40, 420)), egri(suz(K(GURULTU, 900, 200, 320, 800), 850))});
        case Ses::ziplama: return E(1, 210, {gorev(K(KARE, 300, 720, 120), 25)});
        case Ses::hiz:
            // The second square runs at exactly twice the first one's pitch (800 to 3200 against
            // 400 to 1600). It is quieter (300) and starts 60 ms late, so it trails the first like
            // an echo an octave up.
            return E(2, 260, {gorev(K(KARE, 400, 1600, 300), 12), gec(gorev(K(KARE, 800, 3200, 240, 300), 12), 60)});
        case Ses::donusum:
            return E(2, 320, {suz(vib(K(TESTERE, 110, 440, 700), 6, 8), 500),
                              gec(gorev(K(KARE, 220, 880, 500, 600), 30), 200)});
        case Ses::lanet:
            return E(2, 320, {suz(vib(K(TESTERE, 400, 100, 720), 7, 15), 400), K(SINUS, 200, 80, 720, 800)});
        case Ses::yemek:
            return E(2, 260, {suz(K(GURULTU, 1500, 1500, 60), 300), gec(suz(K(GURULTU, 1500, 1500, 60), 300), 110),
                              gec(K(SINUS, 500, 720, 150, 800), 230)});
        case Ses::iksir: return E(2, 260, {vib(K(SINUS, 400, 900, 520), 25, 25)});
        case Ses::iskender:
            // A four-note rising figure, each note starting 120 ms after the last. The final note
            // is held for 420 ms, so the whole cue lasts 360 + 420 = 780 ms.
            return E(3, 300, {gorev(K(KARE, 392, 392, 120), 25), gec(gorev(K(KARE, 523, 523, 120), 25), 120),
                              gec(gorev(K(KARE, 659, 659, 120), 25), 240), gec(gorev(K(KARE, 784, 784, 420), 25), 360)});
        case Ses::can_kaybi:
            return E(2, 330, {egri(gorev(K(KARE, 420, 200, 260), 40)), egri(K(GURULTU, 3000, 3000, 80, 700))});
        case Ses::olum:
            // A Hicaz sigh, D C# Bb A, settling on a dark A minor with a low bell under it.
            return E(3, 350, {K(UCGEN, 587, 587, 220), gec(K(UCGEN, 554, 554, 220), 220), gec(K(UCGEN, 466, 466, 220), 440),
                              gec(egri(vib(K(UCGEN, 440, 440, 940), 5, 2)), 660),
                              gec(egri(suz(K(TESTERE, 110, 110, 940, 700), 800)), 660),
                              gec(egri(K(UCGEN, 262, 262, 940, 500)), 660), gec(egri(K(SINUS, 55, 55, 740, 900)), 660)});
        case Ses::bomba_birakma:
            return E(3, 250, {egri(K(KARE, 200, 120, 120)), gec(K(SINUS, 1500, 1150, 320, 700), 60)});
        case Ses::bomba_patlama:
            // The longest one-shot effect. The filtered noise lasts 1800 ms over a 1500 ms falling
            // sine, and a bright 400 ms burst sits on top. Its peak of 480 is the highest in the
            // table.
            return E(3, 480, {egri(suz(K(GURULTU, 1200, 100, 1800), 900)), egri(K(SINUS, 80, 30, 1500, 900)),
                              egri(K(GURULTU, 5000, 500, 400, 600))});
        case Ses::kofte_birakma: return E(2, 250, {egri(K(SINUS, 600, 200, 130))});
        case Ses::kofte_patlama:
            return E(3, 400, {egri(suz(K(GURULTU, 2000, 300, 700), 800)), egri(K(SINUS, 150, 50, 600, 900))});
        case Ses::kunefe_atma: return E(2, 240, {suz(vib(K(TESTERE, 300, 900, 260), 15, 10), 600)});
        case Ses::kunefe_yakalama:
            return E(2, 280, {K(SINUS, 900, 300, 150), egri(K(GURULTU, 3000, 3000, 40, 600))});
        case Ses::cay_bitti: return E(2, 260, {vib(K(SINUS, 800, 200, 420), 18, 30)});
        case Ses::yogurt_atma:
            return E(2, 250, {egri(suz(K(GURULTU, 800, 800, 200), 850)), K(SINUS, 300, 150, 200, 700)});
        case Ses::manti_cikis:
            return E(2, 240, {K(SINUS, 500, 900, 60), gec(K(SINUS, 550, 950, 60), 50), gec(K(SINUS, 600, 1000, 60), 100),
                              gec(K(SINUS, 650, 1050, 60), 150)});
        case Ses::manti_isabet: return E(1, 220, {egri(gorev(K(KARE, 700, 400, 80), 25))});
        case Ses::tukuruk:
            return E(1, 200, {suz(K(GURULTU, 3000, 1000, 130), 700), K(SINUS, 400, 200, 100, 700)});
        case Ses::ates_topu:
            return E(1, 230, {suz(K(GURULTU, 800, 300, 300), 850), suz(K(TESTERE, 150, 80, 300, 700), 600)});
        case Ses::kum_topu:
            // Sand, not steel: a low gritty rush with a soft thump, where the sword's swing
            // is a bright hiss rising.
            return E(1, 190, {egri(atak(suz(K(GURULTU, 1400, 700, 320), 500), 20)), egri(K(SINUS, 260, 120, 180, 700)),
                              gec(egri(vib(K(GURULTU, 2500, 2500, 220, 250), 23, 60)), 40)});
        case Ses::ok:
            return E(1, 190, {egri(gorev(K(KARE, 660, 620, 180), 10)), egri(K(GURULTU, 5000, 5000, 40, 600))});
        case Ses::buyu:
            return E(1, 190, {vib(K(SINUS, 1200, 1800, 200), 30, 20), gorev(K(KARE, 2400, 3600, 200, 300), 20)});
        case Ses::totem:
            return E(1, 250, {egri(K(SINUS, 180, 120, 200)), suz(K(GURULTU, 1200, 1200, 60, 600), 600)});
        case Ses::dusman_hasar: return E(1, 230, {egri(K(KARE, 300, 150, 90))});
        case Ses::mini_yenildi:
            return E(2, 300, {egri(K(TESTERE, 600, 100, 450)), egri(suz(K(GURULTU, 1500, 1500, 300, 700), 700))});
        case Ses::boss_yenildi:
            return E(3, 430, {egri(suz(K(GURULTU, 600, 60, 1600), 920)), egri(K(SINUS, 220, 40, 1400, 900)),
                              egri(suz(K(TESTERE, 440, 110, 1200, 700), 600))});
        case Ses::buyucu_geldi:
            return E(3, 320, {vib(K(SINUS, 220, 880, 900), 6, 5), gorev(K(KARE, 330, 1320, 900, 400), 30),
                              atak(suz(K(GURULTU, 8000, 8000, 900, 300), 950), 600)});
        case Ses::buyucu_yenildi:
            return E(3, 330, {egri(suz(vib(K(TESTERE, 880, 110, 1000), 8, 10), 500)), egri(K(SINUS, 1760, 220, 900, 700))});
        case Ses::baslik_giris:
            return E(3, 260, {gorev(K(KARE, 523, 523, 100), 25), gec(gorev(K(KARE, 784, 784, 220), 25), 100)});
        case Ses::bolum_kazanildi:
            // G B D running up into a held C major: the cadence home.
            return E(3, 320, {gorev(K(KARE, 392, 392, 100), 25), gec(gorev(K(KARE, 494, 494, 100), 25), 100),
                              gec(gorev(K(KARE, 587, 587, 100), 25), 200), gec(egri(gorev(K(KARE, 523, 523, 1000), 25)), 300),
                              gec(egri(gorev(K(KARE, 659, 659, 1000, 700), 25)), 300),
                              gec(egri(gorev(K(KARE, 784, 784, 1000, 600), 25)), 300),
                              gec(egri(gorev(K(KARE, 1047, 1047, 1000, 400), 12)), 300),
                              gec(egri(K(UCGEN, 131, 131, 1000, 900)), 300)});
        case Ses::bolum_kaybedildi:
            // G F Eb D stepping down into C minor, low and dull.
            return E(3, 300, {suz(K(TESTERE, 392, 392, 180), 600), gec(suz(K(TESTERE, 349, 349, 180), 600), 180),
                              gec(suz(K(TESTERE, 311, 311, 180), 600), 360), gec(suz(K(TESTERE, 294, 294, 180), 600), 540),
                              gec(egri(K(UCGEN, 262, 262, 900)), 720), gec(egri(K(UCGEN, 311, 311, 900, 700)), 720),
                              gec(egri(suz(K(TESTERE, 131, 131, 900, 800), 700)), 720),
                              gec(egri(K(SINUS, 65, 65, 500)), 720)});
        case Ses::soru_dogru:
            return E(3, 250, {gorev(K(KARE, 784, 784, 100), 25), gec(gorev(K(KARE, 1047, 1047, 260), 25), 100)});
        // Two squares at 200 and 190 Hz sound together, so their 10 Hz difference is heard as a
        // rough beating.
        case Ses::soru_yanlis: return E(3, 250, {K(KARE, 200, 200, 320, 600), K(KARE, 190, 190, 320, 600)});
        // Pause and resume are mirror images: one falls an octave from 880 to 440 Hz, the other
        // rises the same octave.
        case Ses::duraklat: return E(3, 200, {K(SINUS, 880, 440, 150)});
        case Ses::devam: return E(3, 200, {K(SINUS, 440, 880, 150)});
        // Looping cues wrap each layer in surekli and pass true as the loop flag. Two noise bands,
        // one dark and one bright, make the jet.
        case Ses::dongu_jetpack:
            return E(2, 150, {surekli(suz(K(GURULTU, 1800, 1800, 2000), 900)),
                              surekli(suz(K(GURULTU, 6000, 6000, 2000, 400), 600))}, true);
        case Ses::dongu_fitil:
            return E(2, 140, {surekli(suz(K(GURULTU, 5000, 5000, 1000), 300)),
                              surekli(vib(K(SINUS, 900, 900, 1000, 200), 3, 10))}, true);
        case Ses::dongu_alev:
            return E(2, 190, {surekli(suz(K(GURULTU, 600, 600, 2000), 950)),
                              surekli(suz(K(GURULTU, 2500, 2500, 2000, 300), 700))}, true);
        case Ses::dongu_kunefe_cekme: return E(2, 150, {surekli(suz(vib(K(TESTERE, 150, 150, 1000), 8, 20), 800))}, true);
        case Ses::dongu_lazer:
            // The square inside is set to a 30 percent duty cycle, then given a fast, shallow
            // vibrato (30 Hz, 3 percent) before filtering.
            return E(2, 170, {surekli(suz(K(TESTERE, 110, 110, 1000), 300)),
                              surekli(suz(vib(gorev(K(KARE, 220, 220, 1000, 600), 30), 30, 3), 500)),
                              surekli(K(SINUS, 880, 880, 1000, 200))}, true);
    }
    // The fallback for a value the switch doesn't list: a quiet 50 ms sine at 440 Hz, with
    // priority 0 so it gives way to everything.
    return E(0, 100, {K(SINUS, 440, 440, 50)});
}

// Holds one row for each cue, indexed by the cue's integer value.
struct Tablo {
    EfektBilgisi satirlar[SES_SAYISI];
    Tablo() {
        // Works out every row once, calling tablo_satiri for each integer from 0 to SES_SAYISI-1.
        // This assumes the Ses values are exactly that contiguous range.
        for (int i = 0; i < SES_SAYISI; ++i) satirlar[i] = tablo_satiri(static_cast<Ses>(i));
    }
};
}  // namespace

// Returns a reference into a table that lives for the rest of the program. The index is not
// range-checked, so ses must lie in 0..SES_SAYISI-1.
const EfektBilgisi& efekt_bilgisi(Ses ses) {
    // A function-local static: the first call builds all the rows, and C++ guarantees that
    // initialisation happens once even if several threads make that first call together.
    static const Tablo tablo;
    return tablo.satirlar[static_cast<int>(ses)];
}
