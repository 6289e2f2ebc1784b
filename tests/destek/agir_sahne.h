// SPDX-License-Identifier: GPL-3.0-or-later
// The heaviest scenes a level can show, for the pixel comparisons and the drawing
// benchmark: a boss at its worst (or the wizard with its bolts and banner), the knight
// with every overlay at once, the HUD column at its longest.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "enemies/buyucu.h"
#include "enemies/ejderha.h"
#include "enemies/ifrit.h"
#include "enemies/orman_samani.h"
#include "enemies/orumcek.h"
#include "level/seviye.h"

// Mermi in flight across the arena, spread so that some leave it at each side.
inline std::vector<Mermi> mermiler(int adet, double x0, double y0) {
    std::vector<Mermi> m;
    for (int i = 0; i < adet; ++i) {
        const double a = i * 2 * M_PI / adet;
        m.push_back(Mermi{x0 + (GENISLIK / 2.0 + 30) * std::cos(a) * (i % 3 + 1) / 3,
                          y0 + (YUKSEKLIK / 2.0 + 20) * std::sin(a) * (i % 4 + 1) / 4, 0, 0, 5});
    }
    return m;
}

// Every overlay the knight can show at once, standing at `x` with its weapons around it,
// and every line of the HUD column.
inline void sovalye_her_seyiyle(Sovalye& o, Dusman* hedef, double x) {
    const double zemin = YUKSEKLIK - 100;
    o.x = x;
    o.y = zemin - o.yukseklik;
    o.saga_bakiyor = x < GENISLIK / 2;
    o.hareket_ediyor = true;
    o.yurume_animasyon = 17;
    o.can = 6;  // four masks leave: some slide out over the bottom edge
    o.maske_guncelle();
    for (int i = 6; i < 10; ++i) o.maskeler[i].y = YUKSEKLIK - 30 + 12 * (i - 6);
    o.saldiri_animasyonu = true;
    o.saldiri_sayac = 7;
    o.kilic_acisi = -20;
    o.kalkan_aktif = true;
    o.kalkan_can = 7;
    o.yere_vurma_aktif = true;
    o.yere_vurma_sayac = 27;
    o.firlatilan_kalkan = FirlatilanKalkan{x + 200, zemin - 60, 10, 40, false, x};
    o.jetpack_aktif = true;
    o.hiz_guc_aktif = true;
    o.hiz_guc_sayac = 100;
    o.donus_saldiri_aktif = true;
    o.y_saldiri_aktif = true;
    o.donusum_aktif = true;
    o.lanet_aktif = true;
    o.iksir_var = true;
    o.iksir_hasar_artisi = 50;
    o.iksir_kalkan_aktif = true;
    o.iksir_kalkan_sayac = 77;
    o.iskender_formu = true;
    o.iskender_sayac = 300;
    o.cig_kofte_topu = CigKofteTopu{x + 150, zemin - 20, o.cig_kofte_patlama_sure + 3};
    o.nukleer_bomba = NukleerBomba{GENISLIK / 2.0, zemin + 50, 5, o.nukleer_bomba_patlama_sure - 50, true};
    o.nukleer_bomba_alevler.clear();
    for (int i = 0; i < 20; ++i)
        o.nukleer_bomba_alevler.push_back(Alev{10 + i * (GENISLIK - 20) / 19, static_cast<int>(zemin), 100, 600});
    o.kunefe_peynir = KunefePeyniri{x + 260, zemin - 40, 12, 1, 230};
    o.tavsan_kani_lazer_aktif = true;
    o.manti_yogurt = Yogurt{x + 30, zemin - 150};
    o.manti_surusu.clear();
    for (int i = 0; i < 5; ++i) o.manti_surusu.push_back(Manti{x + 40 * i, zemin - 120 - 15 * i, 4, hedef});
}

namespace agir_sahne_ic {
// Projectiles put into a list that may already have room for them: a level that lives on
// keeps its lists' storage.
inline void yerlestir(std::vector<Mermi>& liste, const std::vector<Mermi>& yeni) { liste.assign(yeni.begin(), yeni.end()); }

// The enemy of an already set-up scene at its worst again.
inline Dusman* en_agir_yap(Seviye& s, bool buyucu, bool yeniden) {
    if (buyucu) {
        if (!s.buyucu) {  // beaten in the frames since: a new one
            s.buyucu_savasi = true;
            s.buyucu = std::make_unique<Buyucu>(GENISLIK / 2 + 150, YUKSEKLIK / 2);
        }
        s.buyucu_sahne_sayac = 10;
        yerlestir(s.buyucu->buyu_mermiler, mermiler(12, s.buyucu->merkez_x(), s.buyucu->merkez_y()));
        return s.buyucu.get();
    }
    Dusman* hedef = s.boss();
    if (auto* o = dynamic_cast<Orumcek*>(hedef)) {
        o->sersem = true;
        o->sersem_sure = 40;
        o->goz_acik = false;
        yerlestir(o->tukurukler, mermiler(10, o->merkez_x(), o->merkez_y()));
    } else if (auto* e = dynamic_cast<Ejderha*>(hedef)) {
        e->kanat_hareketi = 20;
        yerlestir(e->ates_toplar, mermiler(12, e->merkez_x(), e->merkez_y()));
    } else if (auto* i = dynamic_cast<Ifrit*>(hedef)) {
        yerlestir(i->kum_toplari, mermiler(6 * 5, i->merkez_x(), i->merkez_y()));  // five rings of six
    } else if (auto* m = dynamic_cast<OrmanSamani*>(hedef)) {
        if (yeniden) m->totemler.clear();
        for (int k = 0; k < OrmanSamani::MAX_TOTEM; ++k)
            m->totemler.push_back(Totem{250 + k * (GENISLIK - 500) / 2, YUKSEKLIK - 120, 100 * k});
        yerlestir(m->oklar, mermiler(9, m->merkez_x(), m->merkez_y()));
    }
    return hedef;
}
}  // namespace agir_sahne_ic

// Ends the mini phase (or starts the wizard battle with the banner up) and puts the
// enemy at its worst; returns it, or nullptr if the level has no boss to show.
inline Dusman* en_agir_hal(Seviye& s, bool buyucu) {
    if (buyucu) {
        s.buyucu_savasi = true;
        s.buyucu = std::make_unique<Buyucu>(GENISLIK / 2 + 150, YUKSEKLIK / 2);
    } else {
        for (Dusman* d : s.mini_bosslar) d->can = 0;
        s.oyun_adimi();  // the minis go and the boss enters
    }
    return agir_sahne_ic::en_agir_yap(s, buyucu, false);
}

// The same enemy at its worst again, some frames after en_agir_hal on the same level.
// The enemy is whole again and the level not yet won.
inline Dusman* en_agir_hali_yenile(Seviye& s, bool buyucu) {
    s.kazandi = s.kaybetti = false;
    Dusman* hedef = agir_sahne_ic::en_agir_yap(s, buyucu, true);
    if (hedef) hedef->can = hedef->max_can;
    return hedef;
}
