// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ekranlar/ayar_ekrani.h"

#include <algorithm>
#include <cstdlib>

#include "app/platform/platform.h"

namespace {
constexpr int BASLIK_Y = 40;
constexpr int BASLIK_BOYUT = 48;
constexpr int YAZI_BOYUT = 24;
constexpr int LISTE_UST = 105;
constexpr int SABIT_BASLIK_PAYI = 24;  // the columns' names, above the list, once scrolled
constexpr int SATIR_H = 30;
constexpr int ALT_PAY = 105;  // below the list: the message and two lines of hints
constexpr int MESAJ_ALTTAN = 98, IPUCU_ALTTAN = 64, IPUCU2_ALTTAN = 36;
constexpr int CUBUK_G = 16, CUBUK_H = 18, CUBUK_ARALIK = 20;
constexpr int HUCRE_G = 200;
// How long a message and its marked rows stay. olaylar() clears them once SDL_GetTicks passes
// mesaj_son_.
constexpr Uint32 MESAJ_MS = 2500;
constexpr int BEKLEME_MS = 100;
constexpr int TEKER_ADIM = 3;  // lines per notch of the wheel
// "Emin misiniz?" and its two answers, from the key column.
constexpr int EVET_X = 170, HAYIR_X = 260, CEVAP_G = 80;
// For a finger: one line of hints below the list, so more rows show; a finger that moves a
// third of a row is a swipe, not a tap.
constexpr int DOKUNMA_ALT_PAY = 75;
constexpr int DOKUNMA_MESAJ_ALTTAN = 70, DOKUNMA_IPUCU_ALTTAN = 38;
constexpr int KAYMA_PAYI = 3;

// Rows 0–3 are the sound and window settings. The actions' rows start at 4, one per EYLEMLER
// entry, and every later row is counted from eylemlerin_sonu().
constexpr std::size_t ILK_EYLEM = 4;
enum Satir : std::size_t { MUZIK = 0, EFEKT = 1, SESSIZ = 2, TAM_EKRAN = 3 };
std::size_t eylemlerin_sonu() { return ILK_EYLEM + EYLEMLER.size(); }
bool eylem_satiri(std::size_t s) { return s >= ILK_EYLEM && s < eylemlerin_sonu(); }

// The list as drawn: a heading above the sound's rows, one above the actions', which
// names the two columns where they are, and one above the assists' (yardim_basligi).
constexpr std::size_t SES_BASLIGI = 0, TUS_BASLIGI = ILK_EYLEM + 1;

// Columns from the centre, so a full screen keeps the block together.
int sol_x() { return taban_bol(GENISLIK, 2) - 450; }
int tus_x() { return taban_bol(GENISLIK, 2) + 80; }
int dugme_x() { return taban_bol(GENISLIK, 2) + 300; }

constexpr Renk SECIM{255, 255, 255};
constexpr Renk DOLU{255, 215, 0};
constexpr Renk BOS{90, 90, 90};
constexpr Renk CAKISMA{255, 200, 200};  // both rows of a swap, while its message shows
constexpr Renk DEGISMIS{0, 70, 160};     // the dot of a row that is not at its default

const char* acik_kapali(bool b) { return b ? "Açık" : "Kapalı"; }

// Moving stays on the D-pad and the left stick, pausing on Start.
bool dugmesi_sabit(const Eylem& e) {
    return e.tus == SDLK_LEFT || e.tus == SDLK_RIGHT || e.tus == SDLK_DOWN || e.tus == SDLK_p;
}

// The controller cell shows the bound button's name. The fixed button is added when the action
// cannot change, or shown alone when nothing is bound. A dash appears when there is neither.
std::string dugme_metni(const TusBaglari& b, std::size_t i) {
    const Eylem& e = EYLEMLER[i];
    std::string m;
    if (const auto& d = b.dugme(i)) m = dugme_ekran_adi(*d);
    if (e.sabit_dugme && (dugmesi_sabit(e) || m.empty())) m = m.empty() ? e.sabit_dugme : m + ", " + e.sabit_dugme;
    return m.empty() ? "—" : m;
}

// Two empty bindings are equal; otherwise kind, number and direction must all match.
bool ayni_dugme(const std::optional<KumandaGirisi>& a, const std::optional<KumandaGirisi>& b) {
    return a.has_value() == b.has_value() && (!a || (a->tur == b->tur && a->no == b->no && a->yon == b->yon));
}
}  // namespace

