// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/ortam.h"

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

// SDL_PollEvent stops at the end of the events pumped for this poll cycle, so events that
// arrive while a batch is handled wait for the next one.
void SdlGirdi::topla(std::vector<SDL_Event>& parti) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) parti.push_back(e);
}

bool SdlGirdi::olay_var() {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

// SDL's wait leaves the event where it is.
bool SdlGirdi::olay_bekle(int ms) { return SDL_WaitEventTimeout(nullptr, ms) == 1; }
