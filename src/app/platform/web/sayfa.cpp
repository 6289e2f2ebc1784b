// What the page (dist/web/index.html) asks of the running game.
#include <SDL.h>
#include <emscripten.h>

#include "app/platform/web/sunum_web.h"
#include "ortak/ortak.h"

extern "C" {

// The canvas was cleared: the browser empties it whenever its size is set, which a
// full-screen switch does after the game has drawn the new size. A desktop says the same
// with an expose event, and every screen of the game draws itself again on one.
EMSCRIPTEN_KEEPALIVE void velkaran_yeniden_ciz() {
    tuval_bosaldi();
    SDL_Window* pencere = SDL_GetKeyboardFocus();
    if (!pencere) pencere = SDL_GetWindowFromID(1);
    if (!pencere) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = SDL_GetWindowID(pencere);
    SDL_PushEvent(&e);
}

// Whether the game is laid out for full screen: when the browser leaves full screen by
// itself (its own ESC), the page hands the game an F11 to go back to the window.
EMSCRIPTEN_KEEPALIVE int velkaran_tam_ekranda() { return tam_ekran ? 1 : 0; }
}
