// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ekranlar/ayar_ekrani.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int BASLIK_Y = 40;
constexpr int BASLIK_BOYUT = 48;
constexpr int YAZI_BOYUT = 24;
constexpr int SUTUN_BASLIGI_Y = 105;
constexpr int LISTE_UST = 135;
constexpr int SATIR_H = 30;
constexpr int ALT_PAY = 95;  // below the list: the message and the hint lines
constexpr int CUBUK_G = 16, CUBUK_H = 18, CUBUK_ARALIK = 20;
constexpr Uint32 MESAJ_MS = 2500;
constexpr int BEKLEME_MS = 100;
constexpr int TEKER_ADIM = 3;  // rows per notch of the wheel

constexpr std::size_t ILK_EYLEM = 4;
enum Satir : std::size_t { MUZIK = 0, EFEKT = 1, SESSIZ = 2, TAM_EKRAN = 3 };
std::size_t varsayilan_satiri() { return ILK_EYLEM + EYLEMLER.size(); }
std::size_t geri_satiri() { return varsayilan_satiri() + 1; }
bool eylem_satiri(std::size_t s) { return s >= ILK_EYLEM && s < varsayilan_satiri(); }

// Columns from the centre, so a full screen keeps the block together.
int sol_x() { return taban_bol(GENISLIK, 2) - 450; }
int tus_x() { return taban_bol(GENISLIK, 2) + 80; }
int dugme_x() { return taban_bol(GENISLIK, 2) + 300; }
int gorunur_satir() { return std::max(1, (YUKSEKLIK - ALT_PAY - LISTE_UST) / SATIR_H); }

constexpr Renk SECIM{255, 255, 255};
constexpr Renk DOLU{255, 215, 0};
constexpr Renk BOS{90, 90, 90};

const char* acik_kapali(bool b) { return b ? "Açık" : "Kapalı"; }

// Moving stays on the D-pad and the left stick, pausing on Start.
bool dugmesi_sabit(const Eylem& e) {
    return e.tus == SDLK_LEFT || e.tus == SDLK_RIGHT || e.tus == SDLK_DOWN || e.tus == SDLK_p;
}

std::string dugme_metni(const TusBaglari& b, std::size_t i) {
    const Eylem& e = EYLEMLER[i];
    std::string m;
    if (const auto& d = b.dugme(i)) m = dugme_ekran_adi(*d);
    if (e.sabit_dugme && (dugmesi_sabit(e) || m.empty())) m = m.empty() ? e.sabit_dugme : m + ", " + e.sabit_dugme;
    return m.empty() ? "—" : m;
}
}  // namespace

std::size_t AyarEkrani::satir_sayisi() { return geri_satiri() + 1; }

void baglari_uygula(AyarBaglami& b) {
    b.baglar.ekrana_yay();
    if (b.kumanda) b.baglar.kumandaya_yay(*b.kumanda);
    b.ses.baglar_degisti(b.baglar.tus_satirlari(b.ses.ayarlar().tuslar),
                         b.baglar.dugme_satirlari(b.ses.ayarlar().dugmeler));
}

void AyarEkrani::ac() {
    gorunur_tut();
    ciz();
}

AdimArasi AyarEkrani::adim_arasi() const { return {AdimArasi::olay, BEKLEME_MS}; }

std::optional<bool> AyarEkrani::adim() {
    ortam_.sahne = Sahne::ayarlar;
    grup_.clear();
    ortam_.girdi.bekle(grup_);
    const auto sonuc = olaylar(grup_);
    if (sonuc && b_.kumanda) b_.kumanda->yakala(false);
    return sonuc;
}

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
                // ESC leaves the screen, unless it only cancels a wait.
                if (t == SDLK_ESCAPE && bekleme_ == Bekleme::yok) return true;
                if (bekleme_ == Bekleme::yok && (t == SDLK_RETURN || t == SDLK_KP_ENTER) && secili_ == geri_satiri())
                    return true;
                tus_olayi(t);
                cizilecek = true;
                break;
            }
            case SDL_MOUSEWHEEL: {
                const int fark = -e.wheel.y * TEKER_ADIM;
                const int en_fazla = std::max(0, static_cast<int>(satir_sayisi()) - gorunur_satir());
                ust_ = static_cast<std::size_t>(std::clamp(static_cast<int>(ust_) + fark, 0, en_fazla));
                cizilecek = true;
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT || bekleme_ != Bekleme::yok) break;
                if (fare(e.button.x, e.button.y)) return true;
                cizilecek = true;
                break;
            default: break;
        }
    }
    if (bekleme_ == Bekleme::dugme && b_.kumanda && b_.kumanda->yakalanan()) {
        yakalanani_isle();
        cizilecek = true;
    }
    if (!mesaj_.empty() && SDL_TICKS_PASSED(SDL_GetTicks(), mesaj_son_)) {
        mesaj_.clear();
        cizilecek = true;
    }
    if (cizilecek) ciz();
    return std::nullopt;
}

