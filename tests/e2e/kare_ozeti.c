// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real game (LD_PRELOAD), it notes every picture the game hands to the
// window: one line per presented frame, "index width height hash", the hash an FNV-1a of
// the visible pixels row by row (the pitch's padding left out). Two builds replaying the
// same recording then show, frame for frame, whether a player would see the same picture.
//
//   VELKARAN_KARE_OZETI=file    where the lines go (nothing is noted without it)
//   VELKARAN_KARE_RESIM=dir     also writes the frames listed in VELKARAN_KARE_SECIM
//   VELKARAN_KARE_SECIM=3,17    (comma-separated indices) there as raw BGRA, N.bgra
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static FILE* cikis;
static long sira;

static uint64_t ozet(const SDL_Surface* y) {
    uint64_t h = 1469598103934665603ull;
    const int satir_bayt = y->w * y->format->BytesPerPixel;
    for (int r = 0; r < y->h; ++r) {
        const unsigned char* p = (const unsigned char*)y->pixels + (size_t)r * (size_t)y->pitch;
        for (int i = 0; i < satir_bayt; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    return h;
}

static int secili(long n) {
    const char* secim = getenv("VELKARAN_KARE_SECIM");
    if (!secim) return 0;
    char* son = NULL;
    for (const char* p = secim; *p;) {
        const long v = strtol(p, &son, 10);
        if (son == p) return 0;
        if (v == n) return 1;
        p = *son == ',' ? son + 1 : son;
    }
    return 0;
}

static void not_al(SDL_Window* pencere) {
    const char* yol = getenv("VELKARAN_KARE_OZETI");
    if (!yol) return;
    if (!cikis) {
        cikis = fopen(yol, "w");
        if (!cikis) return;
        setvbuf(cikis, NULL, _IOLBF, 0);
    }
    SDL_Surface* y = SDL_GetWindowSurface(pencere);
    if (!y) return;
    if (SDL_MUSTLOCK(y)) SDL_LockSurface(y);
    fprintf(cikis, "%ld %d %d %016llx\n", sira, y->w, y->h, (unsigned long long)ozet(y));
    const char* klasor = getenv("VELKARAN_KARE_RESIM");
    if (klasor && secili(sira)) {
        char ad[4096];
        snprintf(ad, sizeof ad, "%s/%ld.bgra", klasor, sira);
        FILE* f = fopen(ad, "wb");
        if (f) {
            for (int r = 0; r < y->h; ++r)
                fwrite((const unsigned char*)y->pixels + (size_t)r * (size_t)y->pitch, 1,
                       (size_t)y->w * y->format->BytesPerPixel, f);
            fclose(f);
        }
    }
    if (SDL_MUSTLOCK(y)) SDL_UnlockSurface(y);
    ++sira;
}

int SDL_UpdateWindowSurface(SDL_Window* pencere) {
    static int (*asil)(SDL_Window*);
    if (!asil) *(void**)&asil = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    not_al(pencere);
    return asil(pencere);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* pencere, const SDL_Rect* alanlar, int adet) {
    static int (*asil)(SDL_Window*, const SDL_Rect*, int);
    if (!asil) *(void**)&asil = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    not_al(pencere);
    return asil(pencere, alanlar, adet);
}
