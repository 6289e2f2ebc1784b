// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/baslangic/sessiz.h"

#include <dlfcn.h>
#include <mpg123.h>

#include <cstdarg>

namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaHataYakalayici = void (*)(const char* dosya, int satir, const char* islev, int hata, const char* bicim, ...);

void alsa_sessiz(const char*, int, const char*, int, const char*, ...) {}

// libwayland-client's wl_log_func_t.
using WaylandYakalayici = void (*)(const char* bicim, va_list);

void wayland_sessiz(const char*, va_list) {}

}  // namespace

void platform_kutuphanelerini_sustur() {
    // ALSA lets a program replace its error handler. The library stays loaded for the
    // program's life, so SDL finds the same one, quiet, whether it links or loads ALSA.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
        using Kur = int (*)(AlsaHataYakalayici);
        if (auto kur = reinterpret_cast<Kur>(dlsym(alsa, "snd_lib_error_set_handler"))) kur(alsa_sessiz);
    }
    // SDL tries Wayland when X is not there, and libwayland then writes its own line on
    // stderr (no XDG_RUNTIME_DIR, say) before the game's one saying there is no display.
    // The same handler setting, the same library SDL will load.
    if (void* wayland = dlopen("libwayland-client.so.0", RTLD_LAZY)) {
        using Kur = void (*)(WaylandYakalayici);
        if (auto kur = reinterpret_cast<Kur>(dlsym(wayland, "wl_log_set_handler_client"))) kur(wayland_sessiz);
    }
}

// SDL_mixer makes its MP3 decoders with mpg123_new and never sets how much they say;
// libmpg123 keeps a decoder quiet when its handle carries MPG123_QUIET. This definition
// stands in front of the library's (SDL_mixer's reference binds to the program first),
// calls the real one and sets the flag on the handle it returns.
extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error) {
    using Yeni = mpg123_handle* (*)(const char*, int*);
    using Ayar = int (*)(mpg123_handle*, enum mpg123_parms, long, double);
    static const auto yeni = reinterpret_cast<Yeni>(dlsym(RTLD_NEXT, "mpg123_new"));
    static const auto ayar = reinterpret_cast<Ayar>(dlsym(RTLD_NEXT, "mpg123_param2"));
    if (!yeni) {
        if (error) *error = MPG123_ERR;
        return nullptr;
    }
    mpg123_handle* h = yeni(decoder, error);
    if (h && ayar) ayar(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    return h;
}
