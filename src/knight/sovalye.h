// SPDX-License-Identifier: GPL-3.0-or-later
// The player's knight: its whole state, movement, damage intake, health masks, moves,
// special weapons and drawing. All fields are public state: the level's attack passes,
// the enemies and the HUD read them, and the attack passes write the few they own.
#pragma once

#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "enemies/dusman.h"
#include "gfx/ekran.h"
#include "gfx/ortam.h"

// One point of the life display at the top left.
struct Maske {
    int y = 0;
    int hedef_y = 0;
    bool aktif = true;
};

struct FirlatilanKalkan {
    double x = 0, y = 0;  // centre; y never changes in flight
    double hiz = 10;
    int donus_acisi = 0;  // spoke turn, 0..340 in steps of 20
    bool geri_donuyor = false;
    double baslangic_x = 0;
};

struct NukleerBomba {
    double x = 0, y = 0;  // centre; x never changes
    double hiz = 5;
    int sayac = 0;
    bool patladi = false;
};

struct Alev {
    int x = 0, y = 0;
    int sure = 0;
    int max_sure = 600;
};

struct CigKofteTopu {
    double x = 0, y = 0;  // never moves
    int sayac = 0;
};

struct KunefePeyniri {
    double x = 0, y = 0;  // the leading tip; y never changes
    double hiz = 12;
    int yon = 1;
    double uzunluk = 0;
};

struct Yogurt {
    double x = 0, y = 0;
    double hiz_y = -15;
    double yer_cekimi = 0.8;
};

struct Manti {
    double x = 0, y = 0;
    double hiz = 4;
    // NOTE: not owned. The level keeps every enemy it created alive until it ends, so a
    // target that died and left mini_bosslar is still safe to read here.
    Dusman* hedef = nullptr;
};

// The sword's tip and the hand it starts from.
struct KilicUcu {
    double uc_x, uc_y, koken_x, koken_y;
};

class Sovalye {
public:
    Sovalye(double x, double y);

    void hareket_et(const Tuslar& tuslar);
    void saldiri_baslat();
    void hamle_baslat();
    void kalkan_ac();
    void yere_vurma_baslat();
    void kalkan_firlat();
    void lanet_baslat();
    void yemek_kullan();
    void hiz_guc_baslat();
    void donus_saldiri_baslat();
    void y_saldiri_baslat();
    void y_saldiri_birak();
    void jetpack_toggle();
    void nukleer_bomba_firlat();
    void cig_kofte_birak();
    void kunefe_firlat();
    void tavsan_kani_lazer_baslat();
    void tavsan_kani_lazer_birak();
    void manti_surusu_cagir();
    void iskender_donus();
    void buyucu_iksir_al();
    void iksir_ic();
    void hasar_al(int miktar);
    void guncelle();
    KilicUcu kilic_ucu_al() const;
    // The figure and its overlays (sword, shields, slam, jetpack, aura rings, potion
    // shield, İskender plate, çiğ köfte ball), then the weapon visuals the level shows
    // right after it (bomb, flames, cheese, laser, yogurt, mantı, blast, spin ring).
    void ciz(Ekran& ekran) const;

    // Masks follow `can` after every change of life.
    void maske_guncelle();
    // The loops the knight keeps sounding as the frame ends: the jetpack, the bomb's fuse
    // and fire, the künefe pull, the laser.
    void donguleri_cal() const;

    double merkez_x() const { return x + genislik / 2; }
    double merkez_y() const { return y + yukseklik / 2; }
    int yurume_fazi() const { return yurume_animasyon / 10; }