void AyarEkrani::mesaj_ver(std::string m) {
    mesaj_ = std::move(m);
    mesaj_son_ = SDL_GetTicks() + MESAJ_MS;
}

void AyarEkrani::tus_olayi(SDL_Keycode t) {
    if (bekleme_ == Bekleme::tus) {
        const std::size_t e = secili_ - ILK_EYLEM;
        if (t == SDLK_ESCAPE) {
            bekleme_ = Bekleme::yok;
            return;
        }
        if (ayrilmis_tus(t)) {
            // The sound keys have done their own work already; F11 is the window's.
            mesaj_ver(tus_ekran_adi(t) + " bir eyleme verilemez");
            if (t == SDLK_F11) ortam_.tam_ekran_toggle();
            return;
        }
        bekleme_ = Bekleme::yok;
        const SDL_Keycode eski = b_.baglar.tus(e);
        if (const auto takas = b_.baglar.tus_ata(e, t))
            mesaj_ver(tus_ekran_adi(t) + " artık " + EYLEMLER[e].etiket + " için; " + EYLEMLER[*takas].etiket + ": " +
                      tus_ekran_adi(eski));
        baglari_uygula(b_);
        return;
    }
    if (bekleme_ == Bekleme::dugme) {
        if (t == SDLK_ESCAPE) {
            bekleme_ = Bekleme::yok;
            if (b_.kumanda) b_.kumanda->yakala(false);
        }
        return;
    }
    switch (t) {
        case SDLK_UP:
            if (secili_ > 0) --secili_;
            break;
        case SDLK_DOWN:
            if (secili_ + 1 < satir_sayisi()) ++secili_;
            break;
        case SDLK_PAGEUP: secili_ = secili_ > static_cast<std::size_t>(gorunur_satir()) ? secili_ - gorunur_satir() : 0; break;
        case SDLK_PAGEDOWN: secili_ = std::min(satir_sayisi() - 1, secili_ + gorunur_satir()); break;
        case SDLK_HOME: secili_ = 0; break;
        case SDLK_END: secili_ = satir_sayisi() - 1; break;
        case SDLK_LEFT: degistir(-1); break;
        case SDLK_RIGHT: degistir(+1); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: sec(); break;
        case SDLK_F11: ortam_.tam_ekran_toggle(); break;
        default: break;
    }
    gorunur_tut();
}

