// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/buyucu.h"

#include <cmath>

#include "enemies/mermi_islemleri.h"
#include "knight/sovalye.h"

namespace {
constexpr double DURMA_MESAFESI = 150;
constexpr int YELPAZE_ADEDI = 3;
constexpr double YELPAZE_ACISI = 20;  // degrees between neighbouring bolts
constexpr double MERMI_HIZI = 6;
constexpr int MERMI_OMRU = 300;
constexpr int DISARI_PAYI = 50;
constexpr int MERMI_KARESI = 16;
constexpr int MERMI_HASARI = 3;
// Jumps land with the corner in [100, GENISLIK - 200] x [100, YUKSEKLIK - 300].
constexpr int ATLAMA_KENARI = 100, ATLAMA_SAG_BOSLUK = 200, ATLAMA_ALT_BOSLUK = 300;

constexpr Renk CUBBE{138, 43, 226};
constexpr Renk CUBBE_KENAR{75, 0, 130};
constexpr Renk YUZ{255, 220, 177};
constexpr Renk GOZ{255, 20, 147};
constexpr Renk SAKAL{200, 200, 200};
constexpr Renk ASA{139, 69, 19};
constexpr Renk ASA_TASI{255, 215, 0};
}  // namespace

Buyucu::Buyucu(double x_, double y_) : Dusman(x_, y_, 80, 120, 200, 2) {}

void Buyucu::guncelle(const Sovalye& oyuncu) {
    if (!oyuncu.iskender_formu) {
        // Measured once, before the move and the jump: a fan cast in the update of a jump
        // leaves from the new place in the direction seen from the old one.
        const double dx = oyuncu.merkez_x() - merkez_x();
        const double dy = oyuncu.merkez_y() - merkez_y();
        const double mesafe = std::hypot(dx, dy);

        if (mesafe > DURMA_MESAFESI) {
            x += kes(hiz * dx / mesafe);
            y += kes(hiz * dy / mesafe);
        }
        saga_bakiyor = dx > 0;

        ++teleport_sayac;
        if (teleport_sayac >= teleport_interval) {
            teleport_sayac = 0;
            x = randint(ATLAMA_KENARI, GENISLIK - ATLAMA_SAG_BOSLUK);
            y = randint(ATLAMA_KENARI, YUKSEKLIK - ATLAMA_ALT_BOSLUK);
        }

        ++buyu_sayac;
        if (buyu_sayac >= buyu_interval) {
            buyu_sayac = 0;
            ses.cal(Ses::buyu);
            // atan2(0, 0) is 0: with the centres on each other the middle bolt flies right.
            const double orta = std::atan2(dy, dx);
            for (int i = 0; i < YELPAZE_ADEDI; ++i) {
                const double a = orta + derece_radyan(YELPAZE_ACISI * (i - 1));
                Mermi m;
                m.x = merkez_x();
                m.y = merkez_y();
                m.hiz_x = MERMI_HIZI * std::cos(a);
                m.hiz_y = MERMI_HIZI * std::sin(a);
                buyu_mermiler.push_back(m);
            }
        }
    }
    mermileri_ilerlet(buyu_mermiler, true,
                      [](const Mermi& m) { return pay_ile_disarida(m, DISARI_PAYI) || m.sure > MERMI_OMRU; });
}

void Buyucu::mermi_isabetleri(Sovalye& oyuncu) {
    mermi_isabetleri_uygula(buyu_mermiler, oyuncu, MERMI_KARESI, MERMI_HASARI);
}

void Buyucu::ciz(Ekran& ekran) const {
    const double cx = merkez_x();
    const Nokta cubbe[]{{cx, y}, {x, y + yukseklik}, {x + genislik, y + yukseklik}};
    ekran.cokgen(CUBBE, cubbe, std::size(cubbe));
    ekran.cokgen(CUBBE_KENAR, cubbe, std::size(cubbe), 3);

    ekran.daire(YUZ, cx, y + 25, 20);
    ekran.daire(SIYAH, cx, y + 25, 20, 2);
    ekran.daire(GOZ, cx - 6, y + 22, 4);
    ekran.daire(GOZ, cx + 6, y + 22, 4);
    ekran.daire(BEYAZ, cx - 5, y + 21, 1);
    ekran.daire(BEYAZ, cx + 7, y + 21, 1);
    const Nokta sakal[]{{cx - 8, y + 30}, {cx, y + 40}, {cx + 8, y + 30}};
    ekran.cokgen(SAKAL, sakal, std::size(sakal));

    // The staff is held on the side the wizard faces.
    const double sx = saga_bakiyor ? cx + 30 : cx - 30;
    const double sy = y + 40;
    ekran.cizgi(ASA, sx, sy, sx, sy + 50, 4);
    ekran.daire(ASA_TASI, sx, sy, 8);

    for (const Mermi& m : buyu_mermiler) {
        ekran.daire(GOZ, m.x, m.y, 8);
        ekran.daire(CUBBE, m.x, m.y, 6);
        ekran.daire(BEYAZ, m.x, m.y, 3);
    }

    // Unlike the bosses, the bar goes over the bolts.
    can_cubugu_ciz(ekran, x, y - 18, genislik, 10, can, max_can, CUBBE, 2);
}
