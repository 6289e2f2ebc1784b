// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: the whole game — title, levels, end screens, questions, transitions — driven
// by a generated player through the real loops for a number of batches, with the rules of
// play checked after every level frame. Sessions follow each other as runs of the program
// do; each is recorded, and a broken rule writes the session's recording for a replay.
//
//   velkaran_soak BATCHES [SEED]   a run; the same seed gives the same run
//   velkaran_soak --replay FILE    a recorded session again, with the same checks
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <unistd.h>

#include "app/ayarlar/ayarlar.h"
#include "app/girdi/kayit.h"
#include "app/ekranlar/akis.h"
#include "app/ses/ses_calar.h"
#include "app/ses/ses_denetimi.h"
#include "denetim.h"
#include "oyuncu.h"
#include "quiz/soru_ekrani.h"
#include "rapor.h"
#include "soak_ortami.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Sits between the game and whoever makes its input, and notes whether the batch just
// handed out held a Z press (it may start a wizard battle before the enemies move) or a P
// (a pause begins or ends part-way through the batch); counts
// the batches, which is where a failure is found again in a replay.
class ZGozcusu final : public Girdi {
public:
    explicit ZGozcusu(Girdi& ic) : ic_(ic) {}
    void topla(std::vector<SDL_Event>& p) override {
        const std::size_t bas = p.size();
        ic_.topla(p);
        bak(p, bas);
    }
    void bekle(std::vector<SDL_Event>& p) override {
        const std::size_t bas = p.size();
        ic_.bekle(p);
        bak(p, bas);
    }
    bool olay_bekle(int ms) override { return ic_.olay_bekle(ms); }
    bool z = false, p = false;
    long parti = 0;

private:
    void bak(const std::vector<SDL_Event>& p, std::size_t bas) {
        ++parti;
        z = false;
        this->p = false;
        for (std::size_t i = bas; i < p.size(); ++i) {
            if (p[i].type != SDL_KEYDOWN) continue;
            z = z || p[i].key.keysym.sym == SDLK_z;
            this->p = this->p || p[i].key.keysym.sym == SDLK_p;
        }
    }
    Girdi& ic_;
};

// The replay's real queue: nobody at the keyboard.
struct BosGirdi final : Girdi {
    void topla(std::vector<SDL_Event>&) override {}
    void bekle(std::vector<SDL_Event>&) override {}
};

// Resident memory, to see that a long run stays flat.
long yerlesik_mb() {
    long toplam = 0, yerlesik = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &toplam, &yerlesik) != 2) yerlesik = 0;
        std::fclose(f);
    }
    return yerlesik * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

std::uint32_t tohum_turet(std::uint32_t tohum, long oturum, std::uint32_t amac) {
    std::seed_seq s{tohum, static_cast<std::uint32_t>(oturum), amac};
    std::uint32_t v;
    s.generate(&v, &v + 1);
    return v;
}

// Written by the sanitizers' death callback as well: a crash is the run most worth having.
std::function<void()> olum_kaydi;
void olumde_kaydet() {
    try {
        if (olum_kaydi) olum_kaydi();
    } catch (const std::exception& h) {
        std::fprintf(stderr, "  kayıt yazılamadı: %s\n", h.what());
    }
}

// A mixer whose effects last a few frames, so that channels fill, free and are fought for.
class SayanKaristirici final : public Karistirici {
public:
    bool caliyor(int k) override { return kalan_[static_cast<std::size_t>(k)] > 0 && --kalan_[static_cast<std::size_t>(k)] > 0; }
    void cal(int k, const std::int16_t*, std::uint32_t, bool dongu) override {
        kalan_[static_cast<std::size_t>(k)] = dongu ? 1 << 30 : 2 + k % 7;
    }
    void durdur(int k) override { kalan_[static_cast<std::size_t>(k)] = 0; }
    void duzey(float) override {}
    void bastir(std::uint32_t) override {}

private:
    std::array<int, SesCalici::KANAL_SAYISI> kalan_{};
};

