// SPDX-License-Identifier: GPL-3.0-or-later
// The platform of the benchmarks: a clock that never waits and music that never plays, so
// that a measured frame is only the game's own work.
#pragma once

#include <string>

#include "gfx/ortam.h"

struct BekletmeyenSaat final : Saat {
    void tick(int) override {}
    void bekle_ms(int) override {}
};

struct SessizMuzik final : Muzik {
    void durdur() override {}
    bool cal_dongu(const std::string&) override { return false; }
    void duraklat() override {}
    void devam_et() override {}
};

// A key's press or release, as SDL queues it.
inline SDL_Event tus_olayi(SDL_Keycode k, bool bas) {
    SDL_Event e{};
    e.type = bas ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = bas ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k;
    return e;
}
