// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform.h"

#include <SDL_mixer.h>

#include <algorithm>

#include <filesystem>
#include <stdexcept>

#include "app/sessiz.h"
#include "app/tarayici.h"
#include "ses/muzik_sentezi.h"
#include "ses/sentez.h"

std::string asset_path(const std::string& goreli_yol) {
    std::filesystem::path taban;
    if (char* yol = SDL_GetBasePath()) {
        taban = yol;
        SDL_free(yol);
    } else {
        taban = std::filesystem::current_path();
    }
    return (taban / std::filesystem::u8path(goreli_yol)).u8string();
}

std::string ekran_yok_mesaji(const char* surucu, const char* istenen_surucu, const char* display,
                             const char* wayland_display) {
    if (!surucu || (istenen_surucu && *istenen_surucu)) return {};
    const std::string s = surucu;
    if (s != "offscreen" && s != "dummy") return {};
    const auto deger = [](const char* d) { return d && *d ? std::string(d) : std::string("tanımsız"); };
    return "ekran bulunamadı: DISPLAY (" + deger(display) + ") ve WAYLAND_DISPLAY (" + deger(wayland_display) +
           ") ile bir ekrana bağlanılamadı; pencere açmak için bir masaüstü oturumunda çalıştırın";
}

Uint64 KareRitmi::hedef(Uint64 simdi, int fps) {
    const Uint64 kare_sayisi = static_cast<Uint64>(fps);
    Uint64 h = simdi;
    // After a long stall (a question, a dragged window) start a fresh rhythm rather than
    // racing to catch up.
    if (basladi_ && fps == fps_ && simdi <= taban_ + kare_ * frekans_ / kare_sayisi + frekans_ / kare_sayisi) {
        h = taban_ + kare_ * frekans_ / kare_sayisi;
    } else {
        basladi_ = true;
        fps_ = fps;
        taban_ = simdi;
        kare_ = 0;
    }
    // Whole seconds move into taban_, so the product above never grows large.
    if (++kare_ == kare_sayisi) {
        taban_ += frekans_;
        kare_ = 0;
    }
    return h;
}

SdlMuzik::SdlMuzik() {
    kutuphane_mesajlarini_sustur();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MP3);
    // Exactly the synthesiser's format: whatever the device wants, SDL converts.
    acik_ = Mix_OpenAudioDevice(ORNEK_HIZI, AUDIO_S16SYS, 2, ses_tamponu_ornek(), nullptr, 0) == 0;
}

SdlMuzik::~SdlMuzik() {
    if (acik_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltMusic();
    }
    if (muzik_) Mix_FreeMusic(muzik_);
    if (acik_) Mix_CloseAudio();
    Mix_Quit();
}