struct Calisma {
    Kapsam kapsam;
    Denetci denetci{kapsam};
    UyumayanSaat saat;
    KaprisliMuzik muzik;
    Yuzeyler yuzeyler;
    Sonuclar sonuclar;
    bool soruda = false;
    long oturum = 0;
    float muzik_duzeyi = -1;
    const Seviye* seviye = nullptr;
    SayanKaristirici karistirici;
    SesCalici ses{&karistirici};

    Calisma(Yazilar& yazilar, std::uint32_t tohum)
        : muzik(tohum_turet(tohum, 0, 1)), yuzeyler(yazilar, tohum_turet(tohum, 0, 2)) {}

    Ortam ortam_kur(Girdi& girdi, std::function<void()> toggle, std::function<Tuslar()> tuslar);

};

Ortam Calisma::ortam_kur(Girdi& girdi, std::function<void()> toggle, std::function<Tuslar()> tuslar) {
    Ortam o{yuzeyler.ekran(), saat, muzik, girdi, "/soak/yok.mp3", std::move(toggle), std::move(tuslar), {}};
    o.ses = &ses;
    return o;
}

// The game's own flow with a look at every level frame and every round of questions.
class Bakici final : public AkisGozlemcisi {
public:
    Bakici(Calisma& c, ZGozcusu& gozcu, UretilmisOyuncu* oyuncu) : c_(c), gozcu_(gozcu), oyuncu_(oyuncu) {}

    void seviye_basladi(Seviye& s) override {
        c_.seviye = &s;
        if (oyuncu_) oyuncu_->seviye_basladi(&s);
        c_.denetci.seviye_basladi(s);
    }
    void seviye_karesi(Seviye& s, const std::optional<BolumSonucu>& r) override {
        c_.denetci.kare_sonu(s, r.has_value(), gozcu_.z, gozcu_.p);
        if (c_.ses.reddedilen() > 0) throw Ihlal("bir ses, bütün sesler doluyken duyulmadı");
        if (!r) return;
        if (oyuncu_) oyuncu_->seviye_bitti();
        c_.seviye = nullptr;
        ++c_.sonuclar.bolum_sonucu[sonuc_adi(*r)];
    }
    // The quiz as the game asks it, counted; F11 must not reach the display meanwhile.
    void soru_basladi() override {
        once_ = URETILMIS_INDEX;
        gecis_ = c_.yuzeyler.gecis;
        c_.soruda = true;
        if (oyuncu_) oyuncu_->soru(true);
    }
    void soru_bitti(bool dogru) override {
        if (oyuncu_) oyuncu_->soru(false);
        c_.soruda = false;
        if (c_.yuzeyler.gecis != gecis_) throw Ihlal("soru ekranında F11 ekranı değiştirdi");
        const int n = static_cast<int>(URETILMIS_SORULAR.size());
        ++c_.sonuclar.soru_cagrisi;
        c_.sonuclar.gosterilen_soru += (URETILMIS_INDEX - once_ + n) % n;
        ++(dogru ? c_.sonuclar.dogru_biten : c_.sonuclar.cevapsiz_biten);
    }

private:
    Calisma& c_;
    ZGozcusu& gozcu_;
    UretilmisOyuncu* oyuncu_;
    int once_ = 0;
    long gecis_ = 0;
};

// One run of the program, from the title to a way out.
void oturumu_oyna(Ortam& ortam, Bakici& bakici) {
    OyunAkisi akis(ortam, nullptr, true);
    akis.gozlemci = &bakici;
    bekleyerek_calistir(akis);
}

// Where it happened: in the whole run, and in the session (which is what a replay plays).
void hata_yaz(const char* ne, const std::string& mesaj, std::uint32_t tohum, const Calisma& c, long parti,
              long oturum_partisi) {
    std::fprintf(stderr, "\nSOAK HATASI (%s): %s\n  tohum %" PRIu32 ", parti %ld; oturum %ld, oturumun partisi %ld", ne,
                 mesaj.c_str(), tohum, parti, c.oturum, oturum_partisi);
    if (c.seviye) std::fprintf(stderr, ", bölüm %d, bölümün %ld. oyun karesi", c.seviye->bolum, c.denetci.kare());
    std::fprintf(stderr, "\n");
}

