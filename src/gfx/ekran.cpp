// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/ekran.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "gfx/font_bul.h"

namespace {

// Decodes the next code point of a UTF-8 string; malformed bytes count as themselves.
Uint32 sonraki_harf(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int ek = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    Uint32 c = ek == 3 ? (b & 0x07) : ek == 2 ? (b & 0x0F) : ek == 1 ? (b & 0x1F) : b;
    for (; ek > 0 && i < s.size(); --ek) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

// How far the line's glyphs reach above the font's ascent (the dot of "İ"). SDL_ttf makes
// such a line taller at the top; drawing it that much higher keeps every line's baseline
// at the same place.
int ust_tasma(TTF_Font* f, std::string_view metin) {
    const int ascent = TTF_FontAscent(f);
    int en_ust = ascent;
    for (std::size_t i = 0; i < metin.size();) {
        int minx, maxx, miny, maxy, ilerleme;
        if (TTF_GlyphMetrics32(f, sonraki_harf(metin, i), &minx, &maxx, &miny, &maxy, &ilerleme) == 0)
            en_ust = std::max(en_ust, maxy);
    }
    return en_ust - ascent;
}

}  // namespace

Yazilar::Yazilar() : Yazilar(font_bul()) {}

Yazilar::Yazilar(std::string yol) : yol_(std::move(yol)) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw FontHatasi(std::string("SDL_ttf başlatılamadı: ") + TTF_GetError());
    // Open one size at once so that a broken file fails here, at start-up, not mid-level.
    font(24);
}

Yazilar::~Yazilar() {
    for (auto& [boyut, f] : fontlar_) TTF_CloseFont(f);
}

// 0.58 keeps every line in its row (24 -> 13 pt with 15-px lines) and, unlike larger
// sizes, keeps the long entries of the title's controls columns clear of the next column.
int Yazilar::punto(int nominal) { return static_cast<int>(nominal * 0.58); }

