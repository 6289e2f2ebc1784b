// The page's file system is Emscripten's POSIX one: the same calls as on Linux. Its
// locks are no-ops, and a page is one copy of the game.
#include "app/platform/linux/ayar_dosyasi.cpp"
