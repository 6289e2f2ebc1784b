// Windows has no ALSA and SDL_mixer decodes MP3 with its own dr_mp3, which says nothing;
// only SDL's log is left to quiet.
#include <SDL.h>

#include "app/sessiz.h"

namespace {
void sdl_sessiz(void*, int, SDL_LogPriority, const char*) {}
}  // namespace

void kutuphane_mesajlarini_sustur() {
    static bool yapildi = false;
    if (yapildi) return;
    yapildi = true;
    SDL_LogSetOutputFunction(sdl_sessiz, nullptr);
}