int tekrar_oynat(const std::string& dosya, Yazilar& yazilar) {
    const Kayit kayit = kayit_oku(dosya);
    Calisma c(yazilar, kayit.baslik.rastgele_tohum);
    tohumlari_uygula(kayit.baslik);
    c.yuzeyler.pencereye_don();
    BosGirdi bos;
    Oynatici oynatici(kayit, bos);
    ZGozcusu gozcu(oynatici);
    // The recorded size wins; the surface follows it.
    auto toggle = oynatici.tam_ekran_sar([&] { c.yuzeyler.tam_ekran_toggle(); });
    Ortam ortam = c.ortam_kur(gozcu, [&] {
        toggle();
        c.yuzeyler.boyuta_getir(GENISLIK, YUKSEKLIK);
    }, oynatici.tuslar());
    Bakici bakici(c, gozcu, nullptr);
    try {
        oturumu_oyna(ortam, bakici);
    } catch (const std::exception& h) {
        hata_yaz("tekrar", h.what(), kayit.baslik.rastgele_tohum, c, gozcu.parti, gozcu.parti);
        return 1;
    }
    std::printf("tekrar: %s, %ld oyun karesi, %s\n", dosya.c_str(), c.kapsam.oyun_karesi,
                oynatici.sapti() ? "KAYITTAN AYRILDI" : "kayıtla aynı");
    return oynatici.sapti() ? 1 : 0;
}

