// SPDX-License-Identifier: GPL-3.0-or-later
// The knight drawn from primitives: the figure, the overlays of its moves, and the
// visuals of its weapons, each once per frame in a fixed order.
#include <algorithm>
#include <cmath>

#include "knight/sovalye.h"

namespace {
constexpr Renk ACIK_MAVI_TEN{135, 206, 250};
constexpr Renk GOMLEK_BEJ{245, 245, 220};
constexpr Renk SORT_GRI{64, 64, 64};
constexpr Renk KALKAN_DIS{100, 149, 237};
constexpr Renk KALKAN_IC{65, 105, 225};
constexpr Renk SARI{255, 255, 0};
constexpr Renk KREM{255, 248, 220};

// The figure's measures, computed anew every frame from the knight's box.
struct Olculer {
    int a, b, r, H;
    double cx, cy, T, A, S, L, F;
    double el_x, el_y;
};

// Example with y = 100, not transformed: r = 24, so T = 143, A = 153, S = 173, L = 185 and F =
// 200; the torso top sits 5 px above the head's bottom at y + 2r = 148, so the two overlap.
Olculer olc(const Sovalye& s) {
    Olculer o{};
    // yurume_animasyon stays in 0..19 and is 0 when standing, so faz is 0 or 1 and a standing
    // knight always gets b = 3 and a = -2.
    const int faz = s.yurume_fazi();
    o.b = faz == 0 ? 3 : -3;
    o.a = faz == 0 ? -2 : 2;
    o.r = s.donusum_aktif ? 28 : 24;
    o.H = s.donusum_aktif ? 35 : 30;
    o.cx = s.x + s.genislik / 2;
    o.cy = s.y + s.yukseklik / 2;
    o.T = s.y + 2 * o.r - 5;
    o.A = o.T + 10;
    o.S = o.T + o.H;
    o.L = o.S + 12;
    o.F = o.L + 15;
    // The hand sits at the outer end of the facing side's arm: facing right it matches on_kol's
    // end x + w + 8 + a, facing left arka_kol's end x - 8 - a, so the sword always leaves the
    // hand.
    o.el_x = s.saga_bakiyor ? s.x + s.genislik + 8 + o.a : s.x - 8 - o.a;
    o.el_y = o.A + 8;
    return o;
}
}  // namespace

// Later calls paint over earlier ones, so the İskender plate hides the figure and the overlays
// before it, while the weapon visuals still show on top of it.
void Sovalye::ciz(Ekran& ekran) const {
    figur_ciz(ekran);
    katmanlar_ciz(ekran);
    silah_gorselleri_ciz(ekran);
}

void Sovalye::figur_ciz(Ekran& e) const {
    const Olculer o = olc(*this);
    const double w = genislik;

    // Head, with a face of our own: two eyes looking the way the knight faces and a smile.
    e.daire(ACIK_MAVI_TEN, o.cx, y + o.r, o.r);
    e.daire(SIYAH, o.cx, y + o.r, o.r, 2);
    // Eyes and mouth move 4 px together toward the facing side.
    const int bak = saga_bakiyor ? 4 : -4;
    e.daire(SIYAH, o.cx - 8 + bak, y + o.r - 4, 3);
    e.daire(SIYAH, o.cx + 8 + bak, y + o.r - 4, 3);
    e.cizgi(SIYAH, o.cx - 7 + bak, y + o.r + 9, o.cx + 7 + bak, y + o.r + 9, 2);

    // Torso, its belt and shoulder patches.
    e.dikdortgen(GOMLEK_BEJ, x + 10, o.T, w - 20, o.H);
    e.dikdortgen(SIYAH, x + 10, o.T, w - 20, o.H, 2);
    // The belt is a 6 px strip along the torso's top, 5 px narrower on each side than the shirt.
    e.dikdortgen(KAHVERENGI, x + 15, o.T, w - 30, 6);
    e.dikdortgen(KAHVERENGI, x + 8, o.T + 8, 6, 12);
    e.dikdortgen(KAHVERENGI, x + w - 14, o.T + 8, 6, 12);

    // Arms: the one on the facing side first.
    auto on_kol = [&] { e.cizgi(ACIK_MAVI_TEN, x + w - 8 + o.a, o.A, x + w + 8 + o.a, o.A + 8, 6); };
    auto arka_kol = [&] { e.cizgi(ACIK_MAVI_TEN, x + 8 - o.a, o.A, x - 8 - o.a, o.A + 8, 6); };
    if (saga_bakiyor) {
        on_kol();
        arka_kol();
    } else {
        arka_kol();
        on_kol();
    }
    // The round hand is drawn after both arms, so neither arm line covers it.
    e.daire(ACIK_MAVI_TEN, o.el_x, o.el_y, 5);

    // Shorts.
    e.dikdortgen(SORT_GRI, x + 12, o.S, w - 24, 12);
    e.dikdortgen(SIYAH, x + 12, o.S, w - 24, 12, 2);
    e.cizgi(BEYAZ, x + 12, o.S, x + w - 12, o.S, 1);

    // Legs: the facing side's is the longer one and drawn first; both feet level.
    const double sag_bacak = x + w - 18 + o.b;
    const double sol_bacak = x + 18 - o.b;
    const double on = saga_bakiyor ? sag_bacak : sol_bacak;
    const double arka = saga_bakiyor ? sol_bacak : sag_bacak;
    // The front leg reaches F exactly; the back one stops 3 px short, inside its 6 px foot circle.
    e.cizgi(ACIK_MAVI_TEN, on, o.L, on, o.L + 15, 8);
    e.cizgi(ACIK_MAVI_TEN, arka, o.L, arka, o.L + 12, 8);
    e.daire(ACIK_MAVI_TEN, sag_bacak, o.F, 6);
    e.daire(ACIK_MAVI_TEN, sol_bacak, o.F, 6);
}

