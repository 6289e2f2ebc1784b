// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/soru_ekrani.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr int PANEL_X = 100;
constexpr int PANEL_Y = 80;
constexpr int PANEL_YAN_PAY = 200;  // 100 px on each side
constexpr int PANEL_ALT_PAY = 200;  // 80 above, 120 below
constexpr int PANEL_KENAR = 3;
constexpr int SORU_BOYUT = 40;
constexpr int SECENEK_BOYUT = 36;
constexpr int BILGI_BOYUT = 28;
constexpr int SATIR_ARALIK = 40;
constexpr int HAVUZ_ADET = 100;
// The picture changes only with an event, so the wait may be long; waking now and then
// costs nothing but a look at the queue.
constexpr int BEKLEME_MS = 1000;

// For a finger the answers are rows from here down to the panel's foot, each the finger's
// target tall (as tall as four fit) and as wide as the panel.
constexpr int DOKUNMA_SECENEK_Y = PANEL_Y + 104;  // below a second line of the question
constexpr int DOKUNMA_SECENEK_PAYI = 6;  // between two rows
constexpr Renk DOKUNMA_SECENEK_ZEMIN{60, 60, 100};

int dokunma_satir_h(const Dokunma& d) {
    const int sigan = (YUKSEKLIK - PANEL_ALT_PAY + PANEL_Y - DOKUNMA_SECENEK_Y) / 4;
    return std::max(SATIR_ARALIK, std::min(d.hedef + DOKUNMA_SECENEK_PAYI, sigan));
}

enum class Sonuc { bekle, cevap, cik };

// A window that was uncovered, restored or resized has lost the picture (or has a new
// size to fill).
bool resim_kayboldu(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

// The whole batch has already left the queue, so a return here drops the rest of it. A
// finger answers where it lifts, on the row it came down on in this question: the touch
// that chose the end screen's button, lifted over the question that replaced it, is not
// an answer.
Sonuc parti_isle(const std::vector<SDL_Event>& parti, char& cevap, bool& yeniden_ciz, const Dokunma& dokunma,
                 std::optional<int>& basilan) {
    Sonuc s = Sonuc::bekle;
    for (const SDL_Event& e : parti) {
        if (e.type == SDL_QUIT) return Sonuc::cik;
        if (resim_kayboldu(e)) yeniden_ciz = true;
        if (dokunma.son_girdi && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
            e.button.button == SDL_BUTTON_LEFT) {
            const std::optional<int> satir = soru_secenek_satiri(e.button.x, e.button.y, dokunma);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                basilan = satir;
            } else if (satir && basilan == satir) {
                cevap = static_cast<char>('A' + *satir);
                s = Sonuc::cevap;
            }
            if (e.type == SDL_MOUSEBUTTONUP) basilan.reset();
            continue;
        }
        if (e.type != SDL_KEYDOWN) continue;
        const SDL_Keycode tus = e.key.keysym.sym;
        if (tus == SDLK_ESCAPE) return Sonuc::cik;
        // The key symbol is the small letter whatever Shift and Caps Lock say.
        if (tus >= SDLK_a && tus <= SDLK_d) {
            cevap = static_cast<char>('A' + (tus - SDLK_a));
            s = Sonuc::cevap;
        }
    }
    return s;
}

}  // namespace

std::optional<int> soru_secenek_satiri(int x, int y, const Dokunma& dokunma) {
    const int h = dokunma_satir_h(dokunma);
    if (x < PANEL_X || x >= GENISLIK - PANEL_X || y < DOKUNMA_SECENEK_Y || y >= DOKUNMA_SECENEK_Y + 4 * h)
        return std::nullopt;
    return (y - DOKUNMA_SECENEK_Y) / h;
}

