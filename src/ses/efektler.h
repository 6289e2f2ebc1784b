// Every cue's effect: the synthesis recipe and how much it matters when channels run short.
#pragma once

#include "ortak/sesler.h"
#include "ses/sentez.h"

struct EfektBilgisi {
    EfektTarifi tarif;
    // 0 (first to give way) to 3 (the screens' stings, the bomb, a death): a new effect
    // takes a channel only from a lesser one.
    int oncelik;
};

const EfektBilgisi& efekt_bilgisi(Ses ses);
