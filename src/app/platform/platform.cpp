// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/platform.h"

#include <atomic>

#include <SDL_mixer.h>

#include <algorithm>

#include <filesystem>
#include <stdexcept>

#include "app/ses/ses_aygiti.h"
#include "app/ses/ses_calar.h"
#include "app/ses/ses_motoru.h"
#include "app/baslangic/sessiz.h"
#include "app/platform/tarayici.h"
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

namespace {
// A step is due at the first animation frame that is at most this early: the browser's
// frames come on the display's beat, a few tenths of a millisecond either side of ours.
constexpr double ERKEN_PAYI_MS = 2.0;
// A stall longer than this many steps starts a fresh beat.
constexpr double EN_FAZLA_GECIKME_ADIMI = 4.0;
}  // namespace

bool AnimasyonRitmi::adim_var(double t, int hiz) {
    const double periyot = 1000.0 / hiz;
    if (t != kare_ani_) {
        if (t < sonraki_ - ERKEN_PAYI_MS) return false;  // a faster display: not ours yet
        if (kare_ani_ < 0 || t > sonraki_ + EN_FAZLA_GECIKME_ADIMI * periyot) sonraki_ = t;
        kare_ani_ = t;
    } else if (t < sonraki_ - ERKEN_PAYI_MS) {
        return false;  // every step due in this frame has run
    }
    sonraki_ += periyot;
    return true;
}

SdlMuzik::SdlMuzik(SesMotoru& motor) : motor_(motor) {
    kutuphane_mesajlarini_sustur();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MP3);
    // Exactly the synthesiser's format: whatever the device wants, SDL converts.
    acik_ = Mix_OpenAudioDevice(ORNEK_HIZI, AUDIO_S16SYS, 2, ses_tamponu_kare(), nullptr, 0) == 0;
    if (!acik_) return;
    // SDL_mixer's channels stay unused: the effects are ours, in the hook.
    Mix_AllocateChannels(0);
    Mix_SetPostMix(kanca, this);
}

SdlMuzik::~SdlMuzik() { kapat(); }

void SdlMuzik::kapat() {
    if (acik_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        Mix_CloseAudio();
        acik_ = false;
    }
    if (muzik_) Mix_FreeMusic(muzik_);
    muzik_ = nullptr;
    Mix_Quit();
    motor_.topla();
}

void SdlMuzik::parca_iste(const Beste* beste) {
    if (beste == istenen_) return;
    // The wizard's duel over, the level's piece is taken up again where it was left, at the
    // bar after the one it was in; any other change starts a piece from its beginning.
    int bas_olcu = 0;
    if (beste == &buyucu_bestesi() && istenen_) {
        birakilan_ = istenen_;
        birakilan_olcu_ = motor_.calan_olcu();
    } else if (beste && beste == birakilan_) {
        bas_olcu = birakilan_olcu_ + 1;
    }
    if (beste != &buyucu_bestesi()) birakilan_ = nullptr;
    istenen_ = beste;
    if (!beste) {
        motor_.parca(nullptr, nullptr);
        return;
    }
    try {
        motor_.parca(std::make_unique<MuzikSentezi>(*beste, bas_olcu), beste);
    } catch (...) {
        istenen_ = nullptr;
        motor_.parca(nullptr, nullptr);
    }
}

const Beste* SdlMuzik::oyun_parcasi() const {
    if (buyucu_) return &buyucu_bestesi();
    return &beste(seviye_parcasi(bolum_));
}

void SdlMuzik::durdur() {
    if (!acik_) return;
    motor_.muzik_bekle(false);
    if (mp3_caliyor_) {
        motor_.disaridan_muzik(false);
        Mix_HaltMusic();
        mp3_caliyor_ = false;
    }
    oyunda_ = false;
    parca_iste(nullptr);
    if (boss_) motor_.boss_katmani(false);
    boss_ = false;
}

bool SdlMuzik::cal_dongu(const std::string& yol) {
    if (!acik_) return false;
    durdur();
    if (muzik_) Mix_FreeMusic(muzik_);
    muzik_ = Mix_LoadMUS(yol.c_str());
    if (muzik_ && Mix_PlayMusic(muzik_, -1) == 0) {
        motor_.disaridan_muzik(true);
        mp3_caliyor_ = true;
        return true;
    }
    // No MP3 of the player's: the game's own piece for where play is, which the level's
    // first frame tells.
    oyunda_ = true;
    return true;
}

