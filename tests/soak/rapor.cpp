// SPDX-License-Identifier: GPL-3.0-or-later
#include "rapor.h"

#include <cstdio>
#include <vector>

#include "enemies/orman_samani.h"

namespace {

// Collects the report's lines: `gerekli` prints a required count marked "+" or "EKSİK" and keeps
// the names that fell short, while `bilgi` prints a figure that is shown but never checked; the
// list of shortfalls alone decides what rapor_yaz returns.
class Denetim {
public:
    // A line of the report that must be reached: `deger` at least `en_az`.
    void gerekli(const std::string& ad, long deger, long en_az = 1) {
        // With the default `en_az` of 1, a line passes once the thing happened at all; a count of
        // 0 fails.
        const bool tamam = deger >= en_az;
        std::printf("  %s %-44s %ld\n", tamam ? "+" : "EKSİK", ad.c_str(), deger);
        if (!tamam) eksik_.push_back(ad);
    }
    void bilgi(const std::string& ad, long deger) { std::printf("    %-44s %ld\n", ad.c_str(), deger); }
    const std::vector<std::string>& eksik() const { return eksik_; }

private:
    std::vector<std::string> eksik_;
};

// A name the player never recorded reads as 0, so its required line fails instead of throwing;
// `find` is used because the map is reached through a const reference.
long yapilan(const UretilmisOyuncu& o, const std::string& ad) {
    const auto it = o.yapilan.find(ad);
    return it == o.yapilan.end() ? 0 : it->second;
}

// Same lookup for level outcomes: an outcome that never ended a level counts as 0.
long sonuc(const Sonuclar& s, const char* ad) {
    const auto it = s.bolum_sonucu.find(ad);
    return it == s.bolum_sonucu.end() ? 0 : it->second;
}

}  // namespace

