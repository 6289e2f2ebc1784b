// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/baslangic/oturum.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ayarlar/ayar_klasoru.h"
#include "app/ayarlar/ayarlar.h"
#include "app/ayarlar/ilerleme.h"
#include "app/baslangic/hata_kutusu.h"
#include "app/baslangic/komut_satiri.h"
#include "app/baslangic/sessiz.h"
#include "app/ekranlar/akis.h"
#include "app/ekranlar/ayar_ekrani.h"
#include "app/girdi/dokunma_izi.h"
#include "app/girdi/kayit.h"
#include "app/girdi/kumanda.h"
#include "app/girdi/sinyal.h"
#include "app/girdi/tus_baglari.h"
#include "app/platform/platform.h"
#include "app/platform/sunum.h"
#include "app/platform/tarayici.h"
#include "app/ses/ses_calar.h"
#include "app/ses/ses_denetimi.h"
#include "app/ses/ses_motoru.h"
#include "quiz/soru_havuzu.h"

// What is known before the window opens, and outlives the game's objects: the options, the
// settings as read, and the recording being replayed or written.
struct Oturum::On {
    Secenekler secenekler;
    std::filesystem::path ayar_dosyasi;
    AyarOkuma ayar;
    TusBaglari baglar;
    bool tam_ekranda_basla = false;
    std::optional<Kayit> oynatilacak;
    std::string kayit_sonu;
    bool kayit_yarim = false;
    KayitBasligi baslik;
    std::unique_ptr<KayitYazici> kayit_yazici;
    std::unique_ptr<Kaydedici> kaydedici;
    std::unique_ptr<Oynatici> oynatici;
};

// Everything of the running game, in the order it is made and the reverse of the order it
// goes. The font comes first: without it there is nothing to show, so we stop before a
// window opens.
struct Oturum::Oyun {
    struct TtfAcik {
        TtfAcik() {
            if (TTF_Init() != 0) throw FontHatasi(std::string("SDL_ttf başlatılamadı: ") + TTF_GetError());
        }
    } ttf;
    Yazilar yazilar;
    SesMotoru motor;
    SdlMuzik muzik{motor};
    SdlKaristirici karistirici{motor};
    SesCalici ses{muzik.ses_var() ? &karistirici : nullptr};
    // The device closes before the effects' samples go, however the game ends.
    struct Kapanis {
        SdlMuzik& m;
        ~Kapanis() { m.kapat(); }
    } kapanis{muzik};
    // The window opens at the window's size, whatever a replay or the settings say next.
    struct PencereBoyutu {
        PencereBoyutu() {
            GENISLIK = PENCERE_GENISLIK;
            YUKSEKLIK = PENCERE_YUKSEKLIK;
            tam_ekran = false;
        }
    } pencere_boyutu;
    Pencere pencere;
    // Setting SDL's event filter empties the queue: before the controllers announce
    // themselves there.
    struct TekrarsizTuslar {
        TekrarsizTuslar() { tus_tekrarlarini_kapat(); }
    } tekrarsiz_tuslar;
    // How the picture reaches the screen: SDL's window update, or the page's GPU.
    std::unique_ptr<Sunucu> sunucu{pencere_sunucusu(pencere.sdl())};
    Ekran ekran;
    PencereGirdisi sdl_girdi;
    DurdurmaGirdisi durdurma{sdl_girdi};
    // The player's keys become the game's own, and controllers are read, below the
    // recorder: a recording holds the game's keys and replays the same under any
    // bindings, and without a controller.
    TusCevirici ceviri;
    KumandaGirdi kumanda{ceviri};
    GercekSaat saat;
    std::optional<SesDenetimi> denetim;
    std::optional<DokunmaIzi> dokunma;
    std::optional<Ortam> ortam;
    std::optional<AyarBaglami> ayar_baglami;
    std::optional<OyunAkisi> akis;

    explicit Oyun(On& on);
};