void SdlMuzik::baslik_cal() {
    if (!acik_ || istenen_ == &baslik_bestesi()) return;
    durdur();
    parca_iste(&baslik_bestesi());
}

void SdlMuzik::baglam(const MuzikBaglami& b) {
    bolum_ = b.bolum;
    buyucu_ = b.buyucu;
    if (!acik_) return;
    if (b.boss != boss_) motor_.boss_katmani(b.boss);
    boss_ = b.boss;
    if (oyunda_) parca_iste(oyun_parcasi());
}

// The mixer's thread: SDL_mixer has made the MP3's part (or silence); the rest is ours.
void SdlMuzik::kanca(void* bu, unsigned char* akis, int bayt) {
    auto& m = *static_cast<SdlMuzik*>(bu);
    const int kare = bayt / 4;  // 16-bit stereo
    m.motor_.isle(reinterpret_cast<std::int16_t*>(akis), kare);
    if (!ses_gercek_zamana_bagli()) return;
    // A device that takes samples as fast as they come (ALSA's null device: nothing plays
    // them) would have us mix without pause. Ahead of the clock by more than a few buffers,
    // the thread sleeps until it is only a couple ahead, and then mixes several in a row:
    // one wake-up for four buffers rather than one each, as waking is what costs most here.
    // The count starts afresh each second, so a device whose clock runs a little fast is
    // never starved. A device with a clock of its own never lets the mix get that far
    // ahead, so there the audio thread never sleeps here: this is the one system call it
    // makes outside SDL, and only where no sound is waiting on it.
    const Uint64 f = SDL_GetPerformanceFrequency();
    const Uint64 simdi = SDL_GetPerformanceCounter();
    if (m.uretilen_ == 0 || simdi - m.saat_taban_ > f) {
        m.saat_taban_ = simdi;
        m.uretilen_ = 0;
    }
    m.uretilen_ += kare;
    constexpr long long PAY_MS = 60, UYANIS_MS = 20;
    const long long ileri_ms = m.uretilen_ * 1000 / ORNEK_HIZI -
                               static_cast<long long>((simdi - m.saat_taban_) * 1000 / f);
    if (ileri_ms > PAY_MS) SDL_Delay(static_cast<Uint32>(ileri_ms - UYANIS_MS));
}

void SdlMuzik::duzey(float kazanc) { motor_.muzik_kazanci(kazanc); }

void SdlMuzik::duraklat() {
    if (!acik_) return;
    motor_.muzik_bekle(true);
    if (mp3_caliyor_) Mix_PauseMusic();
}

void SdlMuzik::devam_et() {
    if (!acik_) return;
    if (mp3_caliyor_) Mix_ResumeMusic();
    motor_.muzik_bekle(false);
}

Pencere::Pencere() {
    pencere_ = SDL_CreateWindow("Velkaran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PENCERE_GENISLIK,
                                PENCERE_YUKSEKLIK, 0);
    if (!pencere_) throw SistemHatasi("Oyun penceresi açılamadı.", SDL_GetError());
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
    if (!yeni) throw SistemHatasi("Pencerenin çizim yüzeyi alınamadı.", SDL_GetError());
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
// Read on the thread that queues events, set on the game's.
std::atomic<bool> menu_tekrari{false};

int tekrar_suzgeci(void*, SDL_Event* e) {
    if (e->type != SDL_KEYDOWN || !e->key.repeat) return 1;
    const SDL_Keycode t = e->key.keysym.sym;
    return menu_tekrari.load(std::memory_order_relaxed) &&
           (t == SDLK_UP || t == SDLK_DOWN || t == SDLK_PAGEUP || t == SDLK_PAGEDOWN);
}
}  // namespace

void tus_tekrarlarini_kapat() { SDL_SetEventFilter(tekrar_suzgeci, nullptr); }

void menu_tekrarlari(bool acik) { menu_tekrari.store(acik, std::memory_order_relaxed); }
