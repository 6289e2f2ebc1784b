// The Linux build's title frame, as the window shows it (1200 x 600, the window's pixel
// format), written as a binary PPM: what the browser's canvas must match pixel for pixel.
// With a second file, the title for a finger too, as a phone's page shows it after the
// browser test's walk reached level 2 (its "C : Devam (Bölüm 2)" line included).
//
//   web_baslik_karesi CIKTI.ppm [DOKUNMA.ppm]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/ekranlar/oyun.h"
#include "gfx/ekran.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "kullanım: %s CIKTI.ppm [DOKUNMA.ppm]\n", argv[0]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    int kod = 0;
    {
        Yazilar yazilar;
        SDL_Surface* yuzey =
            SDL_CreateRGBSurfaceWithFormat(0, PENCERE_GENISLIK, PENCERE_YUKSEKLIK, 32, SDL_PIXELFORMAT_RGB888);
        for (int i = 1; i < argc && kod == 0; ++i) {
            Ekran ekran(yuzey, yazilar);
            baslik_ciz(ekran, i == 2, i == 2 ? 2 : 1);
            std::vector<unsigned char> rgb;
            rgb.reserve(static_cast<std::size_t>(yuzey->w) * yuzey->h * 3);
            for (int y = 0; y < yuzey->h; ++y)
                for (int x = 0; x < yuzey->w; ++x) {
                    const Renk r = ekran.piksel(x, y);
                    rgb.insert(rgb.end(), {r.r, r.g, r.b});
                }
            if (FILE* f = std::fopen(argv[i], "wb")) {
                std::fprintf(f, "P6\n%d %d\n255\n", yuzey->w, yuzey->h);
                if (std::fwrite(rgb.data(), 1, rgb.size(), f) != rgb.size()) kod = 1;
                if (std::fclose(f) != 0) kod = 1;
            } else {
                kod = 1;
            }
            if (kod) std::perror(argv[i]);
        }
        SDL_FreeSurface(yuzey);
    }
    TTF_Quit();
    SDL_Quit();
    return kod;
}
