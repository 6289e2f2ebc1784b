// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the game's audio thread: SDL alone, with a device of N-frame buffers and a
// callback that only clears them, for S seconds. What its audio thread costs is what waking
// up for each buffer costs on this machine, before the game mixes anything.
//
//   ses_tabani [FRAMES [SECONDS]]     (default 512 frames, 5 s; SDL_AUDIODRIVER as for the game)
//   ses_tabani oyun [SECONDS]         (default 10 s)
//
// The second is the game's own sound over the same device, in its loudest scene, held for
// as long as asked: level 1's piece with the boss's layer, the bomb's fuse and fire, the
// laser and the jetpack looping, and every half second the blast, spits, a sand ball, the
// sword, mantı and a spin, raised from this thread at the game's 60 frames a second.
//
// Prints each thread's processor time as a share of one core (Linux: read from
// /proc/self/task/*/schedstat).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/platform/platform.h"
#include "app/ses/ses_calar.h"
#include "app/ses/ses_motoru.h"
#include "en_gurultulu.h"

namespace {

void temizle(void*, Uint8* akis, int bayt) { std::memset(akis, 0, static_cast<std::size_t>(bayt)); }

// Nanoseconds SDL's audio threads have run so far; -1 where /proc cannot tell.
long long isparcacigi_ns() {
    constexpr const char* onek = "SDLAudio";
    std::error_code h;
    long long toplam = -1;
    for (const auto& t : std::filesystem::directory_iterator("/proc/self/task", h)) {
        std::ifstream ad(t.path() / "comm");
        std::string a;
        if (!std::getline(ad, a) || a.rfind(onek, 0) != 0) continue;
        std::ifstream st(t.path() / "schedstat");
        long long ns = 0;
        if (st >> ns) toplam = (toplam < 0 ? 0 : toplam) + ns;
    }
    return toplam;
}

int oyun(int saniye) {
    SesMotoru motor;
    SdlMuzik muzik(motor);
    if (!muzik.ses_var()) {
        std::fprintf(stderr, "ses_tabani: ses aygıtı açılamadı: %s\n", SDL_GetError());
        return 1;
    }
    SdlKaristirici karistirici(motor);
    SesCalici calici(&karistirici);
    while (calici.bir_tane_hazirla()) {
    }
    muzik.cal_dongu("/yok/muzik.mp3");  // no MP3: the level's own piece
    const MuzikBaglami baglam{1, true, false};
    muzik.baglam(baglam);
    const KareSesleri donguler = en_gurultulu_donguler(), vuruslar = en_gurultulu_sahne();
    const auto kareler = [&](int n) {
        for (int i = 0; i < n; ++i) {
            calici.kare(i % 30 == 0 ? vuruslar : donguler);
            SDL_Delay(1000 / 60);
        }
    };
    kareler(60);  // the device and the music settle
    const long long ses0 = isparcacigi_ns();
    kareler(60 * saniye);
    const long long ses1 = isparcacigi_ns();
    const std::string surucu = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
    muzik.kapat();
    if (ses0 < 0 || ses1 < 0) {
        std::puts("ses_tabani: the audio thread's time cannot be read here");
        return 0;
    }
    std::printf("the game's loudest scene, %s: audio thread %.2f %% of a core\n", surucu.c_str(),
                static_cast<double>(ses1 - ses0) / 1e7 / saniye);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "oyun") {
        const int saniye = argc > 2 ? std::atoi(argv[2]) : 10;
        if (saniye < 1) {
            std::fputs("kullanım: ses_tabani oyun [SANİYE]\n", stderr);
            return 2;
        }
        return oyun(saniye);
    }
    const int kare = argc > 1 ? std::atoi(argv[1]) : 512;
    const int saniye = argc > 2 ? std::atoi(argv[2]) : 5;
    if (kare < 64 || kare > 16384 || saniye < 1) {
        std::fputs("kullanım: ses_tabani [KARE [SANİYE]]\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "ses_tabani: %s\n", SDL_GetError());
        return 1;
    }
    SDL_AudioSpec istek{};
    istek.freq = 44100;
    istek.format = AUDIO_S16SYS;
    istek.channels = 2;
    istek.samples = static_cast<Uint16>(kare);
    istek.callback = temizle;
    SDL_AudioSpec alinan{};
    const SDL_AudioDeviceID aygit = SDL_OpenAudioDevice(nullptr, 0, &istek, &alinan, 0);
    if (aygit == 0) {
        std::fprintf(stderr, "ses_tabani: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_PauseAudioDevice(aygit, 0);
    SDL_Delay(1000);  // the device settles
    const long long once = isparcacigi_ns();
    SDL_Delay(static_cast<Uint32>(saniye) * 1000);
    const long long sonra = isparcacigi_ns();
    const std::string surucu = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
    SDL_CloseAudioDevice(aygit);
    SDL_Quit();
    if (once < 0 || sonra < 0) {
        std::puts("ses_tabani: the audio thread's time cannot be read here");
        return 0;
    }
    std::printf("%d-frame buffers, %s: audio thread %.2f %% of a core\n", alinan.samples, surucu.c_str(),
                static_cast<double>(sonra - once) / 1e7 / saniye);
    return 0;
}
