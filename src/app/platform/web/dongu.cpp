// SPDX-License-Identifier: GPL-3.0-or-later
// The page's loop. The browser's thread is not ours to hold: main hands the session over
// and returns to the browser, and the steps run from its callbacks — the animation frame
// for play, the page's input events or a timer for a screen that waits for keys, a timer
// for the transition's pause. Nothing between two steps blocks the page, so an input event
// reaches the game at the next step, at most one animation frame later.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/platform/dongu.h"
#include "app/platform/platform.h"

namespace {
// A hidden tab gets no animation frames at all; a timer still runs (slowly), so the
// loop goes on to see the focus loss and pause.
constexpr int ZAMANLAYICI_MS = 50;

// The times of the frames that took a step, for the page's measurements
// (Module.velkaranKareler).
EM_JS(void, kareyi_kaydet, (double t), {
    const k = Module.velkaranKareler || (Module.velkaranKareler = []);
    k.push(t);
    if (k.length > 7200) k.splice(0, 3600);  // the last minute or two, trimmed now and then
});

// Whatever can put an event into SDL's queue wakes a screen that waits: an input event of
// the page's, the page's own "velkaran-olay" after its touch controls pushed a key. The
// listeners are put up once: putting touch and wheel listeners up and down at every wait
// would make the browser re-send its compositor the page's input regions.
EM_JS(void, uyandiricilari_kur, (), {
    const uyan = () => _velkaran_uyan();
    const secenek = { capture: true, passive: true };
    for (const o of ["keydown", "keyup", "mousedown", "mouseup", "mousemove", "wheel", "touchstart", "touchend",
        "touchmove", "touchcancel", "pointerdown", "pointerup", "focus", "blur", "resize", "gamepadconnected",
        "gamepaddisconnected", "velkaran-olay"])
        window.addEventListener(o, uyan, secenek);
    for (const o of ["visibilitychange", "fullscreenchange"]) document.addEventListener(o, uyan, secenek);
});

// A controller is read by polling: with one plugged in, a waiting screen looks once an
// animation frame, never more.
EM_JS(int, kumanda_var, (), {
    return (Module.velkaranKumandaVar ? Module.velkaranKumandaVar()
        : Array.prototype.some.call(navigator.getGamepads ? navigator.getGamepads() : [], (k) => k)) ? 1 : 0;
});

// The page shows what the screen up asks of a finger (the pause control turns to ▶ while
// play is paused): it hears of every change of screen.
EM_JS(void, sahneyi_bildir, (int sahne), {
    if (Module.velkaranSahneDegisti) Module.velkaranSahneDegisti(sahne);
});
extern "C" int velkaran_sahne();

struct Dongu {
    std::unique_ptr<Oturum> oturum;
    AdimArasi ara;
    AnimasyonRitmi ritim;
    double bekleme_sonu = 0;
    bool bekliyor = false;  // a wait for an event or a time has begun
    bool kare_istendi = false;
    bool bitiyor = false;
    long zamanlayici = 0;
    int sahne = -1;
};
Dongu dongu;

void calistir(double t);

// The game's end, from a timer: the runtime's exit unwinds through whoever called, and a
// timer's caller is the runtime's own, which expects it (an animation frame's is not).
void bitir(void*) {
    const int kod = dongu.oturum->bitir();
    dongu.oturum.reset();
    emscripten_force_exit(kod);
}

EM_BOOL kare_geldi(double t, void*) {
    if (!dongu.kare_istendi) return EM_FALSE;
    dongu.kare_istendi = false;
    emscripten_clear_timeout(dongu.zamanlayici);
    dongu.zamanlayici = 0;
    calistir(t);
    return EM_FALSE;
}

void zaman_geldi(void*) {
    dongu.zamanlayici = 0;
    dongu.kare_istendi = false;
    calistir(emscripten_get_now());
}

// The next animation frame, or the timer if none comes (a hidden tab).
void kare_iste() {
    if (dongu.kare_istendi) return;
    dongu.kare_istendi = true;
    emscripten_request_animation_frame(kare_geldi, nullptr);
    if (dongu.zamanlayici) emscripten_clear_timeout(dongu.zamanlayici);
    dongu.zamanlayici = emscripten_set_timeout(zaman_geldi, ZAMANLAYICI_MS, nullptr);
}

void zaman_iste(double ms) {
    if (dongu.kare_istendi) return;
    if (dongu.zamanlayici) emscripten_clear_timeout(dongu.zamanlayici);
    dongu.zamanlayici = emscripten_set_timeout(zaman_geldi, ms < 0 ? 0 : ms, nullptr);
}

// The steps due at time `t`, then what comes before the next. Of several steps in one
// animation frame only the last picture is seen; each draws as on the desktop, so the
// frames are the same pixels.
void calistir(double t) {
    for (;;) {
        switch (dongu.ara.tur) {
            case AdimArasi::bitti:
                if (!dongu.bitiyor) emscripten_set_timeout(bitir, 0, nullptr);
                dongu.bitiyor = true;
                return;
            case AdimArasi::hemen: break;
            case AdimArasi::kare:
                if (!dongu.ritim.adim_var(t, dongu.ara.kare_hizi)) return kare_iste();
                kareyi_kaydet(t);
                break;
            case AdimArasi::olay:
            case AdimArasi::sure: {
                const double simdi = emscripten_get_now();
                if (!dongu.bekliyor) {
                    dongu.bekliyor = true;
                    dongu.bekleme_sonu = simdi + dongu.ara.ms;
                }
                const bool geldi = dongu.ara.tur == AdimArasi::olay && dongu.oturum->girdi().olay_bekle(0);
                if (!geldi && simdi < dongu.bekleme_sonu) {
                    if (dongu.ara.tur == AdimArasi::olay && kumanda_var()) return kare_iste();
                    return zaman_iste(dongu.bekleme_sonu - simdi);
                }
                dongu.bekliyor = false;
                break;
            }
        }
        dongu.ara = dongu.oturum->adim();
        if (const int s = velkaran_sahne(); s != dongu.sahne) sahneyi_bildir(dongu.sahne = s);
    }
}
}  // namespace

extern "C" {
// The page got an input event: a screen waiting for keys looks at the next animation frame.
EMSCRIPTEN_KEEPALIVE void velkaran_uyan() {
    if (dongu.oturum && !dongu.bitiyor && dongu.bekliyor && dongu.ara.tur == AdimArasi::olay) kare_iste();
}
}

int oturumu_calistir(std::unique_ptr<Oturum> oturum) {
    dongu.oturum = std::move(oturum);
    dongu.ara = dongu.oturum->adim_arasi();
    uyandiricilari_kur();
    kare_iste();
    // main ends here; the runtime lives on for the steps, until the game ends.
    emscripten_exit_with_live_runtime();
    return 0;
}
