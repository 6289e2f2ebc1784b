// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>

#include "app/platform/platform.h"

namespace {
// Controllers are read by polling their devices as the queue is pumped; nothing wakes the
// X connection for them. With one plugged in, a wait looks at the queue this often.
constexpr Uint32 KUMANDA_BAKIS_MS = 10;

bool kumanda_takili() { return SDL_WasInit(SDL_INIT_JOYSTICK) != 0 && SDL_NumJoysticks() > 0; }
}  // namespace

PencereGirdisi::PencereGirdisi(SDL_Window* pencere) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo bilgi;
    SDL_VERSION(&bilgi.version);
    if (pencere && SDL_GetWindowWMInfo(pencere, &bilgi) && bilgi.subsystem == SDL_SYSWM_X11)
        baglanti_ = ConnectionNumber(bilgi.info.x11.display);
#else
    (void)pencere;
#endif
}

// On X11 we wait on the X connection ourselves. SDL_WaitEventTimeout arms a wake-up for
// other threads there: every event queued while it blocks, the very key that ends the
// wait included, sends a message to our window over a second X connection. When that key
// ends the program, the window can be gone before the X server gets to the message, and
// Xlib's error handler then ends the process with status 1 as SDL shuts down. We have no
// other thread to wake, and a connection with nothing to read is all an idle screen
// waits on. Other drivers (Wayland, the tests' dummy) keep SDL's wait.
bool PencereGirdisi::olay_bekle(int ms) {
    if (baglanti_ < 0) return SdlGirdi::olay_bekle(ms);
    const Uint32 son = SDL_GetTicks() + static_cast<Uint32>(ms < 0 ? 0 : ms);
    for (;;) {
        // Pumping reads everything the connection holds, so what poll sees next is new.
        if (olay_var()) return true;
        const Uint32 simdi = SDL_GetTicks();
        if (SDL_TICKS_PASSED(simdi, son)) return false;
        Uint32 dilim = son - simdi;
        if (kumanda_takili()) dilim = std::min(dilim, KUMANDA_BAKIS_MS);
        pollfd p{baglanti_, POLLIN, 0};
        poll(&p, 1, static_cast<int>(dilim));
    }
}
