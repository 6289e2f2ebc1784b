// SPDX-License-Identifier: GPL-3.0-or-later
#include "level/bolum_sonu.h"

#include <algorithm>

namespace {
constexpr int BASLIK_BOYUT = 72;
constexpr int ALT_BOYUT = 48;
constexpr int ETIKET_BOYUT = 42;
// Between the second line and the first button, which leave 43 px at any size.
constexpr int SURE_BOYUT = 32;
// The time line's top sits 5 px below the window's vertical middle, between the subtitle (middle
// minus 40) and the first button's top (middle plus 40).
constexpr int SURE_Y = 5;

struct Metinler {
    const char* baslik;
    Renk renk;
    const char* alt;
};

// A loss overrides the level number. Any level other than 1 to 3, level 4 included, gets the
// end-of-game texts. A loss has an empty subtitle.
Metinler metinler(int bolum, bool kazandi) {
    if (!kazandi) return {"ÖLDÜNÜZ!", KIRMIZI, ""};
    switch (bolum) {
        case 1: return {"BÖLÜM 1 TAMAMLANDI!", ALTIN, "Kraliçe Örümceği Yendiniz!"};
        case 2: return {"BÖLÜM 2 TAMAMLANDI!", ALTIN, "Kızıl Ejderhayı Yendiniz!"};
        case 3: return {"BÖLÜM 3 TAMAMLANDI!", ALTIN, "Çöl Fırtınası İfritini Yendiniz!"};
        default: return {"OYUNU BİTİRDİNİZ!", ALTIN, "Vahşi Orman Şamanını Yendiniz!"};
    }
}

constexpr int DUGME_ARALIK = 80;  // from one button's top to the next's

// Buttons stack downward from 40 px below the vertical middle, one every DUGME_ARALIK, each 400 by
// 60 and centred horizontally, with the label 15 px below the top. For a window 600 high, slot 1's
// top is 300 + 40 + 80 = 420.
Dugme dugme(int sira, Renk dolgu, const char* etiket, Dugme::Tur tur) {
    const int ust = taban_bol(YUKSEKLIK, 2) + 40 + DUGME_ARALIK * sira;
    return Dugme{Kutu{taban_bol(GENISLIK, 2) - 200, ust, 400, 60}, dolgu, etiket, ust + 15, tur};
}

// Leaving a won level forward asks a question first (the loop shows it before it goes on);
// its answer does not change the way.
BolumSonucu sorup_git(Ortam& ortam, BolumSonucu sonuc) {
    // The music stops before the optional question callback runs. An empty soru_sor is skipped,
    // and the given result is returned unchanged.
    muzigi_durdur(ortam);
    if (ortam.soru_sor) ortam.soru_sor();
    return sonuc;
}

// A finger hits a button a little above and below its drawn edges: as tall as a finger's
// target, up to the gap to the next one.
Kutu dokunma_kutusu(const Kutu& k, const Dokunma& d) {
    // The box is unchanged unless the last input was a finger and the finger's target is taller
    // than the button. For a 60-high button and a 100 target, h is min(100, 80) = 80, so the box
    // starts 10 px higher and ends 10 px lower. The next button's grown box then starts exactly
    // where this one ends, so the boxes never overlap.
    if (!d.son_girdi || d.hedef <= k.h) return k;
    const int h = std::min(d.hedef, DUGME_ARALIK);
    return Kutu{k.x, k.y - (h - k.h) / 2, k.g, h};
}

// This handles the 2 key and the second button. A loss only stops the music and goes to the menu,
// and since a lost screen shows no second button, only the key reaches that branch. Won levels 1
// to 3 move to the next level, and any other won level goes to the menu.
std::optional<BolumSonucu> ikinci(int bolum, bool kazandi, Ortam& ortam) {
    if (!kazandi) {
        muzigi_durdur(ortam);
        return BolumSonucu::menu;
    }
    switch (bolum) {
        case 1: return sorup_git(ortam, BolumSonucu::bolum2);
        case 2: return sorup_git(ortam, BolumSonucu::bolum3);
        case 3: return sorup_git(ortam, BolumSonucu::bolum4);
        default: return sorup_git(ortam, BolumSonucu::menu);
    }
}

// Only a won level 4 has a third action. Anything else is ignored, and the screen stays.
std::optional<BolumSonucu> ucuncu(int bolum, bool kazandi, Ortam& ortam) {
    if (kazandi && bolum == 4) return sorup_git(ortam, BolumSonucu::en_basa_don);
    return std::nullopt;
}
}  // namespace

void muzigi_durdur(Ortam& ortam) {
    try {
        // Any exception thrown while stopping is swallowed by the catch-all below.
        ortam.muzik.durdur();
    } catch (...) {
        // Silence is what we wanted anyway.
    }
}