int kullanim() {
    std::fputs("Kullanım: velkaran_soak PARTİ [TOHUM]\n       velkaran_soak --replay DOSYA\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return kullanim();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Nobody reads SDL's queue here, so a TERM or Ctrl+C turned into a close request would
    // never end the run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "soak: SDL başlatılamadı: %s\n", SDL_GetError());
        return 1;
    }
    Yazilar yazilar;
    if (std::string(argv[1]) == "--replay") {
        if (argc != 3) return kullanim();
        try {
            return tekrar_oynat(argv[2], yazilar);
        } catch (const KayitHatasi& h) {
            std::fprintf(stderr, "soak: %s\n", h.what());
            return 2;
        }
    }

    char* son = nullptr;
    const long butce = std::strtol(argv[1], &son, 10);
    if (*son != '\0' || butce <= 0) return kullanim();
    std::uint32_t tohum = std::random_device{}();
    if (argc == 3) {
        const unsigned long t = std::strtoul(argv[2], &son, 10);
        if (*son != '\0') return kullanim();
        tohum = static_cast<std::uint32_t>(t);
    }
    // First of all, so that even a crash leaves the way back to this run.
    std::printf("soak: %ld parti, tohum %" PRIu32 " (yeniden: scripts/soak %ld %" PRIu32 ")\n", butce, tohum, butce, tohum);
    std::fflush(stdout);

    Calisma c(yazilar, tohum);
    UretilmisOyuncu oyuncu(tohum_turet(tohum, 0, 3), butce);
    std::optional<Kaydedici> kaydedici;
    const auto bas = std::chrono::steady_clock::now();
    oyuncu.ilerleme = [&](long parti) {
        const double sn = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
        std::printf("  ... %ld parti, %ld oyun karesi, %.0f s, %.0f parti/s, %ld MB bellekte\n", parti,
                    c.kapsam.oyun_karesi, sn, parti / sn, yerlesik_mb());
        std::fflush(stdout);
    };
    std::string kayit_yolu;
    olum_kaydi = [&] {
        if (!kaydedici) return;
        kayit_yolu = std::filesystem::absolute("soak-" + std::to_string(tohum) + "-" + std::to_string(c.oturum) +
                                               ".velkayit")
                         .string();
        kayit_yaz(kayit_yolu, kaydedici->kayit());
        std::fprintf(stderr, "  bu oturumun kaydı: %s (velkaran --replay %s, ya da velkaran_soak --replay %s)\n",
                     kayit_yolu.c_str(), kayit_yolu.c_str(), kayit_yolu.c_str());
    };
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(olumde_kaydet);
#endif

    // The settings live in a folder of this run's own, read at each session's start and
    // checked at its end, as a real start and exit would find them.
    char ayar_sablonu[] = "/tmp/velkaran_soak_ayar_XXXXXX";
    if (!mkdtemp(ayar_sablonu)) {
        std::fprintf(stderr, "soak: geçici klasör yapılamadı\n");
        return 1;
    }
    const std::filesystem::path ayar_dosyasi = std::filesystem::path(ayar_sablonu) / "velkaran" / AYAR_DOSYASI;
    struct KlasoruSil {
        std::filesystem::path yol;
        ~KlasoruSil() {
            std::error_code h;
            std::filesystem::remove_all(yol, h);
        }
    } ayar_klasoru_silinir{ayar_sablonu};

    try {
        while (oyuncu.parti_sayisi() < butce) {
            // One session is one run of the program: fresh seeds, the window, no key held.
            ++c.oturum;
            KayitBasligi baslik;
            baslik.rastgele_tohum = tohum_turet(tohum, c.oturum, 4);
            baslik.soru_tohumu = tohum_turet(tohum, c.oturum, 5);
            tohumlari_uygula(baslik);
            c.yuzeyler.pencereye_don();
            oyuncu.yeni_oturum();
            kaydedici.emplace(oyuncu, baslik);
            ZGozcusu gozcu(*kaydedici);
            const AyarOkuma okunan = ayarlari_oku(ayar_dosyasi);
            if (!okunan.uyari.empty()) throw Ihlal("ayar dosyası okunamadı: " + okunan.uyari);
            SesDenetimi ses_tuslari(gozcu, okunan.ayarlar, false, ayar_dosyasi,
                                    SesHedefleri{[&](float d) { c.muzik_duzeyi = d; }, [&](float d) { c.ses.duzey(d); }});
            auto toggle = kaydedici->tam_ekran_sar([&] { c.yuzeyler.tam_ekran_toggle(); });
            Ortam ortam = c.ortam_kur(ses_tuslari, [&] {
                toggle();
                ses_tuslari.tam_ekran_degisti(tam_ekran);
            }, kaydedici->tuslari_sar([&] { return oyuncu.tuslar(); }));
            Bakici bakici(c, gozcu, &oyuncu);
            oturumu_oyna(ortam, bakici);
            // Every session kept for `velkaran --replay` when asked: roads through the whole
            // game that two builds can be played along and compared frame by frame.
            if (const char* klasor = std::getenv("VELKARAN_SOAK_KAYITLARI"))
                kayit_yaz((std::filesystem::path(klasor) / ("oturum-" + std::to_string(c.oturum) + ".velkayit")).string(),
                          kaydedici->kayit());
            // What the session changed is in the file, whole and readable.
            const AyarOkuma sonra = ayarlari_oku(ayar_dosyasi);
            if (!sonra.uyari.empty()) throw Ihlal("ayar dosyası bozuk kaldı: " + sonra.uyari);
            if (sonra.ayarlar != ses_tuslari.ayarlar()) throw Ihlal("ayar dosyası oyunun ayarlarını tutmuyor");
            if (ses_tuslari.sessiz() ? c.muzik_duzeyi != 0 : c.muzik_duzeyi != ses_kazanci(ses_tuslari.ayarlar().muzik))
                throw Ihlal("müzik düzeyi ayarı izlemiyor");
            if (oyuncu.cikis() == Cikis::yok) throw Ihlal("oyun kimse çıkmak istemeden bitti");
            ++c.sonuclar.cikis[static_cast<int>(oyuncu.cikis())];
            oyuncu.cikis_alindi();
        }
    } catch (const std::exception& h) {
        hata_yaz(dynamic_cast<const Ihlal*>(&h) ? "kural" : "istisna", h.what(), tohum, c, oyuncu.parti_sayisi(),
                 kaydedici ? static_cast<long>(kaydedici->kayit().parti_sayisi()) : 0);
        olumde_kaydet();
        return 1;
    }
    olum_kaydi = nullptr;

    const double saniye = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
    return rapor_yaz(c.kapsam, c.sonuclar, oyuncu, c.yuzeyler, c.muzik, c.saat, c.oturum, saniye);
}
