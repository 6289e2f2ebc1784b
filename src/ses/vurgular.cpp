#include "ses/vurgular.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "ses/beste_yazimi.h"

namespace {
// A stinger is one bar of 16ths, brisk whatever the piece's own tempo, with a tail for the
// last notes' release.
constexpr int KUYRUK = ORNEK_HIZI / 2;
constexpr int GIRIS = ORNEK_HIZI / 1000, CIKIS = ORNEK_HIZI / 20;

std::string nota(const std::vector<int>& m, std::size_t i, int oktav) { return nota_adi(m[i] + 12 * oktav); }
}  // namespace

std::vector<std::int16_t> vurgu_uret(const Beste& p, Vurgu v, int tepe) {
    std::vector<int> m;  // the motto: tonic, second, fifth, fourth, third
    {
        std::istringstream in(p.motif);
        std::string t;
        while (in >> t) m.push_back(nota_yazisi_coz(t).nota);
    }
    if (m.size() != 5) return {};
    Beste b = p;
    b.olcu = 16;
    b.ust.clear();
    b.ust_davul.clear();
    b.duzey = 1000;
    const std::string d(1, p.davullar.empty() ? 'k' : p.davullar.front().harf);
    const std::string D(1, static_cast<char>(d[0] - 'a' + 'A'));
    std::string melodi, ikinci, bas, davul;
    switch (v) {
        case Vurgu::kazanma:
            // The motto's rise, capped by the tonic an octave up over its third and fifth: home.
            b.tempo = std::max(p.tempo, 132);
            melodi = nota(m, 0, 0) + ":1 " + nota(m, 1, 0) + ":1 " + nota(m, 2, 0) + "!:2 " + nota(m, 0, 1) + "!:12 |";
            ikinci = "r:4 " + nota(m, 4, -1) + "!:12 |";
            bas = nota(m, 2, -2) + ":4 " + nota(m, 0, -2) + "!:12 |";
            davul = d + d + d + d + D + "...........";
            break;
        case Vurgu::kaybetme:
            // The motto's fall, slowed and sunk an octave below the tonic.
            b.tempo = 110;
            melodi = nota(m, 2, 0) + "':2 " + nota(m, 3, 0) + "':2 " + nota(m, 4, 0) + "':2 " + nota(m, 1, 0) + "':2 " +
                     nota(m, 0, -1) + ":8 |";
            ikinci = "r:8 " + nota(m, 4, -1) + "':8 |";
            bas = nota(m, 3, -2) + ":8 " + nota(m, 0, -2) + ":8 |";
            davul = "........" + D + ".......";
            break;
        case Vurgu::olum:
            // Only the motto's tail: a sigh to the tonic.
            b.tempo = 110;
            melodi = nota(m, 3, 0) + "':2 " + nota(m, 4, 0) + "':2 " + nota(m, 1, 0) + "':2 ~" + nota(m, 0, 0) + ":10 |";
            ikinci = "r:6 " + nota(m, 4, -1) + "':10 |";
            bas = "r:6 " + nota(m, 0, -2) + ":10 |";
            davul = "......" + d + ".........";
            break;
    }
    b.melodi = cumle(melodi);
    b.ikinci = cumle(ikinci);
    b.bas = cumle(bas);
    b.davul = {davul};
    // Every voice let go at the bar's end, so the tail is only their release.
    b.melodi.push_back(sus(1).front());
    b.ikinci.push_back(sus(1).front());
    b.bas.push_back(sus(1).front());
    b.davul.push_back(std::string(16, '.'));
    MuzikSentezi s(b);
    std::vector<std::int16_t> o(static_cast<std::size_t>(s.olcu_uzunlugu() + KUYRUK));
    s.uret(o.data(), static_cast<int>(o.size()));
    const int n = static_cast<int>(o.size());
    for (int i = 0; i < GIRIS; ++i) {
        std::int16_t& x = o[static_cast<std::size_t>(i)];
        x = static_cast<std::int16_t>(x * i / GIRIS);
    }
    for (int i = 0; i < CIKIS; ++i) {
        std::int16_t& x = o[static_cast<std::size_t>(n - 1 - i)];
        x = static_cast<std::int16_t>(x * i / CIKIS);
    }
    int en = 1;
    for (std::int16_t x : o) en = std::max(en, std::abs(static_cast<int>(x)));
    const int hedef = TAM_OLCEK * std::clamp(tepe, 1, 950) / 1000;
    for (std::int16_t& x : o) x = static_cast<std::int16_t>(x * hedef / en);
    return o;
}