TTF_Font* Yazilar::font(int nominal) {
    auto it = fontlar_.find(nominal);
    if (it != fontlar_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(yol_.c_str(), punto(nominal));
    // FreeType's reason is English and says nothing a player can act on.
    if (!f) throw FontHatasi("Yazı tipi açılamadı: " + yol_ + ": dosya okunamadı ya da bir yazı tipi değil");
    fontlar_.emplace(nominal, f);
    return f;
}

namespace {

// std::lround without the library call: half-way cases go away from zero, as there.
// Exact for every value a shape can produce (far below 2^53).
inline long long yuvarla(double v) {
    const auto t = static_cast<long long>(v);
    const double f = v - static_cast<double>(t);
    if (f >= 0.5) return t + 1;
    if (f <= -0.5) return t - 1;
    return t;
}

// Above this radius 4r^2 and its neighbours would not fit the integer circle's arithmetic
// comfortably; such circles take the ellipse's rule, which gives the same pixels.
constexpr int DAIRE_EN_BUYUK_YARICAP = 1 << 20;

// Colours tried, in order, as the transparent colour of a stamp: the first that the
// drawing does not use.
constexpr Uint8 KALIP_ANAHTARLARI[][3] = {{255, 0, 255}, {1, 2, 3}, {0, 255, 1}, {254, 3, 252}};

Uint32 piksel_oku(const SDL_Surface* s, int x, int y) {
    const auto* satir = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 p = 0;
    std::memcpy(&p, satir + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    return p;
}

void piksel_yaz(SDL_Surface* s, int x, int y, Uint32 p) {
    auto* satir = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(satir + x * s->format->BytesPerPixel, &p, s->format->BytesPerPixel);
}

// Cohen-Sutherland against the surface, as SDL clips a 1-px line before stepping along it:
// the clipped ends decide which pixels the line takes, so the same arithmetic is needed
// (integer division truncating, the first end moved first).
enum : int { KOD_UST = 1, KOD_ALT = 2, KOD_SOL = 4, KOD_SAG = 8 };

int dis_kod(int g, int h, long long x, long long y) {
    int kod = 0;
    if (y < 0)
        kod |= KOD_UST;
    else if (y >= h)
        kod |= KOD_ALT;
    if (x < 0)
        kod |= KOD_SOL;
    else if (x >= g)
        kod |= KOD_SAG;
    return kod;
}

bool cizgiyi_kirp(int g, int h, long long& x1, long long& y1, long long& x2, long long& y2) {
    const long long sag = g - 1, alt = h - 1;
    if (g <= 0 || h <= 0) return false;
    if (x1 >= 0 && x1 <= sag && x2 >= 0 && x2 <= sag && y1 >= 0 && y1 <= alt && y2 >= 0 && y2 <= alt) return true;
    if ((x1 < 0 && x2 < 0) || (x1 > sag && x2 > sag) || (y1 < 0 && y2 < 0) || (y1 > alt && y2 > alt)) return false;
    // The renderer draws straight lines as rectangles and never clips them this way; the
    // callers handle those before coming here.
    int k1 = dis_kod(g, h, x1, y1), k2 = dis_kod(g, h, x2, y2);
    while (k1 || k2) {
        if (k1 & k2) return false;
        const int k = k1 ? k1 : k2;
        long long x = 0, y = 0;
        if (k & KOD_UST) {
            y = 0;
            x = x1 + ((x2 - x1) * (y - y1)) / (y2 - y1);
        } else if (k & KOD_ALT) {
            y = alt;
            x = x1 + ((x2 - x1) * (y - y1)) / (y2 - y1);
        } else if (k & KOD_SOL) {
            x = 0;
            y = y1 + ((y2 - y1) * (x - x1)) / (x2 - x1);
        } else {
            x = sag;
            y = y1 + ((y2 - y1) * (x - x1)) / (x2 - x1);
        }
        if (k1) {
            x1 = x;
            y1 = y;
            k1 = dis_kod(g, h, x, y);
        } else {
            x2 = x;
            y2 = y;
            k2 = dis_kod(g, h, x, y);
        }
    }
    return true;
}

}  // namespace

Ekran::Ekran(SDL_Surface* yuzey, Yazilar& yazilar, SDL_Window* pencere)
    : yuzey_(nullptr), yazilar_(yazilar), pencere_(pencere) {
    yuzey_degistir(yuzey);
}

Ekran::~Ekran() {
    onbellek_temizle();
    kaliplari_temizle();
}

void Ekran::onbellek_temizle() {
    for (auto& [k, d] : onbellek_) SDL_FreeSurface(d.yuzey);
    onbellek_.clear();
}

void Ekran::kaliplari_temizle() {
    for (Kalip& k : kaliplar_) SDL_FreeSurface(k.yuzey);
    kaliplar_.clear();
}

void Ekran::yuzey_degistir(SDL_Surface* yuzey) {
    if (!yuzey) throw SistemHatasi("Çizim yüzeyi yok.", SDL_GetError());
    // The old surface may be gone already (SDL frees the window's when it hands out the
    // new one): only our own stamps tell which format they were drawn in.
    if (!kaliplar_.empty() && kaliplar_.front().yuzey->format->format != yuzey->format->format) kaliplari_temizle();
    yuzey_ = yuzey;
}

void Ekran::cizici_ayarla(SekilCizici* c) { cizici_ = c; }

void Ekran::renk_ayarla(Renk r) { renk_ = SDL_MapRGB(yuzey_->format, r.r, r.g, r.b); }

void Ekran::kilitle() {
    kilitli_ = SDL_MUSTLOCK(yuzey_) && SDL_LockSurface(yuzey_) == 0;
}

void Ekran::kilidi_ac() {
    if (kilitli_) SDL_UnlockSurface(yuzey_);
    kilitli_ = false;
}

void Ekran::span(long long y, long long x0, long long x1) {
    if (y < 0 || y >= yuzey_->h) return;
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, static_cast<long long>(yuzey_->w));
    if (x1 <= x0) return;
    if (yuzey_->format->BytesPerPixel == 4) {
        auto* satir = reinterpret_cast<Uint32*>(static_cast<Uint8*>(yuzey_->pixels) + y * yuzey_->pitch);
        std::fill(satir + x0, satir + x1, renk_);
        return;
    }
    SDL_Rect r{static_cast<int>(x0), static_cast<int>(y), static_cast<int>(x1 - x0), 1};
    SDL_FillRect(yuzey_, &r, renk_);
}

void Ekran::kutu_doldur(long long x, long long y, long long g, long long h) {
    const long long x0 = std::max(x, 0LL), x1 = std::min(x + g, static_cast<long long>(yuzey_->w));
    const long long y0 = std::max(y, 0LL), y1 = std::min(y + h, static_cast<long long>(yuzey_->h));
    if (x1 <= x0 || y1 <= y0) return;
    if (yuzey_->format->BytesPerPixel != 4) {
        SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
        SDL_FillRect(yuzey_, &r, renk_);
        return;
    }
    for (long long py = y0; py < y1; ++py) span(py, x0, x1);
}

void Ekran::doldur(Renk r) {
    if (cizici_) return cizici_->doldur(r);
    renk_ayarla(r);
    SDL_FillRect(yuzey_, nullptr, renk_);
}

void Ekran::doldur_disinda(Renk r, double x, double y, double g, double h) {
    if (cizici_) return cizici_->doldur(r);
    const long long ix = kes(x), iy = kes(y), ig = std::max(kes(g), 0), ih = std::max(kes(h), 0);
    const long long G = yuzey_->w, H = yuzey_->h;
    renk_ayarla(r);
    kilitle();
    kutu_doldur(0, 0, G, iy);
    kutu_doldur(0, iy + ih, G, H - (iy + ih));
    kutu_doldur(0, iy, ix, ih);
    kutu_doldur(ix + ig, iy, G - (ix + ig), ih);
    kilidi_ac();
}

void Ekran::dikdortgen(Renk r, double x, double y, double g, double h, int kenar) {
    if (cizici_) return cizici_->dikdortgen(r, x, y, g, h, kenar);
    const long long ix = kes(x), iy = kes(y), ig = kes(g), ih = kes(h);
    if (ig <= 0 || ih <= 0) return;
    renk_ayarla(r);
    kilitle();
    if (kenar <= 0 || 2LL * kenar >= std::min(ig, ih)) {
        kutu_doldur(ix, iy, ig, ih);
    } else {
        kutu_doldur(ix, iy, ig, kenar);
        kutu_doldur(ix, iy + ih - kenar, ig, kenar);
        kutu_doldur(ix, iy + kenar, kenar, ih - 2 * kenar);
        kutu_doldur(ix + ig - kenar, iy + kenar, kenar, ih - 2 * kenar);
    }
    kilidi_ac();
}

// Row py of the box spans [round(cx - half), round(cx + half)) with half the width of the
// ellipse at the row's middle; an outline leaves out the inner ellipse, `kenar` smaller.
void Ekran::elips_spanlari(int ix, int iy, int ig, int ih, int kenar) {
    const double a = ig / 2.0, b = ih / 2.0;
    const double cx = ix + a, cy = iy + b;
    const double ia = a - kenar, ib = b - kenar;
    const bool dolu = kenar <= 0 || ia <= 0 || ib <= 0;
    const long long ust = std::max<long long>(iy, 0);
    const long long alt = std::min<long long>(static_cast<long long>(iy) + ih, yuzey_->h);
    for (long long py = ust; py < alt; ++py) {
        const double t = (static_cast<double>(py) + 0.5 - cy) / b;
        if (t * t > 1.0) continue;
        const double yari = a * std::sqrt(1.0 - t * t);
        const long long x0 = yuvarla(cx - yari), x1 = yuvarla(cx + yari);
        if (dolu) {
            span(py, x0, x1);
            continue;
        }
        const double ti = (static_cast<double>(py) + 0.5 - cy) / ib;
        if (ti * ti >= 1.0) {
            span(py, x0, x1);
            continue;
        }
        const double iyari = ia * std::sqrt(1.0 - ti * ti);
        span(py, x0, yuvarla(cx - iyari));
        span(py, yuvarla(cx + iyari), x1);
    }
}

// The ellipse's rule for a circle of radius r about (cx, cy): row cy + j (and its mirror
// cy - 1 - j) spans [cx - R, cx + R), R being sqrt(r^2 - (j + 1/2)^2) rounded. 4r^2 - (2j+1)^2
// is 3 modulo 4, never an odd square, so that root is never half-way and stays more than
// 1/(4r) away from it: integer comparisons round it exactly as the real arithmetic did.
// R only shrinks row by row, so no root is ever taken.
void Ekran::daire_spanlari(int cx, int cy, int r, int kenar) {
    const long long ic = kenar > 0 ? r - kenar : 0;
    const long long dis_kare = 4LL * r * r, ic_kare = 4 * ic * ic;
    long long R = r, Ri = ic;
    for (long long j = 0; j < r; ++j) {
        if (cy + j >= yuzey_->h && cy - 1 - j < 0) break;
        const long long m2 = (2 * j + 1) * (2 * j + 1);
        while ((2 * R - 1) * (2 * R - 1) > dis_kare - m2) --R;
        if (ic <= 0 || 2 * j + 1 > 2 * ic) {
            span(cy + j, cx - R, cx + R);
            span(cy - 1 - j, cx - R, cx + R);
            continue;
        }
        while ((2 * Ri - 1) * (2 * Ri - 1) > ic_kare - m2) --Ri;
        span(cy + j, cx - R, cx - Ri);
        span(cy + j, cx + Ri, cx + R);
        span(cy - 1 - j, cx - R, cx - Ri);
        span(cy - 1 - j, cx + Ri, cx + R);
    }
}

void Ekran::elips(Renk r, double x, double y, double g, double h, int kenar) {
    if (cizici_) return cizici_->elips(r, x, y, g, h, kenar);
    const int ix = kes(x), iy = kes(y), ig = kes(g), ih = kes(h);
    if (ig <= 0 || ih <= 0) return;
    renk_ayarla(r);
    kilitle();
    elips_spanlari(ix, iy, ig, ih, kenar);
    kilidi_ac();
}

void Ekran::daire(Renk r, double cx, double cy, double yaricap, int kenar) {
    if (cizici_) return cizici_->daire(r, cx, cy, yaricap, kenar);
    const int ir = kes(yaricap);
    if (ir < 1) return;
    const int icx = kes(cx), icy = kes(cy);
    const int k = kenar >= ir ? 0 : kenar;
    renk_ayarla(r);
    kilitle();
    if (ir <= DAIRE_EN_BUYUK_YARICAP)
        daire_spanlari(icx, icy, ir, k);
    else
        elips_spanlari(icx - ir, icy - ir, 2 * ir, 2 * ir, k);
    kilidi_ac();
}

// A 1-px line as SDL's renderer draws it: a straight one is the rectangle between its
// ends; any other is clipped to the surface and then stepped with Bresenham's rule, both
// ends included.
void Ekran::ince_cizgi(int ax, int ay, int bx, int by) {
    if (ax == bx || ay == by) {
        kutu_doldur(std::min(ax, bx), std::min(ay, by), std::abs(bx - ax) + 1LL, std::abs(by - ay) + 1LL);
        return;
    }
    long long x1 = ax, y1 = ay, x2 = bx, y2 = by;
    if (!cizgiyi_kirp(yuzey_->w, yuzey_->h, x1, y1, x2, y2)) return;
    const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
    const bool yatay = dx >= dy;
    const long long adim = (yatay ? dx : dy) + 1;
    long long d = yatay ? 2 * dy - dx : 2 * dx - dy;
    const long long d1 = yatay ? 2 * dy : 2 * dx;
    const long long d2 = yatay ? 2 * (dy - dx) : 2 * (dx - dy);
    const int sx = x1 > x2 ? -1 : 1, sy = y1 > y2 ? -1 : 1;
    long long x = x1, y = y1;
    for (long long i = 0; i < adim; ++i) {
        span(y, x, x + 1);
        if (d < 0) {
            d += d1;
            if (yatay)
                x += sx;
            else
                y += sy;
        } else {
            d += d2;
            x += sx;
            y += sy;
        }
    }
}

// A thick line is a filled quadrilateral around it, its corners offset by the normal
// scaled to the width less a correction for the line's angle, truncated. The same real
// arithmetic and library calls, so that the same corners come out. A line of no length
// is the box of SDL2_gfx's rule, from half a width before the point to a width after it.
void Ekran::kalin_cizgi(int x1, int y1, int x2, int y2, int kalinlik) {
    if (x1 == x2 && y1 == y2) {
        const int yarim = kalinlik / 2;
        kutu_doldur(x1 - yarim, y1 - yarim, yarim + kalinlik + 1LL, yarim + kalinlik + 1LL);
        return;
    }
    const double dx = x2 - x1, dy = y2 - y1;
    const double l = std::sqrt(dx * dx + dy * dy);
    const double aci = std::atan2(dx, dy);
    const double duzeltme = 0.1 + 0.9 * std::fabs(std::cos(2.0 * aci));
    const double wl2 = (kalinlik - duzeltme) / (2.0 * l);
    const double nx = dx * wl2, ny = dy * wl2;
    const int xs[4] = {static_cast<int>(x1 + ny), static_cast<int>(x1 - ny), static_cast<int>(x2 - ny),
                       static_cast<int>(x2 + ny)};
    const int ys[4] = {static_cast<int>(y1 - nx), static_cast<int>(y1 + nx), static_cast<int>(y2 + nx),
                       static_cast<int>(y2 - nx)};
    cokgen_doldur(xs, ys, 4);
}

// SDL2_gfx's fill: on each row from the top vertex to the bottom one, every edge that
// starts at or above the row and ends below it (and at the bottom row, edges ending there)
// crosses it at a 16.16 fixed-point x; sorted crossings pair into runs, each end rounded
// inwards by one unit before rounding to a pixel, both ends drawn.
void Ekran::cokgen_doldur(const int* xs, const int* ys, int n) {
    int miny = ys[0], maxy = ys[0];
    for (int i = 1; i < n; ++i) {
        miny = std::min(miny, ys[i]);
        maxy = std::max(maxy, ys[i]);
    }
    const long long ust = std::max(miny, 0);
    const long long alt = std::min<long long>(maxy, yuzey_->h - 1LL);
    for (long long y = ust; y <= alt; ++y) {
        kesisimler_.clear();
        for (int i = 0; i < n; ++i) {
            const int i1 = i ? i - 1 : n - 1, i2 = i;
            long long ya = ys[i1], yb = ys[i2], xa, xb;
            if (ya < yb) {
                xa = xs[i1];
                xb = xs[i2];
            } else if (ya > yb) {
                std::swap(ya, yb);
                xa = xs[i2];
                xb = xs[i1];
            } else {
                continue;
            }
            if ((y >= ya && y < yb) || (y == maxy && y > ya && y <= yb))
                kesisimler_.push_back(((65536 * (y - ya)) / (yb - ya)) * (xb - xa) + 65536 * xa);
        }
        std::sort(kesisimler_.begin(), kesisimler_.end());
        for (std::size_t i = 0; i + 1 < kesisimler_.size(); i += 2) {
            long long a = kesisimler_[i] + 1;
            a = (a >> 16) + ((a & 32768) >> 15);
            long long b = kesisimler_[i + 1] - 1;
            b = (b >> 16) + ((b & 32768) >> 15);
            span(y, std::min(a, b), std::max(a, b) + 1);
        }
    }
}

void Ekran::cizgi(Renk r, double x1, double y1, double x2, double y2, int kalinlik) {
    if (cizici_) return cizici_->cizgi(r, x1, y1, x2, y2, kalinlik);
    if (kalinlik < 1) return;
    const int ax = kes(x1), ay = kes(y1), bx = kes(x2), by = kes(y2);
    renk_ayarla(r);
    kilitle();
    if (kalinlik == 1)
        ince_cizgi(ax, ay, bx, by);
    else
        kalin_cizgi(ax, ay, bx, by, std::min(kalinlik, 255));
    kilidi_ac();
}

void Ekran::cokgen(Renk r, const std::vector<Nokta>& noktalar, int kenar) {
    if (cizici_) return cizici_->cokgen(r, noktalar, kenar);
    cokgen(r, noktalar.data(), noktalar.size(), kenar);
}

void Ekran::cokgen(Renk r, const Nokta* noktalar, std::size_t adet, int kenar) {
    if (cizici_) return cizici_->cokgen(r, std::vector<Nokta>(noktalar, noktalar + adet), kenar);
    const int n = static_cast<int>(adet);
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
    cokgen_x_.resize(n);
    cokgen_y_.resize(n);
    for (int i = 0; i < n; ++i) {
        cokgen_x_[i] = kes(noktalar[i].x);
        cokgen_y_[i] = kes(noktalar[i].y);
    }
    renk_ayarla(r);
    kilitle();
    cokgen_doldur(cokgen_x_.data(), cokgen_y_.data(), n);
    kilidi_ac();
}

void Ekran::kalip(KalipCizimi ciz, SDL_Rect kutu, int x, int y) {
    const long long sol = static_cast<long long>(x) + kutu.x, ust = static_cast<long long>(y) + kutu.y;
    // Truncation towards zero and clipping make a shape depend on where it stands; inside
    // the surface and right of / below its first column and row, it does not.
    const bool icerde = sol >= 1 && ust >= 1 && sol + kutu.w <= yuzey_->w && ust + kutu.h <= yuzey_->h;
    if (cizici_ || !icerde) return ciz(*this, x, y);
    SDL_Surface* s = nullptr;
    for (const Kalip& k : kaliplar_)
        if (k.ciz == ciz && SDL_RectEquals(&k.kutu, &kutu)) s = k.yuzey;
    if (!s) {
        s = kalip_hazirla(ciz, kutu);
        if (!s) return ciz(*this, x, y);
        kaliplar_.push_back(Kalip{ciz, kutu, s});
    }
    SDL_Rect hedef{static_cast<int>(sol), static_cast<int>(ust), kutu.w, kutu.h};
    SDL_BlitSurface(s, nullptr, yuzey_, &hedef);
}

// Draws the stamp twice, on black and on white: a pixel that kept its background in both is
// not part of the drawing. The others keep their colour; the rest take a colour the drawing
// does not use, which becomes the blit's transparent key.
SDL_Surface* Ekran::kalip_hazirla(KalipCizimi ciz, SDL_Rect kutu) {
    const Uint32 bicim = yuzey_->format->format;
    SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, kutu.w, kutu.h, yuzey_->format->BitsPerPixel, bicim);
    SDL_Surface* b = SDL_CreateRGBSurfaceWithFormat(0, kutu.w, kutu.h, yuzey_->format->BitsPerPixel, bicim);
    if (!a || !b) {
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        return nullptr;
    }
    const Uint32 siyah = SDL_MapRGB(a->format, 0, 0, 0), beyaz = SDL_MapRGB(a->format, 255, 255, 255);
    SDL_FillRect(a, nullptr, siyah);
    SDL_FillRect(b, nullptr, beyaz);
    {
        Ekran ea(a, yazilar_), eb(b, yazilar_);
        ciz(ea, -kutu.x, -kutu.y);
        ciz(eb, -kutu.x, -kutu.y);
    }
    std::vector<std::pair<Uint32, bool>> pikseller;  // colour, drawn
    pikseller.reserve(static_cast<std::size_t>(kutu.w) * kutu.h);
    for (int y = 0; y < kutu.h; ++y)
        for (int x = 0; x < kutu.w; ++x) {
            const Uint32 pa = piksel_oku(a, x, y), pb = piksel_oku(b, x, y);
            pikseller.emplace_back(pa != siyah ? pa : pb, pa != siyah || pb != beyaz);
        }
    SDL_FreeSurface(b);
    std::optional<Uint32> anahtar;
    for (const auto& aday : KALIP_ANAHTARLARI) {
        const Uint32 k = SDL_MapRGB(a->format, aday[0], aday[1], aday[2]);
        if (std::none_of(pikseller.begin(), pikseller.end(), [k](const auto& p) { return p.second && p.first == k; })) {
            anahtar = k;
            break;
        }
    }
    if (!anahtar) {
        SDL_FreeSurface(a);
        return nullptr;
    }
    for (int y = 0; y < kutu.h; ++y)
        for (int x = 0; x < kutu.w; ++x) {
            const auto& [renk, cizili] = pikseller[static_cast<std::size_t>(y) * kutu.w + x];
            piksel_yaz(a, x, y, cizili ? renk : *anahtar);
        }
    SDL_SetColorKey(a, SDL_TRUE, *anahtar);
    SDL_SetSurfaceRLE(a, 1);
    return a;
}

