// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing target: a surface (the window's, or an offscreen one in tests and
// benchmarks), the primitives of the game written straight into its rows, and cached text.
// This folder is the only code that touches SDL drawing or SDL_ttf.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ortak/ortak.h"

// Raised when FreeSansBold cannot be found or opened; main turns it into a message on
// stderr and a non-zero exit.
struct FontHatasi : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The one text face, opened once per point size.
class Yazilar {
public:
    // Looks in the places where Debian and other distributions install GNU FreeFont, then
    // asks fontconfig.
    Yazilar();
    explicit Yazilar(std::string yol);
    ~Yazilar();
    Yazilar(const Yazilar&) = delete;
    Yazilar& operator=(const Yazilar&) = delete;

    TTF_Font* font(int nominal);
    const std::string& yol() const { return yol_; }

    // Nominal sizes (24 to 84) map to point sizes by one rule so that lines fit their rows:
    // 24 in the 22-px rows of the controls list, 32 in the 35-px HUD rows, 40 and 36 in
    // 40-px rows.
    static int punto(int nominal);

private:
    std::string yol_;
    std::map<int, TTF_Font*> fontlar_;
};

struct Nokta {
    double x, y;
};

struct Boyut {
    int g, h;
};

// Another way of drawing the shapes, for the tests alone: they route the game's draw calls
// through the renderer-based drawing the game used before, and compare the pixels. The
// game never sets one.
class SekilCizici {
public:
    virtual ~SekilCizici() = default;
    virtual void doldur(Renk r) = 0;
    virtual void dikdortgen(Renk r, double x, double y, double g, double h, int kenar) = 0;
    virtual void daire(Renk r, double cx, double cy, double yaricap, int kenar) = 0;
    virtual void elips(Renk r, double x, double y, double g, double h, int kenar) = 0;
    virtual void cokgen(Renk r, const std::vector<Nokta>& noktalar, int kenar) = 0;
    virtual void cizgi(Renk r, double x1, double y1, double x2, double y2, int kalinlik) = 0;
    // Everything queued reaches the surface (before text, a pixel read or a copy).
    virtual void bosalt() = 0;
};

class Ekran;

// Something the window shows over the picture without being part of it: drawn just before
// the surface goes to the window and taken off just after, so the surface keeps the
// screen's own picture (and the next frame, or a screen that only redraws on events, is
// what it would have been).
class Kaplama {
public:
    virtual ~Kaplama() = default;
    virtual void ustune_ciz(Ekran& ekran) = 0;
    virtual void geri_al(Ekran& ekran) = 0;
};

// Where a finished picture goes when the window is not SDL's to update: a platform that
// shows it its own way (the page, through one texture upload on the GPU). It gets the
// surface as drawn, overlays included, and must not keep it past the call.
class Sunucu {
public:
    virtual ~Sunucu() = default;
    virtual void sun(SDL_Surface* yuzey) = 0;
};

// A drawing that never changes, drawn around (x, y). Used as a stamp (see Ekran::kalip).
using KalipCizimi = void (*)(Ekran& ekran, int x, int y);

class Ekran {
public:
    // Draws on `yuzey`, which the caller keeps alive. With `pencere`, goster() also
    // copies the surface to the window.
    Ekran(SDL_Surface* yuzey, Yazilar& yazilar, SDL_Window* pencere = nullptr);
    ~Ekran();
    Ekran(const Ekran&) = delete;
    Ekran& operator=(const Ekran&) = delete;

    // After a full-screen switch the old window surface is gone: take the new one.
    // Cached text and stamps do not depend on it and stay (stamps are redrawn if the
    // pixel format changed).
    void yuzey_degistir(SDL_Surface* yuzey);
    // Tests only: draw the shapes with `c` instead (nullptr: the usual way).
    void cizici_ayarla(SekilCizici* c);

    int genislik() const { return yuzey_->w; }
    int yukseklik() const { return yuzey_->h; }
    SDL_Surface* yuzey() const { return yuzey_; }
    Yazilar& yazilar() { return yazilar_; }