// The layout editor's row comes after the actions, where there is one.
std::optional<std::size_t> AyarEkrani::duzen_satiri() const {
    // The row exists only when a layout editor is set. Every row after it then shifts down by one,
    // which hiz_satiri() adds.
    if (!b_.dugme_duzeni) return std::nullopt;
    return eylemlerin_sonu();
}
// Then, under a heading of their own, the assists, and progress; the rows above keep their
// places.
std::size_t AyarEkrani::hiz_satiri() const { return eylemlerin_sonu() + (b_.dugme_duzeni ? 1 : 0); }
std::size_t AyarEkrani::yenilmez_satiri() const { return hiz_satiri() + 1; }
std::size_t AyarEkrani::beklemesiz_satiri() const { return hiz_satiri() + 2; }
std::size_t AyarEkrani::ilerleme_satiri() const { return hiz_satiri() + 3; }
bool AyarEkrani::yardim_satiri(std::size_t s) const { return s >= hiz_satiri() && s < ilerleme_satiri(); }
std::size_t AyarEkrani::varsayilan_satiri() const { return ilerleme_satiri() + 1; }
std::size_t AyarEkrani::geri_satiri() const { return varsayilan_satiri() + 1; }
// A worked case with, say, six actions and no layout row: actions 4–9, speed 10, invincible 11,
// no-wait 12, progress 13, defaults 14, back 15. That is 16 rows, and 19 drawn lines with the
// three headings.
std::size_t AyarEkrani::satir_sayisi() const { return geri_satiri() + 1; }
// The assists' heading is the line just above the speed row, whose line is hiz_satiri()+3.
std::size_t AyarEkrani::yardim_basligi() const { return hiz_satiri() + 2; }
std::size_t AyarEkrani::cizgi_sayisi() const { return satir_sayisi() + 3; }
std::size_t AyarEkrani::cizgisi(std::size_t s) const {
    return s + 1 + (s >= ILK_EYLEM ? 1 : 0) + (s >= hiz_satiri() ? 1 : 0);
}
std::optional<std::size_t> AyarEkrani::satiri(std::size_t c) const {
    if (c == SES_BASLIGI || c == TUS_BASLIGI || c == yardim_basligi() || c >= cizgi_sayisi()) return std::nullopt;
    return c - 1 - (c > TUS_BASLIGI ? 1 : 0) - (c > yardim_basligi() ? 1 : 0);
}

// A finger gets rows at least as tall as its touch target; anything else keeps 30 pixels.
int AyarEkrani::satir_h() const {
    return ortam_.dokunma.son_girdi ? std::max(SATIR_H, ortam_.dokunma.hedef) : SATIR_H;
}
int AyarEkrani::alt_pay() const { return ortam_.dokunma.son_girdi ? DOKUNMA_ALT_PAY : ALT_PAY; }
// Counts the whole lines between the list's top and the bottom margin, never fewer than 1. For a
// screen of, say, 720 pixels with keys: (720-105-105)/30 = 17.
int AyarEkrani::gorunur_cizgi() const { return std::max(1, (YUKSEKLIK - alt_pay() - LISTE_UST) / satir_h()); }

// Used after any binding change. The bindings are pushed to the screen's input and, when there is
// one, the controller. Their key and button rows, built over the current sections, then go to
// b.ses.
void baglari_uygula(AyarBaglami& b) {
    b.baglar.ekrana_yay();
    if (b.kumanda) b.baglar.kumandaya_yay(*b.kumanda);
    b.ses.baglar_degisti(b.baglar.tus_satirlari(b.ses.ayarlar().tuslar),
                         b.baglar.dugme_satirlari(b.ses.ayarlar().dugmeler));
}

// Paired with the destructor: menu repeats are on for the screen's whole life. A controller still
// capturing for a button is released however the screen closes.
AyarEkrani::AyarEkrani(Ortam& ortam, AyarBaglami& b) : ortam_(ortam), b_(b) { menu_tekrarlari(true); }

AyarEkrani::~AyarEkrani() {
    menu_tekrarlari(false);
    if (b_.kumanda) b_.kumanda->yakala(false);
}

// Scrolls so the chosen row shows before the first drawing.
void AyarEkrani::ac() {
    gorunur_tut();
    ciz();
}

AdimArasi AyarEkrani::adim_arasi() const { return {AdimArasi::olay, BEKLEME_MS}; }

// Handles one batch of events per step. Leaving or quitting releases the controller's capture,
// since a wait for a button may still be open.
std::optional<bool> AyarEkrani::adim() {
    ortam_.sahne = Sahne::ayarlar;
    grup_.clear();
    ortam_.girdi.bekle(grup_);
    const auto sonuc = olaylar(grup_);
    if (sonuc && b_.kumanda) b_.kumanda->yakala(false);
    return sonuc;
}

