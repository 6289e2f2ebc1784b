// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the last input was a touch, read off the batches the screens take: a finger on
// the window, or a key of the page's touch controls, says yes; a key of the keyboard or a
// controller's says no. It sits at the top of the input chain, above a recording, so a
// replay sees the same fingers and keys and draws the same screens; it is in the chain only
// where the platform lays touch controls over the game (dokunma_dugmeleri).
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "gfx/ortam.h"

// The rule for one event: `son_girdi` as it stands after it.
void dokunma_izle(const SDL_Event& olay, bool& son_girdi);

class DokunmaIzi final : public Girdi {
public:
    // `hedef` tells how tall a finger's target is now (the platform's answer).
    DokunmaIzi(Girdi& ic, std::function<int()> hedef);
    // What is kept up to date at every batch (the Ortam's, made after the chain); it starts
    // as `basta` says (a phone's page starts out touched).
    void bagla(Dokunma& dokunma, bool basta);
    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override;
    bool olay_bekle(int ms) override { return ic_.olay_bekle(ms); }

private:
    void izle(const std::vector<SDL_Event>& parti, std::size_t ilk);

    Girdi& ic_;
    Dokunma* dokunma_ = nullptr;
    std::function<int()> hedef_;
};
