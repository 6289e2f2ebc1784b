// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy interface shared by the four bosses, the wizard and the four mini kinds,
// and the projectile record they all fire.
#pragma once

#include <optional>

#include "gfx/ekran.h"
#include "ortak/ortak.h"
#include "ortak/sesler.h"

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

constexpr bool mini_mi(DusmanTuru t) {
    return t == DusmanTuru::MiniOrumcek || t == DusmanTuru::MiniEjderha || t == DusmanTuru::MiniIfrit ||
           t == DusmanTuru::MiniOrmanSamani;
}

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

    // Whether any life was lost. A loss is heard, one voice an enemy and a frame: a blow and
    // the fall it brings in the same frame are heard as the fall. The wizard's fall is the
    // end of its battle, heard where the level winds that up and the wizard vanishes.
    bool hasar_al(int miktar) {
        const int once = can;
        can -= miktar;
        if (can < 0) can = 0;
        if (can >= once) return false;
        if (can > 0)
            ses.cal(Ses::dusman_hasar, this);
        else if (tur() != DusmanTuru::Buyucu)
            ses.cal(mini_mi(tur()) ? Ses::mini_yenildi : Ses::boss_yenildi, this);
        return true;
    }
    // Destroyed outright, whatever its life (the plate and the mantı against spiders).
    void yok_et() { hasar_al(can); }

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
    // Where its cues go: the level's frame list.
    SesCikisi ses;
};