// true leaves the screen; false passes a window close up; nullopt keeps it open. Drawing happens
// once per batch, at the end, and only when something changed.
std::optional<bool> AyarEkrani::olaylar(const std::vector<SDL_Event>& grup) {
    bool cizilecek = false;
    for (const SDL_Event& e : grup) {
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) cizilecek = true;
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode t = e.key.keysym.sym;
                // ESC leaves the screen, unless it only cancels a wait or the question.
                if (t == SDLK_ESCAPE && bekleme_ == Bekleme::yok && !onay_) return true;
                // Enter on the Back row leaves too, under the same conditions. On any other row
                // Enter goes to tus_olayi().
                if (bekleme_ == Bekleme::yok && !onay_ && (t == SDLK_RETURN || t == SDLK_KP_ENTER) &&
                    secili_ == geri_satiri())
                    return true;
                tus_olayi(e);
                cizilecek = true;
                break;
            }
            case SDL_MOUSEWHEEL: {
                // Flipped wheels are turned back so that a positive y scrolls up. Each notch moves
                // three lines, clamped so the last page stays full; from ust_ 5, one notch up
                // gives 2.
                const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                const int en_fazla = std::max(0, static_cast<int>(cizgi_sayisi()) - gorunur_cizgi());
                ust_ = static_cast<std::size_t>(std::clamp(static_cast<int>(ust_) - y * TEKER_ADIM, 0, en_fazla));
                cizilecek = true;
                break;
            }
            case SDL_MOUSEMOTION:
                // A finger does not hover: moved while down, it scrolls.
                if (ortam_.dokunma.son_girdi) {
                    if (basma_ && (e.motion.state & SDL_BUTTON_LMASK)) parmak_kaydi(e.motion.y);
                    cizilecek = true;
                    break;
                }
                if (bekleme_ != Bekleme::yok) break;
                fare_gezdi(e.motion.x, e.motion.y);
                cizilecek = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A finger only records where it came down; whether it was a tap is decided when
                // it lifts.
                if (e.button.button == SDL_BUTTON_LEFT && ortam_.dokunma.son_girdi) {
                    parmak_indi(e.button.x, e.button.y);
                    break;
                }
                // A mouse click is ignored while a key or button is awaited.
                if (e.button.button != SDL_BUTTON_LEFT || bekleme_ != Bekleme::yok) break;
                if (fare(e.button.x, e.button.y)) return true;
                cizilecek = true;
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !ortam_.dokunma.son_girdi) break;
                if (parmak_kalkti(e.button.x, e.button.y)) return true;
                cizilecek = true;
                break;
            // What the controller gave while the screen asked for a button: it came in the
            // batch (and so into a recording), not beside it.
            case SDL_CONTROLLERBUTTONDOWN:
                if (bekleme_ != Bekleme::dugme) break;
                dugme_verildi({KumandaGirisi::dugme, e.cbutton.button, 0});
                cizilecek = true;
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (bekleme_ != Bekleme::dugme) break;
                // Any axis movement counts and is recorded as that axis's positive direction.
                dugme_verildi({KumandaGirisi::eksen, e.caxis.axis, +1});
                cizilecek = true;
                break;
            default: break;
        }
    }
    // A finger came, or a key after one: rows and hints for the hands at the screen.
    if (ortam_.dokunma.son_girdi != cizilen_dokunma_.son_girdi ||
        (ortam_.dokunma.son_girdi && ortam_.dokunma.hedef != cizilen_dokunma_.hedef))
        cizilecek = true;
    // SDL_TICKS_PASSED compares across wraparound. The message and its marked rows go together.
    if (!mesaj_.empty() && SDL_TICKS_PASSED(SDL_GetTicks(), mesaj_son_)) {
        mesaj_.clear();
        isaretli_.clear();
        cizilecek = true;
    }
    if (cizilecek) ciz();
    return std::nullopt;
}

// Replaces any earlier message. `isaret` lists the rows drawn in CAKISMA while it shows.
void AyarEkrani::mesaj_ver(std::string m, std::vector<std::size_t> isaret) {
    mesaj_ = std::move(m);
    isaretli_ = std::move(isaret);
    mesaj_son_ = SDL_GetTicks() + MESAJ_MS;
}

void AyarEkrani::tus_olayi(const SDL_Event& olay) {
    const SDL_Keycode t = olay.key.keysym.sym;
    // Repeats reach the screen for the list's own keys only (the platform lets no other
    // through); a recording made elsewhere is held to the same.
    if (olay.key.repeat && t != SDLK_UP && t != SDLK_DOWN && t != SDLK_PAGEUP && t != SDLK_PAGEDOWN) return;
    // While a key is awaited, the chosen row is an action's, so secili_ - ILK_EYLEM is its index.
    if (bekleme_ == Bekleme::tus) {
        const std::size_t e = secili_ - ILK_EYLEM;
        if (t == SDLK_ESCAPE) {
            bekleme_ = Bekleme::yok;
            return;
        }
        // A refused key shows why on this row. For keys that ayrilmis_tus() reports, the wait
        // stays open for another key; any other refused key ends it.
        if (const auto engel = b_.baglar.tus_engeli(e, t)) {
            // The sound keys have done their own work already; F11 is the window's.
            mesaj_ver(*engel, {secili_});
            if (t == SDLK_F11) ortam_.tam_ekran_toggle();
            if (ayrilmis_tus(t)) return;
            bekleme_ = Bekleme::yok;
            return;
        }
        // tus_ata may take the key from another action, which then gets this one's old key. The
        // message names both, and both rows are marked.
        bekleme_ = Bekleme::yok;
        const SDL_Keycode eski = b_.baglar.tus(e);
        if (const auto takas = b_.baglar.tus_ata(e, t))
            mesaj_ver(tus_ekran_adi(t) + " artık " + EYLEMLER[e].etiket + " için; " + EYLEMLER[*takas].etiket + ": " +
                          tus_ekran_adi(eski),
                      {secili_, ILK_EYLEM + *takas});
        baglari_uygula(b_);
        return;
    }
    // While a controller button is awaited, keys do nothing except ESC, which also ends the
    // capture.
    if (bekleme_ == Bekleme::dugme) {
        if (t == SDLK_ESCAPE) {
            bekleme_ = Bekleme::yok;
            if (b_.kumanda) b_.kumanda->yakala(false);
        }
        return;
    }
    // During the confirm question only the answer keys count. Up and down answer no, then fall
    // through and move.
    if (onay_) {
        switch (t) {
            case SDLK_LEFT:
            case SDLK_RIGHT: onay_evet_ = !onay_evet_; return;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                onay_ = false;
                if (onay_evet_) onayla();
                return;
            case SDLK_ESCAPE: onay_ = false; return;
            case SDLK_UP:
            case SDLK_DOWN: onay_ = false; break;  // moving away is a no
            default: return;
        }
    }
    switch (t) {
        case SDLK_UP:
            if (secili_ > 0) --secili_;
            break;
        case SDLK_DOWN:
            if (secili_ + 1 < satir_sayisi()) ++secili_;
            break;
        case SDLK_PAGEUP:
            // Page up moves back a visible page, stopping at row 0. With 17 lines, row 10 lands on
            // 0 and row 20 on 3.
            secili_ = secili_ > static_cast<std::size_t>(gorunur_cizgi()) ? secili_ - gorunur_cizgi() : 0;
            break;
        case SDLK_PAGEDOWN: secili_ = std::min(satir_sayisi() - 1, secili_ + gorunur_cizgi()); break;
        case SDLK_HOME: secili_ = 0; break;
        case SDLK_END: secili_ = satir_sayisi() - 1; break;
        case SDLK_LEFT: degistir(-1); break;
        case SDLK_RIGHT: degistir(+1); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: sec(); break;
        case SDLK_F11: ortam_.tam_ekran_toggle(); break;
        default: break;
    }
    // After every key handled here, the list scrolls to keep the chosen row, and the heading above
    // it, in view.
    gorunur_tut();
}