// The restart button is always in slot 0. Won levels 1 to 3 add "next", and a won level 4 adds
// "menu" and "start over". A loss shows restart alone. The most this ever builds is three, the
// list's capacity.
Dugmeler bolum_sonu_dugmeleri(int bolum, bool kazandi) {
    Dugmeler d{dugme(0, Renk{50, 150, 50}, "1 - BAŞTAN OYNA", Dugme::basla)};
    if (kazandi && bolum <= 3) d.push_back(dugme(1, Renk{150, 50, 50}, "2 - SONRAKİ BÖLÜM", Dugme::ileri));
    if (kazandi && bolum == 4) {
        d.push_back(dugme(1, Renk{50, 50, 150}, "2 - ANA MENÜ", Dugme::menu));
        d.push_back(dugme(2, Renk{150, 100, 50}, "3 - EN BAŞA DÖN", Dugme::en_basa));
    }
    return d;
}

std::string sure_satiri_metni(const BolumSuresi& s) {
    std::string m = "Süre: " + sure_metni(s.adim);
    if (s.yardimli) m += " (yardımlı)";
    // A new record replaces the previous best in the line. A previous time of 0 or less is not
    // shown.
    if (s.yeni_rekor)
        m += "  Yeni rekor!";
    else if (s.onceki > 0)
        m += "  (Rekor: " + sure_metni(s.onceki) + ")";
    return m;
}

void bolum_sonu_ciz(Ekran& e, int bolum, bool kazandi, const std::string& sure_satiri) {
    // The area above the bottom 100-px strip is filled with light blue, and the strip itself is
    // filled with dark green.
    e.doldur_disinda(ACIK_MAVI, 0, YUKSEKLIK - 100, GENISLIK, 100);
    e.dikdortgen(KOYU_YESIL, 0, YUKSEKLIK - 100, GENISLIK, 100);
    const Metinler m = metinler(bolum, kazandi);
    e.yazi_yatay_ortala(m.baslik, BASLIK_BOYUT, m.renk, taban_bol(YUKSEKLIK, 2) - 100);
    e.yazi_yatay_ortala(m.alt, ALT_BOYUT, BEYAZ, taban_bol(YUKSEKLIK, 2) - 40);
    // The time line is drawn only on a win, and only when a line was given.
    if (kazandi && !sure_satiri.empty()) e.yazi_yatay_ortala(sure_satiri, SURE_BOYUT, BEYAZ, taban_bol(YUKSEKLIK, 2) + SURE_Y);
    // The same function supplies the hit test's buttons, so what is drawn and what can be clicked
    // match for the current window size. The second rectangle is a 3-px white border.
    for (const Dugme& d : bolum_sonu_dugmeleri(bolum, kazandi)) {
        e.dikdortgen(d.dolgu, d.kutu.x, d.kutu.y, d.kutu.g, d.kutu.h);
        e.dikdortgen(BEYAZ, d.kutu.x, d.kutu.y, d.kutu.g, d.kutu.h, 3);
        e.yazi_yatay_ortala(d.etiket, ETIKET_BOYUT, BEYAZ, d.etiket_y);
    }
}

std::optional<BolumSonucu> bolum_sonu_olayi(const SDL_Event& olay, int bolum, bool kazandi, Ortam& ortam) {
    // Returning nullopt keeps the screen up. Quit and Escape stop the music before leaving.
    switch (olay.type) {
        case SDL_QUIT:
            muzigi_durdur(ortam);
            return BolumSonucu::cikis;
        case SDL_KEYDOWN:
            switch (olay.key.keysym.sym) {
                case SDLK_1: return BolumSonucu::yeniden;  // the restarted level restarts the music
                case SDLK_2: return ikinci(bolum, kazandi, ortam);
                case SDLK_3: return ucuncu(bolum, kazandi, ortam);
                case SDLK_ESCAPE:
                    muzigi_durdur(ortam);
                    return BolumSonucu::menu;
                case SDLK_F11:
                    // The fullscreen toggle keeps this screen.
                    ortam.tam_ekran_toggle();
                    return std::nullopt;
                default: return std::nullopt;
            }
        case SDL_MOUSEBUTTONDOWN: {
            // Any button other than the left one is ignored.
            if (olay.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            for (const Dugme& d : bolum_sonu_dugmeleri(bolum, kazandi)) {
                // The first button whose hit box, grown for a finger, contains the point decides
                // the result.
                if (!dokunma_kutusu(d.kutu, ortam.dokunma).icerir(olay.button.x, olay.button.y)) continue;
                switch (d.tur) {
                    case Dugme::basla: return BolumSonucu::yeniden;
                    case Dugme::ileri:
                    // Both "next" and "menu" go through ikinci, which picks the next level or the
                    // menu from the same level and outcome that decided which button was shown.
                    case Dugme::menu: return ikinci(bolum, kazandi, ortam);
                    case Dugme::en_basa: return ucuncu(bolum, kazandi, ortam);
                }
            }
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}
