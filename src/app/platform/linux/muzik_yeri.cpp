// Where music is looked for on Linux: beside the program, in its installed data folder,
// then in the player's XDG data folder.
#include <SDL.h>

#include <cstdlib>

#include "app/ses/muzik_yeri.h"

namespace fs = std::filesystem;

std::string muzik_yolu() {
    fs::path klasor;
    if (char* yol = SDL_GetBasePath()) {
        klasor = fs::u8path(yol);
        SDL_free(yol);
    } else {
        klasor = fs::current_path();
    }
    return muzik_yolu_sec(muzik_adaylari(klasor, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

std::string muzik_yerleri_metni() {
    return "  1. programın yanındaki assets/\n"
           "  2. programa göre ../share/velkaran/assets/ (kurulu oyun)\n"
           "  3. $XDG_DATA_HOME/velkaran/assets/ (tanımsızsa ~/.local/share/velkaran/assets/)\n";
}
