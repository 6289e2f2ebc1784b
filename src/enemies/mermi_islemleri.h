// SPDX-License-Identifier: GPL-3.0-or-later
// What every enemy does with its projectiles and its life bar, written once: the walk
// that may remove entries, flight and removal, the hit test on the knight, the aimed
// shot, and the bar above the box.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "enemies/dusman.h"

class Sovalye;

// Lists that lose entries while they are walked go over what the list held before the
// walk; removals go to the live list. `islem` gets the live entry and answers whether it
// goes. Only the length of that copy is ever read, so the length is all that is kept: a
// frame walks its lists without allocating.
template <class T, class Islem>
void kopya_uzerinden_yuru(std::vector<T>& liste, Islem islem) {
    const std::size_t kopya_boyu = liste.size();
    std::size_t canli = 0;  // where the copy's current entry now stands in the live list
    for (std::size_t k = 0; k < kopya_boyu; ++k) {
        if (islem(liste[canli])) {
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(canli));
        } else {
            ++canli;
        }
    }
}

// One frame of flight: every projectile moves by its speed (and ages, for the owners
// that age theirs), then goes if the owner's test says so.
template <class Silinsin>
void mermileri_ilerlet(std::vector<Mermi>& liste, bool yaslandir, Silinsin silinsin) {
    kopya_uzerinden_yuru(liste, [&](Mermi& m) {
        m.x += m.hiz_x;
        m.y += m.hiz_y;
        if (yaslandir) ++m.sure;
        return silinsin(m);
    });
}

// Spits fall out at the sides and the bottom only: one that flies up over the top edge
// stays until it comes back or hits.
bool ust_kenar_serbest_disarida(const Mermi& m);
// Gone once more than `pay` pixels outside the window on any side.
bool pay_ile_disarida(const Mermi& m, int pay);

// The square of side `kare` around each projectile against the knight's box: every
// overlap costs the knight `hasar` and removes that projectile, even when a shield or the
// İskender form swallows the damage.
void mermi_isabetleri_uygula(std::vector<Mermi>& liste, Sovalye& oyuncu, int kare, int hasar);

// A projectile from (bx, by) towards the knight's centre at `hiz` px per frame; none when
// the two points coincide, as there is no direction to fly.
std::optional<Mermi> nisanli_mermi(double bx, double by, const Sovalye& oyuncu, double hiz);

// The bar above a box: grey background, the coloured share of life, a white outline.
void can_cubugu_ciz(Ekran& ekran, double x, double y, int genislik, int yukseklik, int can, int max_can,
                    Renk dolgu, int kenar);