Ekran::Doku& Ekran::doku_al(std::string_view metin, int nominal, Renk r) {
    // The key is built in a buffer kept between calls: a line drawn again allocates nothing.
    std::string& anahtar = anahtar_;
    anahtar.assign(metin);
    anahtar += '\x1f';
    anahtar += std::to_string(nominal);
    anahtar += '\x1f';
    anahtar += std::to_string((r.r << 16) | (r.g << 8) | r.b);
    auto it = onbellek_.find(anahtar);
    if (it != onbellek_.end()) return it->second;
    // Countdown texts keep producing new strings; start over rather than grow for ever.
    if (onbellek_.size() >= 1024) onbellek_temizle();
    Doku d{nullptr, 0, 0, 0};
    if (!metin.empty()) {
        const std::string metin_sonlu(metin);  // SDL_ttf reads up to the terminating zero
        SDL_Surface* s = TTF_RenderUTF8_Blended(yazilar_.font(nominal), metin_sonlu.c_str(), SDL_Color{r.r, r.g, r.b, 255});
        if (s) {
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceRLE(s, 1);
            d = Doku{s, s->w, s->h, ust_tasma(yazilar_.font(nominal), metin)};
        }
    }
    return onbellek_.emplace(anahtar, d).first->second;
}

Boyut Ekran::yazi_boyutu(std::string_view metin, int nominal) {
    if (metin.empty()) return {0, 0};
    int g = 0, h = 0;
    TTF_SizeUTF8(yazilar_.font(nominal), std::string(metin).c_str(), &g, &h);
    return {g, h};
}

