// SPDX-License-Identifier: GPL-3.0-or-later
// The knight's body: creation, movement by the arrow keys, damage intake, the health
// masks and the order in which one frame advances everything the knight owns.
#include "knight/sovalye.h"

Sovalye::Sovalye(double x_, double y_) : x(x_), y(y_) {
    for (int i = 0; i < static_cast<int>(maskeler.size()); ++i) {
        const int ev = maske_baslangic_y + maske_aralik * i;
        maskeler[i] = Maske{ev, ev, i < can};
    }
}

void Sovalye::hareket_et(const Tuslar& tuslar) {
    // While the laser fires the knight stands exactly where it is: no gravity either.
    if (tavsan_kani_lazer_aktif) return;
    const int s = hiz_guc_aktif ? hiz + 3 : hiz;

    // Left is tested first, so with both held the steps cancel and the knight faces right.
    auto yatay = [&] {
        if (tuslar.sol) {
            x -= s;
            saga_bakiyor = false;
        }
        if (tuslar.sag) {
            x += s;
            saga_bakiyor = true;
        }
    };

    if (jetpack_aktif || iskender_formu) {
        yatay();
        if (tuslar.yukari) y -= s;
        if (tuslar.asagi) y += s;
        if (y < 50) y = 50;
        if (y > YUKSEKLIK - 150) y = YUKSEKLIK - 150;
    } else {
        if (!hamle_aktif && !yere_vurma_aktif) {
            yatay();
            hareket_ediyor = tuslar.sol || tuslar.sag;
        }
        if (tuslar.yukari && yerde && !yere_vurma_aktif) {
            dikey_hiz = -ziplamaGucu;
            yerde = false;
            ses.cal(Ses::ziplama);
        }
        dikey_hiz += yer_cekimi;
        y += dikey_hiz;
        // The knight's top edge rests on the ground line; its figure hangs below it.
        if (y >= YUKSEKLIK - 100) {
            y = YUKSEKLIK - 100;
            dikey_hiz = 0;
            yerde = true;
        }
    }

    if (x < 0) x = 0;
    if (x > GENISLIK - genislik) x = GENISLIK - genislik;
}

void Sovalye::hasar_al(int miktar) {
    if (iskender_formu || yenilmez) return;
    if (iksir_kalkan_aktif) miktar /= 10;  // amounts are never negative: this truncates
    if (kalkan_aktif) {
        // What the shield cannot hold is lost, never passed on to life.
        const int once = kalkan_can;
        kalkan_can -= miktar;
        if (kalkan_can <= 0) {
            kalkan_aktif = false;
            kalkan_can = 0;
        }
        if (kalkan_can < once) ses.bir_kez(Ses::kalkan_emme);
        return;
    }
    const int once = can;
    can -= miktar;
    if (can < 0) can = 0;
    maske_guncelle();
    // Two spits in one frame are one cry, and the last blow's fall takes its place.
    if (can < once) ses.cal(can > 0 ? Ses::can_kaybi : Ses::olum, this);
}

void Sovalye::maske_guncelle() {
    for (int i = 0; i < static_cast<int>(maskeler.size()); ++i) {
        Maske& m = maskeler[i];
        if (i < can) {
            m.hedef_y = maske_baslangic_y + i * maske_aralik;
            m.aktif = true;
        } else {
            // Off-screen as the window is now; a later size change does not move it.
            m.hedef_y = YUKSEKLIK + 100;
            m.aktif = false;
        }
    }
}

void Sovalye::guncelle() {
    saldiri_ilerlet();
    hamle_ilerlet();
    yere_vurma_ilerlet();
    firlatilan_kalkan_ilerlet();
    hiz_guc_ilerlet();
    donus_saldiri_ilerlet();
    yemek_dolumu();
    yurume_animasyonu();
    iksir_kalkan_ilerlet();
    cig_kofte_cooldown_ilerlet();
    cig_kofte_topu_ilerlet();
    nukleer_bomba_cooldown_ilerlet();
    nukleer_bomba_ilerlet();
    alevler_ilerlet();
    maske_kaydir();
    kunefe_cooldown_ilerlet();
    kunefe_peynir_ilerlet();
    kunefe_cekme_ilerlet();
    lazer_cooldown_ilerlet();
    cay_demi_doldur();
    lazer_tuket();
    manti_cooldown_ilerlet();
    yogurt_ilerlet();
    mantilar_ilerlet();
    iskender_ilerlet();
    beklemeleri_sil();
}

void Sovalye::donguleri_cal() const {
    if (jetpack_aktif) ses.cal(Ses::dongu_jetpack);
    if (nukleer_bomba && !nukleer_bomba->patladi) ses.cal(Ses::dongu_fitil);
    if (!nukleer_bomba_alevler.empty()) ses.cal(Ses::dongu_alev);
    if (kunefe_cekilen_dusman) ses.cal(Ses::dongu_kunefe_cekme);
    if (tavsan_kani_lazer_aktif) ses.cal(Ses::dongu_lazer);
}

void Sovalye::yurume_animasyonu() {
    yurume_animasyon = (hareket_ediyor && yerde) ? (yurume_animasyon + 1) % 20 : 0;
}

void Sovalye::maske_kaydir() {
    // Always 3 px: a mask only ever sits a multiple of 3 away from its home, so it comes
    // to rest exactly on it.
    for (Maske& m : maskeler) {
        if (m.y < m.hedef_y)
            m.y += 3;
        else if (m.y > m.hedef_y)
            m.y -= 3;
    }
}

namespace {

// One mask about (x, y): the face, its rim, two ties and two eyes.
void maske_ciz(Ekran& ekran, int x, int y) {
    const Renk kenar{200, 200, 200};
    const Renk goz{50, 50, 50};
    ekran.daire(BEYAZ, x, y, 15);
    ekran.daire(kenar, x, y, 15, 2);
    ekran.cizgi(kenar, x - 10, y - 12, x - 15, y - 20, 2);
    ekran.cizgi(kenar, x + 10, y - 12, x + 15, y - 20, 2);
    ekran.daire(goz, x - 5, y - 2, 3);
    ekran.daire(goz, x + 5, y - 2, 3);
}

// Everything maske_ciz touches around (x, y), with a pixel to spare on every side (the
// ties' thick ends reach one pixel beyond their points).
constexpr SDL_Rect MASKE_KUTUSU{-18, -23, 36, 40};

}  // namespace

void maske_goster(Ekran& ekran, const Sovalye& oyuncu) {
    // Ten identical drawings every frame: drawn once and stamped.
    for (const Maske& m : oyuncu.maskeler) {
        if (!m.aktif && m.y >= YUKSEKLIK) continue;
        ekran.kalip(maske_ciz, MASKE_KUTUSU, 30, m.y);
    }
}