void Sovalye::katmanlar_ciz(Ekran& e) const {
    const Olculer o = olc(*this);
    const double w = genislik, h = yukseklik;

    if (saldiri_animasyonu) {
        // kilic_acisi is in degrees; facing left negates only the horizontal part, so the swing
        // mirrors but keeps its height. At -45 facing right the 40 px blade ends about 28 px right
        // of and 28 px above the hand, and the hilt points 8 px the other way.
        const double teta = derece_radyan(kilic_acisi);
        const double dx = saga_bakiyor ? std::cos(teta) : -std::cos(teta);
        const double dy = std::sin(teta);
        const double uzunluk = donusum_aktif ? kilic_uzunluk * 1.6 : kilic_uzunluk;
        e.cizgi(GUMUS, o.el_x, o.el_y, o.el_x + uzunluk * dx, o.el_y + uzunluk * dy, 4);
        e.cizgi(KAHVERENGI, o.el_x, o.el_y, o.el_x - 8 * dx, o.el_y - 8 * dy, 5);
    }
    if (kalkan_aktif) {
        e.daire(KALKAN_DIS, o.cx, o.cy, 50, 3);
        e.daire(KALKAN_IC, o.cx, o.cy, 45, 2);
    }
    if (yere_vurma_aktif) {
        // p runs from 0 toward 1 over yere_vurma_sure and the ring sinks 50p from the box's
        // middle; past 0.8 a ring grows on the ground line with radius 500 (p - 0.8), 50 at p =
        // 0.9.
        const double p = static_cast<double>(yere_vurma_sayac) / yere_vurma_sure;
        e.daire(KALKAN_DIS, o.cx, y + yukseklik / 2 + 50 * p, 30, 4);
        if (p > 0.8) e.daire(SARI, o.cx, YUKSEKLIK - 100, kes(100 * (p - 0.8) * 5), 3);
    }
    if (firlatilan_kalkan) {
        const FirlatilanKalkan& k = *firlatilan_kalkan;
        e.daire(KALKAN_DIS, k.x, k.y, 25, 5);
        e.daire(KALKAN_IC, k.x, k.y, 20, 3);
        // Four spokes a quarter turn apart, all turned by donus_acisi, so the shield spins as that
        // angle steps.
        for (int aci : {0, 90, 180, 270}) {
            const double phi = derece_radyan(k.donus_acisi + aci);
            e.cizgi(BEYAZ, k.x, k.y, k.x + 15 * std::cos(phi), k.y + 15 * std::sin(phi), 2);
        }
    }
    // The jetpack ring sits on the box's bottom edge.
    if (jetpack_aktif) e.daire(SARI, o.cx, y + h, 12, 2);
    if (donusum_aktif) {
        e.daire(Renk{255, 215, 0}, o.cx, o.cy, 80, 4);
        e.daire(Renk{255, 140, 0}, o.cx, o.cy, 60, 2);
    }
    if (iksir_kalkan_aktif) {
        e.daire(Renk{138, 43, 226}, o.cx, o.cy, 55, 3);
        e.daire(Renk{255, 20, 147}, o.cx, o.cy, 50, 2);
        for (int i = 0; i < 6; ++i) {
            // Six dots 60 degrees apart on a 40 px circle, turning 2 degrees per counter step: one
            // full turn every 180 steps.
            const double psi = derece_radyan(2.0 * iksir_kalkan_sayac + 60.0 * i);
            e.daire(BEYAZ, o.cx + 40 * std::cos(psi), o.cy + 40 * std::sin(psi), 3);
        }
    }
    if (iskender_formu) {
        // The plate covers the upper figure and everything drawn over it so far.
        e.elips(KREM, x - 20, y - 10, w + 40, h + 20);
        e.elips(KAHVERENGI, x - 20, y - 10, w + 40, h + 20, 4);
        e.elips(KOYU_KIRMIZI, x + 10, y + 5, w - 20, h - 10);
        e.elips(SARI, x + genislik / 2 - 15, y + 10, 30, 20);
        e.yazi("TEREYAĞI!", 24, SARI, x + genislik / 2 - 40, y - 30);
    }
    if (cig_kofte_topu) {
        const CigKofteTopu& t = *cig_kofte_topu;
        e.daire(KOYU_KIRMIZI, t.x, t.y, 8);
        e.daire(Renk{178, 34, 34}, t.x, t.y, 6);
        // The warning ring shows only in the last 30 frames before the blast and shrinks onto the
        // ball: with a blast time of 120 its radius is 66 at 91 and 8 at 120.
        if (t.sayac > cig_kofte_patlama_sure - 30)
            e.daire(Renk{255, 0, 0}, t.x, t.y, 8 + 2 * (cig_kofte_patlama_sure - t.sayac), 2);
    }
}

