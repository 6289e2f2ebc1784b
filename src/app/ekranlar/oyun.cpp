// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ekranlar/oyun.h"

#include "gfx/simgeli_yazi.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {
constexpr int KONTROL_BOYUT = 24;
constexpr int KONTROL_Y = 450;
constexpr int KONTROL_SATIR = 22;
constexpr int BEKLEME_MS = 100;

// One line of the controls list: the keys as bound (each by its default's name while the
// player has not moved it), then what they do.
struct Kontrol {
    std::vector<std::pair<SDL_Keycode, const char*>> tuslar;  // empty: the line is only text
    const char* aciklama;
};

struct Sutun {
    int x;
    std::vector<Kontrol> satirlar;
};

// The eighth row of the first column falls below a 600-px window; in a taller full
// screen it shows.
const std::array<Sutun, 3> KONTROLLER = {{
    {30,
     {{{}, "Kontroller:"},
      {{{SDLK_LEFT, "←"}, {SDLK_RIGHT, "→"}}, "Hareket"},
      {{{SDLK_UP, "↑"}}, "Zıplama"},
      {{{SDLK_j, "J"}}, "Kılıç Saldırısı"},
      {{{SDLK_k, "K"}}, "Kalkan (10 Can)"},
      {{{SDLK_l, "L"}}, "Hamle (İleri-Geri)"},
      {{{SDLK_h, "H"}}, "Yere Vurma (Sersemleme)"},
      {{{SDLK_s, "Ş veya S"}}, "Kalkan Fırlatma"}}},
    {400,
     {{{{SDLK_u, "U"}}, "Jetpack (Sınırsız Uçuş)"},
      {{{SDLK_q, "Q"}}, "Hız Gücü (5 sn, 10 sn bekleme)"},
      {{{SDLK_e, "E"}}, "Dönüş Saldırısı (30 frame)"},
      {{{SDLK_y, "Y"}}, "Basılı Saldırı (bırakınca dönüşüm)"},
      {{{SDLK_c, "C"}}, "Çiğ Köfte Topu (2 sn sonra patlar)"},
      {{{SDLK_r, "R"}}, "Künefe Kapanı (örümcek çeker, boss yavaşlatır)"},
      {{{SDLK_t, "T"}}, "Tavşan Kanı Lazer (basılı tut, sürekli hasar)"}}},
    {750,
     {{{{SDLK_m, "M"}}, "Mantı Sürüsü (5 mantı, örümcekleri yok eder)"},
      {{{SDLK_v, "V"}}, "İskender Formu (can <= 3, 14 sn, uçabilir)"},
      {{{SDLK_f, "F"}}, "Lanet (can 1, kalkan kırılır, ilk saldırı 5x)"},
      {{{SDLK_x, "X"}}, "Yemek (3 can doldurur, 3 slot)"},
      {{{SDLK_z, "Z"}}, "Büyücü İksiri (+50 hasar)"},
      {{{SDLK_w, "W"}}, "İksir İç (30 sn %90 hasar azaltma kalkanı)"},
      {{{SDLK_F11, "F11"}}, "Tam Ekran"}}},
}};

// `bagli`: the keys' names as bound now; otherwise their defaults'.
std::string kontrol_metni(const Kontrol& k, bool bagli = true) {
    if (k.tuslar.empty()) return k.aciklama;
    std::string m;
    for (const auto& [tus, ad] : k.tuslar) {
        if (!m.empty()) m += ' ';
        m += bagli ? tus_adi(tus, ad) : ad;
    }
    return m + " : " + k.aciklama;
}

// Between the level's name and the call to press Return, where the title has room.
constexpr int DEVAM_Y = 325;
constexpr int DEVAM_BOYUT = 48;
// A finger is wider than a line: the whole band between the lines above and below it.
constexpr int DEVAM_DOKUNMA_UST = 295, DEVAM_DOKUNMA_ALT = 395;

// A key bound to a long name ("Tuş takımı Enter") would run its line into the next
// column: such a line is drawn smaller until it fits. A line as wide as its defaults make
// it is drawn as it always was.
constexpr int KONTROL_PAYI = 12;
constexpr int EN_KUCUK_KONTROL_BOYUT = 14;
int kontrol_boyutu(Ekran& e, const std::string& metin, const Kontrol& k, int genislik) {
    const int sinir = std::max(genislik, e.yazi_boyutu(kontrol_metni(k, false), KONTROL_BOYUT).g);
    int boyut = KONTROL_BOYUT;
    while (boyut > EN_KUCUK_KONTROL_BOYUT && e.yazi_boyutu(metin, boyut).g > sinir) boyut -= 2;
    return boyut;
}

// Top right, clear of the title's lines and of the volume indicator.
constexpr int AYAR_IPUCU_PAYI = 30;
constexpr int AYAR_IPUCU_Y = 20;

struct Gecis {
    const char* baslik;
    Renk renk;
    const char* alt;
};

Gecis gecis_metni(int bolum) {
    switch (bolum) {
        case 2: return {"BÖLÜM 2", Renk{255, 69, 0}, "Kızıl Ejderha"};
        case 3: return {"BÖLÜM 3", Renk{218, 165, 32}, "Çöl Fırtınası İfriti"};
        default: return {"BÖLÜM 4", Renk{50, 205, 50}, "Vahşi Orman Şamanı"};
    }
}

}  // namespace

std::string devam_metni(int devam) { return "C : Devam (Bölüm " + std::to_string(devam) + ")"; }

