// SPDX-License-Identifier: GPL-3.0-or-later
// The heads-up display: the level label, the wizard's potion banner, the status column,
// the food display and the Queen Spider's stun countdown.
#include "level/hud.h"

#include <string>

#include "enemies/orumcek.h"
#include "level/seviye.h"

namespace {

constexpr int SUTUN_X = 30;
constexpr int SUTUN_BASI = 70;
constexpr int SATIR_ARALIGI = 35;
constexpr int YEMEK_ARALIGI = HUD_YEMEK_SLOT_H + 8;
constexpr int BAR_ARALIGI = HUD_BAR_H + 10;
constexpr int YEMEK_YAZISI_X = 140;  // 10 px right of the refill bar's end
constexpr int AFIS_PAYI = 10;  // the black box around the wizard banner's line, on every side

constexpr Renk ALTIN_SARISI{255, 215, 0};
constexpr Renk SOLUK_KIRMIZI{255, 100, 100};
constexpr Renk ACIK_MAVI_HIZ{173, 216, 230};
constexpr Renk MISIR_MAVISI{100, 149, 237};
constexpr Renk SARI{255, 255, 0};
constexpr Renk TURUNCU{255, 165, 0};
constexpr Renk ISKENDER_SARISI{255, 200, 0};
constexpr Renk PARLAK_KIRMIZI{255, 0, 0};
constexpr Renk BOMBA_TURUNCUSU{255, 100, 0};
constexpr Renk BEKLEME_KAHVESI{100, 50, 50};
constexpr Renk ATES_TUGLASI{178, 34, 34};
constexpr Renk PEYNIR_RENGI{255, 248, 220};
constexpr Renk KUNEFE_BEKLEME{200, 200, 150};
constexpr Renk ACIK_GRI{200, 200, 200};
constexpr Renk DERIN_PEMBE{255, 20, 147};
constexpr Renk YESIL_DOLUM{50, 200, 50};

// Seconds shown for a number of frames: floored, so that a countdown already past its
// end (a ball not yet removed) reads -1 rather than 0.
int saniye(int kare) { return taban_bol(kare, FPS); }

// Divide first, then scale and truncate: 261 of 900 must read 28, as the gauge promises
// no more than it holds.
int yuzde(int pay, int payda) { return kes(static_cast<double>(pay) / payda * 100); }

std::string sayi(int n) { return std::to_string(n); }

class Sutun {
public:
    explicit Sutun(std::vector<HudYazi>& satirlar) : satirlar_(satirlar) {}
    void ekle(std::string metin, Renk renk) {
        satirlar_.push_back(HudYazi{std::move(metin), renk, SUTUN_X, y, HUD_YAZI_BOYUTU});
        y += SATIR_ARALIGI;
    }
    int y = SUTUN_BASI;

private:
    std::vector<HudYazi>& satirlar_;
};

void durum_satirlari(const Sovalye& o, Sutun& s) {
    if (o.kalkan_aktif) s.ekle("Kalkan: " + sayi(o.kalkan_can) + "/" + sayi(o.kalkan_max_can), BEYAZ);
    if (o.jetpack_aktif) s.ekle("Jetpack: Açık", ALTIN_SARISI);
    if (o.lanet_aktif) s.ekle("Lanet: İlk saldırı 5x (F)", SOLUK_KIRMIZI);

    if (o.hiz_guc_aktif)
        s.ekle("Hız Gücü: " + sayi(saniye(o.hiz_guc_sure - o.hiz_guc_sayac)) + "s (Q)", ACIK_MAVI_HIZ);
    else if (o.hiz_guc_bekleme_sayac > 0)
        s.ekle("Hız Gücü Bekleme: " + sayi(saniye(o.hiz_guc_bekleme_sayac)) + "s", MISIR_MAVISI);

    if (o.y_saldiri_aktif) s.ekle("Y: Basılı (yakında 2 hasar)", SARI);
    if (o.donusum_aktif) s.ekle("Dönüşüm: Devasa güç (2x hasar)", TURUNCU);

    if (o.iskender_formu)
        s.ekle("İskender Formu: " + sayi(saniye(o.iskender_sure - o.iskender_sayac)) +
                   "s (Uçabilir, hasar almaz, örümcekleri yok eder)",
               SARI);
    else if (!o.iskender_kullanildi && o.can <= 3)
        s.ekle("V: İskender Formu (Can <= 3)", ISKENDER_SARISI);

    if (o.nukleer_bomba && o.nukleer_bomba->patladi)
        s.ekle("Nükleer Bomba: PATLADI! (Alevler yanıyor, herkese hasar)", PARLAK_KIRMIZI);
    else if (o.nukleer_bomba)
        s.ekle("Nükleer Bomba: " + sayi(saniye(o.nukleer_bomba_patlama_sure - o.nukleer_bomba->sayac)) +
                   "s sonra patlayacak (D)",
               BOMBA_TURUNCUSU);
    else if (o.nukleer_bomba_cooldown > 0)
        s.ekle("Nükleer Bomba Bekleme: " + sayi(saniye(o.nukleer_bomba_cooldown)) + "s (D)", BEKLEME_KAHVESI);
    else
        s.ekle("D: Nükleer Bomba - Hazır", PARLAK_KIRMIZI);

    if (o.cig_kofte_topu)
        s.ekle("Çiğ Köfte Topu: " + sayi(saniye(o.cig_kofte_patlama_sure - o.cig_kofte_topu->sayac)) +
                   "s sonra patlayacak (C)",
               KOYU_KIRMIZI);
    else if (o.cig_kofte_cooldown > 0)
        s.ekle("Çiğ Köfte Topu Bekleme: " + sayi(saniye(o.cig_kofte_cooldown)) + "s (C)", BEKLEME_KAHVESI);
    else
        s.ekle("C: Çiğ Köfte Topu (Hazır)", ATES_TUGLASI);

    if (o.kunefe_cekilen_dusman)
        s.ekle("Künefe: Örümcek çekiliyor (R)", PEYNIR_RENGI);
    else if (o.kunefe_cooldown > 0)
        s.ekle("Künefe Bekleme: " + sayi(saniye(o.kunefe_cooldown)) + "s (R)", KUNEFE_BEKLEME);
    else
        s.ekle("R: Künefe Kapanı (Hazır)", PEYNIR_RENGI);

    if (o.tavsan_kani_lazer_aktif)
        s.ekle("Tavşan Kanı Lazer: Aktif (T basılı tut)", KOYU_KIRMIZI);
    else if (o.tavsan_kani_lazer_cooldown > 0)
        s.ekle("Tavşan Kanı Bekleme: " + sayi(saniye(o.tavsan_kani_lazer_cooldown)) + "s (T)", BEKLEME_KAHVESI);
    else
        s.ekle("T: Tavşan Kanı Lazer (Çay Demi: " +
                   sayi(yuzde(o.tavsan_kani_cay_demi, o.tavsan_kani_cay_demi_max)) + "%)",
               KOYU_KIRMIZI);

    if (!o.manti_surusu.empty())
        s.ekle("Mantı Sürüsü: " + sayi(static_cast<int>(o.manti_surusu.size())) + " mantı aktif (M)", BEYAZ);
    else if (o.manti_cooldown > 0)
        s.ekle("Mantı Sürüsü Bekleme: " + sayi(saniye(o.manti_cooldown)) + "s (M)", ACIK_GRI);
    else
        s.ekle("M: Mantı Sürüsü (Hazır)", BEYAZ);

    if (o.iksir_var) s.ekle("İksir: +" + sayi(o.iksir_hasar_artisi) + " hasar (W: İç)", HUD_BUYUCU_RENGI);
    if (o.iksir_kalkan_aktif)
        s.ekle("İksir Kalkanı: %90 hasar azaltma (" + sayi(saniye(o.iksir_kalkan_sure - o.iksir_kalkan_sayac)) +
                   "s)",
               DERIN_PEMBE);
}

// The stun countdown belongs to level 1's boss only; other bosses have no stun.
const Orumcek* sersem_orumcek(const Seviye& seviye) {
    if (seviye.bolum != 1) return nullptr;
    const auto* orumcek = dynamic_cast<const Orumcek*>(seviye.dusman);
    return orumcek && orumcek->sersem ? orumcek : nullptr;
}

}  // namespace

