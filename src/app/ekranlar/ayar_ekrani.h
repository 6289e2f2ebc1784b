// SPDX-License-Identifier: GPL-3.0-or-later
// AYARLAR: the settings screen, over the title or the paused level. Sound, full screen,
// and the key and controller button of every action of play; what changes here takes
// effect at once and is saved as the volume keys save.
#pragma once

#include <SDL.h>

#include <cstddef>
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
};

// Applies the bindings everywhere they act (the names on screen, the controller) and
// hands their lines to the settings file.
void baglari_uygula(AyarBaglami& b);

// What the screen holds between batches; also read by tests.
class AyarEkrani {
public:
    AyarEkrani(Ortam& ortam, AyarBaglami& b) : ortam_(ortam), b_(b) {}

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
    static std::size_t satir_sayisi();

private:
    void tus_olayi(SDL_Keycode tus);
    bool fare(int x, int y);  // true: "Geri" was clicked
    void degistir(int yon);
    void sec();
    void gorunur_tut();
    void ust_sinirla();
    void mesaj_ver(std::string m);
    void yakalanani_isle();

    Ortam& ortam_;
    AyarBaglami& b_;
    std::size_t secili_ = 0;
    int sutun_ = 0;  // action rows: 0 the key, 1 the controller button
    std::size_t ust_ = 0;  // first row shown
    Bekleme bekleme_ = Bekleme::yok;
    std::string mesaj_;
    Uint32 mesaj_son_ = 0;
    std::vector<SDL_Event> grup_;
};
