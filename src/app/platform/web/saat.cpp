// The frame clock in a browser. The game's loops block; here a wait hands the thread back
// to the browser (ASYNCIFY unwinds the stack and winds it back when the promise settles),
// so the page keeps drawing, the events arrive and the audio plays while a frame waits.
#include <emscripten.h>

#include "app/platform/platform.h"

namespace {
constexpr double MS_SANIYE = 1000.0;
// A frame is due at the first animation frame that is at most this early: the browser's
// frames come on the display's beat, a few tenths of a millisecond either side of ours.
constexpr double ERKEN_PAYI_MS = 2.0;
// A hidden tab gets no animation frames at all; a timer still runs (slowly), so the
// loop goes on to see the focus loss and pause.
constexpr int ZAMANLAYICI_MS = 50;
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

void GercekSaat::tick(int fps) {
    const double periyot = MS_SANIYE / fps;
    static double sonraki = 0;
    for (;;) {
        const double t = animasyon_karesi_bekle(ZAMANLAYICI_MS);
        if (t < sonraki - ERKEN_PAYI_MS) continue;  // a faster display: not our frame yet
        // On time, the next frame is one period on; after a stall (a question, a hidden
        // tab) a fresh beat starts rather than a race to catch up.
        sonraki = t > sonraki + periyot ? t + periyot : sonraki + periyot;
        kareyi_kaydet(t);
        return;
    }
}

void GercekSaat::bekle_ms(int ms) { emscripten_sleep(static_cast<unsigned>(ms < 0 ? 0 : ms)); }
