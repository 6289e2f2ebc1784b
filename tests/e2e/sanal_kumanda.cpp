// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller for the end-to-end tests, inside the real game: loaded with
// LD_PRELOAD, it attaches one of SDL's virtual controllers as soon as the game starts its
// controller support, so the game finds it as it finds a plugged-in one. The test moves
// it by writing lines into the FIFO named by VELKARAN_SANAL_KUMANDA:
//   d BUTTON 0|1     a button (SDL_GameControllerButton) let go or pressed
//   e AXIS VALUE     an axis (SDL_GameControllerAxis) to VALUE
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

SDL_Joystick* kumanda = nullptr;

void komutlari_oku(const char* yol) {
    std::FILE* f = std::fopen(yol, "r");
    if (!f) {
        std::fprintf(stderr, "sanal kumanda: %s açılamadı\n", yol);
        return;
    }
    char tur = 0;
    int no = 0, deger = 0;
    while (std::fscanf(f, " %c %d %d", &tur, &no, &deger) == 3) {
        // SDL locks its joysticks inside these calls; the game's thread reads the
        // changes at its next look at the queue.
        if (tur == 'd') SDL_JoystickSetVirtualButton(kumanda, no, static_cast<Uint8>(deger));
        if (tur == 'e') SDL_JoystickSetVirtualAxis(kumanda, no, static_cast<Sint16>(deger));
    }
    std::fclose(f);
}

}  // namespace

extern "C" int SDL_InitSubSystem(Uint32 bayraklar) {
    using Gercek = int (*)(Uint32);
    static const auto gercek = reinterpret_cast<Gercek>(dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
    const int sonuc = gercek(bayraklar);
    const char* yol = std::getenv("VELKARAN_SANAL_KUMANDA");
    if (sonuc != 0 || kumanda || !yol || !(bayraklar & SDL_INIT_GAMECONTROLLER)) return sonuc;
    const int cihaz = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
    kumanda = cihaz < 0 ? nullptr : SDL_JoystickOpen(cihaz);
    if (!kumanda) {
        std::fprintf(stderr, "sanal kumanda takılamadı: %s\n", SDL_GetError());
        std::exit(3);
    }
    std::thread(komutlari_oku, yol).detach();
    return sonuc;
}
