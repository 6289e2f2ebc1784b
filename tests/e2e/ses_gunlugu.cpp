// SPDX-License-Identifier: GPL-3.0-or-later
// When each buffer of the mix reaches the device, inside the real game: loaded with
// LD_PRELOAD under SDL's disk audio driver, it watches the writes into the file named by
// SDL_DISKAUDIOFILE and logs one line per buffer into VELKARAN_SES_GUNLUGU:
//   NS FRAMES FIRST PEAK JUMP EDGE
// the wall clock (CLOCK_REALTIME, nanoseconds) as the buffer is handed over, its frames,
// the first frame in it that is not silent (-1: all silent), its loudest sample, the
// largest step between two neighbouring samples of one channel (the previous buffer's last
// sample included), and the loudest sample right beside digital silence (16 frames or more
// of zeros, before or after it): what a cut into or out of silence leaves, and a fade does
// not. A test can so time a key against its sound and look for clicks.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

FILE* ses_dosyasi = nullptr;
int gunluk = -1;
int onceki[2] = {0, 0};
long sifir_kosusu = 0;  // frames of digital silence so far
int son_ses = 0;        // the loudest channel of the last frame that was not silent
constexpr long SESSIZLIK = 16;

bool izlenen_yol(const char* yol) {
    const char* hedef = std::getenv("SDL_DISKAUDIOFILE");
    return yol && hedef && std::strcmp(yol, hedef) == 0;
}

void izle(FILE* f, const char* yol) {
    if (!f || !izlenen_yol(yol)) return;
    ses_dosyasi = f;
    if (const char* g = std::getenv("VELKARAN_SES_GUNLUGU"))
        gunluk = open(g, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

void kaydet(const void* veri, std::size_t bayt) {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    const auto* o = static_cast<const std::int16_t*>(veri);
    const std::size_t kare = bayt / 4;
    long ilk = -1;
    int tepe = 0, sicrama = 0, kenar = 0;
    for (std::size_t i = 0; i < kare; ++i) {
        int bu = 0;
        for (int k = 0; k < 2; ++k) {
            const int x = o[2 * i + k];
            if (x != 0 && ilk < 0) ilk = static_cast<long>(i);
            tepe = std::max(tepe, std::abs(x));
            sicrama = std::max(sicrama, std::abs(x - onceki[k]));
            onceki[k] = x;
            bu = std::max(bu, std::abs(x));
        }
        if (bu == 0) {
            if (++sifir_kosusu == SESSIZLIK) kenar = std::max(kenar, son_ses);  // sound went into silence
        } else {
            if (sifir_kosusu >= SESSIZLIK) kenar = std::max(kenar, bu);  // sound came out of silence
            sifir_kosusu = 0;
            son_ses = bu;
        }
    }
    char satir[128];
    const int n = std::snprintf(satir, sizeof satir, "%lld %zu %ld %d %d %d\n",
                                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec, kare, ilk, tepe, sicrama, kenar);
    if (n > 0 && write(gunluk, satir, static_cast<std::size_t>(n)) < 0) {
    }
}

}  // namespace

extern "C" FILE* fopen(const char* yol, const char* kip) {
    using Gercek = FILE* (*)(const char*, const char*);
    static const auto gercek = reinterpret_cast<Gercek>(dlsym(RTLD_NEXT, "fopen"));
    FILE* f = gercek(yol, kip);
    izle(f, yol);
    return f;
}

extern "C" FILE* fopen64(const char* yol, const char* kip) {
    using Gercek = FILE* (*)(const char*, const char*);
    static const auto gercek = reinterpret_cast<Gercek>(dlsym(RTLD_NEXT, "fopen64"));
    FILE* f = gercek(yol, kip);
    izle(f, yol);
    return f;
}

extern "C" std::size_t fwrite(const void* veri, std::size_t boyut, std::size_t adet, FILE* f) {
    using Gercek = std::size_t (*)(const void*, std::size_t, std::size_t, FILE*);
    static const auto gercek = reinterpret_cast<Gercek>(dlsym(RTLD_NEXT, "fwrite"));
    if (f == ses_dosyasi && gunluk >= 0) kaydet(veri, boyut * adet);
    return gercek(veri, boyut, adet, f);
}
