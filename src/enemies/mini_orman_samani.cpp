// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/mini_orman_samani.h"

namespace {
constexpr MiniOzellik OZELLIK{60, 80, 20, 1.5, 100, 6, Renk{50, 205, 50}};
constexpr Renk GOVDE{34, 139, 34};
constexpr Renk KAFA{205, 133, 63};
constexpr Renk OK{222, 184, 135};
}  // namespace

MiniOrmanSamani::MiniOrmanSamani(double x, double y) : MiniDusman(x, y, OZELLIK) {}

void MiniOrmanSamani::govde_hareket(const Sovalye& oyuncu) { merkeze_kovala(oyuncu, DURMA_MESAFESI); }

void MiniOrmanSamani::atis(const Sovalye& oyuncu) {
    ses.cal(Ses::ok);
    nisanli_atis(oyuncu, OK_HIZI);
}

void MiniOrmanSamani::govde_ciz(Ekran& ekran) const {
    // The body is narrower than the box; the life bar still spans the whole box.
    ekran.elips(GOVDE, x + 10, y + 15, genislik - 20, yukseklik - 30);
    ekran.elips(SIYAH, x + 10, y + 15, genislik - 20, yukseklik - 30, 2);
    ekran.daire(KAFA, x + 20, y + 22, 9);
}

// The shaft trails two frames of flight behind the point.
void MiniOrmanSamani::mermi_ciz(Ekran& ekran, const Mermi& m) const {
    ekran.cizgi(OK, m.x, m.y, m.x - 2 * m.hiz_x, m.y - 2 * m.hiz_y, 2);
}
