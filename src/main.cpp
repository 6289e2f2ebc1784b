// Velkaran: start-up, then the title screen and the levels until the player leaves.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>

#include "app/komut_satiri.h"
#include "app/kumanda.h"
#include "app/oyun.h"
#include "app/platform.h"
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

    // We draw in software on the window surface; presenting it through a GL texture only
    // loads a GL stack at start-up and costs a copy every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A TERM or Ctrl+C from outside ends the program instead of posing as a window close,
    // which the quiz and play would swallow.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "velkaran: SDL başlatılamadı: %s\n", SDL_GetError());
        return 1;
    }
    int cikis_kodu = 0;
    try {
        if (TTF_Init() != 0) throw FontHatasi(std::string("SDL_ttf başlatılamadı: ") + TTF_GetError());
        // The font comes first: without it there is nothing to show, so we stop before a
        // window opens.
        Yazilar yazilar;
        SdlMuzik muzik;
        SdlGirdi sdl_girdi;
        KumandaGirdi girdi(sdl_girdi);

        GENISLIK = PENCERE_GENISLIK;
        YUKSEKLIK = PENCERE_YUKSEKLIK;
        tam_ekran = false;
        Pencere pencere;
        tus_tekrarlarini_kapat();
        Ekran ekran(pencere.yuzey(), yazilar, pencere.sdl());
        if (secenekler.tam_ekran) pencere.tam_ekran_toggle(ekran);

        URETILMIS_SORULAR = soru_havuzu_olustur(100);
        URETILMIS_INDEX = 0;
        GercekSaat saat;

        Ortam ortam{ekran,
                    saat,
                    muzik,
                    girdi,
                    asset_path(std::string("assets/") + MUZIK_DOSYASI),
                    [&] { pencere.tam_ekran_toggle(ekran); },
                    [&] { return tuslari_birlestir(basili_oklar(), girdi.oklar()); },
                    {}};
        ortam.soru_sor = [&] { return soruyu_sor(ortam); };
        girdi.sahne_bagla(ortam.sahne);
        ana_dongu(ortam, ana_oyun);
    } catch (const FontHatasi& h) {
        std::fprintf(stderr, "velkaran: %s\n", h.what());
        cikis_kodu = 2;
    } catch (const std::exception& h) {
        std::fprintf(stderr, "velkaran: %s\n", h.what());
        cikis_kodu = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return cikis_kodu;
}