void AyarEkrani::degistir(int yon) {
    switch (secili_) {
        case MUZIK: b_.ses.tus_gibi(yon < 0 ? TUS_MUZIK_AZALT : TUS_MUZIK_ARTIR); return;
        case EFEKT: b_.ses.tus_gibi(yon < 0 ? TUS_EFEKT_AZALT : TUS_EFEKT_ARTIR); return;
        case SESSIZ:
        case TAM_EKRAN: sec(); return;
        default: break;
    }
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
    if (eylem_satiri(secili_)) {
        const Eylem& e = EYLEMLER[secili_ - ILK_EYLEM];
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
    if (secili_ == varsayilan_satiri()) {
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
}

void AyarEkrani::yakalanani_isle() {
    const KumandaGirisi g = *b_.kumanda->yakalanan();
    b_.kumanda->yakala(false);
    bekleme_ = Bekleme::yok;
    const std::size_t e = secili_ - ILK_EYLEM;
    if (!atanabilir_dugme(g)) {
        mesaj_ver(dugme_ekran_adi(g) + " bir eyleme verilemez");
        return;
    }
    const auto eski = b_.baglar.dugme(e);
    if (const auto takas = b_.baglar.dugme_ata(e, g))
        mesaj_ver(dugme_ekran_adi(g) + " artık " + EYLEMLER[e].etiket + " için; " + EYLEMLER[*takas].etiket + ": " +
                  (eski ? dugme_ekran_adi(*eski) : std::string("—")));
    baglari_uygula(b_);
}

bool AyarEkrani::fare(int x, int y) {
    if (y < LISTE_UST) return false;
    const std::size_t s = ust_ + static_cast<std::size_t>((y - LISTE_UST) / SATIR_H);
    if ((y - LISTE_UST) / SATIR_H >= gorunur_satir() || s >= satir_sayisi()) return false;
    secili_ = s;
    if (s == geri_satiri()) return true;
    if (s == MUZIK || s == EFEKT) {
        // A click on a bar sets the volume to it.
        const int bar = (x - tus_x()) / CUBUK_ARALIK;
        if (x < tus_x() || bar >= Ayarlar::EN_FAZLA) return false;
        const int hedef = bar + 1;
        const auto deger = [&] { return s == MUZIK ? b_.ses.ayarlar().muzik : b_.ses.ayarlar().efekt; };
        const SDL_Keycode artir = s == MUZIK ? TUS_MUZIK_ARTIR : TUS_EFEKT_ARTIR;
        const SDL_Keycode azalt = s == MUZIK ? TUS_MUZIK_AZALT : TUS_EFEKT_AZALT;
        // A click on the lit first bar turns it off: the way to silence from the mouse.
        const int istenen = hedef == deger() && hedef == 1 ? 0 : hedef;
        // All the steps at once: one write of the settings, not one a step.
        b_.ses.tus_gibi(deger() < istenen ? artir : azalt, std::abs(istenen - deger()));
        return false;
    }
    if (eylem_satiri(s)) sutun_ = x >= dugme_x() - 20 ? 1 : 0;
    sec();
    return false;
}

void AyarEkrani::ust_sinirla() {
    const std::size_t n = static_cast<std::size_t>(gorunur_satir());
    // A taller window (full screen) shows more rows: none of it left empty below.
    ust_ = std::min(ust_, satir_sayisi() > n ? satir_sayisi() - n : 0);
}

void AyarEkrani::gorunur_tut() {
    const std::size_t n = static_cast<std::size_t>(gorunur_satir());
    if (secili_ < ust_) ust_ = secili_;
    if (secili_ >= ust_ + n) ust_ = secili_ + 1 - n;
}

void AyarEkrani::ciz() {
    Ekran& e = ortam_.ekran;
    ust_sinirla();
    e.doldur(ACIK_MAVI);
    e.yazi_yatay_ortala("AYARLAR", BASLIK_BOYUT, KOYU_KIRMIZI, BASLIK_Y);
    e.yazi("Klavye", YAZI_BOYUT, KOYU_GRI, tus_x(), SUTUN_BASLIGI_Y);
    e.yazi("Kumanda", YAZI_BOYUT, KOYU_GRI, dugme_x(), SUTUN_BASLIGI_Y);

    const Ayarlar& a = b_.ses.ayarlar();
    const std::size_t n = static_cast<std::size_t>(gorunur_satir());
    const int genislik = dugme_x() + 260 - sol_x();
    for (std::size_t s = ust_; s < std::min(satir_sayisi(), ust_ + n); ++s) {
        const int y = LISTE_UST + static_cast<int>(s - ust_) * SATIR_H;
        const bool secik = s == secili_;
        if (secik) e.dikdortgen(SECIM, sol_x() - 10, y - 2, genislik, SATIR_H - 2);
        const auto hucre = [&](int sutun, int x, const std::string& metin) {
            const bool bekliyor = secik && eylem_satiri(s) && sutun_ == sutun && bekleme_ != Bekleme::yok;
            if (secik && eylem_satiri(s) && sutun_ == sutun) e.dikdortgen(KOYU_KIRMIZI, x - 6, y - 2, 200, SATIR_H - 2, 2);
            e.yazi(bekliyor ? (bekleme_ == Bekleme::tus ? "Bir tuşa basın…" : "Bir düğmeye basın…") : metin, YAZI_BOYUT,
                   bekliyor ? KOYU_KIRMIZI : SIYAH, x, y);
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
        } else {
            e.yazi(s == geri_satiri() ? "Geri" : "Varsayılanlara dön", YAZI_BOYUT, SIYAH, sol_x(), y);
        }
    }
    // More rows above or below: a small arrow at the list's right end.
    const double ok_x = dugme_x() + 240;
    if (ust_ > 0) e.cokgen(KOYU_GRI, {{ok_x, LISTE_UST + 12.0}, {ok_x + 16, LISTE_UST + 12.0}, {ok_x + 8, LISTE_UST + 0.0}});
    if (ust_ + n < satir_sayisi()) {
        const double alt = LISTE_UST + static_cast<double>(n) * SATIR_H - 8;
        e.cokgen(KOYU_GRI, {{ok_x, alt - 12}, {ok_x + 16, alt - 12}, {ok_x + 8, alt}});
    }
    if (!mesaj_.empty()) e.yazi_yatay_ortala(mesaj_, YAZI_BOYUT, KOYU_KIRMIZI, YUKSEKLIK - 85);
    const char* ipucu = bekleme_ == Bekleme::yok
                            ? "↑ ↓ : Seç    ← → : Değiştir    ENTER : Düzenle    ESC : Geri"
                            : "ESC : Vazgeç    (ESC, F5–F9 ve F11 bir eyleme verilemez)";
    e.yazi_yatay_ortala(ipucu, YAZI_BOYUT, KOYU_GRI, YUKSEKLIK - 50);
    e.goster();
}