Oturum::Oyun::Oyun(On& on)
    : ekran(pencere.yuzey(), yazilar, pencere.sdl()),
      sdl_girdi(pencere.sdl()),
      ceviri(durdurma, on.baglar) {
    ekran.sunucu_bagla(sunucu.get());
    ses.muzik_baglami_bagla([this](const MuzikBaglami& b) { muzik.baglam(b); });
    on.baglar.ekrana_yay();
    on.baglar.kumandaya_yay(kumanda);

    std::function<void()> tam_ekran_gec = [this] { pencere.tam_ekran_toggle(ekran); };
    std::function<Tuslar()> tuslar = [this] {
        return tuslari_birlestir(tuslari_birlestir(ceviri.oklar(), kumanda.oklar()), dokunma_oklari());
    };
    Girdi* girdi = &kumanda;
    bool tam_ekran_basla = on.tam_ekranda_basla;
    if (on.oynatilacak) {
        tohumlari_uygula(on.oynatilacak->baslik);
        GENISLIK = on.oynatilacak->baslik.genislik;
        YUKSEKLIK = on.oynatilacak->baslik.yukseklik;
        tam_ekran_basla = on.oynatilacak->baslik.tam_ekran;
        on.oynatici = std::make_unique<Oynatici>(std::move(*on.oynatilacak), durdurma);
        tam_ekran_gec = on.oynatici->tam_ekran_sar(tam_ekran_gec);
        tuslar = on.oynatici->tuslar();
        girdi = on.oynatici.get();
    } else if (!on.secenekler.kayit.empty()) {
        tohumlari_uygula(on.baslik);
        on.kaydedici = std::make_unique<Kaydedici>(kumanda, on.baslik);
        tam_ekran_gec = on.kaydedici->tam_ekran_sar(tam_ekran_gec);
        tuslar = on.kaydedici->tuslari_sar(tuslar);
        girdi = on.kaydedici.get();
    } else {
        URETILMIS_SORULAR = soru_havuzu_olustur(SORU_HAVUZU_ADET);
        URETILMIS_INDEX = 0;
    }

    // A replay starts from the recorded player's progress, assists and times, and keeps
    // none of what it does with them.
    Ayarlar baslangic_ayarlari = on.ayar.ayarlar;
    if (on.oynatici) {
        baslangic_ayarlari.ilerleme = on.oynatici->baslik().ilerleme;
        baslangic_ayarlari.yardim = on.oynatici->baslik().yardim;
        baslangic_ayarlari.rekorlar = on.oynatici->baslik().rekorlar;
    }
    // Volume keys are read above the replay, so a replay hears what its run heard; it
    // never writes the settings, which are this player's, not the recorded one's.
    denetim.emplace(*girdi, baslangic_ayarlari, on.secenekler.sessiz,
                    on.oynatici ? std::filesystem::path{} : on.ayar_dosyasi,
                    SesHedefleri{[this](float d) { muzik.duzey(d); }, [this](float d) { ses.duzey(d); }},
                    !on.oynatici && on.ayar_dosyasi.empty());
    denetim->ekran_bagla(&ekran);
    denetim->bos_is_bagla([this] { return ses.bir_tane_hazirla(); });
    // The switch the game starts with is not the player's: it is not written back.
    auto baslangic = std::make_shared<bool>(true);
    tam_ekran_gec = [this, baslangic, ic = tam_ekran_gec] {
        ic();
        if (!*baslangic) denetim->tam_ekran_degisti(tam_ekran);
    };

    // Above the replay, as the volume keys are: a replay sees the fingers its run saw. Only
    // where there are touch controls to name: elsewhere nothing of it is in the chain.
    if (dokunma_dugmeleri()) dokunma.emplace(*denetim, parmak_hedefi);
    ortam.emplace(Ortam{ekran, saat, muzik, dokunma ? static_cast<Girdi&>(*dokunma) : *denetim, muzik_yolu(),
                        tam_ekran_gec, tuslar, {}});
    if (dokunma) dokunma->bagla(ortam->dokunma, !on.oynatici && dokunmatik_sayfa());
    ortam->ses = &ses;
    // The assists each step takes: the player's as set now, or the recording's.
    ilerlemeyi_bagla(*ortam, *denetim);
    if (on.oynatici) ortam->yardim = on.oynatici->yardim();
    if (on.kaydedici) ortam->yardim = on.kaydedici->yardimi_sar(ortam->yardim);
    kumanda.sahne_bagla(ortam->sahne);
    if (on.kaydedici) on.kaydedici->yaziciya_bagla(on.kayit_yazici.get(), &ortam->sahne);
    ceviri.sahne_bagla(ortam->sahne);
    ayar_baglami.emplace(AyarBaglami{*denetim, on.baglar, &kumanda});
    // The touch controls' layout is the page's; where it has them, AYARLAR opens their editor.
    if (dokunmatik_sayfa()) ayar_baglami->dugme_duzeni = dugme_duzenini_ac;
    sayfaya_bagla(*ortam);
    if (tam_ekran_basla) ortam->tam_ekran_toggle();
    *baslangic = false;
    akis.emplace(*ortam, &*ayar_baglami, true);
}

