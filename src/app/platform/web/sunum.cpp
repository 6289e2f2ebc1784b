// SPDX-License-Identifier: GPL-3.0-or-later
// The page's picture. SDL shows a software surface in a page by copying it pixel by pixel
// in JavaScript into an ImageData (setting each pixel's alpha on the way) and putting that
// on a 2D canvas: a third of a step's time, and on a phone more than the step itself.
//
// Here the presenter keeps the picture last shown, opaque, in the wasm heap. Each new
// picture is compared with it row by row; the rows that changed are copied in, and only
// they go to the canvas: with a GPU, as one texture upload straight from the heap that one
// triangle draws texel for pixel (nearest, no blending, no colour conversion); without one,
// as one putImageData of those rows from an ImageData laid over the heap (no copy in
// JavaScript). A picture that did not change at all is neither uploaded nor drawn, so a
// screen that stands still (the end of a level, redrawn every step) costs nothing more.
//
// The 2D way is taken where WebGL would be drawn in software (no GPU, a blocked one): the
// browser then reads every WebGL frame back from its software GPU to compose the page,
// and that costs more than the picture itself. The page finds out while the game's files
// come (Module.velkaranGpu); ?cizim=webgl or ?cizim=2d chooses.
#include "app/platform/sunum.h"

#include <emscripten.h>

#include <cstdint>
#include <cstring>

#include "app/platform/web/sunum_web.h"

namespace {
// Sets up the canvas for one way of drawing: 2 WebGL (one program, texture and triangle),
// 1 the 2D context. A lost WebGL context is set up again when the browser gives it back,
// and the game is asked to draw its screen again (velkaran_yeniden_ciz).
// Module.velkaranPikseller(x, y, w, h) reads the canvas back (top row first, RGBA) for
// the page's tests, whichever way it draws; Module.velkaranYuklemeler counts the
// pictures put on the canvas; Module.velkaranCizim names the way ("webgl2", "webgl", "2d").
EM_JS(int, sunum_ac, (), {
    const tuval = Module.canvas;
    const s = Module.velkaranSunum = { gl: null, ctx: null, g: 0, h: 0, resim: null };
    Module.velkaranYuklemeler = 0;
    const kur = () => {
        const gl = s.gl;
        const golgelendirici = (tur, kaynak) => {
            const g = gl.createShader(tur);
            gl.shaderSource(g, kaynak);
            gl.compileShader(g);
            return g;
        };
        const p = gl.createProgram();
        gl.attachShader(p, golgelendirici(gl.VERTEX_SHADER,
            "attribute vec2 k; void main() { gl_Position = vec4(k, 0.0, 1.0); }"));
        // Each pixel's centre reads its own texel's centre: exact for any size the canvas
        // has, and highp because a canvas wider than 1024 px is beyond mediump's steps.
        // (Lines joined here: this compiler's tools take a backslash-n in this code for a break.)
        gl.attachShader(p, golgelendirici(gl.FRAGMENT_SHADER, ["#ifdef GL_FRAGMENT_PRECISION_HIGH",
            "precision highp float;", "#else", "precision mediump float;", "#endif",
            "uniform sampler2D d; uniform vec2 b;",
            "void main() { gl_FragColor = vec4(texture2D(d, vec2(gl_FragCoord.x, b.y - gl_FragCoord.y) / b).rgb, 1.0); }"]
            .join(String.fromCharCode(10))));
        gl.bindAttribLocation(p, 0, "k");
        gl.linkProgram(p);
        if (!gl.getProgramParameter(p, gl.LINK_STATUS)) return false;
        gl.useProgram(p);
        s.boyutYeri = gl.getUniformLocation(p, "b");
        // One triangle over the whole viewport.
        gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
        gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 3, -1, -1, 3]), gl.STATIC_DRAW);
        gl.enableVertexAttribArray(0);
        gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
        gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
        gl.pixelStorei(gl.UNPACK_ALIGNMENT, 4);
        gl.disable(gl.DITHER);
        gl.disable(gl.BLEND);
        s.g = s.h = 0;
        return true;
    };
    s.ciz = () => {
        const gl = s.gl;
        gl.viewport(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight);
        gl.uniform2f(s.boyutYeri, gl.drawingBufferWidth, gl.drawingBufferHeight);
        gl.drawArrays(gl.TRIANGLES, 0, 3);
    };
    Module.velkaranPikseller = (x, y, w, h) => {
        if (!s.gl) return s.ctx.getImageData(x, y, w, h).data;
        // What the canvas shows is the texture drawn; drawn again here, it is read back in
        // the same task, before the browser takes the drawing buffer away.
        const gl = s.gl;
        s.ciz();
        const ham = new Uint8Array(w * h * 4);
        gl.readPixels(x, gl.drawingBufferHeight - y - h, w, h, gl.RGBA, gl.UNSIGNED_BYTE, ham);
        const sonuc = new Uint8ClampedArray(w * h * 4);
        for (let r = 0; r < h; ++r) sonuc.set(ham.subarray((h - 1 - r) * w * 4, (h - r) * w * 4), r * w * 4);
        return sonuc;
    };
    const istek = new URLSearchParams(location.search).get("cizim");
    const ozellik = { alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: false,
        preserveDrawingBuffer: false, powerPreference: "low-power" };
    // The page looked for a GPU while the game's files came (Module.velkaranGpu).
    if (istek === "webgl" || (istek !== "2d" && Module.velkaranGpu)) {
        s.gl = tuval.getContext("webgl2", ozellik) || tuval.getContext("webgl", ozellik);
        if (s.gl && kur()) {
            Module.velkaranCizim = s.gl instanceof WebGL2RenderingContext ? "webgl2" : "webgl";
            tuval.addEventListener("webglcontextlost", (e) => e.preventDefault());
            tuval.addEventListener("webglcontextrestored", () => {
                if (kur()) Module._velkaran_yeniden_ciz();
            });
            return 2;
        }
        s.gl = null;
    }
    // Desynchronised: the rows put go to the screen without waiting for the page's next
    // composition, and the page's thread no longer hands the whole canvas over at each
    // frame's commit (a third of a step's main-thread time here).
    s.ctx = tuval.getContext("2d", { alpha: false, desynchronized: true });
    Module.velkaranCizim = "2d";
    return s.ctx ? 1 : 0;
});

