// SPDX-License-Identifier: GPL-3.0-or-later
#include "destek/destek.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>

// Runs its setup once per program; if SDL_Init or TTF_Init throws, hazir stays false and the next
// call tries again. setenv with overwrite 0 keeps any driver already chosen in the environment.
void sdl_hazirla() {
    static bool hazir = false;
    if (hazir) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    hazir = true;
}

// The static Yazilar is built on the first call, after sdl_hazirla, so SDL_ttf is already running
// when the font opens.
Yazilar& test_yazilari() {
    sdl_hazirla();
    static Yazilar yazilar;
    return yazilar;
}

// The global size is set before the surface is made, so the surface and the drawing layer see the
// size asked for.
TestOrtami::TestOrtami(int genislik, int yukseklik) {
    sdl_hazirla();
    GENISLIK = genislik;
    YUKSEKLIK = yukseklik;
    tam_ekran = false;
    yuzey_kur(genislik, yukseklik);
    ekran_ = std::make_unique<Ekran>(yuzey_, test_yazilari());
    ortam_ = std::make_unique<Ortam>(Ortam{*ekran_, saat, muzik, girdi, "/yok/muzik.mp3", [this] { tam_ekran_toggle(); },
                                           [this] { return tuslar; },
                                           [this] {
                                               // Counts each question and always answers yes.
                                               ++soru_sayisi;
                                               return true;
                                           }});
    // Drops events left over from earlier tests, so each test sees only the events it pushes
    // itself.
    olaylari_temizle();
}

TestOrtami::~TestOrtami() {
    // Ortam holds a reference to *ekran_, so it goes first; the Ekran goes before the surface it
    // draws to is freed.
    ortam_.reset();
    ekran_.reset();
    if (yuzey_) SDL_FreeSurface(yuzey_);
    GENISLIK = 1200;
    YUKSEKLIK = 600;
    tam_ekran = false;
    olaylari_temizle();
}

void TestOrtami::yuzey_kur(int g, int h) {
    // As SDL_GetWindowSurface does after a resize: the old surface is freed before the
    // drawing layer hears of the new one.
    if (yuzey_) SDL_FreeSurface(yuzey_);
    yuzey_ = SDL_CreateRGBSurfaceWithFormat(0, g, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!yuzey_) throw std::runtime_error(SDL_GetError());
    // ekran_ is still null on the constructor's first call, so only later calls (the toggle) hand
    // the new surface on.
    if (ekran_) ekran_->yuzey_degistir(yuzey_);
}

void TestOrtami::tam_ekran_toggle() {
    ++toggle_sayisi;
    tam_ekran = !tam_ekran;
    GENISLIK = tam_ekran ? 1920 : 1200;
    YUKSEKLIK = tam_ekran ? 1080 : 600;
    yuzey_kur(GENISLIK, YUKSEKLIK);
}

void olaylari_temizle() {
    SDL_PumpEvents();
    // Pumping first pulls pending driver events into the queue, so the flush clears them too.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SDL_Event klavye_olayi(Uint32 tur, SDL_Keycode tus, Uint16 mod) {
    SDL_Event e{};
    e.type = tur;
    e.key.state = tur == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = tus;
    // Derived from the keycode, so code that reads scancodes sees the same key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(tus);
    e.key.keysym.mod = mod;
    return e;
}

namespace {
void tus_olayi(Uint32 tur, SDL_Keycode tus, Uint16 mod) {
    SDL_Event e = klavye_olayi(tur, tus, mod);
    SDL_PushEvent(&e);
}
}  // namespace

void tus_bas(SDL_Keycode tus, Uint16 mod) { tus_olayi(SDL_KEYDOWN, tus, mod); }
void tus_birak(SDL_Keycode tus, Uint16 mod) { tus_olayi(SDL_KEYUP, tus, mod); }

SDL_Event fare_olayi(int x, int y, Uint8 dugme) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = dugme;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

void fare_tikla(int x, int y, Uint8 dugme) {
    SDL_Event e = fare_olayi(x, y, dugme);
    SDL_PushEvent(&e);
}

SDL_Event parmak_olayi(Uint32 tur, int x, int y) {
    SDL_Event e{};
    e.type = tur;
    // Motion events fill the motion member and button events the button member of the union.
    if (tur == SDL_MOUSEMOTION) {
        e.motion.which = SDL_TOUCH_MOUSEID;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = SDL_TOUCH_MOUSEID;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = tur == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

void pencere_kapat() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void pencere_olayi(SDL_WindowEventID ne) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // The event's window.event field is a Uint8.
    e.window.event = static_cast<Uint8>(ne);
    SDL_PushEvent(&e);
}
