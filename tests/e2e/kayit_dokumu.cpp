// SPDX-License-Identifier: GPL-3.0-or-later
// The key events a recording holds, one a line ("down Return", "up D"), in the order the
// game took them: what an end-to-end test reads to see which keys reached the game.
#include <cstdio>

#include "app/girdi/kayit.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "kullanım: kayit_dokumu <kayıt>\n");
        return 2;
    }
    try {
        for (const KayitOgesi& o : kayit_oku(argv[1]).ogeler)
            for (const SDL_Event& e : o.olaylar)
                if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP)
                    std::printf("%s %s\n", e.type == SDL_KEYDOWN ? "down" : "up", SDL_GetKeyName(e.key.keysym.sym));
    } catch (const KayitHatasi& h) {
        std::fprintf(stderr, "%s\n", h.what());
        return 2;
    }
    return 0;
}
