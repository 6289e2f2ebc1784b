// SPDX-License-Identifier: GPL-3.0-or-later
// The heads-up display: the level label, the wizard's potion banner, the status column,
// the food display and the Queen Spider's stun countdown.
#include "level/hud.h"

#include <charconv>
#include <string>

#include "enemies/orumcek.h"
#include "gfx/ortam.h"
#include "level/seviye.h"

namespace {

constexpr int SUTUN_X = 30;
constexpr int SUTUN_BASI = 70;
constexpr int SATIR_ARALIGI = 35;
constexpr int YEMEK_ARALIGI = HUD_YEMEK_SLOT_H + 8;
constexpr int BAR_ARALIGI = HUD_BAR_H + 10;
constexpr int YEMEK_YAZISI_X = 140;  // 10 px right of the refill bar's end
constexpr int AFIS_PAYI = 10;
constexpr int YARDIM_ISARETI_Y = 62;  // the label's 32-px line ends above it
constexpr int YARDIM_ISARETI_BOYUTU = 24;  // the black box around the wizard banner's line, on every side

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

// Lines are written into strings kept from one frame to the next: a line as long as one
// written before costs no allocation. Numbers go in without a string of their own.
void parca_ekle(std::string& m, const char* p) { m += p; }
void parca_ekle(std::string& m, int n) {
    char b[16];
    const auto son = std::to_chars(b, b + sizeof b, n).ptr;
    m.append(b, son);
}
template <class... Parca>
void yaz(std::string& m, const Parca&... parcalar) {
    m.clear();
    (parca_ekle(m, parcalar), ...);
}

// The longest line (the İskender form's) with room to spare: a string this large never
// has to grow.
constexpr std::size_t SATIR_YERI = 96;

HudYazi& yazi_yeri(std::optional<HudYazi>& y) {
    if (!y) {
        y.emplace();
        y->metin.reserve(SATIR_YERI);
    }
    return *y;
}

// Fills the status column from its top, reusing the lines the column had last time.
class Sutun {
public:
    explicit Sutun(std::vector<HudYazi>& satirlar) : satirlar_(satirlar) {}
    ~Sutun() { satirlar_.resize(adet_); }
    Sutun(const Sutun&) = delete;
    Sutun& operator=(const Sutun&) = delete;

