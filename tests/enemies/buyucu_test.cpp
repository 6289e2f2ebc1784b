// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "dusman_test_yardim.h"
#include "enemies/buyucu.h"

namespace {

// Start of a bolt: it has moved once in the update that cast it.
Nokta cikis(const Mermi& m) { return {m.x - m.hiz_x, m.y - m.hiz_y}; }

// Checks that the three bolts starting at index ilk fan out at -20, 0 and +20 degrees around
// orta_aci, each with speed 6, and that each one, stepped back once, starts at merkez.
void yelpaze_kontrol(const std::vector<Mermi>& b, std::size_t ilk, double orta_aci, Nokta merkez) {
    for (int i = 0; i < 3; ++i) {
        const Mermi& m = b[ilk + i];
        const double a = orta_aci + derece_radyan(-20 + 20 * i);
        EXPECT_NEAR(m.hiz_x, 6 * std::cos(a), 1e-9) << i;
        EXPECT_NEAR(m.hiz_y, 6 * std::sin(a), 1e-9) << i;
        EXPECT_NEAR(cikis(m).x, merkez.x, 1e-9) << i;
        EXPECT_NEAR(cikis(m).y, merkez.y, 1e-9) << i;
    }
}

TEST(Buyucu, YelpazeDoksandaAtlamaUcyuzde) {
    const Sovalye oyuncu = merkezi_olan(100, 460);
    // Seeding twice with 11: the first two draws predict where the wizard will jump, and the
    // reseed makes the wizard draw those same numbers.
    rastgele_tohum(11);
    const int atlama_x = randint(100, GENISLIK - 200);
    const int atlama_y = randint(100, YUKSEKLIK - 300);
    rastgele_tohum(11);

    Buyucu b(600, 300);
    for (int g = 1; g < 90; ++g) b.guncelle(oyuncu);
    EXPECT_TRUE(b.buyu_mermiler.empty());
    b.guncelle(oyuncu);
    EXPECT_EQ(b.buyu_mermiler.size(), 3u);
    for (int g = 91; g <= 300; ++g) b.guncelle(oyuncu);
    EXPECT_EQ(b.x, atlama_x);
    EXPECT_EQ(b.y, atlama_y);
    EXPECT_EQ(b.teleport_sayac, 0);
}

// On update 900 the jump and the fan coincide: the fan leaves from the new place, aimed
// as seen from the old one.
TEST(Buyucu, AtlamaVeYelpazeAyniGuncellemede) {
    const Sovalye oyuncu = merkezi_olan(100, 460);
    rastgele_tohum(23);
    Buyucu b(600, 300);
    for (int g = 1; g < 900; ++g) b.guncelle(oyuncu);
    // The aim is computed from the centre before the update, since the jump in that update moves
    // the centre.
    const double eski_aci = std::atan2(oyuncu.merkez_y() - b.merkez_y(), oyuncu.merkez_x() - b.merkez_x());
    const std::size_t once = b.buyu_mermiler.size();
    const double eski_x = b.x, eski_y = b.y;
    b.guncelle(oyuncu);
    ASSERT_EQ(b.buyu_mermiler.size(), once + 3);
    EXPECT_TRUE(b.x != eski_x || b.y != eski_y);
    EXPECT_EQ(b.teleport_sayac, 0);
    EXPECT_EQ(b.buyu_sayac, 0);
    yelpaze_kontrol(b.buyu_mermiler, once, eski_aci, {b.merkez_x(), b.merkez_y()});
}

TEST(Buyucu, YuzElliyeKadarYaklasirYuzunuDonmeyeDevamEder) {
    struct Satir {
        double dx;
        int adim;
    };
    // Each row gives the knight's horizontal offset and the step expected. At exactly 150 the
    // wizard stays put; at 151 it steps 2 toward the knight. saga_bakiyor still follows the
    // knight's side even when the wizard does not move.
    for (const Satir& s : {Satir{150, 0}, Satir{151, 2}, Satir{-150, 0}, Satir{-151, -2}}) {
        SCOPED_TRACE(s.dx);
        Buyucu b(600, 300);
        b.guncelle(merkezi_olan(b.merkez_x() + s.dx, b.merkez_y()));
        EXPECT_EQ(b.x, 600 + s.adim);
        EXPECT_EQ(b.y, 300);
        EXPECT_EQ(b.saga_bakiyor, s.dx > 0);
    }
}

// With the centres on top of each other, the aim angle is atan2(0, 0) = 0, so the middle bolt
// flies straight right at speed 6.
TEST(Buyucu, UstUsteMerkezdeOrtaMermiSagaGider) {
    Buyucu b(600, 300);
    b.buyu_sayac = 89;
    b.guncelle(merkezi_olan(b.merkez_x(), b.merkez_y()));
    ASSERT_EQ(b.buyu_mermiler.size(), 3u);
    EXPECT_NEAR(b.buyu_mermiler[1].hiz_x, 6, 1e-9);
    EXPECT_NEAR(b.buyu_mermiler[1].hiz_y, 0, 1e-9);
    yelpaze_kontrol(b.buyu_mermiler, 0, 0, {b.merkez_x(), b.merkez_y()});
}

}  // namespace