// Rows [ilk, ilk + satir) of the g x h opaque picture at `p` onto the canvas. A new size
// makes a new texture (the picture then comes whole).
EM_JS(void, sunum_yukle, (const void* p, int ilk, int satir, int g, int h), {
    const s = Module.velkaranSunum;
    ++Module.velkaranYuklemeler;
    if (!s.gl) {
        // An ImageData over the heap: a new one only when the heap moved or grew.
        if (!s.resim || s.resim.data.buffer !== HEAPU8.buffer || s.resim.data.byteOffset !== p || s.g !== g || s.h !== h) {
            s.resim = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, p, g * h * 4), g, h);
            s.g = g;
            s.h = h;
        }
        s.ctx.putImageData(s.resim, 0, 0, 0, ilk, g, satir);
        return;
    }
    const gl = s.gl;
    if (gl.isContextLost()) return;
    if (s.g !== g || s.h !== h) {
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, g, h, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
        s.g = g;
        s.h = h;
    }
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, ilk, g, satir, gl.RGBA, gl.UNSIGNED_BYTE,
        HEAPU8.subarray(p + ilk * g * 4, p + (ilk + satir) * g * 4));
    s.ciz();
});

// The surface's pixels are XBGR: the fourth byte is nobody's, and the picture kept for the
// canvas has it opaque. The row compare reads two pixels at a time, folded with or, so that
// the compiler makes it a SIMD loop with one test at the end; so does the copy. A row of
// an odd width ends in one pixel more.
constexpr std::uint64_t RENK = 0x00FFFFFF00FFFFFFull;
constexpr std::uint64_t OPAK = ~RENK;

bool ayni(const std::uint8_t* yeni, const std::uint8_t* eski, std::size_t n) {
    std::uint64_t fark = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, yeni + i, 8);
        std::memcpy(&y, eski + i, 8);
        fark |= (x ^ y) & RENK;
    }
    if (i < n) {
        std::uint32_t x, y;
        std::memcpy(&x, yeni + i, 4);
        std::memcpy(&y, eski + i, 4);
        fark |= (x ^ y) & static_cast<std::uint32_t>(RENK);
    }
    return fark == 0;
}

void opak_kopyala(std::uint8_t* hedef, const std::uint8_t* kaynak, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, kaynak + i, 8);
        x |= OPAK;
        std::memcpy(hedef + i, &x, 8);
    }
    if (i < n) {
        std::uint32_t x;
        std::memcpy(&x, kaynak + i, 4);
        x |= static_cast<std::uint32_t>(OPAK);
        std::memcpy(hedef + i, &x, 4);
    }
}

class SayfaSunucusu;
SayfaSunucusu* etkin = nullptr;

class SayfaSunucusu final : public Sunucu {
public:
    SayfaSunucusu(SDL_Window* pencere, int yol) : pencere_(pencere), yol_(yol) { etkin = this; }
    ~SayfaSunucusu() override {
        if (etkin == this) etkin = nullptr;
    }

    void sun(SDL_Surface* yuzey) override {
        // The window's surface: 32 bits a pixel in rows of 4 x width bytes, never locked.
        const int g = yuzey->w, h = yuzey->h;
        const std::size_t satir = static_cast<std::size_t>(g) * 4;
        const auto* p = static_cast<const std::uint8_t*>(yuzey->pixels);
        if (static_cast<std::size_t>(yuzey->pitch) != satir || !yol_) {
            // Not a surface laid out as the canvas takes it: SDL's own way.
            SDL_UpdateWindowSurface(pencere_);
            return;
        }
        if (g != g_ || h != h_) {
            g_ = g;
            h_ = h;
            // Filled by the whole picture that comes next: no need to clear it first.
            onceki_.reset(new std::uint8_t[satir * static_cast<std::size_t>(h)]);
            butun_ = true;
        }
        int ilk = 0, son = h;  // the rows that changed: [ilk, son)
        if (!butun_) {
            while (ilk < h && ayni(p + ilk * satir, onceki_.get() + ilk * satir, satir)) ++ilk;
            if (ilk == h) return;
            while (son - 1 > ilk && ayni(p + (son - 1) * satir, onceki_.get() + (son - 1) * satir, satir)) --son;
        }
        butun_ = false;
        opak_kopyala(onceki_.get() + ilk * satir, p + ilk * satir, (son - ilk) * satir);
        sunum_yukle(onceki_.get(), ilk, son - ilk, g, h);
    }

    void tuval_bosaldi() { butun_ = true; }

private:
    SDL_Window* pencere_;
    int yol_;  // sunum_ac's answer; 0: no canvas context of ours
    int g_ = 0, h_ = 0;
    std::unique_ptr<std::uint8_t[]> onceki_;  // the picture on the canvas, opaque
    bool butun_ = true;  // the next picture goes whole, changed or not
};
}  // namespace

std::unique_ptr<Sunucu> pencere_sunucusu(SDL_Window* pencere) {
    return std::make_unique<SayfaSunucusu>(pencere, sunum_ac());
}

void tuval_bosaldi() {
    if (etkin) etkin->tuval_bosaldi();
}
