// SPDX-License-Identifier: GPL-3.0-or-later
// The knight's melee and defensive moves: each a small state machine started by a key
// operation and advanced at its step of guncelle.
#include <algorithm>
#include <cmath>

#include "knight/sovalye.h"

// Sword swing ------------------------------------------------------------------------

void Sovalye::saldiri_baslat() {
    if (saldiri_animasyonu) return;
    saldiri_animasyonu = true;
    saldiri_sayac = 0;
}

void Sovalye::saldiri_ilerlet() {
    if (!saldiri_animasyonu) return;
    // Heard as the blade starts to move, in the one frame its blow counts.
    if (++saldiri_sayac == 1) ses.cal(Ses::kilic_savurma);
    const int yarim = saldiri_sure / 2;
    if (saldiri_sayac < yarim)
        kilic_acisi = -45 + 90.0 * saldiri_sayac / yarim;
    else
        kilic_acisi = 45 - 90.0 * (saldiri_sayac - yarim) / yarim;
    if (saldiri_sayac >= saldiri_sure) {
        saldiri_animasyonu = false;
        saldiri_sayac = 0;
        kilic_acisi = -45;
    }
}

KilicUcu Sovalye::kilic_ucu_al() const {
    const int a = yurume_fazi() == 0 ? -2 : 2;
    // The hand's height with the normal head; the transformed figure draws its hand 8 px
    // lower, but the hit test keeps this origin.
    const double koken_y = y + 61;
    const double koken_x = saga_bakiyor ? x + genislik + 8 + a : x - 8 - a;
    const double teta = derece_radyan(kilic_acisi);
    const double uzunluk = donusum_aktif ? kilic_uzunluk * 1.6 : kilic_uzunluk;
    const double dx = uzunluk * std::cos(teta);
    const double dy = uzunluk * std::sin(teta);
    return {saga_bakiyor ? koken_x + dx : koken_x - dx, koken_y + dy, koken_x, koken_y};
}

// Lunge ------------------------------------------------------------------------------

void Sovalye::hamle_baslat() {
    if (hamle_aktif || !yerde) return;
    hamle_aktif = true;
    hamle_mesafe = 0;
    hamle_geri = false;
    ses.cal(Ses::hamle);
}

void Sovalye::hamle_ilerlet() {
    if (!hamle_aktif) return;
    const int yon = saga_bakiyor ? 1 : -1;  // each step follows the facing of the moment
    if (!hamle_geri) {
        hamle_mesafe += hamle_hiz;
        x += hamle_hiz * yon;
        const double sinir = donusum_aktif ? hamle_max * 1.5 : hamle_max;
        if (hamle_mesafe >= sinir) hamle_geri = true;
    } else {
        hamle_mesafe -= hamle_hiz;
        x -= hamle_hiz * yon;
        if (hamle_mesafe <= 0) {
            hamle_aktif = false;
            hamle_mesafe = 0;
        }
    }
}

// Ground slam ------------------------------------------------------------------------

void Sovalye::yere_vurma_baslat() {
    if (!yerde || yere_vurma_aktif) return;
    yere_vurma_aktif = true;
    yere_vurma_sayac = 0;
}

void Sovalye::yere_vurma_ilerlet() {
    if (!yere_vurma_aktif) return;
    if (++yere_vurma_sayac == 1) ses.cal(Ses::yere_vurma);
    if (yere_vurma_sayac >= yere_vurma_sure) {
        yere_vurma_aktif = false;
        yere_vurma_sayac = 0;
    }
}

// Thrown shield ----------------------------------------------------------------------

void Sovalye::kalkan_firlat() {
    if (firlatilan_kalkan) return;
    FirlatilanKalkan k;
    k.x = merkez_x();
    k.y = merkez_y();
    k.hiz = saga_bakiyor ? 10 : -10;
    k.baslangic_x = k.x;
    firlatilan_kalkan = k;
    ses.cal(Ses::kalkan_firlatma);
}

