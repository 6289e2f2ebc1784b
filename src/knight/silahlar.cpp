// SPDX-License-Identifier: GPL-3.0-or-later
// The knight's side of its special weapons: starting each one, its cooldown, and how
// its objects move, age and end. What they do to enemies is the level's business.
#include <algorithm>
#include <cmath>

#include "knight/sovalye.h"

namespace {
constexpr int ALEV_SAYISI = 20;
constexpr int MANTI_SAYISI = 5;
constexpr double KUNEFE_CEKME_HIZI = 8;
constexpr double KUNEFE_BIRAKMA_MESAFESI = 30;

void azalt(int& sayac) {
    if (sayac > 0) --sayac;
}
}  // namespace

// Nuclear bomb -----------------------------------------------------------------------

void Sovalye::nukleer_bomba_firlat() {
    if (nukleer_bomba_cooldown != 0 || nukleer_bomba) return;
    NukleerBomba b;
    b.x = taban_bol(GENISLIK, 2);  // always above the middle of the window
    b.y = -50;
    nukleer_bomba = b;
    nukleer_bomba_cooldown = nukleer_bomba_cooldown_sure;
    ses.cal(Ses::bomba_birakma);
}

void Sovalye::nukleer_bomba_cooldown_ilerlet() { azalt(nukleer_bomba_cooldown); }

void Sovalye::nukleer_bomba_ilerlet() {
    if (!nukleer_bomba) return;
    NukleerBomba& b = *nukleer_bomba;
    b.y += b.hiz;
    ++b.sayac;
    if (b.y >= YUKSEKLIK - 100 || b.sayac >= nukleer_bomba_patlama_sure) {
        if (!b.patladi) {
            b.patladi = true;
            for (int i = 0; i < ALEV_SAYISI; ++i)
                nukleer_bomba_alevler.push_back(Alev{randint(0, GENISLIK), YUKSEKLIK - 100, 0, 600});
            nukleer_bomba_hasar_sayac = 0;
            ses.cal(Ses::bomba_patlama);
        }
        // It keeps falling after the blast, out of the window, until this counter.
        if (b.sayac >= nukleer_bomba_patlama_sure + 60) nukleer_bomba.reset();
    }
}

void Sovalye::alevler_ilerlet() {
    for (Alev& a : nukleer_bomba_alevler) ++a.sure;
    nukleer_bomba_alevler.erase(std::remove_if(nukleer_bomba_alevler.begin(), nukleer_bomba_alevler.end(),
                                               [](const Alev& a) { return a.sure >= a.max_sure; }),
                                nukleer_bomba_alevler.end());
}

// Çiğ köfte --------------------------------------------------------------------------

void Sovalye::cig_kofte_birak() {
    if (cig_kofte_cooldown != 0 || cig_kofte_topu) return;
    cig_kofte_topu = CigKofteTopu{x + genislik / 2, y + yukseklik, 0};
    cig_kofte_cooldown = cig_kofte_cooldown_sure;
    ses.cal(Ses::kofte_birakma);
}

void Sovalye::cig_kofte_cooldown_ilerlet() { azalt(cig_kofte_cooldown); }

void Sovalye::cig_kofte_topu_ilerlet() {
    // The blast and the ball's removal belong to the level's pass.
    if (cig_kofte_topu) ++cig_kofte_topu->sayac;
}

// Künefe -----------------------------------------------------------------------------

void Sovalye::kunefe_firlat() {
    if (kunefe_cooldown != 0 || kunefe_peynir) return;
    KunefePeyniri k;
    k.x = saga_bakiyor ? x + genislik : x;
    k.y = y + yukseklik / 2;
    k.yon = saga_bakiyor ? 1 : -1;
    kunefe_peynir = k;
    kunefe_cooldown = kunefe_cooldown_sure;
    ses.cal(Ses::kunefe_atma);
}

void Sovalye::kunefe_cooldown_ilerlet() { azalt(kunefe_cooldown); }

void Sovalye::kunefe_peynir_ilerlet() {
    if (!kunefe_peynir) return;
    KunefePeyniri& k = *kunefe_peynir;
    k.x += k.hiz * k.yon;
    k.uzunluk += k.hiz;
    if (k.x < -100 || k.x > GENISLIK + 100) {
        // A cheese that leaves the window also lets go of an enemy being pulled.
        kunefe_peynir.reset();
        kunefe_cekilen_dusman = nullptr;
    }
}

