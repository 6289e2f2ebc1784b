// The volume keys, their indicator and the settings file. The keys are read from every
// batch the game takes, on every screen, before the screen sees it (which ignores them);
// sitting above a replay, it hears a recording's volume keys as the recorded run did.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/ayarlar/ayarlar.h"
#include "gfx/ortam.h"

// F5/F6 music down/up, F7/F8 effects down/up, F9 mute: keys nothing else in the game
// uses, on every keyboard without a keypad.
inline constexpr SDL_Keycode TUS_MUZIK_AZALT = SDLK_F5;
inline constexpr SDL_Keycode TUS_MUZIK_ARTIR = SDLK_F6;
inline constexpr SDL_Keycode TUS_EFEKT_AZALT = SDLK_F7;
inline constexpr SDL_Keycode TUS_EFEKT_ARTIR = SDLK_F8;
inline constexpr SDL_Keycode TUS_SESSIZ = SDLK_F9;

// How long the indicator stays after the last volume key.
inline constexpr Uint32 GOSTERGE_MS = 1000;
// How long a save that failed is said on screen: long enough to read a line twice.
inline constexpr Uint32 UYARI_MS = 4000;

// What a box over the picture covers, kept while it is drawn.
class KutuAlti {
public:
    ~KutuAlti();
    bool kaydet(SDL_Surface* yuzey, const SDL_Rect& kutu);
    void geri_koy(SDL_Surface* yuzey);

private:
    SDL_Surface* alti_ = nullptr;
    SDL_Rect kutu_{};
    bool dolu_ = false;
};

// The small box at the top centre with both volumes (or "SESSİZ"): the HUD's texts sit at
// the sides and below, the title's and the question's lower down. Below it, for a few
// seconds, the line of a save that failed.
class SesGostergesi final : public Kaplama {
public:
    void goster(const Ayarlar& a, bool sessiz, Uint32 simdi);
    void uyar(std::string metin, Uint32 simdi);
    bool acik(Uint32 simdi) const { return acik_ && !SDL_TICKS_PASSED(simdi, son_); }
    bool uyari_acik(Uint32 simdi) const { return !uyari_.empty() && !SDL_TICKS_PASSED(simdi, uyari_son_); }
    // The indicator (or the warning) was shown and its time is over: the window still shows it.
    bool kalkmali(Uint32 simdi) const {
        return (acik_ && SDL_TICKS_PASSED(simdi, son_)) || (!uyari_.empty() && SDL_TICKS_PASSED(simdi, uyari_son_));
    }
    void kapat(Uint32 simdi);
    Uint32 kalan_ms(Uint32 simdi) const;
    const std::string& uyari() const { return uyari_; }

    void ustune_ciz(Ekran& ekran) override;
    void geri_al(Ekran& ekran) override;
    // Where it goes on a surface of this width.
    static SDL_Rect kutu(int genislik);

private:
    bool acik_ = false;
    Uint32 son_ = 0;
    Ayarlar ayarlar_;
    bool sessiz_ = false;
    std::string uyari_;
    Uint32 uyari_son_ = 0;
    KutuAlti alti_, uyari_alti_;
};

// What the volumes drive: each a linear gain 0..1, mute already applied.
struct SesHedefleri {
    std::function<void(float)> muzik, efekt;
};

// A volume step 0..10 as a gain: 10 is full level, each step below it 4 dB quieter (step 1
// is -36 dB), 0 is off. Equal steps in decibels are equal steps to the ear.
float ses_kazanci(int adim);
// The same in decibels (0 for off is not asked).
inline constexpr int ADIM_DB = 4;

class SesDenetimi final : public Girdi {
public:
    // `dosya` empty: the settings are never written (a replay plays another run's keys),
    // or, with `yer_yok`, there is nowhere to keep them (said once, at the first change).
    // `gecici_sessiz`: --mute, silent for this run whatever the file says.
    SesDenetimi(Girdi& ic, Ayarlar ayarlar, bool gecici_sessiz, std::filesystem::path dosya, SesHedefleri hedefler,
                bool yer_yok = false);
    // A change still waiting for another copy's lock is written now, waiting for it.
    ~SesDenetimi() override;

    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override;
    bool olay_bekle(int ms) override;

    // The window the indicator shows on; null for none.
    void ekran_bagla(Ekran* ekran);
    // While a screen waits, this is done between looks at the queue (making effects ahead).
    void bos_is_bagla(std::function<bool()> is) { bos_is_ = std::move(is); }
    // After each F11: full screen is remembered too.
    void tam_ekran_degisti(bool tam);

    // What pressing `tus` (one of the keys above) `kez` times does, applied and saved once,
    // without the indicator: the settings screen shows the volumes itself.
    void tus_gibi(SDL_Keycode tus, int kez = 1);
    // The bindings' lines changed: saved as the volumes are.
    void baglar_degisti(const std::map<std::string, std::string>& tuslar,
                        const std::map<std::string, std::string>& dugmeler);
    // Sound back to its defaults and the bindings' lines as given, in one write that sets
    // the sound's keys and every (section, key) of `zorla` as this copy now holds them,
    // whatever the file says: a reset does what it says even where another copy changed
    // those lines since this one read them.
    void varsayilana_don(const std::map<std::string, std::string>& tuslar,
                         const std::map<std::string, std::string>& dugmeler,
                         const std::vector<std::pair<std::string, std::string>>& zorla);
    // Tests: the clock that times retries and the warning (SDL_GetTicks otherwise).
    void saat_bagla(std::function<Uint32()> saat) { saat_ = std::move(saat); }
    // A change waits to be written (another copy held the file).
    bool yazilacak_var() const { return bekliyor_; }

    // Progress, assists and times, changed by `degistir` and saved as the volumes are.
    template <class F>
    void oyun_ayarlarini_degistir(F&& degistir) {
        degistir(ayarlar_);
        kaydet();
    }

    const Ayarlar& ayarlar() const { return ayarlar_; }
    bool sessiz() const { return ayarlar_.sessiz || gecici_sessiz_; }
    SesGostergesi& gosterge() { return gosterge_; }

private:
    void isle(const std::vector<SDL_Event>& parti, std::size_t bas);
    bool degistir(SDL_Keycode tus);
    void uygula();
    void kaydet();
    // What the next write makes: this copy's changes since it last knew the file, and the
    // keys a reset wrote whatever the file says.
    std::vector<AyarDegisikligi> degisiklikler() const;
    void yazma_hatasi(const std::string& hata);
    void bekleyeni_dene();

    Girdi& ic_;
    Ayarlar ayarlar_;
    bool gecici_sessiz_;
    std::filesystem::path dosya_;
    bool yer_yok_;
    // The settings as this copy last read or wrote them: only what differs from these is
    // written, so another copy's changes stay.
    Ayarlar bilinen_;
    SesHedefleri hedefler_;
    Ekran* ekran_ = nullptr;
    SesGostergesi gosterge_;
    std::function<bool()> bos_is_;
    bool yazma_hatasi_soylendi_ = false;
    // Keys written as they are here at the next write, whatever the file holds.
    std::vector<std::pair<std::string, std::string>> zorla_;
    // Another copy holds the file: the change is tried again from the next batches on,
    // never waited for inside one (play would stand still).
    bool bekliyor_ = false;
    Uint32 sonraki_deneme_ = 0, kilit_ilk_ = 0;
    bool kilit_soylendi_ = false;
    std::function<Uint32()> saat_;
};
