// SPDX-License-Identifier: GPL-3.0-or-later
#include "ortak/ortak.h"

// The engine is built on the first call and seeded once from std::random_device. Every later call
// returns that same engine, so a seed set through rastgele_tohum governs every draw after it.
std::mt19937& rastgele_motor() {
    static std::mt19937 motor{std::random_device{}()};
    return motor;
}

void rastgele_tohum(std::uint32_t tohum) { rastgele_motor().seed(tohum); }

int randint(int a, int b) {
    // Checked before any distribution is built, because uniform_int_distribution requires a <= b.
    if (a > b) return a;
    return std::uniform_int_distribution<int>(a, b)(rastgele_motor());
}

const char* sonuc_adi(BolumSonucu s) {
    switch (s) {
        case BolumSonucu::yeniden: return "yeniden";
        case BolumSonucu::bolum2: return "bolum2";
        case BolumSonucu::bolum3: return "bolum3";
        case BolumSonucu::bolum4: return "bolum4";
        case BolumSonucu::en_basa_don: return "en_basa_don";
        case BolumSonucu::menu: return "menu";
        case BolumSonucu::cikis: return "cikis";
        case BolumSonucu::iptal: return "false";
    }
    // Reached only for a value outside the named enumerators, such as one cast from an integer.
    return "?";
}