    // Where the knight's cues go: the level's frame list.
    SesCikisi ses;
    // Body
    double x, y;
    int genislik = 60, yukseklik = 80;
    int hiz = 5;
    int ziplamaGucu = 15;
    double yer_cekimi = 0.8;
    double dikey_hiz = 0;
    bool yerde = true;
    bool saga_bakiyor = true;
    bool hareket_ediyor = false;
    int yurume_animasyon = 0;
    // Life
    int can = 10;
    int max_can = 10;
    std::array<Maske, 10> maskeler;
    int maske_baslangic_y = 50;
    int maske_aralik = 25;
    // Sword
    int kilic_uzunluk = 40;
    double kilic_acisi = -45;
    bool saldiri_animasyonu = false;
    int saldiri_sayac = 0;
    int saldiri_sure = 20;
    // Lunge
    bool hamle_aktif = false;
    int hamle_mesafe = 0;
    int hamle_max = 100;
    int hamle_hiz = 8;
    bool hamle_geri = false;
    // Shield
    bool kalkan_aktif = false;
    int kalkan_can = 0;
    int kalkan_max_can = 10;
    // Ground slam
    bool yere_vurma_aktif = false;
    int yere_vurma_sayac = 0;
    int yere_vurma_sure = 30;
    // Thrown shield
    std::optional<FirlatilanKalkan> firlatilan_kalkan;
    // Jetpack
    bool jetpack_aktif = false;
    // Speed power
    bool hiz_guc_aktif = false;
    int hiz_guc_sayac = 0;
    int hiz_guc_sure = 300;
    int hiz_guc_bekleme = 600;
    int hiz_guc_bekleme_sayac = 0;
    // Spin
    bool donus_saldiri_aktif = false;
    int donus_saldiri_sayac = 0;
    int donus_saldiri_sure = 30;
    int donus_saldiri_yari_cap = 70;
    // Y hold (its counter is advanced by the level's aura pass, not by guncelle)
    bool y_saldiri_aktif = false;
    int y_saldiri_sayac = 0;
    bool donusum_aktif = false;
    // Curse
    bool lanet_aktif = false;
    bool lanet_bekleyen_saldiri = false;
    int lanet_carpan = 5;
    // Food
    int yemek_max = 3;
    int yemek_adet = 3;
    int yemek_dolum_sure = 180;
    int yemek_sayac = 0;
    // Potion
    bool iksir_var = false;
    int iksir_hasar_artisi = 0;
    bool iksir_kalkan_aktif = false;
    int iksir_kalkan_sure = 1800;
    int iksir_kalkan_sayac = 0;
    // Nuclear bomb
    std::optional<NukleerBomba> nukleer_bomba;
    int nukleer_bomba_cooldown = 0;
    int nukleer_bomba_cooldown_sure = 1800;
    int nukleer_bomba_patlama_sure = 180;
    std::vector<Alev> nukleer_bomba_alevler;
    int nukleer_bomba_hasar_sayac = 0;
    // Çiğ köfte
    std::optional<CigKofteTopu> cig_kofte_topu;
    int cig_kofte_cooldown = 0;
    int cig_kofte_cooldown_sure = 600;
    int cig_kofte_patlama_sure = 120;
    // Künefe
    std::optional<KunefePeyniri> kunefe_peynir;
    int kunefe_cooldown = 0;
    int kunefe_cooldown_sure = 480;
    // NOTE: not owned; see Manti::hedef.
    Dusman* kunefe_cekilen_dusman = nullptr;
    // Laser
    bool tavsan_kani_lazer_aktif = false;
    int tavsan_kani_lazer_cooldown = 0;
    int tavsan_kani_lazer_cooldown_sure = 900;
    int tavsan_kani_cay_demi = 900;
    int tavsan_kani_cay_demi_max = 900;
    // Counts only the frames in which the laser fires; the laser pass starts it at its
    // first firing frame and nothing resets it within the level. Starting at 0 with the
    // knight behaves the same, as nothing reads it before then.
    int tavsan_kani_lazer_hasar_sayac = 0;
    // Mantı
    std::vector<Manti> manti_surusu;
    int manti_cooldown = 0;
    int manti_cooldown_sure = 1200;
    std::optional<Yogurt> manti_yogurt;
    // İskender
    bool iskender_formu = false;
    int iskender_sayac = 0;
    int iskender_sure = 840;
    bool iskender_kullanildi = false;
    // Assists, set by the level before each step: no damage taken; special weapons ready
    // again as soon as they are used.
    bool yenilmez = false;
    bool beklemesiz = false;

private:
    // guncelle's steps, in their order.
    void saldiri_ilerlet();
    void hamle_ilerlet();
    void yere_vurma_ilerlet();
    void firlatilan_kalkan_ilerlet();
    void hiz_guc_ilerlet();
    void donus_saldiri_ilerlet();
    void yemek_dolumu();
    void yurume_animasyonu();
    void iksir_kalkan_ilerlet();
    void cig_kofte_cooldown_ilerlet();
    void cig_kofte_topu_ilerlet();
    void nukleer_bomba_cooldown_ilerlet();
    void nukleer_bomba_ilerlet();
    void alevler_ilerlet();
    void maske_kaydir();
    void kunefe_cooldown_ilerlet();
    void kunefe_peynir_ilerlet();
    void kunefe_cekme_ilerlet();
    void lazer_cooldown_ilerlet();
    void cay_demi_doldur();
    void lazer_tuket();
    void manti_cooldown_ilerlet();
    void yogurt_ilerlet();
    void mantilar_ilerlet();
    void iskender_ilerlet();
    void beklemeleri_sil();

    void figur_ciz(Ekran& ekran) const;
    void katmanlar_ciz(Ekran& ekran) const;
    void silah_gorselleri_ciz(Ekran& ekran) const;
};

// The ten health masks at the top left of the window.
void maske_goster(Ekran& ekran, const Sovalye& oyuncu);
