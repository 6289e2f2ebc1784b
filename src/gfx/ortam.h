// SPDX-License-Identifier: GPL-3.0-or-later
// The thin seam between play and the platform. The game passes one Ortam down to the
// level and quiz loops; tests fill it with an offscreen Ekran, a clock that never
// sleeps, a silent music player and held keys of their choosing.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "gfx/ekran.h"
#include "ortak/sesler.h"
#include "ortak/yardim.h"

// The four arrow keys held in this frame.
struct Tuslar {
    bool sol = false, sag = false, yukari = false, asagi = false;
};

// What comes between a screen's step and its next. Screens never wait themselves: the loop
// of each platform does, a desktop on its frame clock or in the event queue, a page until
// its animation frame or its input comes.
struct AdimArasi {
    enum Tur {
        kare,   // the next frame, FPS a second
        olay,   // an event, or `ms` without one (a screen that only answers keys)
        sure,   // `ms` of nothing; events stay queued (the transition screen)
        hemen,  // nothing: the next step at once
        bitti,  // the program ends
    };
    Tur tur = kare;
    int ms = 0;
    // kare: steps a second (fewer at a slower game speed, each step the same).
    int kare_hizi = FPS;
};

// The desktop's frame clock (and the tests' clock, which never sleeps).
class Saat {
public:
    virtual ~Saat() = default;
    // Waits out the rest of the frame at `fps` frames per second.
    virtual void tick(int fps) = 0;
    // A fixed pause (the transition screens' two seconds).
    virtual void bekle_ms(int ms) = 0;
};

class Muzik {
public:
    virtual ~Muzik() = default;
    virtual void durdur() = 0;
    // Loads `yol` and loops it for ever; false when that cannot be done (no file, no
    // audio device). Silence is then what the player gets.
    virtual bool cal_dongu(const std::string& yol) = 0;
    // Holds the music where it stands; devam_et() plays on from there.
    virtual void duraklat() = 0;
    virtual void devam_et() = 0;
    // The title's own music, looped until the next durdur(); nothing where there is none.
    virtual void baslik_cal() {}
};

// Where cues become sound. Play never waits on it: a call hands over what happened and
// returns; a player without an audio device does nothing.
class SesCalar {
public:
    virtual ~SesCalar() = default;
    // A level frame's cues, or one screen's cue; loops sound exactly while reported.
    virtual void kare(const KareSesleri& sesler) = 0;
    // Every effect and loop stops at once (a level left).
    virtual void sustur() = 0;
};

// The screen whose loop takes the next batch. A key means something else on each (Return
// on the title, P in play, 1 on the end screen), so a device that stands in for the
// keyboard has to know which one is asking.
// `duraklama` is play paused, `ayarlar` the settings screen.
enum class Sahne { baslik, oyun, bolum_sonu, soru, duraklama, ayarlar };

// Where the screens take their events from. Every batch the game handles comes through
// here, so a recorder, a replay or another input device can stand in between.
class Girdi {
public:
    virtual ~Girdi() = default;
    // Appends every event waiting at this moment, oldest first (a level frame's batch).
    virtual void topla(std::vector<SDL_Event>& parti) = 0;
    // The same, for a screen that waited for it (the title, a question, the settings, a
    // pause): the loop waited with olay_bekle before the step, so this never waits.
    virtual void bekle(std::vector<SDL_Event>& parti) = 0;
    // The loop's wait before such a step: up to `ms` for something to take, taking nothing.
    // True when something is there. A source that is never empty (a replay, a script)
    // never waits.
    virtual bool olay_bekle(int ms) {
        (void)ms;
        return true;
    }
};

// SDL's own event queue. Its wait is SDL's; the game's window waits on its platform's
// own terms (app/platform: PencereGirdisi).
class SdlGirdi : public Girdi {
public:
    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override { topla(parti); }
    bool olay_bekle(int ms) override;

protected:
    // Pumps the queue: whether anything is in it now.
    static bool olay_var();
};

// A finger on a screen of the game. `son_girdi`: the last input was a touch, so the screens
// say "dokunun" and give a finger targets it can hit; a key or a controller's button ends
// it. `hedef`: the least height, in the frame's pixels, of such a target (44 CSS px as the
// page shows the frame now; 44 where a pixel is a pixel).
inline constexpr int PARMAK_HEDEFI = 44;
struct Dokunma {
    bool son_girdi = false;
    int hedef = PARMAK_HEDEFI;
};

struct Ortam {
    Ekran& ekran;
    Saat& saat;
    Muzik& muzik;
    Girdi& girdi;
    std::string muzik_yolu;
    std::function<void()> tam_ekran_toggle;
    std::function<Tuslar()> tuslar;
    // Asks for one round of the quiz before the way goes on: the loop shows it from its next
    // step, once the screen that asked has given its result. Empty: no questions.
    std::function<void()> soru_sor;
    // Set by each screen before it takes a batch.
    Sahne sahne = Sahne::baslik;
    // No player: silence.
    SesCalar* ses = nullptr;
    // Opens the settings screen over the screen that asks, from the loop's next step; that
    // screen takes nothing until the loop tells it how they were left. Empty: there are no
    // settings to open.
    std::function<void()> ayarlar = nullptr;
    // The assists in force for the next step of play (the player's, or a recording's).
    // Empty: none.
    std::function<Yardim()> yardim = nullptr;
    // Called once, in the step that wins a level: keeps how far the player got and the
    // time, and says what the end screen shows of it. Empty: nothing is kept.
    std::function<BolumSuresi(int bolum, int adim, bool yardimli)> bolum_kazanildi = nullptr;
    // The highest level reached (the title offers to continue there). Empty: level 1.
    std::function<int()> ilerleme = nullptr;
    // Kept by the input chain as each batch is taken; false without a touch screen.
    Dokunma dokunma = {};
};

// The name on screen of the key that does now what `varsayilan` does by default; `ad`,
// the default's own name, while the player has not moved it. Hints and the controls list
// read it, so they always name the keys as bound. The storage is the game's for its
// whole run: a frame that shows a name allocates nothing.
const char* tus_adi(SDL_Keycode varsayilan, const char* ad);
// Set by the bindings: `ad` empty forgets the name (the default's own again).
void tus_adini_ayarla(SDL_Keycode varsayilan, const std::string& ad);

// Guarded: a player that fails is a silent player.
inline void ses_bildir(Ortam& ortam, const KareSesleri& sesler) {
    if (!ortam.ses) return;
    try {
        ortam.ses->kare(sesler);
    } catch (...) {
    }
}
inline void ses_cal(Ortam& ortam, Ses ses) {
    KareSesleri k;
    k.ekle(ses);
    ses_bildir(ortam, k);
}
inline void ses_sustur(Ortam& ortam) {
    if (!ortam.ses) return;
    try {
        ortam.ses->sustur();
    } catch (...) {
    }
}
