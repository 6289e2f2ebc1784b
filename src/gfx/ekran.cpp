#include "gfx/ekran.h"

#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/font_bul.h"

namespace {

// Decodes the next code point of a UTF-8 string; malformed bytes count as themselves.
Uint32 sonraki_harf(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int ek = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    Uint32 c = ek == 3 ? (b & 0x07) : ek == 2 ? (b & 0x0F) : ek == 1 ? (b & 0x1F) : b;
    for (; ek > 0 && i < s.size(); --ek) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

// How far the line's glyphs reach above the font's ascent (the dot of "İ"). SDL_ttf makes
// such a line taller at the top; drawing it that much higher keeps every line's baseline
// at the same place.
int ust_tasma(TTF_Font* f, const std::string& metin) {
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
    if (!f) throw FontHatasi("Yazı tipi açılamadı: " + yol_ + ": " + TTF_GetError());
    fontlar_.emplace(nominal, f);
    return f;
}

Ekran::Ekran(SDL_Surface* yuzey, Yazilar& yazilar, SDL_Window* pencere)
    : yuzey_(nullptr), yazilar_(yazilar), pencere_(pencere) {
    yuzey_degistir(yuzey);
}

Ekran::~Ekran() {
    onbellek_temizle();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void Ekran::onbellek_temizle() {
    for (auto& [k, d] : onbellek_) SDL_FreeSurface(d.yuzey);
    onbellek_.clear();
}

void Ekran::yuzey_degistir(SDL_Surface* yuzey) {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    yuzey_ = yuzey;
    renderer_ = SDL_CreateSoftwareRenderer(yuzey_);
    if (!renderer_) throw std::runtime_error(std::string("Çizici oluşturulamadı: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

void Ekran::renk_ayarla(Renk r) { SDL_SetRenderDrawColor(renderer_, r.r, r.g, r.b, 255); }

void Ekran::span(int y, int x0, int x1) {
    if (x1 > x0) spanlar_.push_back(SDL_Rect{x0, y, x1 - x0, 1});
}

void Ekran::spanlari_ciz() {
    if (!spanlar_.empty()) SDL_RenderFillRects(renderer_, spanlar_.data(), static_cast<int>(spanlar_.size()));
    spanlar_.clear();
}

void Ekran::doldur(Renk r) {
    renk_ayarla(r);
    SDL_RenderClear(renderer_);
}

void Ekran::dikdortgen(Renk r, double x, double y, double g, double h, int kenar) {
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

void Ekran::elips(Renk r, double x, double y, double g, double h, int kenar) {
    int ix = kes(x), iy = kes(y), ig = kes(g), ih = kes(h);
    if (ig <= 0 || ih <= 0) return;
    const double a = ig / 2.0, b = ih / 2.0;
    const double cx = ix + a, cy = iy + b;
    const double ia = a - kenar, ib = b - kenar;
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

void Ekran::daire(Renk r, double cx, double cy, double yaricap, int kenar) {
    const int ir = kes(yaricap);
    if (ir < 1) return;
    const int icx = kes(cx), icy = kes(cy);
    elips(r, icx - ir, icy - ir, 2 * ir, 2 * ir, kenar >= ir ? 0 : kenar);
}

void Ekran::cizgi(Renk r, double x1, double y1, double x2, double y2, int kalinlik) {
    if (kalinlik < 1) return;
    const int ax = kes(x1), ay = kes(y1), bx = kes(x2), by = kes(y2);
    if (kalinlik == 1) {
        renk_ayarla(r);
        SDL_RenderDrawLine(renderer_, ax, ay, bx, by);
        return;
    }
    thickLineRGBA(renderer_, static_cast<Sint16>(ax), static_cast<Sint16>(ay), static_cast<Sint16>(bx),
                  static_cast<Sint16>(by), static_cast<Uint8>(std::min(kalinlik, 255)), r.r, r.g, r.b, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

void Ekran::cokgen(Renk r, const std::vector<Nokta>& noktalar, int kenar) {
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

Ekran::Doku& Ekran::doku_al(const std::string& metin, int nominal, Renk r) {
    std::string anahtar = metin;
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
        SDL_Surface* s = TTF_RenderUTF8_Blended(yazilar_.font(nominal), metin.c_str(), SDL_Color{r.r, r.g, r.b, 255});
        if (s) {
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceRLE(s, 1);
            d = Doku{s, s->w, s->h, ust_tasma(yazilar_.font(nominal), metin)};
        }
    }
    return onbellek_.emplace(std::move(anahtar), d).first->second;
}

Boyut Ekran::yazi_boyutu(const std::string& metin, int nominal) {
    if (metin.empty()) return {0, 0};
    int g = 0, h = 0;
    TTF_SizeUTF8(yazilar_.font(nominal), metin.c_str(), &g, &h);
    return {g, h};
}

void Ekran::doku_ciz(const Doku& d, int x, int y) {
    if (!d.yuzey) return;
    // Shapes queued in the renderer go first, so that text keeps its place in the order.
    SDL_RenderFlush(renderer_);
    SDL_Rect hedef{x, y - d.ust, d.g, d.h};
    SDL_BlitSurface(d.yuzey, nullptr, yuzey_, &hedef);
}

void Ekran::yazi(const std::string& metin, int nominal, Renk r, double x, double y) {
    doku_ciz(doku_al(metin, nominal, r), kes(x), kes(y));
}

void Ekran::yazi_yatay_ortala(const std::string& metin, int nominal, Renk r, double y) {
    const Doku& d = doku_al(metin, nominal, r);
    doku_ciz(d, taban_bol(GENISLIK, 2) - taban_bol(d.g, 2), kes(y));
}

void Ekran::yazi_ortala(const std::string& metin, int nominal, Renk r, double cx, double cy) {
    const Doku& d = doku_al(metin, nominal, r);
    doku_ciz(d, kes(cx) - d.g / 2, kes(cy) - d.h / 2);
}

void Ekran::goster() {
    SDL_RenderPresent(renderer_);
    if (pencere_) SDL_UpdateWindowSurface(pencere_);
}

Renk Ekran::piksel(int x, int y) {
    SDL_RenderFlush(renderer_);
    if (x < 0 || y < 0 || x >= yuzey_->w || y >= yuzey_->h) return SIYAH;
    SDL_LockSurface(yuzey_);
    const auto* satir = static_cast<const Uint8*>(yuzey_->pixels) + y * yuzey_->pitch;
    Uint32 p = 0;
    std::memcpy(&p, satir + x * yuzey_->format->BytesPerPixel, yuzey_->format->BytesPerPixel);
    SDL_UnlockSurface(yuzey_);
    Uint8 r, g, b;
    SDL_GetRGB(p, yuzey_->format, &r, &g, &b);
    return Renk{r, g, b};
}