// Left and right turn volume down or up as its keys would. Mute and full screen flip either way,
// and so do the invincible and no-wait switches. On an action they pick the keyboard (left) or
// controller (right) column.
void AyarEkrani::degistir(int yon) {
    switch (secili_) {
        case MUZIK: b_.ses.tus_gibi(yon < 0 ? TUS_MUZIK_AZALT : TUS_MUZIK_ARTIR); return;
        case EFEKT: b_.ses.tus_gibi(yon < 0 ? TUS_EFEKT_AZALT : TUS_EFEKT_ARTIR); return;
        case SESSIZ:
        case TAM_EKRAN: sec(); return;
        default: break;
    }
    if (secili_ == hiz_satiri()) {
        b_.ses.oyun_ayarlarini_degistir([yon](Ayarlar& a) {
            // Speed moves one step, held between EN_YAVAS and NORMAL; unlike Enter, it does not
            // wrap.
            a.yardim.hiz = std::clamp(a.yardim.hiz + yon * Yardim::ADIM, Yardim::EN_YAVAS, Yardim::NORMAL);
        });
        return;
    }
    if (yardim_satiri(secili_)) sec();
    if (eylem_satiri(secili_)) sutun_ = yon < 0 ? 0 : 1;
}

void AyarEkrani::sec() {
    switch (secili_) {
        case MUZIK:
        case EFEKT: return;
        case SESSIZ: b_.ses.tus_gibi(TUS_SESSIZ); return;
        case TAM_EKRAN: ortam_.tam_ekran_toggle(); return;
        default: break;
    }
    if (secili_ == hiz_satiri()) {
        // Return steps down and comes round again: 100, 90 ... 50, 100.
        b_.ses.oyun_ayarlarini_degistir([](Ayarlar& a) {
            a.yardim.hiz = a.yardim.hiz <= Yardim::EN_YAVAS ? Yardim::NORMAL : a.yardim.hiz - Yardim::ADIM;
        });
        return;
    }
    // Each switch flips through one settings change.
    if (secili_ == yenilmez_satiri() || secili_ == beklemesiz_satiri()) {
        const bool yenilmez = secili_ == yenilmez_satiri();
        b_.ses.oyun_ayarlarini_degistir([yenilmez](Ayarlar& a) {
            bool& b = yenilmez ? a.yardim.yenilmez : a.yardim.beklemesiz;
            b = !b;
        });
        return;
    }
    if (eylem_satiri(secili_)) {
        const Eylem& e = EYLEMLER[secili_ - ILK_EYLEM];
        // Column 0 waits for a key. Column 1 refuses a fixed button with a message, otherwise
        // waits for a button and starts the capture. With no controller nothing happens.
        if (sutun_ == 0) {
            bekleme_ = Bekleme::tus;
        } else if (dugmesi_sabit(e)) {
            mesaj_ver(std::string(e.etiket) + " kumandada değişmez");
        } else if (b_.kumanda) {
            bekleme_ = Bekleme::dugme;
            b_.kumanda->yakala(true);
        }
        return;
    }
    if (secili_ == duzen_satiri()) {
        b_.dugme_duzeni();
        return;
    }
    // Keys, buttons and sound at once, or the progress, with no undo: asked first, "Hayır"
    // chosen. With no progress there is nothing to ask about.
    if (secili_ == varsayilan_satiri() || (secili_ == ilerleme_satiri() && b_.ses.ayarlar().ilerleme > 1)) {
        onay_ = true;
        onay_evet_ = false;
    }
}

// Runs only after Evet. For progress, only the ilerleme field is set back to 1.
void AyarEkrani::onayla() {
    if (secili_ == varsayilan_satiri()) {
        varsayilana_don();
    } else if (secili_ == ilerleme_satiri()) {
        b_.ses.oyun_ayarlarini_degistir([](Ayarlar& a) { a.ilerleme = 1; });
        mesaj_ver("İlerleme silindi");
    }
}

