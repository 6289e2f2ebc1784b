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
    // The page's thread never waits here: its loop comes back when the page gets an event.
    (void)ms;
    return olay_var();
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
