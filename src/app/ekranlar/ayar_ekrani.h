// SPDX-License-Identifier: GPL-3.0-or-later
// AYARLAR: the settings screen, over the title or the paused level. Sound, full screen,
// the key and controller button of every action of play, the assists and the progress
// kept; what changes here takes effect at once and is saved as the volume keys save.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "app/girdi/kumanda.h"
#include "app/ses/ses_denetimi.h"
#include "app/girdi/tus_baglari.h"
#include "gfx/ortam.h"

struct AyarBaglami {
    SesDenetimi& ses;
    TusBaglari& baglar;
    KumandaGirdi* kumanda = nullptr;  // asked for a button to bind; null: none
    // Opens the touch controls' layout editor ("Düğme düzeni"); empty where there are no
    // touch controls, and then the row is not there.
    std::function<void()> dugme_duzeni = nullptr;
};

// Applies the bindings everywhere they act (the names on screen, the controller) and
// hands their lines to the settings file.
void baglari_uygula(AyarBaglami& b);

// What the screen holds between batches; also read by tests. Everything that moves it
// (keys, the wheel, the mouse's motion and clicks, a controller's button given) comes in
// the batches, which a recording keeps whole: a replay moves it the same way.
class AyarEkrani {
public:
    AyarEkrani(Ortam& ortam, AyarBaglami& b);
    ~AyarEkrani();
    AyarEkrani(const AyarEkrani&) = delete;
    AyarEkrani& operator=(const AyarEkrani&) = delete;

    // The screen opens: drawn at once.
    void ac();
    // One step: its batch, taken after the loop waited (adim_arasi). Left with ESC or "Geri":
    // true; false when the window was closed; nothing to stay.
    std::optional<bool> adim();
    AdimArasi adim_arasi() const;
    // One batch: true to leave, false to end, nothing to stay.
    std::optional<bool> olaylar(const std::vector<SDL_Event>& grup);
    void ciz();

    enum class Bekleme { yok, tus, dugme };
    std::size_t secili() const { return secili_; }
    int sutun() const { return sutun_; }
    Bekleme bekleme() const { return bekleme_; }
    const std::string& mesaj() const { return mesaj_; }
    // "Emin misiniz?" stands on the chosen row ("Varsayılanlara dön" or "İlerlemeyi sil");
    // `evet`: Evet is chosen.
    bool onay_soruluyor() const { return onay_; }
    bool onay_evet() const { return onay_evet_; }
    // Rows marked for the last swap (both sides of it) while its message shows.
    const std::vector<std::size_t>& isaretli() const { return isaretli_; }
    // Whether row `s` differs from its default (a dot beside it says so).
    bool varsayilandan_farkli(std::size_t s) const;
    std::size_t satir_sayisi() const;
    // Where row `s` is drawn (its top), or nothing while it is scrolled away.
    std::optional<int> satir_y(std::size_t s) const;
    // A row's height: a finger's target where the last input was a touch.
    int satir_h() const;
    // "Düğme düzeni", the row of the touch controls' layout, where there is one.
    std::optional<std::size_t> duzen_satiri() const;
    // The first line shown, headings counted (a finger's swipe moves it).
    std::size_t ust() const { return ust_; }

private:
    // The rows as this screen has them, and the lines they are drawn on, headings counted.
    std::size_t hiz_satiri() const;
    std::size_t yenilmez_satiri() const;
    std::size_t beklemesiz_satiri() const;
    std::size_t ilerleme_satiri() const;
    bool yardim_satiri(std::size_t s) const;
    std::size_t varsayilan_satiri() const;
    std::size_t geri_satiri() const;
    std::size_t yardim_basligi() const;
    std::size_t cizgi_sayisi() const;
    std::size_t cizgisi(std::size_t s) const;
    std::optional<std::size_t> satiri(std::size_t c) const;
    int alt_pay() const;
    int gorunur_cizgi() const;
    // A finger: down, moved (a swipe scrolls), lifted (a tap acts, as a click does). True:
    // "Geri" was tapped.
    void parmak_indi(int x, int y);
    void parmak_kaydi(int y);
    bool parmak_kalkti(int x, int y);
    bool iptal_kutusunda(int x, int y) const;
    void tus_olayi(const SDL_Event& e);
    bool fare(int x, int y);  // true: "Geri" was clicked
    void fare_gezdi(int x, int y);
    void degistir(int yon);
    void sec();
    void varsayilana_don();
    void onayla();  // the question's Evet, for the row it stands on
    void gorunur_tut();
    void ust_sinirla();
    void mesaj_ver(std::string m, std::vector<std::size_t> isaret = {});
    void dugme_verildi(const KumandaGirisi& g);

    Ortam& ortam_;
    AyarBaglami& b_;
    std::size_t secili_ = 0;
    int sutun_ = 0;  // action rows: 0 the key, 1 the controller button
    std::size_t ust_ = 0;  // first line shown, headings counted
    Bekleme bekleme_ = Bekleme::yok;
    bool onay_ = false, onay_evet_ = false;
    std::string mesaj_;
    std::vector<std::size_t> isaretli_;
    Uint32 mesaj_son_ = 0;
    std::vector<SDL_Event> grup_;
    // Where a finger came down, the first line shown then, and whether it has moved far
    // enough to be a swipe rather than a tap.
    struct Basma {
        int x, y;
        std::size_t ust;
        bool kaydi = false;
    };
    std::optional<Basma> basma_;
    Dokunma cizilen_dokunma_;  // what the picture on screen was drawn for
};
