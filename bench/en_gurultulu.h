// SPDX-License-Identifier: GPL-3.0-or-later
// The loudest scene the game makes, as the benches hold it: the bomb's fuse and fire, the
// laser and the jetpack looping, with the blast, spits, a sand ball, the sword, mantı, a
// spin and an enemy hit over them.
#pragma once

#include "ortak/sesler.h"

inline KareSesleri en_gurultulu_donguler() {
    KareSesleri r;
    for (Ses s : {Ses::dongu_fitil, Ses::dongu_alev, Ses::dongu_lazer, Ses::dongu_jetpack}) r.ekle(s);
    return r;
}

inline KareSesleri en_gurultulu_sahne() {
    KareSesleri r = en_gurultulu_donguler();
    for (Ses s : {Ses::bomba_patlama, Ses::tukuruk, Ses::kum_topu, Ses::kilic_savurma, Ses::manti_cikis, Ses::donus,
                  Ses::dusman_hasar})
        r.ekle(s);
    return r;
}
