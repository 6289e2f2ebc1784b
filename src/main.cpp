// SPDX-License-Identifier: GPL-3.0-or-later
// Velkaran: start-up, then the game's steps on this platform's loop until the player leaves.
#include "app/baslangic/oturum.h"
#include "app/platform/dongu.h"

int main(int argc, char** argv) {
    int kod = 0;
    std::unique_ptr<Oturum> oturum = Oturum::ac(argc, argv, kod);
    if (!oturum) return kod;
    return oturumu_calistir(std::move(oturum));
}