void Sovalye::silah_gorselleri_ciz(Ekran& e) const {
    const Olculer o = olc(*this);
    const double w = genislik;

    if (nukleer_bomba) {
        const NukleerBomba& b = *nukleer_bomba;
        e.daire(KOYU_KIRMIZI, b.x, b.y, 20);
        e.daire(Renk{255, 0, 0}, b.x, b.y, 15);
        // Same countdown ring as the çiğ köfte ball over the last 60 frames: with 180 it starts at
        // 138 px and closes to 20, the bomb's own radius.
        if (b.sayac > nukleer_bomba_patlama_sure - 60)
            e.daire(SARI, b.x, b.y, 20 + 2 * (nukleer_bomba_patlama_sure - b.sayac), 2);
    }
    for (const Alev& a : nukleer_bomba_alevler) {
        e.daire(Renk{255, 100, 0}, a.x, a.y, 15);
        e.daire(Renk{255, 200, 0}, a.x, a.y - 5, 10);
        e.daire(Renk{255, 0, 0}, a.x, a.y, 8);
    }
    if (kunefe_peynir) {
        const KunefePeyniri& k = *kunefe_peynir;
        // The strand trails behind the tip, at most 200 px: moving right (yon 1) it lies left of
        // x, otherwise right of it.
        const double m = std::min(k.uzunluk, 200.0);
        if (k.yon == 1)
            e.dikdortgen(KREM, k.x - m, k.y - 3, m, 6);
        else
            e.dikdortgen(KREM, k.x, k.y - 3, m, 6);
        e.dikdortgen(Renk{255, 215, 0}, k.x - 5, k.y - 3, 10, 6);
    }
    if (tavsan_kani_lazer_aktif) {
        // The beam starts 8 px beyond the facing edge's ellipse and runs a full window width, so
        // it always reaches past the window's edge.
        const double bx = saga_bakiyor ? x + w : x;
        const double by = y + yukseklik / 2;
        e.elips(BEYAZ, bx - 8, by - 15, 16, 30);
        e.elips(SIYAH, bx - 8, by - 15, 16, 30, 2);
        const double sx = saga_bakiyor ? bx + 8 : bx - 8;
        const double ex = saga_bakiyor ? sx + GENISLIK : sx - GENISLIK;
        e.cizgi(KOYU_KIRMIZI, sx, by, ex, by, 3);
        e.cizgi(Renk{255, 0, 0}, sx, by, ex, by, 1);
    }
    if (manti_yogurt) {
        e.daire(BEYAZ, manti_yogurt->x, manti_yogurt->y, 6);
        e.daire(Renk{200, 200, 200}, manti_yogurt->x, manti_yogurt->y, 4);
    }
    for (const Manti& m : manti_surusu) {
        e.daire(BEYAZ, m.x, m.y, 5);
        e.daire(Renk{200, 200, 200}, m.x, m.y, 3);
        e.daire(Renk{255, 0, 0}, m.x - 2, m.y - 1, 1);
        e.daire(Renk{255, 0, 0}, m.x + 2, m.y - 1, 1);
    }
    // The blast shows for 11 frames, sayac from the blast time to ten past it, as rings of radius
    // 30, 50 and 70.
    if (cig_kofte_topu && cig_kofte_topu->sayac >= cig_kofte_patlama_sure &&
        cig_kofte_topu->sayac <= cig_kofte_patlama_sure + 10) {
        const CigKofteTopu& t = *cig_kofte_topu;
        for (int i = 0; i < 3; ++i)
            e.daire(Renk{255, static_cast<std::uint8_t>(100 + 50 * i), 0}, t.x, t.y, 30 + 20 * i, 3);
        e.yazi_ortala("A C I !", 72, Renk{255, 0, 0}, t.x, t.y - 50);
    }
    if (donus_saldiri_aktif) {
        // 70 px normally, 105 while transformed.
        const double r = donusum_aktif ? donus_saldiri_yari_cap * 1.5 : donus_saldiri_yari_cap;
        e.daire(ACIK_MAVI, o.cx, o.cy, kes(r), 2);
    }
}
