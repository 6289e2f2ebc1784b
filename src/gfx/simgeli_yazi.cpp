// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/simgeli_yazi.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
constexpr std::string_view OYNAT = "▶";
constexpr std::string_view MENU = "☰";

struct Parca {
    std::string_view metin;  // empty: the symbol
    std::string_view simge;
};

// The text split at its symbols; at most a few pieces on any line the game has.
template <typename F>
void parcalara_bol(std::string_view metin, F&& f) {
    while (!metin.empty()) {
        const std::size_t o = metin.find(OYNAT), m = metin.find(MENU);
        const std::size_t i = std::min(o, m);
        if (i == std::string_view::npos) {
            f(Parca{metin, {}});
            return;
        }
        if (i > 0) f(Parca{metin.substr(0, i), {}});
        const std::string_view simge = i == o ? OYNAT : MENU;
        f(Parca{{}, simge});
        metin.remove_prefix(i + simge.size());
    }
}

// A symbol's width and its gap after it, from the line's height.
int simge_g(int h) { return std::max(4, h * 11 / 20); }
int simge_ara(int h) { return std::max(1, h / 8); }
}  // namespace

Boyut simgeli_yazi_boyutu(Ekran& e, std::string_view metin, int nominal) {
    // A line's height follows its letters (a cedilla or a dot above may reach beyond the
    // font's own): a line without a symbol measures as it always did.
    const int h = e.yazi_boyutu("A", nominal).h;
    Boyut b{0, h};
    parcalara_bol(metin, [&](const Parca& p) {
        if (p.metin.empty()) {
            b.g += simge_g(h) + simge_ara(h);
            return;
        }
        const Boyut pb = e.yazi_boyutu(p.metin, nominal);
        b.g += pb.g;
        b.h = std::max(b.h, pb.h);
    });
    return metin.find(OYNAT) == std::string_view::npos && metin.find(MENU) == std::string_view::npos
               ? e.yazi_boyutu(metin, nominal)
               : b;
}

void simgeli_yazi(Ekran& e, std::string_view metin, int nominal, Renk r, int x, int y) {
    const int h = e.yazi_boyutu("A", nominal).h;
    parcalara_bol(metin, [&](const Parca& p) {
        if (!p.metin.empty()) {
            e.yazi(p.metin, nominal, r, x, y);
            x += e.yazi_boyutu(p.metin, nominal).g;
            return;
        }
        const int g = simge_g(h);
        const int ust = y + h * 3 / 10, alt = y + h * 8 / 10;
        if (p.simge == OYNAT) {
            e.cokgen(r, {{double(x), double(ust)}, {double(x), double(alt)}, {double(x + g), (ust + alt) / 2.0}});
        } else {
            const int kalin = std::max(2, (alt - ust) / 5);
            for (const int cy : std::array<int, 3>{ust, (ust + alt - kalin) / 2, alt - kalin})
                e.dikdortgen(r, x, cy, g, kalin);
        }
        x += g + simge_ara(h);
    });
}