    template <class... Parca>
    void ekle(Renk renk, const Parca&... parcalar) {
        if (adet_ == satirlar_.size()) {
            satirlar_.emplace_back();
            satirlar_.back().metin.reserve(SATIR_YERI);
        }
        HudYazi& h = satirlar_[adet_++];
        yaz(h.metin, parcalar...);
        h.renk = renk;
        h.x = SUTUN_X;
        h.y = y;
        h.boyut = HUD_YAZI_BOYUTU;
        y += SATIR_ARALIGI;
    }
    int y = SUTUN_BASI;

private:
    std::vector<HudYazi>& satirlar_;
    std::size_t adet_ = 0;
};

void durum_satirlari(const Sovalye& o, Sutun& s) {
    if (o.kalkan_aktif) s.ekle(BEYAZ, "Kalkan: ", o.kalkan_can, "/", o.kalkan_max_can);
    if (o.jetpack_aktif) s.ekle(ALTIN_SARISI, "Jetpack: Açık");
    if (o.lanet_aktif) s.ekle(SOLUK_KIRMIZI, "Lanet: İlk saldırı 5x (", tus_adi(SDLK_f, "F"), ")");

    if (o.hiz_guc_aktif)
        s.ekle(ACIK_MAVI_HIZ, "Hız Gücü: ", saniye(o.hiz_guc_sure - o.hiz_guc_sayac), "s (", tus_adi(SDLK_q, "Q"), ")");
    else if (o.hiz_guc_bekleme_sayac > 0)
        s.ekle(MISIR_MAVISI, "Hız Gücü Bekleme: ", saniye(o.hiz_guc_bekleme_sayac), "s");

    if (o.y_saldiri_aktif) s.ekle(SARI, tus_adi(SDLK_y, "Y"), ": Basılı (yakında 2 hasar)");
    if (o.donusum_aktif) s.ekle(TURUNCU, "Dönüşüm: Devasa güç (2x hasar)");

    if (o.iskender_formu)
        s.ekle(SARI, "İskender Formu: ", saniye(o.iskender_sure - o.iskender_sayac),
               "s (Uçabilir, hasar almaz, örümcekleri yok eder)");
    else if (!o.iskender_kullanildi && o.can <= 3)
        s.ekle(ISKENDER_SARISI, tus_adi(SDLK_v, "V"), ": İskender Formu (Can <= 3)");

    if (o.nukleer_bomba && o.nukleer_bomba->patladi)
        s.ekle(PARLAK_KIRMIZI, "Nükleer Bomba: PATLADI! (Alevler yanıyor, herkese hasar)");
    else if (o.nukleer_bomba)
        s.ekle(BOMBA_TURUNCUSU, "Nükleer Bomba: ", saniye(o.nukleer_bomba_patlama_sure - o.nukleer_bomba->sayac),
               "s sonra patlayacak (", tus_adi(SDLK_d, "D"), ")");
    else if (o.nukleer_bomba_cooldown > 0)
        s.ekle(BEKLEME_KAHVESI, "Nükleer Bomba Bekleme: ", saniye(o.nukleer_bomba_cooldown), "s (", tus_adi(SDLK_d, "D"), ")");
    else
        s.ekle(PARLAK_KIRMIZI, tus_adi(SDLK_d, "D"), ": Nükleer Bomba - Hazır");

    if (o.cig_kofte_topu)
        s.ekle(KOYU_KIRMIZI, "Çiğ Köfte Topu: ", saniye(o.cig_kofte_patlama_sure - o.cig_kofte_topu->sayac),
               "s sonra patlayacak (", tus_adi(SDLK_c, "C"), ")");
    else if (o.cig_kofte_cooldown > 0)
        s.ekle(BEKLEME_KAHVESI, "Çiğ Köfte Topu Bekleme: ", saniye(o.cig_kofte_cooldown), "s (", tus_adi(SDLK_c, "C"), ")");
    else
        s.ekle(ATES_TUGLASI, tus_adi(SDLK_c, "C"), ": Çiğ Köfte Topu (Hazır)");

    if (o.kunefe_cekilen_dusman)
        s.ekle(PEYNIR_RENGI, "Künefe: Örümcek çekiliyor (", tus_adi(SDLK_r, "R"), ")");
    else if (o.kunefe_cooldown > 0)
        s.ekle(KUNEFE_BEKLEME, "Künefe Bekleme: ", saniye(o.kunefe_cooldown), "s (", tus_adi(SDLK_r, "R"), ")");
    else
        s.ekle(PEYNIR_RENGI, tus_adi(SDLK_r, "R"), ": Künefe Kapanı (Hazır)");

    if (o.tavsan_kani_lazer_aktif)
        s.ekle(KOYU_KIRMIZI, "Tavşan Kanı Lazer: Aktif (", tus_adi(SDLK_t, "T"), " basılı tut)");
    else if (o.tavsan_kani_lazer_cooldown > 0)
        s.ekle(BEKLEME_KAHVESI, "Tavşan Kanı Bekleme: ", saniye(o.tavsan_kani_lazer_cooldown), "s (", tus_adi(SDLK_t, "T"), ")");
    else
        s.ekle(KOYU_KIRMIZI, tus_adi(SDLK_t, "T"), ": Tavşan Kanı Lazer (Çay Demi: ",
               yuzde(o.tavsan_kani_cay_demi, o.tavsan_kani_cay_demi_max), "%)");

    if (!o.manti_surusu.empty())
        s.ekle(BEYAZ, "Mantı Sürüsü: ", static_cast<int>(o.manti_surusu.size()), " mantı aktif (", tus_adi(SDLK_m, "M"), ")");
    else if (o.manti_cooldown > 0)
        s.ekle(ACIK_GRI, "Mantı Sürüsü Bekleme: ", saniye(o.manti_cooldown), "s (", tus_adi(SDLK_m, "M"), ")");
    else
        s.ekle(BEYAZ, tus_adi(SDLK_m, "M"), ": Mantı Sürüsü (Hazır)");

    if (o.iksir_var) s.ekle(HUD_BUYUCU_RENGI, "İksir: +", o.iksir_hasar_artisi, " hasar (", tus_adi(SDLK_w, "W"), ": İç)");
    if (o.iksir_kalkan_aktif)
        s.ekle(DERIN_PEMBE, "İksir Kalkanı: %90 hasar azaltma (", saniye(o.iksir_kalkan_sure - o.iksir_kalkan_sayac),
               "s)");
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
    if (yardim_isareti) hepsi.push_back(*yardim_isareti);
    return hepsi;
}

void hud_duzeni_doldur(const Seviye& seviye, HudDuzeni& d) {
    const Sovalye& o = seviye.oyuncu;

    if (d.etiket.metin.capacity() < SATIR_YERI) d.etiket.metin.reserve(SATIR_YERI);
    if (seviye.buyucu_savasi) {
        yaz(d.etiket.metin, "Büyücü Savaşı");
        d.etiket.renk = HUD_BUYUCU_RENGI;
        d.etiket.x = GENISLIK - 200;
    } else {
        yaz(d.etiket.metin, "Bölüm ", seviye.bolum);
        d.etiket.renk = BEYAZ;
        d.etiket.x = GENISLIK - 150;
    }
    d.etiket.y = 30;
    d.etiket.boyut = HUD_YAZI_BOYUTU;

    if (seviye.buyucu_savasi && seviye.buyucu_sahne_sayac < HUD_AFIS_SURE) {
        HudYazi& a = yazi_yeri(d.afis);
        yaz(a.metin, "Büyücüden İksir Alındı! (+50 Hasar)");
        a.renk = HUD_BUYUCU_RENGI;
        a.x = taban_bol(GENISLIK, 2);
        a.y = 100;
        a.boyut = HUD_AFIS_BOYUTU;
    } else {
        d.afis.reset();
    }

    int y;
    {
        Sutun sutun(d.satirlar);
        durum_satirlari(o, sutun);
        y = sutun.y;
    }

    d.yemek_y = y;
    d.yemek_max = o.yemek_max;
    d.yemek_adet = o.yemek_adet;
    y += YEMEK_ARALIGI;

    d.bar_y = y;
    // A full pantry is not refilling, whatever the counter says.
    d.prog = o.yemek_adet < o.yemek_max ? yuzde(o.yemek_sayac, o.yemek_dolum_sure) : 0;
    y += BAR_ARALIGI;

    if (d.yemek_yazisi.metin.capacity() < SATIR_YERI) d.yemek_yazisi.metin.reserve(SATIR_YERI);
    yaz(d.yemek_yazisi.metin, "Yemek (", tus_adi(SDLK_x, "X"), "): ", o.yemek_adet, "/", o.yemek_max, " (+3 Can)");
    d.yemek_yazisi.renk = BEYAZ;
    d.yemek_yazisi.x = YEMEK_YAZISI_X;
    d.yemek_yazisi.y = y - BAR_ARALIGI;
    d.yemek_yazisi.boyut = HUD_YAZI_BOYUTU;

    if (const Orumcek* orumcek = sersem_orumcek(seviye)) {
        HudYazi& ss = yazi_yeri(d.sersem_satiri);
        yaz(ss.metin, "Örümcek Sersem: ", saniye(orumcek->sersem_max_sure - orumcek->sersem_sure), "s");
        ss.renk = SOLUK_KIRMIZI;
        ss.x = SUTUN_X;
        ss.y = y;
        ss.boyut = HUD_YAZI_BOYUTU;
    } else {
        d.sersem_satiri.reset();
    }

    // Small, under the level's label: a time made this way is marked too.
    if (seviye.yardim.oyunu_degistirir()) {
        HudYazi& yi = yazi_yeri(d.yardim_isareti);
        yaz(yi.metin, "Yardım açık");
        yi.renk = ALTIN_SARISI;
        yi.x = GENISLIK - 150;
        yi.y = YARDIM_ISARETI_Y;
        yi.boyut = YARDIM_ISARETI_BOYUTU;
    } else {
        d.yardim_isareti.reset();
    }
}

HudDuzeni hud_duzeni(const Seviye& seviye) {
    HudDuzeni d;
    hud_duzeni_doldur(seviye, d);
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
    // Kept from frame to frame for its storage: the column's strings and list are filled
    // again in place (one game, one thread, one HUD at a time).
    static HudDuzeni d;
    hud_duzeni_doldur(seviye, d);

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
    if (d.yardim_isareti) yazi_ciz(ekran, *d.yardim_isareti);
}
