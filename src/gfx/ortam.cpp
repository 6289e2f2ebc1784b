#include "gfx/ortam.h"

// SDL_PollEvent stops at the end of the events pumped for this poll cycle, so events that
// arrive while a batch is handled wait for the next one.
void SdlGirdi::topla(std::vector<SDL_Event>& parti) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) parti.push_back(e);
}

void SdlGirdi::bekle(std::vector<SDL_Event>& parti, int ms) {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, ms)) return;
    parti.push_back(e);
    topla(parti);
}
