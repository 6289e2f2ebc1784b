// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/girdi/dokunma_izi.h"

#include <utility>

#include "app/girdi/tus_baglari.h"

void dokunma_izle(const SDL_Event& olay, bool& son_girdi) {
    switch (olay.type) {
        case SDL_FINGERDOWN: son_girdi = true; return;
        case SDL_CONTROLLERBUTTONDOWN: son_girdi = false; return;
        case SDL_KEYDOWN:
            // The page's touch controls press the game's own keys, marked as such. F11 is
            // also what the page sends when the browser leaves full screen by itself (a
            // phone's back gesture): it says nothing of the player's hands.
            if (olay.key.keysym.unused == OYUN_TUSU_ISARETI)
                son_girdi = true;
            else if (olay.key.keysym.sym != SDLK_F11)
                son_girdi = false;
            return;
        default: return;
    }
}

DokunmaIzi::DokunmaIzi(Girdi& ic, std::function<int()> hedef) : ic_(ic), hedef_(std::move(hedef)) {}

void DokunmaIzi::bagla(Dokunma& dokunma, bool basta) {
    dokunma_ = &dokunma;
    dokunma_->son_girdi = basta;
    if (hedef_) dokunma_->hedef = hedef_();
}

void DokunmaIzi::topla(std::vector<SDL_Event>& parti) {
    const std::size_t ilk = parti.size();
    ic_.topla(parti);
    izle(parti, ilk);
}

void DokunmaIzi::bekle(std::vector<SDL_Event>& parti) {
    const std::size_t ilk = parti.size();
    ic_.bekle(parti);
    izle(parti, ilk);
}

void DokunmaIzi::izle(const std::vector<SDL_Event>& parti, std::size_t ilk) {
    if (!dokunma_) return;
    for (std::size_t i = ilk; i < parti.size(); ++i) dokunma_izle(parti[i], dokunma_->son_girdi);
    if (hedef_) dokunma_->hedef = hedef_();
}
