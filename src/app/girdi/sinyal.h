// A request from outside to stop (Ctrl+C, `kill`, the console closing on Windows) ends
// the run as the window's close does, from any screen, so that a recording and the
// settings are finished and kept rather than cut off.
#pragma once

#include <vector>

#include "gfx/ortam.h"

// Installs this platform's handlers (app/platform/<platform>/sinyal.cpp). A second request while the
// first is still being handled stops the program at once.
void durdurma_isteklerini_yakala();
// A request came.
bool durdurma_istendi();

// Below everything else that reads input: once a request came, every batch carries a close
// request, which ends the program from any screen (a single one the quiz and play would
// take for their own). A recorder above keeps those too, so the replay ends the same way.
class DurdurmaGirdisi final : public Girdi {
public:
    explicit DurdurmaGirdisi(Girdi& ic) : ic_(ic) {}
    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override;
    bool olay_bekle(int ms) override;

private:
    Girdi& ic_;
};
