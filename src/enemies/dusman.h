// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy interface shared by the four bosses, the wizard and the four mini kinds,
// and the projectile record they all fire.
#pragma once

#include <optional>

#include "gfx/ekran.h"
#include "ortak/ortak.h"

class Sovalye;

// One projectile: centre, speed per frame, and (for owners that age them) the owner's
// updates since launch.
struct Mermi {
    double x = 0, y = 0;
    double hiz_x = 0, hiz_y = 0;
    int sure = 0;
};

// Kinds are told apart only where the rules say so (the künefe pull, the İskender plate
// and the mantı kill spiders outright; the level-1 slam stuns the Queen Spider).
enum class DusmanTuru {
    MiniOrumcek,
    MiniEjderha,
    MiniIfrit,
    MiniOrmanSamani,
    Orumcek,
    Ejderha,
    Ifrit,
    OrmanSamani,
    Buyucu,
};

class Dusman {
public:
    Dusman(double x_, double y_, int genislik_, int yukseklik_, int can_, double hiz_)
        : x(x_), y(y_), genislik(genislik_), yukseklik(yukseklik_), can(can_), max_can(can_), hiz(hiz_) {}
    virtual ~Dusman() = default;
    Dusman(const Dusman&) = delete;
    Dusman& operator=(const Dusman&) = delete;

    virtual DusmanTuru tur() const = 0;
    // One frame with the knight as target. Every kind begins with the same test: while the
    // knight's İskender form is on, only its projectiles move.
    virtual void guncelle(const Sovalye& oyuncu) = 0;
    // Body, life bar and projectiles.
    virtual void ciz(Ekran& ekran) const = 0;
    // This enemy's projectiles against the knight: each one that overlaps the knight's box
    // calls its hasar_al with the kind's damage and is removed.
    virtual void mermi_isabetleri(Sovalye& oyuncu) = 0;

    void hasar_al(int miktar) {
        can -= miktar;
        if (can < 0) can = 0;
    }

    // (x + genislik // 2, y + yukseklik // 2)
    double merkez_x() const { return x + genislik / 2; }
    double merkez_y() const { return y + yukseklik / 2; }

    double x, y;
    int genislik, yukseklik;
    int can, max_can;
    double hiz;
    // The künefe freeze counter: absent until a cheese first freezes this enemy, then kept
    // (also at 0) for the enemy's life, so that each enemy is frozen at most once.
    std::optional<int> kunefe_yavaslama;
};
