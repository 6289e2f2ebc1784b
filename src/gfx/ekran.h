// The drawing target: an SDL software renderer on a surface (the window's, or an
// offscreen one in tests and benchmarks), the primitives of the game and cached text.
// This folder is the only code that touches SDL drawing or SDL_ttf.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <stdexcept>
#include <string>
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

class Ekran {
public:
    // Draws on `yuzey`, which the caller keeps alive. With `pencere`, goster() also
    // copies the surface to the window.
    Ekran(SDL_Surface* yuzey, Yazilar& yazilar, SDL_Window* pencere = nullptr);
    ~Ekran();
    Ekran(const Ekran&) = delete;
    Ekran& operator=(const Ekran&) = delete;

    // After a full-screen switch the old window surface is gone: the renderer is rebuilt
    // on the new one. Cached text does not depend on the renderer and stays.
    void yuzey_degistir(SDL_Surface* yuzey);

    int genislik() const { return yuzey_->w; }
    int yukseklik() const { return yuzey_->h; }
    SDL_Surface* yuzey() const { return yuzey_; }
    Yazilar& yazilar() { return yazilar_; }

    // Shapes. Real coordinates truncate towards zero. `kenar` 0 fills; a positive `kenar`
    // draws an outline that wide inside the shape. A circle below radius 1 draws nothing;
    // an outline at least as wide as the radius is the filled disc.
    void doldur(Renk r);
    void dikdortgen(Renk r, double x, double y, double g, double h, int kenar = 0);
    void daire(Renk r, double cx, double cy, double yaricap, int kenar = 0);
    void elips(Renk r, double x, double y, double g, double h, int kenar = 0);
    void cokgen(Renk r, const std::vector<Nokta>& noktalar, int kenar = 0);
    void cizgi(Renk r, double x1, double y1, double x2, double y2, int kalinlik = 1);

    // Text, anti-aliased, at a nominal size. Each distinct (text, size, colour) is rendered
    // once and reused.
    Boyut yazi_boyutu(const std::string& metin, int nominal);
    void yazi(const std::string& metin, int nominal, Renk r, double x, double y);
    // Top-left at (GENISLIK-style centre x - width // 2, y).
    void yazi_yatay_ortala(const std::string& metin, int nominal, Renk r, double y);
    void yazi_ortala(const std::string& metin, int nominal, Renk r, double cx, double cy);

    void goster();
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
    Doku& doku_al(const std::string& metin, int nominal, Renk r);
    void doku_ciz(const Doku& d, int x, int y);
    void renk_ayarla(Renk r);
    void spanlari_ciz();
    void span(int y, int x0, int x1);  // [x0, x1)
    void onbellek_temizle();

    SDL_Surface* yuzey_;
    Yazilar& yazilar_;
    SDL_Window* pencere_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Rect> spanlar_;
    std::unordered_map<std::string, Doku> onbellek_;
};
