#include "app/girdi/sinyal.h"

#include <algorithm>
#include <cstring>

namespace {
// A wait is cut into slices this long, so that a request during a long wait (the title
// with nothing pressed) is seen within it.
constexpr int DILIM_MS = 100;

void kapat(std::vector<SDL_Event>& parti) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    parti.push_back(e);
}
}  // namespace

void DurdurmaGirdisi::topla(std::vector<SDL_Event>& parti) {
    ic_.topla(parti);
    if (durdurma_istendi()) kapat(parti);
}

// A request that came while the screen waited is the whole batch.
void DurdurmaGirdisi::bekle(std::vector<SDL_Event>& parti) {
    if (durdurma_istendi()) {
        kapat(parti);
        return;
    }
    ic_.bekle(parti);
    if (durdurma_istendi()) kapat(parti);
}

bool DurdurmaGirdisi::olay_bekle(int ms) {
    const Uint32 son = SDL_GetTicks() + static_cast<Uint32>(std::max(ms, 0));
    for (;;) {
        if (durdurma_istendi()) return true;
        const Uint32 simdi = SDL_GetTicks();
        const int kalan = SDL_TICKS_PASSED(simdi, son) ? 0 : static_cast<int>(son - simdi);
        if (ic_.olay_bekle(std::min(kalan, DILIM_MS))) return true;
        if (kalan <= DILIM_MS) return durdurma_istendi();
    }
}