Oturum::Oturum() : on_(std::make_unique<On>()) {}

Oturum::~Oturum() = default;

std::unique_ptr<Oturum> Oturum::ac(int argc, char** argv, int& kod) {
    std::unique_ptr<Oturum> o(new Oturum());
    On& on = *o->on_;
    try {
        on.secenekler = secenekleri_oku(argc, argv);
    } catch (const KomutSatiriHatasi& h) {
        std::fprintf(stderr, "velkaran: %s\n\n%s", h.what(), kullanim().c_str());
        kod = 2;
        return nullptr;
    }
    if (on.secenekler.yardim) {
        std::fputs(kullanim().c_str(), stdout);
        kod = 0;
        return nullptr;
    }
    if (on.secenekler.surum) {
        std::fputs(surum_metni().c_str(), stdout);
        kod = 0;
        return nullptr;
    }

    durdurma_isteklerini_yakala();

    // The settings come first: whether the window opens full screen is one of them. A file
    // that cannot be used is one line, and the defaults.
    const std::filesystem::path ayar_klasor = ayar_klasoru();
    on.ayar_dosyasi = ayar_klasor.empty() ? std::filesystem::path{} : ayar_klasor / AYAR_DOSYASI;
    on.ayar = ayarlari_oku(on.ayar_dosyasi);
    if (!on.ayar.uyari.empty()) std::fprintf(stderr, "velkaran: %s\n", on.ayar.uyari.c_str());
    on.tam_ekranda_basla = on.secenekler.tam_ekran || on.ayar.ayarlar.tam_ekran;

    // A recording to replay is read whole, and the file to record into is tried, before
    // any window opens: a bad name is one line and status 2.
    try {
        if (!on.secenekler.oynatma.empty()) {
            on.oynatilacak = kayit_oku(on.secenekler.oynatma);
            // A run stopped before its first batch reached the file: nothing to show.
            if (on.oynatilacak->parti_sayisi() == 0) {
                std::fprintf(stderr, "velkaran: %s: kayıtta oynanmış bir şey yok\n", on.secenekler.oynatma.c_str());
                kod = 0;
                return nullptr;
            }
            on.kayit_sonu = kayit_sonu_metni(*on.oynatilacak, on.secenekler.oynatma);
            on.kayit_yarim = on.oynatilacak->son == KayitSonu::yarim;
        }
        if (!on.secenekler.kayit.empty()) {
            on.baslik = yeni_baslik();
            on.baslik.tam_ekran = on.tam_ekranda_basla;
            on.baslik.ilerleme = on.ayar.ayarlar.ilerleme;
            on.baslik.yardim = on.ayar.ayarlar.yardim;
            on.baslik.rekorlar = on.ayar.ayarlar.rekorlar;
            on.kayit_yazici = std::make_unique<KayitYazici>(on.secenekler.kayit, on.baslik);
        }
    } catch (const KayitHatasi& h) {
        baslatma_hatasi(h.what());
        kod = 2;
        return nullptr;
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
        baslatma_hatasi("Görüntü sistemi (SDL) başlatılamadı; ekran kartının sürücüsü kurulu mu?", SDL_GetError());
        kod = 1;
        return nullptr;
    }
    const std::string ekran_yok = ekran_yok_mesaji(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"),
                                                   std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!ekran_yok.empty()) {
        baslatma_hatasi(ekran_yok);
        SDL_Quit();
        kod = 1;
        return nullptr;
    }
    // Keys and buttons, once the video knows the keyboard (a key the file names may not be
    // on this one): a line that cannot stand leaves its action on the default.
    std::vector<std::string> bag_uyarilari;
    on.baglar = TusBaglari::coz(on.ayar.ayarlar.tuslar, on.ayar.ayarlar.dugmeler, bag_uyarilari);
    for (const std::string& u : bag_uyarilari) std::fprintf(stderr, "velkaran: %s: %s\n", AYAR_DOSYASI, u.c_str());
    try {
        o->oyun_ = std::make_unique<Oyun>(on);
    } catch (const FontHatasi& h) {
        o->oyun_.reset();
        baslatma_hatasi(h.what());
        o->kod_ = 2;
    } catch (const SistemHatasi& h) {
        o->oyun_.reset();
        baslatma_hatasi(h.what(), h.ayrinti);
        o->kod_ = 1;
    } catch (const std::exception& h) {
        o->oyun_.reset();
        baslatma_hatasi(h.what());
        o->kod_ = 1;
    }
    // A failed start still ends as a run does: its recording, if any, is finished.
    if (!o->oyun_) {
        kod = o->bitir();
        return nullptr;
    }
    return o;
}

