// The frame clock in a browser. The game's loops block; here a wait hands the thread back
// to the browser (ASYNCIFY unwinds the stack and winds it back when the promise settles),
// so the page keeps drawing, the events arrive and the audio plays while a frame waits.
#include <emscripten.h>

#include "app/platform/platform.h"

namespace {
constexpr double MS_SANIYE = 1000.0;
// A step is due at the first animation frame that is at most this early: the browser's
// frames come on the display's beat, a few tenths of a millisecond either side of ours.
constexpr double ERKEN_PAYI_MS = 2.0;
// A hidden tab gets no animation frames at all; a timer still runs (slowly), so the
// loop goes on to see the focus loss and pause.
constexpr int ZAMANLAYICI_MS = 50;
// A display slower than the game (30 Hz) takes several steps in one animation frame; a
// stall longer than this many steps (a question, a hidden tab, a busy machine) starts a
// fresh beat instead of racing through the steps it missed.
constexpr double EN_FAZLA_GECIKME_ADIMI = 4.0;
}  // namespace

// Resolves at the browser's next animation frame (or after ZAMANLAYICI_MS without one)
// with the time of that frame, in milliseconds of performance.now(). The times of the
// frames taken are kept for the page's measurements (Module.velkaranKareler).
EM_ASYNC_JS(double, animasyon_karesi_bekle, (int yedek_ms), {
    const t = await new Promise((bitti) => {
        let zamanlayici = 0;
        const istek = requestAnimationFrame((an) => { clearTimeout(zamanlayici); bitti(an); });
        zamanlayici = setTimeout(() => { cancelAnimationFrame(istek); bitti(performance.now()); }, yedek_ms);
    });
    return t;
});

EM_JS(void, kareyi_kaydet, (double t), {
    const k = Module.velkaranKareler || (Module.velkaranKareler = []);
    k.push(t);
    if (k.length > 7200) k.splice(0, 3600);  // the last minute or two, trimmed now and then
});

// Unused on this platform: the beat comes from the browser, not from a counter.
GercekSaat::GercekSaat() : ritim_(1) {}

// Play moves 60 steps a second of the browser's clock, whatever the display's rate: a step
// runs in the animation frame it falls due in, so a 30 Hz display takes two steps in each
// frame and a 144 Hz one a step on every frame that is due (two or three display frames
// apart, in turn). Only the last picture of a frame is seen; each step draws as on the
// desktop, so the frames are the same pixels.
void GercekSaat::tick(int fps) {
    const double periyot = MS_SANIYE / fps;
    static double sonraki = 0;  // when the next step falls due
    static double kare_ani = -1;  // the animation frame the last step ran in
    // A step still due in the frame already taken runs at once.
    if (kare_ani >= 0 && kare_ani >= sonraki - ERKEN_PAYI_MS) {
        sonraki += periyot;
        kareyi_kaydet(kare_ani);
        return;
    }
    for (;;) {
        const double t = animasyon_karesi_bekle(ZAMANLAYICI_MS);
        if (t < sonraki - ERKEN_PAYI_MS) continue;  // a faster display: not our frame yet
        if (kare_ani < 0 || t > sonraki + EN_FAZLA_GECIKME_ADIMI * periyot) sonraki = t;
        sonraki += periyot;
        kare_ani = t;
        kareyi_kaydet(t);
        return;
    }
}

void GercekSaat::bekle_ms(int ms) { emscripten_sleep(static_cast<unsigned>(ms < 0 ? 0 : ms)); }
