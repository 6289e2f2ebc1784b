// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play that must hold after every level frame, whatever the player did,
// and the tally of what the run went through.
#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "level/seviye.h"

// A broken rule: the message says which and with what values.
struct Ihlal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Kapsam {
    // Indexed by level, 1 to 4.
    std::array<long, 5> baslayan{}, kazanilan{}, kaybedilen{}, boss_karesi{}, buyucu_savasi{};
    long buyucu_yenildi = 0;
    long oyun_karesi = 0, bitis_karesi = 0;
    long iskender_karesi = 0, sersem_karesi = 0, dondurulmus_karesi = 0, duraklama_karesi = 0;
    // The worst each boss made of it: standing totems, sand balls and fireballs in flight.
    int en_cok_totem = 0, en_cok_kum = 0, en_cok_ates = 0;
    // Peak sand balls of one ring (same launch) seen all in flight at once.
    int tam_halka = 0;
};

class Denetci {
public:
    explicit Denetci(Kapsam& kapsam) : kapsam_(kapsam) {}

    void seviye_basladi(const Seviye& s);
    // After each frame of the level. `sonuc_verdi`: the frame ended the level (its events
    // chose a result and the rest of the frame did not run). `z_basildi`: its batch held
    // a Z press, which may start a wizard battle before the enemies move. `p_basildi`: it
    // held a P, so a pause began or ended part-way through its events.
    void kare_sonu(const Seviye& s, bool sonuc_verdi, bool z_basildi, bool p_basildi);
    // Frames of play in the current level so far.
    long kare() const { return kare_; }

private:
    // What the next frame is compared with.
    struct DusmanIzi {
        const Dusman* d;
        double x, y;
        int can;
        std::size_t mermi;
        int donma;  // the künefe freeze counter, -1 while it does not exist
    };
    struct Onceki {
        bool kazandi, kaybetti, tamamlandi, buyucu_savasi, duraklatildi;
        int buyucu_sahne_sayac;
        double oyuncu_x, oyuncu_y;
        int oyuncu_can;
        const Dusman* cekilen;
        std::vector<const Dusman*> mini_bosslar;
        std::vector<DusmanIzi> dusmanlar;  // the level's own, in ownership order
        double buyucu_x, buyucu_y;
    };

    void sovalye_denetle(const Seviye& s) const;
    void dusmanlar_denetle(const Seviye& s) const;
    void evre_denetle(const Seviye& s) const;
    void gecis_denetle(const Seviye& s, bool z_basildi) const;
    void duraklama_denetle(const Seviye& s, bool p_basildi);
    void kapsam_topla(const Seviye& s);
    Onceki iz_al(const Seviye& s) const;

    Kapsam& kapsam_;
    Onceki onceki_{};
    long kare_ = 0;         // frames of play in this level so far
    long boss_girisi_ = 0;  // the frame of play in which the boss entered
};

// The projectiles an enemy owns, whatever its kind.
const std::vector<Mermi>& mermileri(const Dusman& d);