std::vector<HudYazi> HudDuzeni::yazilar() const {
    std::vector<HudYazi> hepsi;
    hepsi.reserve(satirlar.size() + 4);
    hepsi.push_back(etiket);
    if (afis) hepsi.push_back(*afis);
    hepsi.insert(hepsi.end(), satirlar.begin(), satirlar.end());
    hepsi.push_back(yemek_yazisi);
    if (sersem_satiri) hepsi.push_back(*sersem_satiri);
    return hepsi;
}

HudDuzeni hud_duzeni(const Seviye& seviye) {
    const Sovalye& o = seviye.oyuncu;
    HudDuzeni d;

    if (seviye.buyucu_savasi)
        d.etiket = HudYazi{"Büyücü Savaşı", HUD_BUYUCU_RENGI, GENISLIK - 200, 30, HUD_YAZI_BOYUTU};
    else
        d.etiket = HudYazi{"Bölüm " + sayi(seviye.bolum), BEYAZ, GENISLIK - 150, 30, HUD_YAZI_BOYUTU};

    if (seviye.buyucu_savasi && seviye.buyucu_sahne_sayac < HUD_AFIS_SURE)
        d.afis = HudYazi{"Büyücüden İksir Alındı! (+50 Hasar)", HUD_BUYUCU_RENGI, taban_bol(GENISLIK, 2), 100,
                         HUD_AFIS_BOYUTU};

    Sutun sutun(d.satirlar);
    durum_satirlari(o, sutun);
    int y = sutun.y;

    d.yemek_y = y;
    d.yemek_max = o.yemek_max;
    d.yemek_adet = o.yemek_adet;
    y += YEMEK_ARALIGI;

    d.bar_y = y;
    // A full pantry is not refilling, whatever the counter says.
    d.prog = o.yemek_adet < o.yemek_max ? yuzde(o.yemek_sayac, o.yemek_dolum_sure) : 0;
    y += BAR_ARALIGI;

    d.yemek_yazisi = HudYazi{"Yemek (X): " + sayi(o.yemek_adet) + "/" + sayi(o.yemek_max) + " (+3 Can)", BEYAZ,
                             YEMEK_YAZISI_X, y - BAR_ARALIGI, HUD_YAZI_BOYUTU};

    if (const Orumcek* orumcek = sersem_orumcek(seviye))
        d.sersem_satiri =
            HudYazi{"Örümcek Sersem: " + sayi(saniye(orumcek->sersem_max_sure - orumcek->sersem_sure)) + "s",
                    SOLUK_KIRMIZI, SUTUN_X, y, HUD_YAZI_BOYUTU};
    return d;
}

