#include "app/sessiz.h"

#include <SDL.h>

namespace {
void sdl_sessiz(void*, int, SDL_LogPriority, const char*) {}
}  // namespace

// In a browser SDL's log goes to the page's console, where a line about a missing audio
// device or a damaged MP3 would read as the game failing. The game handles both by
// staying silent.
void kutuphane_mesajlarini_sustur() { SDL_LogSetOutputFunction(sdl_sessiz, nullptr); }
