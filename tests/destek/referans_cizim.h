// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing the game did before its shapes were written straight into the surface: an
// SDL software renderer for rectangles, spans and 1-px lines, SDL2_gfx for thick lines and
// filled polygons. Kept here only as the reference the comparison tests measure against.
#pragma once

#include <SDL.h>

#include <vector>

#include "gfx/ekran.h"

class ReferansCizim final : public SekilCizici {
public:
    explicit ReferansCizim(SDL_Surface* yuzey);
    ~ReferansCizim() override;
    ReferansCizim(const ReferansCizim&) = delete;
    ReferansCizim& operator=(const ReferansCizim&) = delete;

    void doldur(Renk r) override;
    void dikdortgen(Renk r, double x, double y, double g, double h, int kenar) override;
    void daire(Renk r, double cx, double cy, double yaricap, int kenar) override;
    void elips(Renk r, double x, double y, double g, double h, int kenar) override;
    void cokgen(Renk r, const std::vector<Nokta>& noktalar, int kenar) override;
    void cizgi(Renk r, double x1, double y1, double x2, double y2, int kalinlik) override;
    void bosalt() override;

private:
    void renk_ayarla(Renk r);
    void span(int y, int x0, int x1);
    void spanlari_ciz();

    SDL_Renderer* renderer_;
    std::vector<SDL_Rect> spanlar_;
};

// Routes an Ekran's shapes through the reference while it lives.
class ReferansleCiz {
public:
    explicit ReferansleCiz(Ekran& e) : ekran_(e), referans_(e.yuzey()) { ekran_.cizici_ayarla(&referans_); }
    ~ReferansleCiz() {
        referans_.bosalt();
        ekran_.cizici_ayarla(nullptr);
    }
    ReferansleCiz(const ReferansleCiz&) = delete;
    ReferansleCiz& operator=(const ReferansleCiz&) = delete;

private:
    Ekran& ekran_;
    ReferansCizim referans_;
};