void Sovalye::firlatilan_kalkan_ilerlet() {
    if (!firlatilan_kalkan) return;
    FirlatilanKalkan& k = *firlatilan_kalkan;
    k.donus_acisi += 20;
    if (k.donus_acisi >= 360) k.donus_acisi = 0;
    if (!k.geri_donuyor) {
        k.x += k.hiz;
        if (std::fabs(k.x - k.baslangic_x) > 400 || k.x < 0 || k.x > GENISLIK) k.geri_donuyor = true;
    } else {
        // Caught by horizontal distance alone, whatever the knight's height.
        const double kx = merkez_x();
        if (k.x < kx)
            k.x += 10;
        else
            k.x -= 10;
        if (std::fabs(k.x - kx) < 20) firlatilan_kalkan.reset();
    }
}

// Speed power ------------------------------------------------------------------------

void Sovalye::hiz_guc_baslat() {
    if (hiz_guc_aktif || hiz_guc_bekleme_sayac != 0) return;
    hiz_guc_aktif = true;
    hiz_guc_sayac = 0;
    ses.cal(Ses::hiz);
}

void Sovalye::hiz_guc_ilerlet() {
    if (hiz_guc_aktif) {
        if (++hiz_guc_sayac >= hiz_guc_sure) {
            hiz_guc_aktif = false;
            hiz_guc_sayac = 0;
            hiz_guc_bekleme_sayac = hiz_guc_bekleme;
        }
    } else if (hiz_guc_bekleme_sayac > 0) {
        --hiz_guc_bekleme_sayac;
    }
}

// Spin -------------------------------------------------------------------------------

void Sovalye::donus_saldiri_baslat() {
    if (donus_saldiri_aktif) return;
    donus_saldiri_aktif = true;
    donus_saldiri_sayac = 0;
}

void Sovalye::donus_saldiri_ilerlet() {
    if (!donus_saldiri_aktif) return;
    if (++donus_saldiri_sayac == 1) ses.cal(Ses::donus);
    if (donus_saldiri_sayac >= donus_saldiri_sure) {
        donus_saldiri_aktif = false;
        donus_saldiri_sayac = 0;
    }
}

// Food -------------------------------------------------------------------------------

void Sovalye::yemek_kullan() {
    if (yemek_adet <= 0 || can >= max_can) return;
    can += std::min(3, max_can - can);
    --yemek_adet;
    maske_guncelle();
    ses.cal(Ses::yemek);
}

void Sovalye::yemek_dolumu() {
    // Eating does not reset the counter; with a full stock it rests at 0.
    if (yemek_adet >= yemek_max) return;
    if (++yemek_sayac >= yemek_dolum_sure) {
        yemek_adet = std::min(yemek_adet + 1, yemek_max);
        yemek_sayac = 0;
    }
}

// Potion -----------------------------------------------------------------------------

void Sovalye::buyucu_iksir_al() {
    if (iksir_var) return;
    iksir_var = true;
    iksir_hasar_artisi = 50;
}

void Sovalye::iksir_ic() {
    if (!iksir_var) return;
    iksir_var = false;
    iksir_hasar_artisi = 0;
    iksir_kalkan_aktif = true;
    iksir_kalkan_sayac = 0;
    ses.cal(Ses::iksir);
}

void Sovalye::iksir_kalkan_ilerlet() {
    if (!iksir_kalkan_aktif) return;
    if (++iksir_kalkan_sayac >= iksir_kalkan_sure) {
        iksir_kalkan_aktif = false;
        iksir_kalkan_sayac = 0;
    }
}

// Shield, Y hold, curse, jetpack -----------------------------------------------------

void Sovalye::kalkan_ac() {
    if (kalkan_aktif) return;
    kalkan_aktif = true;
    kalkan_can = kalkan_max_can;
    ses.cal(Ses::kalkan_acma);
}

void Sovalye::y_saldiri_baslat() {
    y_saldiri_aktif = true;
    y_saldiri_sayac = 0;
}

void Sovalye::y_saldiri_birak() {
    if (!y_saldiri_aktif) return;
    y_saldiri_aktif = false;
    if (!donusum_aktif) ses.cal(Ses::donusum);
    donusum_aktif = true;  // for the rest of the level
}

void Sovalye::lanet_baslat() {
    can = 1;
    kalkan_aktif = false;
    kalkan_can = 0;
    lanet_aktif = true;
    lanet_bekleyen_saldiri = true;
    maske_guncelle();
    // The life it takes is its price, not a wound: no cry of pain.
    ses.cal(Ses::lanet);
}

void Sovalye::jetpack_toggle() { jetpack_aktif = !jetpack_aktif; }