void Sovalye::kunefe_cekme_ilerlet() {
    if (!kunefe_cekilen_dusman) return;
    Dusman& d = *kunefe_cekilen_dusman;
    const double dx = merkez_x() - d.merkez_x();
    const double dy = merkez_y() - d.merkez_y();
    const double mesafe = std::hypot(dx, dy);
    if (mesafe > 0) {
        // Each axis is truncated on its own: at 45 degrees that is 5 and 5, not 5.66.
        d.x += kes(KUNEFE_CEKME_HIZI * dx / mesafe);
        d.y += kes(KUNEFE_CEKME_HIZI * dy / mesafe);
    }
    if (mesafe < KUNEFE_BIRAKMA_MESAFESI) {
        kunefe_cekilen_dusman = nullptr;
        kunefe_peynir.reset();
    }
}

// Rabbit-blood laser -----------------------------------------------------------------

void Sovalye::tavsan_kani_lazer_baslat() {
    // Only a full gauge fires; the cooldown itself is not tested.
    if (tavsan_kani_cay_demi >= tavsan_kani_cay_demi_max) tavsan_kani_lazer_aktif = true;
}

void Sovalye::tavsan_kani_lazer_birak() {
    if (!tavsan_kani_lazer_aktif) return;
    tavsan_kani_lazer_aktif = false;
    tavsan_kani_lazer_cooldown = tavsan_kani_lazer_cooldown_sure;
    tavsan_kani_cay_demi = 0;  // whatever was left is thrown away
}

void Sovalye::lazer_cooldown_ilerlet() { azalt(tavsan_kani_lazer_cooldown); }

void Sovalye::cay_demi_doldur() {
    if (!tavsan_kani_lazer_aktif && tavsan_kani_cay_demi < tavsan_kani_cay_demi_max) ++tavsan_kani_cay_demi;
}

void Sovalye::lazer_tuket() {
    if (!tavsan_kani_lazer_aktif) return;
    tavsan_kani_cay_demi -= 2;
    if (tavsan_kani_cay_demi <= 0) {
        tavsan_kani_lazer_aktif = false;
        tavsan_kani_lazer_cooldown = tavsan_kani_lazer_cooldown_sure;
        tavsan_kani_cay_demi = 0;
        // Only the tea running dry is heard; letting go of the key is silent.
        ses.cal(Ses::cay_bitti);
    }
}

// Mantı ------------------------------------------------------------------------------

void Sovalye::manti_surusu_cagir() {
    if (manti_cooldown != 0 || manti_yogurt) return;
    Yogurt yg;
    yg.x = x + genislik / 2;
    yg.y = y;
    manti_yogurt = yg;
    manti_cooldown = manti_cooldown_sure;
    ses.cal(Ses::yogurt_atma);
}

void Sovalye::manti_cooldown_ilerlet() { azalt(manti_cooldown); }

void Sovalye::yogurt_ilerlet() {
    if (!manti_yogurt) return;
    Yogurt& yg = *manti_yogurt;
    yg.y += yg.hiz_y;
    yg.hiz_y += yg.yer_cekimi;
    if (yg.y >= YUKSEKLIK - 100) {
        for (int i = 0; i < MANTI_SAYISI; ++i) {
            Manti m;
            m.x = yg.x + randint(-20, 20);
            m.y = YUKSEKLIK - 100;
            manti_surusu.push_back(m);
        }
        manti_yogurt.reset();
        ses.cal(Ses::manti_cikis);
    }
}

void Sovalye::mantilar_ilerlet() {
    for (Manti& m : manti_surusu) {
        if (!m.hedef) continue;
        const double dx = m.hedef->merkez_x() - m.x;
        const double dy = m.hedef->merkez_y() - m.y;
        const double mesafe = std::hypot(dx, dy);
        if (mesafe > 0) {
            m.x += kes(m.hiz * dx / mesafe);
            m.y += kes(m.hiz * dy / mesafe);
        }
    }
}

// İskender ---------------------------------------------------------------------------

void Sovalye::iskender_donus() {
    if (iskender_kullanildi || can > 3) return;
    iskender_formu = true;
    iskender_sayac = 0;
    iskender_kullanildi = true;
    ses.cal(Ses::iskender);
}

void Sovalye::iskender_ilerlet() {
    if (!iskender_formu) return;
    if (++iskender_sayac >= iskender_sure) {
        iskender_formu = false;
        iskender_sayac = 0;
    }
}

// No waiting --------------------------------------------------------------------------

// Each weapon still keeps its own rule of one at a time (a bomb falling, a ball lying, a
// cheese out, a yogurt in the air) and İskender its once a level; only the wait after a use
// goes. The laser still burns its tea while it fires, and the pot is full again after.
void Sovalye::beklemeleri_sil() {
    if (!beklemesiz) return;
    nukleer_bomba_cooldown = 0;
    cig_kofte_cooldown = 0;
    kunefe_cooldown = 0;
    manti_cooldown = 0;
    tavsan_kani_lazer_cooldown = 0;
    if (!tavsan_kani_lazer_aktif) tavsan_kani_cay_demi = tavsan_kani_cay_demi_max;
}