// Prints every section to stdout and returns 0 when each required line met its threshold, 3
// otherwise; main's other exits use 1 for a broken rule or exception and 2 for bad arguments.
int rapor_yaz(const Kapsam& k, const Sonuclar& s, const UretilmisOyuncu& o, const Yuzeyler& y,
              const KaprisliMuzik& m, const UyumayanSaat& saat, long oturum, double saniye) {
    Denetim d;
    std::printf("\nsoak: %ld parti (%ld oyun karesi, %ld bölüm sonu karesi) %ld oturumda, %.1f s, %.0f parti/s\n",
                o.parti_sayisi(), k.oyun_karesi, k.bitis_karesi, oturum, saniye, o.parti_sayisi() / saniye);
    // The fingerprint is printed as 16 hex digits, so two runs of one seed can be compared by eye.
    std::printf("  iz %016llx\n", static_cast<unsigned long long>(o.iz()));

    std::printf("bölümler\n");
    // Frames per level are all play frames over all started levels, e.g. 12000 frames over 8
    // starts gives 1500; with no start the line prints 0 rather than dividing by zero.
    long baslayan = 0;
    for (long b : k.baslayan) baslayan += b;
    d.bilgi("bölüm başına oyun karesi", baslayan ? k.oyun_karesi / baslayan : 0);
    // The per-level arrays are indexed by the level number itself, 1 to 4; index 0 is not read
    // here.
    for (int b = 1; b <= 4; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const std::string on = "bölüm " + std::to_string(b) + " ";
        d.gerekli(on + "başladı", k.baslayan[i]);
        d.gerekli(on + "kazanıldı", k.kazanilan[i]);
        d.gerekli(on + "kaybedildi", k.kaybedilen[i]);
        d.gerekli(on + "boss kareleri", k.boss_karesi[i]);
        // Integer division, and 0 when the level was never won.
        d.bilgi(on + "boss kareleri / kazanılan", k.kazanilan[i] ? k.boss_karesi[i] / k.kazanilan[i] : 0);
        d.bilgi(on + "büyücü savaşları", k.buyucu_savasi[i]);
    }
    // A wizard battle in any one of the four levels is enough for this line.
    d.gerekli("büyücü savaşı", k.buyucu_savasi[1] + k.buyucu_savasi[2] + k.buyucu_savasi[3] + k.buyucu_savasi[4]);
    d.gerekli("büyücü yenildi", k.buyucu_yenildi);
    for (const char* ad : {"yeniden", "bolum2", "bolum3", "bolum4", "en_basa_don", "menu", "cikis", "false"})
        d.gerekli(std::string("sonuç ") + ad, sonuc(s, ad));

    std::printf("bossların en kötüsü ve silahlar\n");
    // Here the threshold is the totem cap itself: the soak must have seen the most totems the
    // shaman can have up at once.
    d.gerekli("aynı anda ayakta totem", k.en_cok_totem, OrmanSamani::MAX_TOTEM);
    d.gerekli("aynı anda havada tam kum halkası", k.tam_halka, 2);
    d.bilgi("aynı anda havada kum topu", k.en_cok_kum);
    // Three fireballs at once need the knight far from the dragon and untouched for three
    // seconds: shown, not required.
    d.bilgi("aynı anda havada ejderha ateşi", k.en_cok_ates);
    d.gerekli("sersem örümcek kareleri", k.sersem_karesi);
    d.gerekli("İskender kareleri", k.iskender_karesi);
    d.gerekli("künefeyle donmuş düşman kareleri", k.dondurulmus_karesi);
    d.gerekli("duraklatılmış oyun kareleri", k.duraklama_karesi);
    d.gerekli("nükleer bomba", yapilan(o, "D nükleer bomba"));
    d.gerekli("lanet", yapilan(o, "F lanet"));

    std::printf("sorular ve geçişler\n");
    d.gerekli("soru ekranı", s.soru_cagrisi);
    d.gerekli("gösterilen soru", s.gosterilen_soru);
    d.gerekli("doğru cevapla biten", s.dogru_biten);
    d.gerekli("ESC ya da kapatmayla biten", s.cevapsiz_biten);
    d.gerekli("yanlış cevap", yapilan(o, "soru yanlış cevap"));
    // Waiting time counts in whole steps of 2000 ms, e.g. 5000 ms gives 2, so the line passes only
    // after at least 2000 ms of waiting.
    d.gerekli("geçiş ekranı", saat.bekleme_ms / 2000);

    std::printf("ekran, fare, müzik\n");
    d.gerekli("F11 geçişi", y.gecis);
    for (const auto& [boyut, adet] : y.boyut_sayisi)
        d.bilgi("  tam ekran " + std::to_string(boyut.first) + "x" + std::to_string(boyut.second), adet);
    d.gerekli("F11 başlıkta", yapilan(o, "başlık F11"));
    d.gerekli("F11 oyunda", yapilan(o, "oyun F11"));
    d.gerekli("F11 bölüm sonunda", yapilan(o, "bitiş F11"));
    d.gerekli("F11 soruda (yok sayılır)", yapilan(o, "soru F11"));
    d.gerekli("ses tuşu", yapilan(o, "ses tuşu"));
    // A click on any of the four end-screen buttons satisfies this line.
    d.gerekli("bölüm sonu düğmesine tık",
              yapilan(o, "bitiş tık BAŞTAN OYNA") + yapilan(o, "bitiş tık SONRAKİ BÖLÜM") +
                  yapilan(o, "bitiş tık ANA MENÜ") + yapilan(o, "bitiş tık EN BAŞA DÖN"));
    d.gerekli("bölüm sonunda boşa tık", yapilan(o, "bitiş boşa tıklama") + yapilan(o, "bitiş yok olan düğmeye tık"));
    d.gerekli("oyunda rakam ve tık", yapilan(o, "oyun rakam") + yapilan(o, "oyun tıklama"));
    d.gerekli("oyunda kapatma", yapilan(o, "oyun kapatma"));
    d.gerekli("müzik durdurulamadı", m.durdurma_hatasi);
    d.gerekli("müzik çalınamadı (istisna)", m.calma_hatasi);
    d.gerekli("müzik çalınamadı (false)", m.calma_olmadi);

    std::printf("çıkışlar\n");
    // `s.cikis` is indexed by the Cikis value; `yok` is never required.
    d.gerekli("başlıkta ESC", s.cikis[static_cast<int>(Cikis::baslik_esc)]);
    d.gerekli("başlıkta kapatma", s.cikis[static_cast<int>(Cikis::baslik_kapat)]);
    d.gerekli("bölüm sonunda kapatma", s.cikis[static_cast<int>(Cikis::bitis_kapat)]);

    std::printf("oyuncunun yaptıkları\n");
    for (const auto& [ad, adet] : o.yapilan) d.bilgi(ad, adet);

    if (d.eksik().empty()) {
        std::printf("soak: tamam, her şeye ulaşıldı, hiçbir kural bozulmadı\n");
        return 0;
    }
    // Code 3 keeps unreached coverage apart from the failures main reports with 1.
    std::printf("soak: %zu şeye ulaşılamadı (kurallar bozulmadı; daha uzun bir koşu ya da başka bir tohum dene)\n",
                d.eksik().size());
    return 3;
}