AdimArasi Oturum::adim_arasi() const {
    if (!oyun_) return {AdimArasi::bitti, 0};
    return oyun_->akis->adim_arasi();
}

AdimArasi Oturum::adim() {
    if (!oyun_) return {AdimArasi::bitti, 0};
    try {
        return oyun_->akis->adim();
    } catch (const SistemHatasi& h) {
        baslatma_hatasi(h.what(), h.ayrinti);
        kod_ = 1;
        oyun_.reset();
        return {AdimArasi::bitti, 0};
    } catch (const std::exception& h) {
        baslatma_hatasi(h.what());
        kod_ = 1;
        oyun_.reset();
        return {AdimArasi::bitti, 0};
    }
}

Saat& Oturum::saat() { return oyun_->saat; }
Girdi& Oturum::girdi() { return *oyun_->denetim; }

int Oturum::bitir() {
    oyun_.reset();
    On& on = *on_;
    // Finished however the run ended: a run that failed is the one worth replaying.
    if (on.kaydedici || on.kayit_yazici) {
        try {
            if (on.kaydedici) on.kaydedici->bitir();
            // Stopped before the recorder was made (the font missing): the header alone.
            if (on.kayit_yazici) on.kayit_yazici->bitir(0);
        } catch (const KayitHatasi& h) {
            std::fprintf(stderr, "velkaran: %s\n", h.what());
            if (kod_ == 0) kod_ = 1;
        }
    }
    if (on.oynatici && on.oynatici->sapti()) {
        std::fprintf(stderr, "velkaran: %s: oynatma kayıttan ayrıldı\n", on.secenekler.oynatma.c_str());
        if (kod_ == 0) kod_ = 1;
    } else if (on.oynatici && on.oynatici->bitti() && !on.kayit_sonu.empty()) {
        std::fprintf(stderr, "velkaran: %s\n", on.kayit_sonu.c_str());
        if (on.kayit_yarim && kod_ == 0) kod_ = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return kod_;
}