// The bindings are reset and pushed to input first. The settings then drop their action entries
// (eylemsiz) and take the defaults in one write, with every action's line listed under both
// sections.
void AyarEkrani::varsayilana_don() {
    b_.baglar.varsayilana_don();
    b_.baglar.ekrana_yay();
    if (b_.kumanda) b_.baglar.kumandaya_yay(*b_.kumanda);
    // Every action's line goes, whatever another copy wrote there since: one write.
    std::vector<std::pair<std::string, std::string>> zorla;
    for (const Eylem& e : EYLEMLER)
        for (const char* bolum : {"tuslar", "dugmeler"}) zorla.emplace_back(bolum, e.ad);
    b_.ses.varsayilana_don(TusBaglari::eylemsiz(b_.ses.ayarlar().tuslar),
                           TusBaglari::eylemsiz(b_.ses.ayarlar().dugmeler), zorla);
    mesaj_ver("Ses, tuşlar ve düğmeler varsayılana döndü");
}

// The capture ends and the wait closes before the check, so a refused button needs a new Enter to
// try again.
void AyarEkrani::dugme_verildi(const KumandaGirisi& g) {
    if (b_.kumanda) b_.kumanda->yakala(false);
    bekleme_ = Bekleme::yok;
    const std::size_t e = secili_ - ILK_EYLEM;
    if (!atanabilir_dugme(g)) {
        mesaj_ver(dugme_ekran_adi(g) + " bir eyleme verilemez", {secili_});
        return;
    }
    const auto eski = b_.baglar.dugme(e);
    if (const auto takas = b_.baglar.dugme_ata(e, g))
        mesaj_ver(dugme_ekran_adi(g) + " artık " + EYLEMLER[e].etiket + " için; " + EYLEMLER[*takas].etiket + ": " +
                      (eski ? dugme_ekran_adi(*eski) : std::string("—")),
                  {secili_, ILK_EYLEM + *takas});
    baglari_uygula(b_);
}

std::optional<int> AyarEkrani::satir_y(std::size_t s) const {
    const std::size_t c = cizgisi(s);
    if (c < ust_ || c >= ust_ + static_cast<std::size_t>(gorunur_cizgi())) return std::nullopt;
    return LISTE_UST + static_cast<int>(c - ust_) * satir_h();
}

void AyarEkrani::parmak_indi(int x, int y) { basma_ = Basma{x, y, ust_}; }

// The first move of a third of a row makes the press a swipe for good. From then on the list
// follows the finger, rounded to the nearest row. dy = -50 with 30-pixel rows gives (-50-15)/30 =
// -2, so ust_ ends two lines past its value at the press.
void AyarEkrani::parmak_kaydi(int y) {
    const int dy = y - basma_->y;
    const int h = satir_h();
    if (std::abs(dy) * KAYMA_PAYI >= h) basma_->kaydi = true;
    if (!basma_->kaydi) return;
    // The list follows the finger, a line for each row's height it has moved.
    const int en_fazla = std::max(0, static_cast<int>(cizgi_sayisi()) - gorunur_cizgi());
    const int kayma = (dy + (dy < 0 ? -h / 2 : h / 2)) / h;
    ust_ = static_cast<std::size_t>(std::clamp(static_cast<int>(basma_->ust) - kayma, 0, en_fazla));
}

// The İptal cell is in the other column: a wait on the keyboard cell puts it under the controller
// column, and the reverse. Rows are hit from 2 pixels above their text.
bool AyarEkrani::iptal_kutusunda(int x, int y) const {
    const auto sy = satir_y(secili_);
    if (!sy || y < *sy - 2 || y >= *sy - 2 + satir_h()) return false;
    const int ix = (sutun_ == 0 ? dugme_x() : tus_x()) - 6;
    return x >= ix && x < ix + HUCRE_G;
}

// Only a press that never became a swipe is a tap, handled as a click. During a wait a tap acts
// only on İptal.
bool AyarEkrani::parmak_kalkti(int x, int y) {
    if (!basma_) return false;
    const bool kaydi = basma_->kaydi;
    basma_.reset();
    if (kaydi) return false;
    // A wait for a key or a button: a phone may have neither, so the row offers İptal.
    if (bekleme_ != Bekleme::yok) {
        if (!iptal_kutusunda(x, y)) return false;
        bekleme_ = Bekleme::yok;
        if (b_.kumanda) b_.kumanda->yakala(false);
        return false;
    }
    return fare(x, y);
}

// The pointer over a row chooses it, and on an action's row its column, as a PC menu does;
// it never acts.
void AyarEkrani::fare_gezdi(int x, int y) {
    // Maps y to a visible line; headings and space below the list choose nothing.
    if (y < LISTE_UST) return;
    const int c = (y - LISTE_UST) / satir_h();
    if (c >= gorunur_cizgi()) return;
    const auto s = satiri(ust_ + static_cast<std::size_t>(c));
    if (!s) return;
    if (onay_ && *s == secili_) {
        // On the question's row the pointer picks the answer. Evet runs from tus_x()+170 up to
        // +260, Hayır from there to +340. Elsewhere in the row the choice stays as it was.
        if (x >= tus_x() + EVET_X && x < tus_x() + HAYIR_X + CEVAP_G) onay_evet_ = x < tus_x() + HAYIR_X;
        return;
    }
    if (*s != secili_) onay_ = false;
    secili_ = *s;
    if (eylem_satiri(*s)) sutun_ = x >= dugme_x() - 20 ? 1 : 0;
}

