// The frame clock on Linux: absolute deadlines on the monotonic clock.
#include <time.h>

#include <cerrno>

#include "app/platform/platform.h"

namespace {
constexpr Uint64 NS_SANIYE = 1000000000;
// How early the sleep ends: the kernel's wake-up is late by some tens of microseconds
// (timer slack and scheduling), and the spin after it takes up the rest.
constexpr Uint64 UYANMA_PAYI_NS = 250000;

Uint64 simdi_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<Uint64>(t.tv_sec) * NS_SANIYE + static_cast<Uint64>(t.tv_nsec);
}

// An absolute deadline: a late wake-up or a signal never stretches the frame.
void uyu_until(Uint64 ns) {
    timespec t{static_cast<time_t>(ns / NS_SANIYE), static_cast<long>(ns % NS_SANIYE)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}
}  // namespace

GercekSaat::GercekSaat() : ritim_(NS_SANIYE) {}

void GercekSaat::tick(int fps) {
    const Uint64 simdi = simdi_ns();
    const Uint64 son = ritim_.hedef(simdi, fps);
    if (son <= simdi) return;
    if (son - simdi > UYANMA_PAYI_NS) uyu_until(son - UYANMA_PAYI_NS);
    while (simdi_ns() < son) {
    }
}

void GercekSaat::bekle_ms(int ms) {
    SDL_Delay(static_cast<Uint32>(ms));
    ritim_.sifirla();
}
