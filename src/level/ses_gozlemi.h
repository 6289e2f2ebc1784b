// What a play frame sounds like, read from the level rather than told by it: a picture of
// the few values that matter is taken as the frame begins and compared with the level as
// the frame ends. Play code stays as it is, and a replay, which reaches the same states,
// hears the same cues.
#pragma once

#include <array>

#include "ortak/sesler.h"

class Seviye;

class SesGozlemi {
public:
    // Before the frame's events.
    void once(const Seviye& s);
    // After the frame's update: appends the cues of what changed and the loops that sound,
    // and says where play is (level, boss, wizard) for the music.
    void sonra(const Seviye& s, KareSesleri& sesler) const;

    struct DusmanResmi {
        int can = 0;
        int sayac = 0;  // the kind's shot counter (the shaman's: its sway, which moves once per update)
        int ek = 0;     // the shaman's totems
        bool yavaslama = false;
    };
    static constexpr int EN_COK_DUSMAN = 8;

private:
    struct Resim {
        bool saldiri = false, hamle = false, kalkan = false, kalkan_ucuyor = false, yerde = true, hiz = false,
             donusum = false, lanet = false, iksir_var = false, iskender = false, bomba = false, patladi = false,
             kofte = false, peynir = false, cekiyor = false, lazer = false, yogurt = false;
        int kalkan_can = 0, yemek = 0, can = 0, cay = 0, manti = 0;
        bool kazandi = false, kaybetti = false, buyucu_savasi = false;
        int dusman_sayisi = 0;
        std::array<DusmanResmi, EN_COK_DUSMAN> dusmanlar{};
        DusmanResmi buyucu{};
    };
    Resim r_;
};
