#include "app/platform/windows/klasorler.h"

#include <SDL.h>

#include <cstdlib>

namespace fs = std::filesystem;

fs::path windows_ayar_klasoru() {
    // The wide environment: a user name with Turkish letters is not in every ANSI code page.
    const wchar_t* appdata = _wgetenv(L"APPDATA");
    if (!appdata || !*appdata) return {};
    const fs::path klasor(appdata);
    if (!klasor.is_absolute()) return {};
    return klasor / "velkaran";
}

fs::path windows_program_klasoru() {
    // SDL hands the folder over in UTF-8.
    if (char* yol = SDL_GetBasePath()) {
        fs::path klasor = fs::u8path(yol);
        SDL_free(yol);
        return klasor;
    }
    return fs::current_path();
}
