// SPDX-License-Identifier: GPL-3.0-or-later
// Velkaran: start-up, then the title screen and the levels until the player leaves.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

#include "app/ekranlar/ayar_ekrani.h"
#include "app/ayarlar/ayar_klasoru.h"
#include "app/ayarlar/ayarlar.h"
#include "app/baslangic/hata_kutusu.h"
#include "app/girdi/kayit.h"
#include "app/baslangic/komut_satiri.h"
#include "app/girdi/kumanda.h"
#include "app/ekranlar/akis.h"
#include "app/platform/platform.h"
#include "app/ses/ses_calar.h"
#include "app/ses/ses_denetimi.h"
#include "app/ses/ses_motoru.h"
#include "app/baslangic/sessiz.h"
#include "app/girdi/sinyal.h"
#include "app/girdi/tus_baglari.h"
#include "app/platform/tarayici.h"
#include "level/seviye.h"
#include "quiz/soru_ekrani.h"
#include "quiz/soru_havuzu.h"

int main(int argc, char** argv) {
    Secenekler secenekler;
    try {
        secenekler = secenekleri_oku(argc, argv);
    } catch (const KomutSatiriHatasi& h) {
        std::fprintf(stderr, "velkaran: %s\n\n%s", h.what(), kullanim().c_str());
        return 2;
    }
    if (secenekler.yardim) {
        std::fputs(kullanim().c_str(), stdout);
        return 0;
    }
    if (secenekler.surum) {
        std::fputs(surum_metni().c_str(), stdout);
        return 0;
    }

    durdurma_isteklerini_yakala();

    // The settings come first: whether the window opens full screen is one of them. A file
    // that cannot be used is one line, and the defaults.
    const std::filesystem::path ayar_klasor = ayar_klasoru();
    const std::filesystem::path ayar_dosyasi = ayar_klasor.empty() ? std::filesystem::path{} : ayar_klasor / AYAR_DOSYASI;
    const AyarOkuma ayar = ayarlari_oku(ayar_dosyasi);
    if (!ayar.uyari.empty()) std::fprintf(stderr, "velkaran: %s\n", ayar.uyari.c_str());
    const bool tam_ekranda_basla = secenekler.tam_ekran || ayar.ayarlar.tam_ekran;

    // A recording to replay is read whole, and the file to record into is tried, before
    // any window opens: a bad name is one line and status 2.
    std::optional<Kayit> oynatilacak;
    std::string kayit_sonu;
    bool kayit_yarim = false;
    KayitBasligi baslik;
    std::unique_ptr<KayitYazici> kayit_yazici;
    try {
        if (!secenekler.oynatma.empty()) {
            oynatilacak = kayit_oku(secenekler.oynatma);
            // A run stopped before its first batch reached the file: nothing to show.
            if (oynatilacak->parti_sayisi() == 0) {
                std::fprintf(stderr, "velkaran: %s: kayıtta oynanmış bir şey yok\n", secenekler.oynatma.c_str());
                return 0;
            }
            kayit_sonu = kayit_sonu_metni(*oynatilacak, secenekler.oynatma);
            kayit_yarim = oynatilacak->son == KayitSonu::yarim;
        }
        if (!secenekler.kayit.empty()) {
            baslik = yeni_baslik();
            baslik.tam_ekran = tam_ekranda_basla;
            kayit_yazici = std::make_unique<KayitYazici>(secenekler.kayit, baslik);
        }
    } catch (const KayitHatasi& h) {
        baslatma_hatasi(h.what());
        return 2;
    }

    // We draw in software on the window surface; presenting it through a GL texture only
    // loads a GL stack at start-up and costs a copy every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // TERM and Ctrl+C are the game's own (durdurma_isteklerini_yakala): SDL's would make
    // them a single window close, which the quiz and play would swallow.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Before the video starts: a library that cannot reach a display says so on its own.
    kutuphane_mesajlarini_sustur();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        baslatma_hatasi(std::string("SDL başlatılamadı: ") + SDL_GetError());
        return 1;
    }
    const std::string ekran_yok = ekran_yok_mesaji(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"),
                                                   std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!ekran_yok.empty()) {
        baslatma_hatasi(ekran_yok);
        SDL_Quit();
        return 1;
    }
    // Keys and buttons, once the video knows the keyboard (a key the file names may not be
    // on this one): a line that cannot stand leaves its action on the default.
    std::vector<std::string> bag_uyarilari;
    TusBaglari baglar = TusBaglari::coz(ayar.ayarlar.tuslar, ayar.ayarlar.dugmeler, bag_uyarilari);
    for (const std::string& u : bag_uyarilari) std::fprintf(stderr, "velkaran: %s: %s\n", AYAR_DOSYASI, u.c_str());
    int cikis_kodu = 0;
    std::unique_ptr<Kaydedici> kaydedici;
    std::unique_ptr<Oynatici> oynatici;
    try {
        if (TTF_Init() != 0) throw FontHatasi(std::string("SDL_ttf başlatılamadı: ") + TTF_GetError());
        // The font comes first: without it there is nothing to show, so we stop before a
        // window opens.
        Yazilar yazilar;
        SesMotoru motor;
        SdlMuzik muzik(motor);
        SdlKaristirici karistirici(motor);
        SesCalici ses(muzik.ses_var() ? &karistirici : nullptr);
        // The device closes before the effects' samples go, however this block is left.
        struct Kapanis {
            SdlMuzik& m;
            ~Kapanis() { m.kapat(); }
        } kapanis{muzik};
        ses.muzik_baglami_bagla([&](const MuzikBaglami& b) { muzik.baglam(b); });

        GENISLIK = PENCERE_GENISLIK;
        YUKSEKLIK = PENCERE_YUKSEKLIK;
        tam_ekran = false;
        Pencere pencere;
        tus_tekrarlarini_kapat();
        Ekran ekran(pencere.yuzey(), yazilar, pencere.sdl());
        SdlGirdi sdl_girdi(pencere.sdl());
        DurdurmaGirdisi durdurma(sdl_girdi);
        // The player's keys become the game's own, and controllers are read, below the
        // recorder: a recording holds the game's keys and replays the same under any
        // bindings, and without a controller.
        TusCevirici ceviri(durdurma, baglar);
        KumandaGirdi kumanda(ceviri);
        baglar.ekrana_yay();
        baglar.kumandaya_yay(kumanda);

        std::function<void()> tam_ekran_gec = [&] { pencere.tam_ekran_toggle(ekran); };
        std::function<Tuslar()> tuslar = [&] {
            return tuslari_birlestir(tuslari_birlestir(ceviri.oklar(), kumanda.oklar()), dokunma_oklari());
        };
        Girdi* girdi = &kumanda;
        bool tam_ekran_basla = tam_ekranda_basla;
        if (oynatilacak) {
            tohumlari_uygula(oynatilacak->baslik);
            GENISLIK = oynatilacak->baslik.genislik;
            YUKSEKLIK = oynatilacak->baslik.yukseklik;
            tam_ekran_basla = oynatilacak->baslik.tam_ekran;
            oynatici = std::make_unique<Oynatici>(std::move(*oynatilacak), durdurma);
            tam_ekran_gec = oynatici->tam_ekran_sar(tam_ekran_gec);
            tuslar = oynatici->tuslar();
            girdi = oynatici.get();
        } else if (!secenekler.kayit.empty()) {
            tohumlari_uygula(baslik);
            kaydedici = std::make_unique<Kaydedici>(kumanda, baslik);
            tam_ekran_gec = kaydedici->tam_ekran_sar(tam_ekran_gec);
            tuslar = kaydedici->tuslari_sar(tuslar);
            girdi = kaydedici.get();
        } else {
            URETILMIS_SORULAR = soru_havuzu_olustur(SORU_HAVUZU_ADET);
            URETILMIS_INDEX = 0;
        }
        GercekSaat saat;

        // Volume keys are read above the replay, so a replay hears what its run heard; it
        // never writes the settings, which are this player's, not the recorded one's.
        SesDenetimi denetim(*girdi, ayar.ayarlar, secenekler.sessiz, oynatici ? std::filesystem::path{} : ayar_dosyasi,
                            SesHedefleri{[&](float d) { muzik.duzey(d); }, [&](float d) { ses.duzey(d); }},
                            !oynatici && ayar_dosyasi.empty());
        denetim.ekran_bagla(&ekran);
        denetim.bos_is_bagla([&] { return ses.bir_tane_hazirla(); });
        bool baslangic = true;
        tam_ekran_gec = [&, ic = tam_ekran_gec] {
            ic();
            if (!baslangic) denetim.tam_ekran_degisti(tam_ekran);
        };

        Ortam ortam{ekran,
                    saat,
                    muzik,
                    denetim,
                    muzik_yolu(),
                    tam_ekran_gec,
                    tuslar,
                    {}};
        ortam.ses = &ses;
        kumanda.sahne_bagla(ortam.sahne);
        if (kaydedici) kaydedici->yaziciya_bagla(kayit_yazici.get(), &ortam.sahne);
        ceviri.sahne_bagla(ortam.sahne);
        AyarBaglami ayar_baglami{denetim, baglar, &kumanda};
        sayfaya_bagla(ortam);
        if (tam_ekran_basla) ortam.tam_ekran_toggle();
        baslangic = false;
        OyunAkisi akis(ortam, &ayar_baglami, true);
        bekleyerek_calistir(akis);
    } catch (const FontHatasi& h) {
        baslatma_hatasi(h.what());
        cikis_kodu = 2;
    } catch (const std::exception& h) {
        baslatma_hatasi(h.what());
        cikis_kodu = 1;
    }
    // Finished however the run ended: a run that failed is the one worth replaying.
    if (kaydedici || kayit_yazici) {
        try {
            if (kaydedici) kaydedici->bitir();
            // Stopped before the recorder was made (the font missing): the header alone.
            if (kayit_yazici) kayit_yazici->bitir(0);
        } catch (const KayitHatasi& h) {
            std::fprintf(stderr, "velkaran: %s\n", h.what());
            if (cikis_kodu == 0) cikis_kodu = 1;
        }
    }
    if (oynatici && oynatici->sapti()) {
        std::fprintf(stderr, "velkaran: %s: oynatma kayıttan ayrıldı\n", secenekler.oynatma.c_str());
        if (cikis_kodu == 0) cikis_kodu = 1;
    } else if (oynatici && oynatici->bitti() && !kayit_sonu.empty()) {
        std::fprintf(stderr, "velkaran: %s\n", kayit_sonu.c_str());
        if (kayit_yarim && cikis_kodu == 0) cikis_kodu = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return cikis_kodu;
}