// Returns true only for the Back row. While the question is up, any click on the list ends it.
// Only Evet on the question's own row confirms; a click on another row goes on to choose that row
// and act on it.
bool AyarEkrani::fare(int x, int y) {
    if (y < LISTE_UST) return false;
    const int c = (y - LISTE_UST) / satir_h();
    if (c >= gorunur_cizgi()) return false;
    const auto s = satiri(ust_ + static_cast<std::size_t>(c));
    if (!s) return false;
    if (onay_) {
        onay_ = false;
        if (*s == secili_ && x >= tus_x() + EVET_X && x < tus_x() + HAYIR_X + CEVAP_G) {
            if (x < tus_x() + HAYIR_X) onayla();
            return false;
        }
    }
    secili_ = *s;
    if (*s == geri_satiri()) return true;
    if (*s == MUZIK || *s == EFEKT) {
        // A click on a bar sets the volume to it.
        const int bar = (x - tus_x()) / CUBUK_ARALIK;
        if (x < tus_x() || bar >= Ayarlar::EN_FAZLA) return false;
        const int hedef = bar + 1;
        const auto deger = [&] { return *s == MUZIK ? b_.ses.ayarlar().muzik : b_.ses.ayarlar().efekt; };
        const SDL_Keycode artir = *s == MUZIK ? TUS_MUZIK_ARTIR : TUS_EFEKT_ARTIR;
        const SDL_Keycode azalt = *s == MUZIK ? TUS_MUZIK_AZALT : TUS_EFEKT_AZALT;
        // A click on the lit first bar turns it off: the way to silence from the mouse.
        const int istenen = hedef == deger() && hedef == 1 ? 0 : hedef;
        // All the steps at once: one write of the settings, not one a step.
        b_.ses.tus_gibi(deger() < istenen ? artir : azalt, std::abs(istenen - deger()));
        return false;
    }
    if (eylem_satiri(*s)) sutun_ = x >= dugme_x() - 20 ? 1 : 0;
    sec();
    return false;
}

void AyarEkrani::ust_sinirla() {
    const std::size_t n = static_cast<std::size_t>(gorunur_cizgi());
    // A taller window (full screen) shows more rows: none of it left empty below.
    ust_ = std::min(ust_, cizgi_sayisi() > n ? cizgi_sayisi() - n : 0);
}

void AyarEkrani::gorunur_tut() {
    const std::size_t n = static_cast<std::size_t>(gorunur_cizgi());
    // The heading above the chosen row comes along when it is the row just below it.
    std::size_t c = cizgisi(secili_);
    const std::size_t ust_c = c > 0 && !satiri(c - 1) ? c - 1 : c;
    if (ust_c < ust_) ust_ = ust_c;
    if (c >= ust_ + n) ust_ = c + 1 - n;
}

bool AyarEkrani::varsayilandan_farkli(std::size_t s) const {
    // The defaults are a default-constructed Ayarlar. An action's key and button are checked
    // against its entry in EYLEMLER.
    const Ayarlar v;
    const Ayarlar& a = b_.ses.ayarlar();
    switch (s) {
        case MUZIK: return a.muzik != v.muzik;
        case EFEKT: return a.efekt != v.efekt;
        case SESSIZ: return b_.ses.sessiz() != v.sessiz;
        default: break;
    }
    if (s == hiz_satiri()) return a.yardim.hiz != v.yardim.hiz;
    if (s == yenilmez_satiri()) return a.yardim.yenilmez != v.yardim.yenilmez;
    if (s == beklemesiz_satiri()) return a.yardim.beklemesiz != v.yardim.beklemesiz;
    if (!eylem_satiri(s)) return false;
    const std::size_t i = s - ILK_EYLEM;
    return b_.baglar.tus(i) != EYLEMLER[i].tus || !ayni_dugme(b_.baglar.dugme(i), EYLEMLER[i].dugme);
}