void soru_ekrani_ciz(Ekran& ekran, const Soru& soru, bool bilgi, const Dokunma& dokunma) {
    const int panel_g = GENISLIK - PANEL_YAN_PAY;
    const int panel_h = YUKSEKLIK - PANEL_ALT_PAY;
    ekran.doldur(SORU_ARKA_PLAN);
    ekran.dikdortgen(SORU_PANEL, PANEL_X, PANEL_Y, panel_g, panel_h);
    ekran.dikdortgen(BEYAZ, PANEL_X, PANEL_Y, panel_g, panel_h, PANEL_KENAR);

    // Each line as it is; a line longer than the panel simply runs past its border.
    int y = PANEL_Y + 30;
    std::string::size_type bas = 0;
    while (true) {
        const auto son = soru.soru.find('\n', bas);
        ekran.yazi(soru.soru.substr(bas, son - bas), SORU_BOYUT, BEYAZ, PANEL_X + 20, y);
        if (son == std::string::npos) break;
        bas = son + 1;
        y += SATIR_ARALIK;
    }

    if (dokunma.son_girdi) {
        // Rows a finger hits, and the hint under the panel, where the rows leave it room.
        const int h = dokunma_satir_h(dokunma);
        const int yazi_h = ekran.yazi_boyutu("A", SECENEK_BOYUT).h;
        for (int i = 0; i < 4; ++i) {
            const int ust = DOKUNMA_SECENEK_Y + h * i;
            ekran.dikdortgen(DOKUNMA_SECENEK_ZEMIN, PANEL_X + 20, ust, panel_g - 40, h - DOKUNMA_SECENEK_PAYI);
            ekran.yazi(soru.secenekler[static_cast<std::size_t>(i)], SECENEK_BOYUT, SORU_SECENEK, PANEL_X + 40,
                       ust + (h - DOKUNMA_SECENEK_PAYI - yazi_h) / 2);
        }
    } else {
        for (int i = 0; i < 4; ++i)
            ekran.yazi(soru.secenekler[static_cast<std::size_t>(i)], SECENEK_BOYUT, SORU_SECENEK, PANEL_X + 40,
                       PANEL_Y + 120 + SATIR_ARALIK * i);
    }

    const int alt_y = dokunma.son_girdi ? PANEL_Y + panel_h + 20 : PANEL_Y + panel_h - 50;
    if (bilgi)
        ekran.yazi(SORU_YANLIS_BILGISI, BILGI_BOYUT, SORU_UYARI, PANEL_X + 20, alt_y);
    else
        ekran.yazi(dokunma.son_girdi ? SORU_IPUCU_DOKUNMA : SORU_IPUCU, BILGI_BOYUT, BEYAZ, PANEL_X + 20, alt_y);
}

SoruEkrani::SoruEkrani(Ortam& ortam) : ortam_(ortam) {
    ortam_.sahne = Sahne::soru;
    yeni_soru();
}

void SoruEkrani::yeni_soru() {
    if (URETILMIS_SORULAR.empty()) {
        URETILMIS_SORULAR = soru_havuzu_olustur(HAVUZ_ADET);
        URETILMIS_INDEX = 0;
    }
    const int adet = static_cast<int>(URETILMIS_SORULAR.size());
    if (URETILMIS_INDEX < 0 || URETILMIS_INDEX >= adet) URETILMIS_INDEX = 0;
    soru_ = URETILMIS_SORULAR[static_cast<std::size_t>(URETILMIS_INDEX)];
    URETILMIS_INDEX = (URETILMIS_INDEX + 1) % adet;
    dogru_ = soru_.dogru.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(soru_.dogru[0])));
    ilk_gecis_ = true;
    yeniden_ciz_ = true;  // a new question, and the notice with it
    basilan_.reset();
    cizilen_g_ = cizilen_h_ = 0;
}

AdimArasi SoruEkrani::adim_arasi() const {
    if (ilk_gecis_) return {AdimArasi::hemen, 0};
    return {AdimArasi::olay, BEKLEME_MS};
}

std::optional<bool> SoruEkrani::adim() {
    parti_.clear();
    if (ilk_gecis_)
        ortam_.girdi.topla(parti_);
    else
        ortam_.girdi.bekle(parti_);
    char cevap = '\0';
    const Sonuc s = parti_isle(parti_, cevap, yeniden_ciz_, ortam_.dokunma, basilan_);
    if (s == Sonuc::cik) return false;
    ilk_gecis_ = false;
    // The picture of a batch is the picture of the one before unless something changed;
    // drawing it again would only cost a full-window copy ten times a second. An answer's
    // batch changes nothing either: the next question, if any, comes at once.
    const Dokunma& d = ortam_.dokunma;
    const bool dokunma_degisti = !cizilen_dokunma_ || cizilen_dokunma_->son_girdi != d.son_girdi ||
                                 (d.son_girdi && cizilen_dokunma_->hedef != d.hedef);
    if (yeniden_ciz_ || cizilen_g_ != GENISLIK || cizilen_h_ != YUKSEKLIK || dokunma_degisti) {
        soru_ekrani_ciz(ortam_.ekran, soru_, bilgi_, d);
        ortam_.ekran.goster();
        yeniden_ciz_ = false;
        cizilen_g_ = GENISLIK;
        cizilen_h_ = YUKSEKLIK;
        cizilen_dokunma_ = d;
    }
    if (s != Sonuc::cevap) return std::nullopt;
    if (cevap == dogru_) {
        ses_cal(ortam_, Ses::soru_dogru);
        return true;
    }
    ses_cal(ortam_, Ses::soru_yanlis);
    bilgi_ = true;
    yeni_soru();
    return std::nullopt;
}