void SdlMuzik::durdur() {
    if (!acik_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltMusic();
    calan_ = nullptr;
    mp3_caliyor_ = false;
    bekliyor_ = false;
}

bool SdlMuzik::cal_dongu(const std::string& yol) {
    if (!acik_) return false;
    durdur();
    if (muzik_) Mix_FreeMusic(muzik_);
    muzik_ = Mix_LoadMUS(yol.c_str());
    if (muzik_ && Mix_PlayMusic(muzik_, -1) == 0) {
        mp3_caliyor_ = true;
        return true;
    }
    // No MP3 of the player's: the game's own play theme, from its start.
    beste_cal(oyun_bestesi());
    return calan_ != nullptr;
}

void SdlMuzik::baslik_cal() {
    if (!acik_ || calan_ == &baslik_bestesi()) return;
    durdur();
    beste_cal(baslik_bestesi());
}

void SdlMuzik::beste_cal(const Beste& beste) {
    try {
        sentez_ = std::make_unique<MuzikSentezi>(beste);
    } catch (...) {
        return;
    }
    calan_ = &beste;
    bekliyor_ = false;
    Mix_HookMusic(kanca, this);
}

// The mixer's thread: the music goes in first, the effects are added over it.
void SdlMuzik::kanca(void* bu, unsigned char* akis, int bayt) {
    auto& m = *static_cast<SdlMuzik*>(bu);
    auto* cikis = reinterpret_cast<std::int16_t*>(akis);
    const int ornek = bayt / 4;  // 16-bit stereo
    const int duzey = m.bekliyor_ ? 0 : m.duzey_.load();
    if (duzey == 0) {
        // Held or silent: nothing moves on, so a resume plays on from the same note.
        std::fill(cikis, cikis + 2 * ornek, std::int16_t{0});
        return;
    }
    constexpr int PARCA = 512;
    std::int16_t mono[PARCA];
    for (int i = 0; i < ornek; i += PARCA) {
        const int n = std::min(PARCA, ornek - i);
        m.sentez_->uret(mono, n);
        for (int j = 0; j < n; ++j) {
            const auto s = static_cast<std::int16_t>(mono[j] * duzey / 128);
            cikis[2 * (i + j)] = cikis[2 * (i + j) + 1] = s;
        }
    }
}

void SdlMuzik::duzey(int d) {
    duzey_ = std::clamp(d, 0, 128);
    if (acik_) Mix_VolumeMusic(duzey_);
}

int SdlMuzik::tepe() const {
    if (!acik_) return 0;
    if (mp3_caliyor_) return TAM_OLCEK * duzey_ / 128 / 2;  // a player's MP3: assume it loud
    return calan_ ? MuzikSentezi::tepe() * duzey_ / 128 : 0;
}

void SdlMuzik::duraklat() {
    if (!acik_) return;
    Mix_PauseMusic();
    bekliyor_ = true;
}

void SdlMuzik::devam_et() {
    if (!acik_) return;
    Mix_ResumeMusic();
    bekliyor_ = false;
}

Pencere::Pencere() {
    pencere_ = SDL_CreateWindow("Velkaran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PENCERE_GENISLIK,
                                PENCERE_YUKSEKLIK, 0);
    if (!pencere_) throw std::runtime_error(std::string("Pencere açılamadı: ") + SDL_GetError());
}

Pencere::~Pencere() {
    if (pencere_) SDL_DestroyWindow(pencere_);
}

namespace {
// The window manager applies a mode switch asynchronously; wait (briefly) until the
// window has the size we asked for, so the surface we take matches it.
void boyutu_bekle(SDL_Window* p, int g, int h) {
    const Uint32 son = SDL_GetTicks() + 1000;
    int w = 0, hh = 0;
    for (;;) {
        SDL_PumpEvents();
        SDL_GetWindowSize(p, &w, &hh);
        if ((w == g && hh == h) || SDL_TICKS_PASSED(SDL_GetTicks(), son)) return;
        SDL_Delay(5);
    }
}
}  // namespace

void Pencere::tam_ekran_toggle(Ekran& ekran) {
    // Laid out for a screen it never got, the game would be cropped in its window.
    if (!tam_ekran && !tam_ekran_girilebilir()) return;
    tam_ekran = !tam_ekran;
    if (tam_ekran) {
        SDL_DisplayMode mod;
        const int ekran_no = SDL_GetWindowDisplayIndex(pencere_);
        SDL_SetWindowFullscreen(pencere_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (SDL_GetDesktopDisplayMode(ekran_no < 0 ? 0 : ekran_no, &mod) == 0) boyutu_bekle(pencere_, mod.w, mod.h);
    } else {
        SDL_SetWindowFullscreen(pencere_, 0);
        SDL_SetWindowSize(pencere_, PENCERE_GENISLIK, PENCERE_YUKSEKLIK);
        boyutu_bekle(pencere_, PENCERE_GENISLIK, PENCERE_YUKSEKLIK);
    }
    SDL_Surface* yeni = SDL_GetWindowSurface(pencere_);
    if (!yeni) throw std::runtime_error(std::string("Pencere yüzeyi alınamadı: ") + SDL_GetError());
    ekran.yuzey_degistir(yeni);
    GENISLIK = tam_ekran ? yeni->w : PENCERE_GENISLIK;
    YUKSEKLIK = tam_ekran ? yeni->h : PENCERE_YUKSEKLIK;
}

Tuslar basili_oklar() {
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    return Tuslar{k[SDL_SCANCODE_LEFT] != 0, k[SDL_SCANCODE_RIGHT] != 0, k[SDL_SCANCODE_UP] != 0,
                  k[SDL_SCANCODE_DOWN] != 0};
}

namespace {
int tekrar_suzgeci(void*, SDL_Event* e) { return !(e->type == SDL_KEYDOWN && e->key.repeat); }
}  // namespace

void tus_tekrarlarini_kapat() { SDL_SetEventFilter(tekrar_suzgeci, nullptr); }