void AyarEkrani::ciz() {
    Ekran& e = ortam_.ekran;
    // Records the input state this drawing was made for, so olaylar() redraws when input switches
    // between finger and keys or the touch target changes.
    cizilen_dokunma_ = ortam_.dokunma;
    const bool parmak = ortam_.dokunma.son_girdi;
    ust_sinirla();
    e.doldur(ACIK_MAVI);
    e.yazi_yatay_ortala("AYARLAR", BASLIK_BOYUT, KOYU_KIRMIZI, BASLIK_Y);

    const Ayarlar& a = b_.ses.ayarlar();
    const std::size_t n = static_cast<std::size_t>(gorunur_cizgi());
    const int genislik = dugme_x() + 260 - sol_x();
    // A taller row (a finger's) keeps its text in its middle.
    const int sh = satir_h(), pay = (sh - SATIR_H) / 2;
    for (std::size_t c = ust_; c < std::min(cizgi_sayisi(), ust_ + n); ++c) {
        const int y = LISTE_UST + static_cast<int>(c - ust_) * sh + pay;
        const auto satir = satiri(c);
        if (!satir) {
            if (c == SES_BASLIGI) {
                e.yazi("Ses ve görüntü", YAZI_BOYUT, KOYU_GRI, sol_x(), y);
            } else if (c == yardim_basligi()) {
                e.yazi("Yardım", YAZI_BOYUT, KOYU_GRI, sol_x(), y);
            } else {
                e.yazi("Tuşlar", YAZI_BOYUT, KOYU_GRI, sol_x(), y);
                e.yazi("Klavye", YAZI_BOYUT, KOYU_GRI, tus_x(), y);
                e.yazi("Kumanda", YAZI_BOYUT, KOYU_GRI, dugme_x(), y);
            }
            // A heading line draws its text and a one-pixel rule at the line's bottom.
            e.dikdortgen(KOYU_GRI, sol_x() - 10, y - pay + sh - 5, genislik, 1);
            continue;
        }
        const std::size_t s = *satir;
        const bool secik = s == secili_;
        const bool isaret = std::find(isaretli_.begin(), isaretli_.end(), s) != isaretli_.end();
        // The chosen row is white, and a row named by the current message is pink. A row that is
        // both is white with a red border.
        if (secik || isaret) e.dikdortgen(secik ? SECIM : CAKISMA, sol_x() - 10, y - pay - 2, genislik, sh - 2);
        if (isaret && secik) e.dikdortgen(KOYU_KIRMIZI, sol_x() - 10, y - pay - 2, genislik, sh - 2, 2);
        if (varsayilandan_farkli(s)) e.daire(DEGISMIS, sol_x() - 22, y + 11, 4);
        // Draws one binding cell. The chosen column gets a red frame and, during a wait, the
        // prompt in place of its text. The text is red while waiting or marked.
        const auto hucre = [&](int sutun, int x, const std::string& metin) {
            const bool bekliyor = secik && eylem_satiri(s) && sutun_ == sutun && bekleme_ != Bekleme::yok;
            // Waiting for a key on a phone that may have none: the other cell is İptal.
            if (parmak && secik && eylem_satiri(s) && sutun_ != sutun && bekleme_ != Bekleme::yok) {
                e.dikdortgen(KOYU_KIRMIZI, x - 6, y - pay - 2, HUCRE_G, sh - 2);
                e.yazi("İptal", YAZI_BOYUT, BEYAZ, x, y);
                return;
            }
            if (secik && eylem_satiri(s) && sutun_ == sutun)
                e.dikdortgen(KOYU_KIRMIZI, x - 6, y - pay - 2, HUCRE_G, sh - 2, 2);
            e.yazi(bekliyor ? (bekleme_ == Bekleme::tus ? "Bir tuşa basın…" : "Bir düğmeye basın…") : metin, YAZI_BOYUT,
                   bekliyor || isaret ? KOYU_KIRMIZI : SIYAH, x, y);
        };
        if (s == MUZIK || s == EFEKT) {
            const int deger = s == MUZIK ? a.muzik : a.efekt;
            e.yazi(s == MUZIK ? "Müzik" : "Efektler", YAZI_BOYUT, SIYAH, sol_x(), y);
            for (int i = 0; i < Ayarlar::EN_FAZLA; ++i)
                e.dikdortgen(i < deger ? DOLU : BOS, tus_x() + i * CUBUK_ARALIK, y + 4, CUBUK_G, CUBUK_H);
            e.yazi(std::to_string(deger), YAZI_BOYUT, SIYAH, tus_x() + Ayarlar::EN_FAZLA * CUBUK_ARALIK + 10, y);
        } else if (s == SESSIZ) {
            e.yazi("Sessiz", YAZI_BOYUT, SIYAH, sol_x(), y);
            e.yazi(acik_kapali(b_.ses.sessiz()), YAZI_BOYUT, SIYAH, tus_x(), y);
        } else if (s == TAM_EKRAN) {
            e.yazi("Tam ekran", YAZI_BOYUT, SIYAH, sol_x(), y);
            e.yazi(acik_kapali(tam_ekran), YAZI_BOYUT, SIYAH, tus_x(), y);
        } else if (eylem_satiri(s)) {
            const std::size_t i = s - ILK_EYLEM;
            e.yazi(EYLEMLER[i].etiket, YAZI_BOYUT, SIYAH, sol_x(), y);
            hucre(0, tus_x(), tus_ekran_adi(b_.baglar.tus(i)));
            hucre(1, dugme_x(), dugme_metni(b_.baglar, i));
        } else if (yardim_satiri(s)) {
            const char* ad = s == hiz_satiri() ? "Oyun hızı" : s == yenilmez_satiri() ? "Yenilmez şövalye" : "Beklemesiz özel silahlar";
            e.yazi(ad, YAZI_BOYUT, SIYAH, sol_x(), y);
            e.yazi(s == hiz_satiri() ? "%" + std::to_string(a.yardim.hiz)
                                     : acik_kapali(s == yenilmez_satiri() ? a.yardim.yenilmez : a.yardim.beklemesiz),
                   YAZI_BOYUT, SIYAH, tus_x(), y);
        } else if (s == duzen_satiri()) {
            e.yazi("Düğme düzeni", YAZI_BOYUT, SIYAH, sol_x(), y);
            e.yazi("Dokunma düğmelerini taşı", YAZI_BOYUT, SIYAH, tus_x(), y);
        } else {
            e.yazi(s == geri_satiri() ? "Geri" : s == ilerleme_satiri() ? "İlerlemeyi sil" : "Varsayılanlara dön",
                   YAZI_BOYUT, SIYAH, sol_x(), y);
            if (secik && onay_) {
                e.yazi("Emin misiniz?", YAZI_BOYUT, KOYU_KIRMIZI, tus_x(), y);
                for (const bool evet : {true, false}) {
                    const int x = tus_x() + (evet ? EVET_X : HAYIR_X);
                    if (evet == onay_evet_) e.dikdortgen(KOYU_KIRMIZI, x - 6, y - pay - 2, CEVAP_G, sh - 2, 2);
                    e.yazi(evet ? "Evet" : "Hayır", YAZI_BOYUT, SIYAH, x, y);
                }
            } else if (s == ilerleme_satiri()) {
                e.yazi(a.ilerleme > 1 ? "Bölüm " + std::to_string(a.ilerleme) : "—", YAZI_BOYUT, SIYAH, tus_x(), y);
            }
        }
    }
    // The columns' names stay in sight above a list scrolled past their heading.
    if (ust_ > TUS_BASLIGI && ust_ < yardim_basligi()) {
        // Shown only while the keys heading is scrolled off and the assists' heading has not
        // reached the top.
        e.yazi("Klavye", YAZI_BOYUT, KOYU_GRI, tus_x(), LISTE_UST - SABIT_BASLIK_PAYI);
        e.yazi("Kumanda", YAZI_BOYUT, KOYU_GRI, dugme_x(), LISTE_UST - SABIT_BASLIK_PAYI);
    }
    // More lines above or below: an arrow beyond the list's right end, big enough to see.
    const double ok_x = dugme_x() + 262;
    // The upper arrow shows when lines are hidden above. The lower one shows when the last visible
    // line is not the list's last.
    if (ust_ > 0)
        e.cokgen(KOYU_GRI, {{ok_x, LISTE_UST + 20.0}, {ok_x + 24, LISTE_UST + 20.0}, {ok_x + 12, LISTE_UST + 2.0}});
    if (ust_ + n < cizgi_sayisi()) {
        const double alt = LISTE_UST + static_cast<double>(n) * sh - 4;
        e.cokgen(KOYU_GRI, {{ok_x, alt - 18}, {ok_x + 24, alt - 18}, {ok_x + 12, alt}});
    }
    // With a finger the screen has a single hint line and returns right after it.
    if (parmak) {
        // One line for a finger: what a tap and a swipe do here.
        if (!mesaj_.empty()) e.yazi_yatay_ortala(mesaj_, YAZI_BOYUT, KOYU_KIRMIZI, YUKSEKLIK - DOKUNMA_MESAJ_ALTTAN);
        const char* ipucu = bekleme_ == Bekleme::tus     ? "Eyleme verilecek tuşa basın ya da İptal'e dokunun"
                            : bekleme_ == Bekleme::dugme ? "Kumandada bir düğmeye basın ya da İptal'e dokunun"
                            : onay_                      ? "Evet ya da Hayır'a dokunun"
                                                         : "Bir satıra dokunun; listeyi parmağınızla kaydırın";
        e.yazi_yatay_ortala(ipucu, YAZI_BOYUT, KOYU_GRI, YUKSEKLIK - DOKUNMA_IPUCU_ALTTAN);
        e.goster();
        return;
    }
    if (!mesaj_.empty()) e.yazi_yatay_ortala(mesaj_, YAZI_BOYUT, KOYU_KIRMIZI, YUKSEKLIK - MESAJ_ALTTAN);
    const char* klavye = "↑ ↓ : Seç    ← → : Değiştir    ENTER : Düzenle    ESC : Geri";
    const char* diger = "Fare: üzerine gel, tıkla; tekerlek kaydırır    Kumanda: D-pad seçer, A düzenler, B geri";
    // The two hint lines follow the state: waiting for a key, waiting for a button, or the confirm
    // question. For the question, the second line depends on which row asked.
    if (bekleme_ == Bekleme::tus) {
        klavye = "Eyleme verilecek tuşa basın    ESC : Vazgeç";
        diger = "ESC, F5–F9 ve F11 bir eyleme verilemez";
    } else if (bekleme_ == Bekleme::dugme) {
        klavye = "Eyleme verilecek düğmeye basın (kumandada)    ESC ya da Back : Vazgeç";
        diger = "Yön tuşları ve çubuklar hareketin, Start duraklatmanın";
    } else if (onay_) {
        klavye = "← → : Evet / Hayır    ENTER : Seç    ESC : Vazgeç";
        diger = secili_ == ilerleme_satiri() ? "Oyun yeniden 1. bölümden başlar; rekorlar ve yardım ayarları kalır"
                                             : "Ses, tuşlar ve düğmeler varsayılana döner; tam ekran olduğu gibi kalır";
    }
    e.yazi_yatay_ortala(klavye, YAZI_BOYUT, KOYU_GRI, YUKSEKLIK - IPUCU_ALTTAN);
    e.yazi_yatay_ortala(diger, YAZI_BOYUT, KOYU_GRI, YUKSEKLIK - IPUCU2_ALTTAN);
    e.goster();
}