namespace {

void yazi_ciz(Ekran& ekran, const HudYazi& y) { ekran.yazi(y.metin, y.boyut, y.renk, y.x, y.y); }

void afis_ciz(Ekran& ekran, const HudYazi& afis) {
    // The line's box (its cached surface) centred on the banner's point, the black box
    // AFIS_PAYI larger all round. The line is drawn `ust` above the point given to yazi(),
    // so it is given that much lower.
    const Ekran::YaziKutusu k = ekran.yazi_kutusu(afis.metin, afis.boyut, afis.renk);
    const int sol = afis.x - k.g / 2;
    const int ust = afis.y - k.h / 2;
    // Meant as translucent black; the window surface has no blending, so it shows solid.
    ekran.dikdortgen(SIYAH, sol - AFIS_PAYI, ust - AFIS_PAYI, k.g + 2 * AFIS_PAYI, k.h + 2 * AFIS_PAYI);
    ekran.yazi(afis.metin, afis.boyut, afis.renk, sol, ust + k.ust);
}

}  // namespace

void hud_ciz(Ekran& ekran, const Seviye& seviye) {
    const HudDuzeni d = hud_duzeni(seviye);

    yazi_ciz(ekran, d.etiket);
    if (d.afis) afis_ciz(ekran, *d.afis);
    for (const HudYazi& satir : d.satirlar) yazi_ciz(ekran, satir);

    for (int i = 0; i < d.yemek_max; ++i) {
        const int x = SUTUN_X + i * HUD_YEMEK_SLOT_ARALIK;
        ekran.dikdortgen(i < d.yemek_adet ? ALTIN_SARISI : KOYU_GRI, x, d.yemek_y, HUD_YEMEK_SLOT_G,
                         HUD_YEMEK_SLOT_H);
        ekran.dikdortgen(BEYAZ, x, d.yemek_y, HUD_YEMEK_SLOT_G, HUD_YEMEK_SLOT_H, 2);
    }

    ekran.dikdortgen(KOYU_GRI, SUTUN_X, d.bar_y, HUD_BAR_G, HUD_BAR_H);
    ekran.dikdortgen(YESIL_DOLUM, SUTUN_X, d.bar_y, d.prog, HUD_BAR_H);
    ekran.dikdortgen(BEYAZ, SUTUN_X, d.bar_y, HUD_BAR_G, HUD_BAR_H, 1);

    yazi_ciz(ekran, d.yemek_yazisi);
    if (d.sersem_satiri) yazi_ciz(ekran, *d.sersem_satiri);
}
