// SPDX-License-Identifier: GPL-3.0-or-later
// The attack passes of a play frame: the knight's melee and thrown shield, the ground
// slam's stun, the special weapons against enemies, and the wizard battle's pass. Each is
// one step of Seviye's frame, in the order oyun_adimi() calls them.
#pragma once

#include <optional>

#include "level/seviye.h"

// The melee damage of this frame, if the knight deals a blow at all: a swing in its
// first frame, otherwise a lunge on its way out.
struct Darbe {
    int taban;
    int carpan;
    int miktar() const { return taban * carpan; }
};
std::optional<Darbe> kilic_darbesi(const Sovalye& oyuncu);
// 5 while a curse waits, doubled while transformed.
int darbe_carpani(const Sovalye& oyuncu);
// Sword and lunge against one enemy whose box the tip box touches. A multiplier above 1
// uses up the curse unless `laneti_tuket` is false (the pull pass keeps it).
void kilic_vurusu(Sovalye& oyuncu, Dusman& hedef, bool laneti_tuket = true);
// The 20 x 20 box around the sword's tip touches the enemy's box.
bool kilic_ucu_degiyor(const KilicUcu& uc, const Dusman& hedef);
// The 50 x 50 box around the thrown shield touches the enemy's box.
bool kalkan_degiyor(const FirlatilanKalkan& k, const Dusman& hedef);

void kilic_minilere(Seviye& s);           // frame step 6
void kilic_boss(Seviye& s);               // step 7
void yere_vurma_sersemletmesi(Seviye& s); // step 8
void kalkan_boss(Seviye& s);              // step 9
void mini_mermileri(Seviye& s);           // step 10
void nukleer_ates(Seviye& s);             // step 11
void boss_mermileri(Seviye& s);           // step 12
void donus_saldirisi(Seviye& s);          // step 13
void y_aurasi(Seviye& s);                 // step 14
void cig_kofte_patlamasi(Seviye& s);      // step 15
void iskender_temasi(Seviye& s);          // step 16
void kunefe_yakalama(Seviye& s);          // step 17
void kilic_cekilen_dusmana(Seviye& s);    // step 18
void tavsan_kani_lazeri(Seviye& s);       // step 19
void manti_surusu(Seviye& s);             // step 20

// Takes the place of the enemy pass while a wizard battle is on.
void buyucu_savasi_gecisi(Seviye& s);
