// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/ortam.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <poll.h>
#endif

#include <algorithm>
#include <map>
#include <string>

namespace {
std::map<SDL_Keycode, std::string>& tus_adlari() {
    static std::map<SDL_Keycode, std::string> adlar;
    return adlar;
}
}  // namespace

const char* tus_adi(SDL_Keycode varsayilan, const char* ad) {
    const auto& adlar = tus_adlari();
    const auto it = adlar.find(varsayilan);
    return it == adlar.end() ? ad : it->second.c_str();
}

void tus_adini_ayarla(SDL_Keycode varsayilan, const std::string& ad) {
    if (ad.empty())
        tus_adlari().erase(varsayilan);
    else
        tus_adlari()[varsayilan] = ad;
}

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

namespace {
// In a page the wait hands the thread back to the browser until something can have put
// an event into SDL's queue: an input event of the page's, the page's own "velkaran-olay" after its touch
// controls pushed a key, or the time given. A controller is read by polling: with one
// plugged in the wait looks once an animation frame, never more. SDL's own wait would
// look every millisecond, keeping an idle title busy and the gamepads polled 250 times
// a second.
EM_ASYNC_JS(int, sayfa_olayi_bekle, (int ms), {
    // The page's listeners are put up once: putting touch and wheel listeners up and down
    // at every wait would make the browser re-send its compositor the page's input regions.
    if (!Module.velkaranUyandir) {
        Module.velkaranUyandir = () => { const u = Module.velkaranBekleyen; Module.velkaranBekleyen = null; if (u) u(1); };
        const secenek = { capture: true, passive: true };
        for (const o of ["keydown", "keyup", "mousedown", "mouseup", "mousemove", "wheel", "touchstart", "touchend",
            "touchmove", "touchcancel", "pointerdown", "pointerup", "focus", "blur", "resize", "gamepadconnected",
            "gamepaddisconnected", "velkaran-olay"])
            window.addEventListener(o, Module.velkaranUyandir, secenek);
        for (const o of ["visibilitychange", "fullscreenchange"]) document.addEventListener(o, Module.velkaranUyandir, secenek);
    }
    return await new Promise((bitti) => {
        let zamanlayici = 0, kare = 0;
        Module.velkaranBekleyen = (olay) => {
            clearTimeout(zamanlayici);
            if (kare) cancelAnimationFrame(kare);
            bitti(olay);
        };
        zamanlayici = setTimeout(() => { const u = Module.velkaranBekleyen; Module.velkaranBekleyen = null; if (u) u(0); }, ms);
        const kumanda_var = Module.velkaranKumandaVar ? Module.velkaranKumandaVar()
            : Array.prototype.some.call(navigator.getGamepads ? navigator.getGamepads() : [], (k) => k);
        if (kumanda_var) kare = requestAnimationFrame(() => { const u = Module.velkaranBekleyen; Module.velkaranBekleyen = null; if (u) u(1); });
    });
});
}  // namespace
#endif

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
// Controllers are read by polling their devices as the queue is pumped; nothing wakes the
// X connection for them. With one plugged in, a wait looks at the queue this often.
constexpr Uint32 KUMANDA_BAKIS_MS = 10;

bool kumanda_takili() { return SDL_WasInit(SDL_INIT_JOYSTICK) != 0 && SDL_NumJoysticks() > 0; }
}  // namespace
#endif

SdlGirdi::SdlGirdi(SDL_Window* pencere) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo bilgi;
    SDL_VERSION(&bilgi.version);
    if (pencere && SDL_GetWindowWMInfo(pencere, &bilgi) && bilgi.subsystem == SDL_SYSWM_X11)
        x_baglantisi_ = ConnectionNumber(bilgi.info.x11.display);
#else
    (void)pencere;
#endif
}

// SDL_PollEvent stops at the end of the events pumped for this poll cycle, so events that
// arrive while a batch is handled wait for the next one.
void SdlGirdi::topla(std::vector<SDL_Event>& parti) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) parti.push_back(e);
}

namespace {
bool olay_var() {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}
}  // namespace

// On X11 we wait on the X connection ourselves. SDL_WaitEventTimeout arms a wake-up for
// other threads there: every event queued while it blocks, the very key that ends the
// wait included, sends a message to our window over a second X connection. When that key
// ends the program, the window can be gone before the X server gets to the message, and
// Xlib's error handler then ends the process with status 1 as SDL shuts down. We have no
// other thread to wake, and a connection with nothing to read is all an idle screen
// waits on.
bool SdlGirdi::olay_bekle(int ms) {
#if defined(__EMSCRIPTEN__)
    const Uint32 son = SDL_GetTicks() + static_cast<Uint32>(ms < 0 ? 0 : ms);
    for (;;) {
        if (olay_var()) return true;
        const Uint32 simdi = SDL_GetTicks();
        if (SDL_TICKS_PASSED(simdi, son)) return false;
        // After an event, a moment more through the runtime's own timer: by then SDL's
        // handlers of that event have queued it, and should main end in this batch (ESC on
        // the title), the runtime sees it end and the page hears of it.
        if (sayfa_olayi_bekle(static_cast<int>(son - simdi))) emscripten_sleep(0);
    }
#endif
    // Without our own window, SDL's wait: it leaves the event where it is.
    if (x_baglantisi_ < 0) return SDL_WaitEventTimeout(nullptr, ms) == 1;
#if defined(SDL_VIDEO_DRIVER_X11)
    const Uint32 son = SDL_GetTicks() + static_cast<Uint32>(ms < 0 ? 0 : ms);
    for (;;) {
        // Pumping reads everything the connection holds, so what poll sees next is new.
        if (olay_var()) return true;
        const Uint32 simdi = SDL_GetTicks();
        if (SDL_TICKS_PASSED(simdi, son)) return false;
        Uint32 dilim = son - simdi;
        if (kumanda_takili()) dilim = std::min(dilim, KUMANDA_BAKIS_MS);
        pollfd p{x_baglantisi_, POLLIN, 0};
        poll(&p, 1, static_cast<int>(dilim));
    }
#endif
    return false;
}