    // Shapes. Real coordinates truncate towards zero. `kenar` 0 fills; a positive `kenar`
    // draws an outline that wide inside the shape. A circle below radius 1 draws nothing;
    // an outline at least as wide as the radius is the filled disc.
    void doldur(Renk r);
    // Fills the surface but the box: for a clear whose middle is painted over at once
    // (the sky around the ground band).
    void doldur_disinda(Renk r, double x, double y, double g, double h);
    void dikdortgen(Renk r, double x, double y, double g, double h, int kenar = 0);
    void daire(Renk r, double cx, double cy, double yaricap, int kenar = 0);
    void elips(Renk r, double x, double y, double g, double h, int kenar = 0);
    void cokgen(Renk r, const std::vector<Nokta>& noktalar, int kenar = 0);
    // The same from a fixed array of corners, which a frame can keep on the stack.
    void cokgen(Renk r, const Nokta* noktalar, std::size_t adet, int kenar = 0);
    void cizgi(Renk r, double x1, double y1, double x2, double y2, int kalinlik = 1);

    // Draws `ciz` around (x, y) by blitting a copy drawn once: `kutu` is the drawing's box
    // relative to (x, y), with a pixel to spare. Same pixels as drawing it: circles, lines,
    // polygons and rectangles at integer coordinates (and ellipses of the sizes the game
    // draws) look the same wherever they stand, as long as nothing is clipped and no
    // coordinate goes below zero. Near an edge it is drawn directly.
    void kalip(KalipCizimi ciz, SDL_Rect kutu, int x, int y);

    // Text, anti-aliased, at a nominal size. Each distinct (text, size, colour) is rendered
    // once and reused.
    Boyut yazi_boyutu(std::string_view metin, int nominal);
    // The box the line covers when drawn with yazi() at y: `h` rows from y - ust. Read
    // from the cached text, so it costs nothing once the line has been drawn.
    struct YaziKutusu {
        int g, h, ust;
    };
    YaziKutusu yazi_kutusu(std::string_view metin, int nominal, Renk r);
    void yazi(std::string_view metin, int nominal, Renk r, double x, double y);
    // Top-left at (GENISLIK-style centre x - width // 2, y).
    void yazi_yatay_ortala(std::string_view metin, int nominal, Renk r, double y);
    void yazi_ortala(std::string_view metin, int nominal, Renk r, double cx, double cy);

    void goster();
    // Null: nothing over the picture.
    void kaplama_bagla(Kaplama* k) { kaplama_ = k; }
    // Null: goster() updates the window through SDL.
    void sunucu_bagla(Sunucu* s) { sunucu_ = s; }
    // For tests: the colour at a pixel after everything drawn so far.
    Renk piksel(int x, int y);
    std::size_t onbellek_boyutu() const { return onbellek_.size(); }

private:
    // Rendered text kept as an RLE-encoded alpha surface: blitting skips the transparent
    // runs, which is most of a line's box.
    struct Doku {
        SDL_Surface* yuzey;
        int g, h;
        int ust;  // rows above the usual top (see ust_tasma)
    };
    struct Kalip {
        KalipCizimi ciz;
        SDL_Rect kutu;
        SDL_Surface* yuzey;
    };
    Doku& doku_al(std::string_view metin, int nominal, Renk r);
    void doku_ciz(const Doku& d, int x, int y);
    void onbellek_temizle();
    void kaliplari_temizle();
    SDL_Surface* kalip_hazirla(KalipCizimi ciz, SDL_Rect kutu);

    // The span writers. Every shape locks the surface (if it must be), maps its colour
    // once and writes clipped spans.
    void renk_ayarla(Renk r);
    void kilitle();
    void kilidi_ac();
    void span(long long y, long long x0, long long x1);  // [x0, x1) on row y, clipped
    void kutu_doldur(long long x, long long y, long long g, long long h);
    void elips_spanlari(int ix, int iy, int ig, int ih, int kenar);
    void daire_spanlari(int cx, int cy, int r, int kenar);
    void ince_cizgi(int x1, int y1, int x2, int y2);
    void kalin_cizgi(int x1, int y1, int x2, int y2, int kalinlik);
    void cokgen_doldur(const int* xs, const int* ys, int n);

    SDL_Surface* yuzey_;
    Yazilar& yazilar_;
    SDL_Window* pencere_;
    SekilCizici* cizici_ = nullptr;
    Kaplama* kaplama_ = nullptr;
    Sunucu* sunucu_ = nullptr;
    Uint32 renk_ = 0;
    bool kilitli_ = false;
    // Scratch kept between calls, so that a steady frame allocates nothing.
    std::vector<long long> kesisimler_;
    std::vector<int> cokgen_x_, cokgen_y_;
    std::string anahtar_;
    std::unordered_map<std::string, Doku> onbellek_;
    std::vector<Kalip> kaliplar_;
};