bool devam_satirinda(int y) { return y >= DEVAM_DOKUNMA_UST && y < DEVAM_DOKUNMA_ALT; }

int devam_bolumu(const Ortam& ortam) {
    const int n = ortam.ilerleme ? ortam.ilerleme() : 1;
    return n >= 1 && n <= BOLUM_SAYISI ? n : 1;
}

void baslik_ciz(Ekran& e, bool dokunma, int devam) {
    e.doldur(ACIK_MAVI);
    e.yazi_yatay_ortala("VELKARAN", 84, KOYU_KIRMIZI, 150);
    e.yazi_yatay_ortala("Bölüm 1: Kraliçe Örümcek", 48, SIYAH, 250);
    if (devam > 1) e.yazi_yatay_ortala(devam_metni(devam), DEVAM_BOYUT, KOYU_KIRMIZI, DEVAM_Y);
    e.yazi_yatay_ortala(dokunma ? BASLIK_BASLA_DOKUNMA : BASLIK_BASLA, 48, BEYAZ, 400);
    bool ilk = true;
    for (std::size_t c = 0; c < KONTROLLER.size(); ++c) {
        const Sutun& s = KONTROLLER[c];
        const int genislik = (c + 1 < KONTROLLER.size() ? KONTROLLER[c + 1].x : GENISLIK) - s.x - KONTROL_PAYI;
        for (std::size_t r = 0; r < s.satirlar.size(); ++r) {
            const std::string metin = kontrol_metni(s.satirlar[r]);
            const int boyut = kontrol_boyutu(e, metin, s.satirlar[r], genislik);
            // A smaller line keeps its row's baseline: it sits a little lower in the row.
            const int y = KONTROL_Y + static_cast<int>(r) * KONTROL_SATIR + (KONTROL_BOYUT - boyut) / 2;
            e.yazi(metin, boyut, ilk ? SIYAH : KOYU_GRI, s.x, y);
            ilk = false;
        }
    }
    const char* ayar = dokunma ? BASLIK_AYAR_IPUCU_DOKUNMA : BASLIK_AYAR_IPUCU;
    const Boyut ipucu = simgeli_yazi_boyutu(e, ayar, KONTROL_BOYUT);
    simgeli_yazi(e, ayar, KONTROL_BOYUT, SIYAH, GENISLIK - AYAR_IPUCU_PAYI - ipucu.g, AYAR_IPUCU_Y);
}

void BaslikEkrani::ciz() {
    cizilen_dokunma_ = ortam_.dokunma.son_girdi;
    baslik_ciz(ortam_.ekran, cizilen_dokunma_, devam_bolumu(ortam_));
    ortam_.ekran.goster();
}

BaslikEkrani::BaslikEkrani(Ortam& ortam) : ortam_(ortam) {
    ciz();
    ortam_.sahne = Sahne::baslik;
    try {
        ortam_.muzik.baslik_cal();
    } catch (...) {
    }
}

AdimArasi BaslikEkrani::adim_arasi() const { return {AdimArasi::olay, BEKLEME_MS}; }

std::optional<bool> BaslikEkrani::adim() {
    grup_.clear();
    ortam_.girdi.bekle(grup_);
    siradaki_ = 0;
    basla_ = false;
    // A finger came, or a key after one: the title says how to start to the hands at it.
    if (ortam_.dokunma.son_girdi != cizilen_dokunma_) ciz();
    return surdur();
}

std::optional<bool> BaslikEkrani::olaylar(const std::vector<SDL_Event>& grup) {
    grup_ = grup;
    siradaki_ = 0;
    basla_ = false;
    return surdur();
}

std::optional<bool> BaslikEkrani::ayarlardan_donus(bool acik) {
    ayarlarda_ = false;
    if (!acik) return false;
    ortam_.sahne = Sahne::baslik;
    ciz();
    return surdur();
}

std::optional<bool> BaslikEkrani::surdur() {
    while (siradaki_ < grup_.size()) {
        const SDL_Event& e = grup_[siradaki_++];
        if (e.type == SDL_QUIT) return false;
        // A window uncovered or restored shows the same title again rather than black.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            ciz();
            continue;
        }
        if (e.type != SDL_KEYDOWN) continue;
        switch (e.key.keysym.sym) {
            case SDLK_RETURN:  // the keypad's Enter is another key
                basla_ = true;
                bolum_ = 1;
                break;
            case SDLK_c:
                // The settings may have cleared it in this very batch.
                if (devam_bolumu(ortam_) > 1) {
                    basla_ = true;
                    bolum_ = devam_bolumu(ortam_);
                }
                break;
            case SDLK_ESCAPE: return false;
            case SDLK_a:
                if (!ortam_.ayarlar) break;
                // The rest of the batch waits for the settings to be left.
                ortam_.ayarlar();
                ayarlarda_ = true;
                return std::nullopt;
            case SDLK_F11:
                ortam_.tam_ekran_toggle();
                ciz();
                break;
            default: break;
        }
    }
    // Return (or C) ends the wait only once the rest of its batch has been handled; the
    // last of them chooses.
    if (basla_) {
        ses_cal(ortam_, Ses::baslik_giris);
        return true;
    }
    return std::nullopt;
}

void gecis_ciz(Ekran& e, int bolum) {
    const Gecis g = gecis_metni(bolum);
    e.doldur(SIYAH);
    e.yazi_yatay_ortala(g.baslik, 84, g.renk, taban_bol(YUKSEKLIK, 2) - 50);
    e.yazi_yatay_ortala(g.alt, 48, BEYAZ, taban_bol(YUKSEKLIK, 2) + 40);
}
