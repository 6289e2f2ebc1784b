// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the platform (dist/web/index.html): its touch controls press the
// game's own keys, it asks which screen is up, it says when full screen cannot be had.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "app/ekranlar/oyun.h"
#include "app/girdi/tus_baglari.h"
#include "app/platform/tarayici.h"

namespace {
Tuslar dokunulan;
const Ortam* baglanan = nullptr;
// CSS px per pixel of the frame, as the page lays the canvas out (Module._velkaran_olcek).
double olcek = 1.0;

// A browser goes full screen only within a few seconds of a player's key, click or tap
// (transient activation) and only where the page's host allows it (an iframe needs
// allow="fullscreen"). Without either, the page says so beside the game.
EM_JS(int, sayfa_tam_ekran_girebilir, (), {
    const izin = document.fullscreenEnabled;
    const etkin = !navigator.userActivation || navigator.userActivation.isActive;
    // Played by touch, full screen takes the game with its controls, as the menu's "Tam
    // ekran" does (AYARLAR's row by a finger): the game keeps its frame, the page scales it.
    if (izin && etkin && document.body.classList.contains("dokunma") && Module.velkaranTamEkranKapsayici) {
        Module.velkaranTamEkranKapsayici();
        return 0;
    }
    if (izin && etkin) return 1;
    if (Module.velkaranTamEkranOlmadi) Module.velkaranTamEkranOlmadi(izin ? "jest" : "izin");
    return 0;
});
}  // namespace

extern "C" {

// A touch control pressed (1) or let go (0): the key event of the game's own key for that
// action. It is marked as one already (keysym.unused), so a player's key bindings pass it
// through as it is; a held arrow is also kept for dokunma_oklari.
EMSCRIPTEN_KEEPALIVE void velkaran_tus(int tus, int basili) {
    const bool asagi = basili != 0;
    switch (tus) {
        case SDLK_LEFT: dokunulan.sol = asagi; break;
        case SDLK_RIGHT: dokunulan.sag = asagi; break;
        case SDLK_UP: dokunulan.yukari = asagi; break;
        case SDLK_DOWN: dokunulan.asagi = asagi; break;
        default: break;
    }
    SDL_Event e{};
    e.type = asagi ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    if (SDL_Window* w = SDL_GetKeyboardFocus()) e.key.windowID = SDL_GetWindowID(w);
    e.key.state = asagi ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(tus);
    e.key.keysym.sym = tus;
    e.key.keysym.unused = OYUN_TUSU_ISARETI;
    SDL_PushEvent(&e);
}

// The screen up now, as Sahne counts them (title 0, play 1, end of level 2, question 3),
// or -1 before the game has begun.
EMSCRIPTEN_KEEPALIVE int velkaran_sahne() { return baglanan ? static_cast<int>(baglanan->sahne) : -1; }

// The page laid the canvas out anew: one pixel of the frame is `css` CSS px now.
EMSCRIPTEN_KEEPALIVE void velkaran_olcek(double css) {
    if (css > 0) olcek = css;
}

// Whether a tap at height `y` (the game's pixels) on the title falls on "C : Devam": that
// tap continues where the player got to, any other starts level 1.
EMSCRIPTEN_KEEPALIVE int velkaran_devam_dokunmasi(int y) {
    return baglanan && baglanan->sahne == Sahne::baslik && devam_bolumu(*baglanan) > 1 && devam_satirinda(y) ? 1 : 0;
}
}

// The page's own test for a touch device, the one that shows its touch controls at load.
EM_JS(int, sayfa_dokunmatik, (), {
    return navigator.maxTouchPoints > 0 && matchMedia("(any-pointer: coarse)").matches ? 1 : 0;
});

EM_JS(void, sayfa_dugme_duzeni, (), {
    if (Module.velkaranDugmeDuzeni) Module.velkaranDugmeDuzeni();
});

Tuslar dokunma_oklari() { return dokunulan; }

void sayfaya_bagla(const Ortam& ortam) { baglanan = &ortam; }

bool tam_ekran_girilebilir() { return sayfa_tam_ekran_girebilir() != 0; }

bool dokunma_dugmeleri() { return true; }

bool dokunmatik_sayfa() { return sayfa_dokunmatik() != 0; }

// A frame shown smaller than its pixels needs taller targets; one shown larger keeps the
// game's own 44.
int parmak_hedefi() {
    constexpr double CSS_HEDEF = 44.0;
    return std::max(PARMAK_HEDEFI, static_cast<int>(std::ceil(CSS_HEDEF / olcek)));
}

void dugme_duzenini_ac() { sayfa_dugme_duzeni(); }
