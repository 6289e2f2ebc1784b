// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/mermi_islemleri.h"

#include <cmath>

#include "knight/sovalye.h"

// No top test is made, so a projectile leaving upward is removed only by its owner's age test.
bool ust_kenar_serbest_disarida(const Mermi& m) { return m.x < 0 || m.x > GENISLIK || m.y > YUKSEKLIK; }

bool pay_ile_disarida(const Mermi& m, int pay) {
    // With pay 20, x = -20 is still inside and x = -21 is outside.
    return m.x < -pay || m.x > GENISLIK + pay || m.y < -pay || m.y > YUKSEKLIK + pay;
}

void mermi_isabetleri_uygula(std::vector<Mermi>& liste, Sovalye& oyuncu, int kare, int hasar) {
    const Kutu sovalye_kutusu = Kutu::tam(oyuncu.x, oyuncu.y, oyuncu.genislik, oyuncu.yukseklik);
    // The projectile's box is centred on its point: with kare 16, its corner is at (x - 8, y - 8).
    const double yari = kare / 2.0;
    kopya_uzerinden_yuru(liste, [&](Mermi& m) {
        // A hit damages the knight and removes the projectile, so each one hits at most once.
        if (!Kutu::tam(m.x - yari, m.y - yari, kare, kare).carpisir(sovalye_kutusu)) return false;
        oyuncu.hasar_al(hasar);
        return true;
    });
}

std::optional<Mermi> nisanli_mermi(double bx, double by, const Sovalye& oyuncu, double hiz) {
    const double dx = oyuncu.merkez_x() - bx;
    const double dy = oyuncu.merkez_y() - by;
    const double mesafe = std::hypot(dx, dy);
    // At zero distance there is no direction to aim, so no projectile is made.
    if (mesafe <= 0) return std::nullopt;
    Mermi m;
    m.x = bx;
    m.y = by;
    m.hiz_x = dx / mesafe * hiz;
    m.hiz_y = dy / mesafe * hiz;
    return m;
}

void can_cubugu_ciz(Ekran& ekran, double x, double y, int genislik, int yukseklik, int can, int max_can,
                    Renk dolgu, int kenar) {
    ekran.dikdortgen(KOYU_GRI, x, y, genislik, yukseklik);
    // The fill is proportional to life: 50 of 100 life on a 150 px bar fills 75 px.
    ekran.dikdortgen(dolgu, x, y, static_cast<double>(can) / max_can * genislik, yukseklik);
    ekran.dikdortgen(BEYAZ, x, y, genislik, yukseklik, kenar);
}