Ekran::YaziKutusu Ekran::yazi_kutusu(std::string_view metin, int nominal, Renk r) {
    const Doku& d = doku_al(metin, nominal, r);
    return {d.g, d.h, d.ust};
}

void Ekran::doku_ciz(const Doku& d, int x, int y) {
    if (!d.yuzey) return;
    if (cizici_) cizici_->bosalt();
    SDL_Rect hedef{x, y - d.ust, d.g, d.h};
    SDL_BlitSurface(d.yuzey, nullptr, yuzey_, &hedef);
}

void Ekran::yazi(std::string_view metin, int nominal, Renk r, double x, double y) {
    doku_ciz(doku_al(metin, nominal, r), kes(x), kes(y));
}

void Ekran::yazi_yatay_ortala(std::string_view metin, int nominal, Renk r, double y) {
    const Doku& d = doku_al(metin, nominal, r);
    doku_ciz(d, taban_bol(GENISLIK, 2) - taban_bol(d.g, 2), kes(y));
}

void Ekran::yazi_ortala(std::string_view metin, int nominal, Renk r, double cx, double cy) {
    const Doku& d = doku_al(metin, nominal, r);
    doku_ciz(d, kes(cx) - d.g / 2, kes(cy) - d.h / 2);
}

void Ekran::goster() {
    if (kaplama_) kaplama_->ustune_ciz(*this);
    if (cizici_) cizici_->bosalt();
    if (sunucu_)
        sunucu_->sun(yuzey_);
    else if (pencere_)
        SDL_UpdateWindowSurface(pencere_);
    if (kaplama_) kaplama_->geri_al(*this);
}

Renk Ekran::piksel(int x, int y) {
    if (cizici_) cizici_->bosalt();
    if (x < 0 || y < 0 || x >= yuzey_->w || y >= yuzey_->h) return SIYAH;
    SDL_LockSurface(yuzey_);
    const Uint32 p = piksel_oku(yuzey_, x, y);
    SDL_UnlockSurface(yuzey_);
    Uint8 r, g, b;
    SDL_GetRGB(p, yuzey_->format, &r, &g, &b);
    return Renk{r, g, b};
}
