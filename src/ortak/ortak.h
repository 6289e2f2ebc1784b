// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the whole game: window size, palette, collision, number rules,
// the shared random generator and the level result. Nothing here knows SDL.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

// Current window size in pixels; only the full-screen toggle (and tests) change them.
// Every position derived from them is computed at the moment of use.
inline int GENISLIK = 1200;
inline int YUKSEKLIK = 600;
inline bool tam_ekran = false;

constexpr int FPS = 60;
constexpr int PENCERE_GENISLIK = 1200;
constexpr int PENCERE_YUKSEKLIK = 600;

// A failure of the system under the game (the video, a window): what() is the game's own
// line for the player; `ayrinti` is what the system said, in its own words (English, as a
// rule), kept for the console and left out of the box a player reads.
struct SistemHatasi : std::runtime_error {
    SistemHatasi(const std::string& satir, std::string ayrinti_)
        : std::runtime_error(satir), ayrinti(std::move(ayrinti_)) {}
    std::string ayrinti;
};

struct Renk {
    std::uint8_t r, g, b;
    bool operator==(const Renk& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Renk& o) const { return !(*this == o); }
};

inline constexpr Renk BEYAZ{255, 255, 255};
inline constexpr Renk SIYAH{0, 0, 0};
inline constexpr Renk KIRMIZI{220, 20, 60};
inline constexpr Renk KOYU_KIRMIZI{139, 0, 0};
inline constexpr Renk GUMUS{192, 192, 192};
inline constexpr Renk ALTIN{255, 215, 0};
inline constexpr Renk KAHVERENGI{139, 69, 19};
inline constexpr Renk KOYU_GRI{64, 64, 64};
inline constexpr Renk MOR{128, 0, 128};
inline constexpr Renk YESIL{0, 200, 0};
inline constexpr Renk ACIK_MAVI{135, 206, 250};
inline constexpr Renk KOYU_YESIL{34, 139, 34};

// Strict overlap: touching edges do not count.
inline bool carpisma_kontrolu(double x1, double y1, double g1, double h1,
                              double x2, double y2, double g2, double h2) {
    return x1 < x2 + g2 && x1 + g1 > x2 && y1 < y2 + h2 && y1 + h1 > y2;
}

// Truncation towards zero, as every real coordinate is turned into a pixel.
inline int kes(double v) { return static_cast<int>(std::trunc(v)); }

// `//` of the rules: rounded towards minus infinity, also for negative operands.
inline int taban_bol(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
inline double taban_bol(double a, double b) { return std::floor(a / b); }

// Whole-number box built from real coordinates, each value truncated towards zero.
struct Kutu {
    int x, y, g, h;
    static Kutu tam(double x, double y, double g, double h) { return {kes(x), kes(y), kes(g), kes(h)}; }
    bool carpisir(const Kutu& o) const { return carpisma_kontrolu(x, y, g, h, o.x, o.y, o.g, o.h); }
    bool icerir(double px, double py) const {
        int ix = kes(px), iy = kes(py);
        return x <= ix && ix < x + g && y <= iy && iy < y + h;
    }
};

constexpr double derece_radyan(double d) { return d * 3.14159265358979323846 / 180.0; }

// The one shared generator for play (mini heights, blinks, flames, mantı, totems, wizard
// jumps). Tests seed it with rastgele_tohum() to replay a road exactly.
std::mt19937& rastgele_motor();
void rastgele_tohum(std::uint32_t tohum);
// A whole number from a to b, both included. An empty range (a > b: a wizard's jump or a
// totem's place on a desktop under 400 px) gives a and leaves the generator as it was.
int randint(int a, int b);

// What a level hands back to the progression loop. `iptal` is the level left by ESC or
// by closing the window during play; it leads back to the title screen.
enum class BolumSonucu { yeniden, bolum2, bolum3, bolum4, en_basa_don, menu, cikis, iptal };
const char* sonuc_adi(BolumSonucu s);
