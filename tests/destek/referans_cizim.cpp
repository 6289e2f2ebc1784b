// SPDX-License-Identifier: GPL-3.0-or-later
#include "destek/referans_cizim.h"

#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

// Creates a software renderer that draws into the given surface, and throws with SDL's error text
// if SDL cannot make one. Blending is switched off so that each draw writes its colour as given.
// renk_ayarla always sets alpha to 255, so a blended draw would give the same result, but this
// keeps later draws from depending on that.
ReferansCizim::ReferansCizim(SDL_Surface* yuzey) : renderer_(SDL_CreateSoftwareRenderer(yuzey)) {
    if (!renderer_) throw std::runtime_error(std::string("Çizici oluşturulamadı: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

// The class owns the renderer alone (copying is deleted in the header), so destroying it here
// happens exactly once.
ReferansCizim::~ReferansCizim() { SDL_DestroyRenderer(renderer_); }

// SDL may batch render commands. Flushing them puts the pixels into the surface before a test
// reads it back. ReferansleCiz calls this when it detaches the reference.
void ReferansCizim::bosalt() { SDL_RenderFlush(renderer_); }

void ReferansCizim::renk_ayarla(Renk r) { SDL_SetRenderDrawColor(renderer_, r.r, r.g, r.b, 255); }

// Queues one row of pixels, from x0 up to but not including x1. An empty or reversed run (x1 <=
// x0) is dropped, so callers may pass touching or crossed ends.
void ReferansCizim::span(int y, int x0, int x1) {
    if (x1 > x0) spanlar_.push_back(SDL_Rect{x0, y, x1 - x0, 1});
}

// Sends every queued run in a single fill call, then empties the queue so that the next shape
// starts with no leftover spans.
void ReferansCizim::spanlari_ciz() {
    if (!spanlar_.empty()) SDL_RenderFillRects(renderer_, spanlar_.data(), static_cast<int>(spanlar_.size()));
    spanlar_.clear();
}

void ReferansCizim::doldur(Renk r) {
    renk_ayarla(r);
    SDL_RenderClear(renderer_);
}

// Draws a filled rectangle, or a border kenar pixels thick. When kenar is zero or less, or two
// opposite borders would meet (2*kenar >= the shorter side), the whole box is filled. For example,
// 10x6 with kenar 3 gives 6 >= 6, so it is filled. Otherwise four bands are drawn: the top and
// bottom span the full width, and the sides fill only the rows between them, so no pixel is
// written twice.
void ReferansCizim::dikdortgen(Renk r, double x, double y, double g, double h, int kenar) {
    int ix = kes(x), iy = kes(y), ig = kes(g), ih = kes(h);
    if (ig <= 0 || ih <= 0) return;
    renk_ayarla(r);
    if (kenar <= 0 || 2 * kenar >= std::min(ig, ih)) {
        SDL_Rect k{ix, iy, ig, ih};
        SDL_RenderFillRect(renderer_, &k);
        return;
    }
    SDL_Rect parcalar[4] = {
        {ix, iy, ig, kenar},
        {ix, iy + ih - kenar, ig, kenar},
        {ix, iy + kenar, kenar, ih - 2 * kenar},
        {ix + ig - kenar, iy + kenar, kenar, ih - 2 * kenar},
    };
    SDL_RenderFillRects(renderer_, parcalar, 4);
}

// Draws the ellipse one row at a time. Each row is sampled at its centre (py + 0.5), and its
// half-width is a*sqrt(1-t*t). For example, with a 10x10 box, a = b = 5, and the top row gives t =
// (0.5-5)/5 = -0.9, so yari ≈ 2.18. That puts x0 = lround(ix+2.82) = ix+3 and x1 = ix+7, which is
// 4 pixels.
void ReferansCizim::elips(Renk r, double x, double y, double g, double h, int kenar) {
    int ix = kes(x), iy = kes(y), ig = kes(g), ih = kes(h);
    if (ig <= 0 || ih <= 0) return;
    const double a = ig / 2.0, b = ih / 2.0;
    const double cx = ix + a, cy = iy + b;
    const double ia = a - kenar, ib = b - kenar;
    // The shape is drawn solid when there is no border, or when the border is at least as large as
    // a half-axis, which leaves no inner hole.
    const bool dolu = kenar <= 0 || ia <= 0 || ib <= 0;
    renk_ayarla(r);
    for (int py = iy; py < iy + ih; ++py) {
        const double t = (py + 0.5 - cy) / b;
        if (t * t > 1.0) continue;
        const double yari = a * std::sqrt(1.0 - t * t);
        const int x0 = static_cast<int>(std::lround(cx - yari));
        const int x1 = static_cast<int>(std::lround(cx + yari));
        if (dolu) {
            span(py, x0, x1);
            continue;
        }
        // The hole is the inner ellipse with half-axes ia and ib. Rows above and below it are
        // drawn whole; rows through it become two spans, one on each side of the hole.
        const double ti = (py + 0.5 - cy) / ib;
        if (ti * ti >= 1.0) {
            span(py, x0, x1);
            continue;
        }
        const double iyari = ia * std::sqrt(1.0 - ti * ti);
        const int i0 = static_cast<int>(std::lround(cx - iyari));
        const int i1 = static_cast<int>(std::lround(cx + iyari));
        span(py, x0, i0);
        span(py, i1, x1);
    }
    spanlari_ciz();
}

// The centre and radius are passed through kes before the bounding square is built, so the
// square's side is 2*ir. A border as wide as the radius or wider becomes 0, which makes elips draw
// a filled disc.
void ReferansCizim::daire(Renk r, double cx, double cy, double yaricap, int kenar) {
    const int ir = kes(yaricap);
    if (ir < 1) return;
    const int icx = kes(cx), icy = kes(cy);
    elips(r, icx - ir, icy - ir, 2 * ir, 2 * ir, kenar >= ir ? 0 : kenar);
}

// A width of 1 uses SDL's own line. Thicker lines go to SDL2_gfx thickLineRGBA, with the width
// capped at 255 to fit its Uint8 parameter and the coordinates narrowed to Sint16.
void ReferansCizim::cizgi(Renk r, double x1, double y1, double x2, double y2, int kalinlik) {
    if (kalinlik < 1) return;
    const int ax = kes(x1), ay = kes(y1), bx = kes(x2), by = kes(y2);
    if (kalinlik == 1) {
        renk_ayarla(r);
        SDL_RenderDrawLine(renderer_, ax, ay, bx, by);
        return;
    }
    thickLineRGBA(renderer_, static_cast<Sint16>(ax), static_cast<Sint16>(ay), static_cast<Sint16>(bx),
                  static_cast<Sint16>(by), static_cast<Uint8>(std::min(kalinlik, 255)), r.r, r.g, r.b, 255);
    // The blend mode is set back to none after the gfx call, so that the draws that follow in this
    // class stay unblended whatever that call left set.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

// With a border, each edge is drawn as a thick line, and the modulo adds the closing edge from the
// last point back to the first. With two points, the same segment is drawn twice. A fill needs at
// least three points; fewer draws nothing.
void ReferansCizim::cokgen(Renk r, const std::vector<Nokta>& noktalar, int kenar) {
    const int n = static_cast<int>(noktalar.size());
    if (n < 2) return;
    if (kenar > 0) {
        for (int i = 0; i < n; ++i) {
            const Nokta& a = noktalar[i];
            const Nokta& b = noktalar[(i + 1) % n];
            cizgi(r, a.x, a.y, b.x, b.y, kenar);
        }
        return;
    }
    if (n < 3) return;
    std::vector<Sint16> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = static_cast<Sint16>(kes(noktalar[i].x));
        ys[i] = static_cast<Sint16>(kes(noktalar[i].y));
    }
    filledPolygonRGBA(renderer_, xs.data(), ys.data(), n, r.r, r.g, r.b, 255);
    // Same reset as after thickLineRGBA.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}
