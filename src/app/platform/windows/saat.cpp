// The frame clock on Windows: deadlines on the performance counter, slept towards with a
// high-resolution waitable timer. A plain Sleep() wakes on the system tick (15.6 ms unless
// some program asked for better), a whole frame late.
#include <windows.h>

#include "app/platform/platform.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {
// How early the sleep ends, in microseconds: as on Linux, the wake-up comes a little late
// and the spin after it takes up the rest. The waitable timer's wake-ups scatter wider
// than clock_nanosleep's, hence the larger margin.
constexpr LONGLONG UYANMA_PAYI_US = 1000;

LONGLONG sayac() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

LONGLONG sayac_frekansi() {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
}

// One timer for the program's life, made on first use. Windows older than 10 1803 refuses
// the high-resolution kind; the ordinary kind then serves, with the system tick raised to
// a millisecond for as long as the program runs.
HANDLE zamanlayici() {
    static const HANDLE z = [] {
        HANDLE h = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (!h) {
            timeBeginPeriod(1);
            h = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        }
        return h;
    }();
    return z;
}

// Sleeps for about `us` microseconds (never when the timer could not be made: the spin
// then does all the waiting, which costs a core but keeps the rhythm).
void uyu_us(LONGLONG us) {
    HANDLE z = zamanlayici();
    if (!z || us <= 0) return;
    LARGE_INTEGER sure;
    sure.QuadPart = -us * 10;  // relative, in 100 ns units
    if (SetWaitableTimer(z, &sure, 0, nullptr, nullptr, FALSE)) WaitForSingleObject(z, INFINITE);
}
}  // namespace

GercekSaat::GercekSaat() : ritim_(static_cast<Uint64>(sayac_frekansi())) {}

void GercekSaat::tick(int fps) {
    static const LONGLONG frekans = sayac_frekansi();
    const Uint64 simdi = static_cast<Uint64>(sayac());
    const Uint64 son = ritim_.hedef(simdi, fps);
    if (son <= simdi) return;
    const LONGLONG kalan_us = static_cast<LONGLONG>((son - simdi) * 1000000 / static_cast<Uint64>(frekans));
    if (kalan_us > UYANMA_PAYI_US) uyu_us(kalan_us - UYANMA_PAYI_US);
    while (static_cast<Uint64>(sayac()) < son) {
    }
}

void GercekSaat::bekle_ms(int ms) {
    // A look at the message queue (taking nothing from it) before the pause: Wine puts
    // window drawing on screen only when the thread next looks at its messages, so the
    // transition screen drawn just before would otherwise show only once the pause is over.
    MSG m;
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);
    SDL_Delay(static_cast<Uint32>(ms));
    ritim_.sifirla();
}
