// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "dusman_test_yardim.h"
#include "enemies/dusmanlar.h"
#include "enemies/ejderha.h"
#include "enemies/ifrit.h"
#include "enemies/orman_samani.h"
#include "enemies/orumcek.h"

namespace {

// Casts the created boss to its concrete type without any check. The caller must name the type
// that boss_olustur builds for that level.
template <class T>
T& boss(std::unique_ptr<Dusman>& d) {
    return static_cast<T&>(*d);
}

// Returns the angle of the velocity in degrees, shifted into [0, 360). For example, a velocity of
// (0, 1) gives 90 and (0, -1) gives 270.
double derece(const Mermi& m) {
    double a = std::atan2(m.hiz_y, m.hiz_x) * 180.0 / 3.14159265358979323846;
    if (a < 0) a += 360;
    return a;
}

// ---- Queen Spider ----

class OrumcekTest : public ::testing::Test {
protected:
    // d is declared before o, so it is initialised first. o is a reference into the boss that d
    // owns.
    std::unique_ptr<Dusman> d = boss_olustur(1);
    Orumcek& o = boss<Orumcek>(d);
    Sovalye oyuncu = merkezi_olan(100, 460);
};

// The table holds the expected patrol turns. x reaches GENISLIK-10 at update 120 and moves back 2
// at 121. It reaches 948 at update 241 and comes back to 950 at 242. The same turn as at 120
// follows at 362. y stays at 400 throughout.
TEST_F(OrumcekTest, DevriyeDonusNoktalari) {
    const std::map<int, double> beklenen{
        {120, GENISLIK - 10}, {121, GENISLIK - 12}, {241, 948}, {242, 950}, {362, GENISLIK - 10}, {363, GENISLIK - 12}};
    for (int g = 1; g <= 363; ++g) {
        o.guncelle(oyuncu);
        auto it = beklenen.find(g);
        if (it != beklenen.end()) {
            EXPECT_EQ(o.x, it->second) << "guncelleme " << g;
        }
    }
    EXPECT_EQ(o.y, 400);
}

// The first spit comes on update 90. It leaves from the body point (x+60, y+50), moves at speed 6
// toward the knight's centre, and has already taken one step in the update that made it.
TEST_F(OrumcekTest, IlkTukurukDoksanincidaMerkezdenCikarVeAltiPikselIlerler) {
    for (int g = 1; g < 90; ++g) o.guncelle(oyuncu);
    EXPECT_TRUE(o.tukurukler.empty());
    o.guncelle(oyuncu);
    ASSERT_EQ(o.tukurukler.size(), 1u);
    const double bx = o.x + 60, by = o.y + 50;
    const double dx = oyuncu.merkez_x() - bx, dy = oyuncu.merkez_y() - by;
    const double mesafe = std::hypot(dx, dy);
    const Mermi& t = o.tukurukler[0];
    EXPECT_NEAR(t.hiz_x, 6 * dx / mesafe, 1e-9);
    EXPECT_NEAR(t.hiz_y, 6 * dy / mesafe, 1e-9);
    EXPECT_NEAR(t.x, bx + t.hiz_x, 1e-9);
    EXPECT_NEAR(t.y, by + t.hiz_y, 1e-9);
}

// The stun freezes everything, spits included, for 600 updates; a second slam restarts it.
TEST_F(OrumcekTest, SersemlikAltiYuzGuncellemeSurerIkinciDarbeYeniden) {
    // Runs twice: once with a single slam, and once with a second slam 300 updates in. In both
    // runs the stun still holds 599 updates after the last slam and ends on the 600th. So the
    // second slam restarts the count instead of adding to it.
    for (int ikinci_darbe : {0, 300}) {
        SCOPED_TRACE(ikinci_darbe);
        std::unique_ptr<Dusman> yeni = boss_olustur(1);
        Orumcek& s = boss<Orumcek>(yeni);
        for (int g = 0; g < 50; ++g) s.guncelle(oyuncu);
        // Adds a spit with velocity (1,1). Later, checking that it is still at x 500 shows that
        // the stun freezes projectiles as well as the spider.
        s.tukurukler.push_back({500, 300, 1, 1, 0});
        s.sersemlet();
        const double x0 = s.x;
        const int goz0 = s.goz_animasyon_sayac, hareket0 = s.hareket_sayac, tukuruk0 = s.tukuruk_sayac;
        if (ikinci_darbe > 0) {
            for (int g = 0; g < ikinci_darbe; ++g) s.guncelle(oyuncu);
            s.sersemlet();
        }
        for (int g = 1; g < 600; ++g) s.guncelle(oyuncu);
        EXPECT_TRUE(s.sersem);
        EXPECT_EQ(s.x, x0);
        EXPECT_EQ(s.goz_animasyon_sayac, goz0);
        EXPECT_EQ(s.hareket_sayac, hareket0);
        EXPECT_EQ(s.tukuruk_sayac, tukuruk0);
        EXPECT_EQ(s.tukurukler[0].x, 500);
        // The update that ends the stun moves nothing. Walking resumes on the next update, at 2
        // pixels.
        s.guncelle(oyuncu);
        EXPECT_FALSE(s.sersem);
        EXPECT_EQ(s.sersem_sure, 0);
        EXPECT_EQ(s.x, x0);
        s.guncelle(oyuncu);
        EXPECT_EQ(s.x, x0 + 2);
    }
}

// The stun counter stays at 100 through 50 updates of İskender form, while the spit still flies 50
// pixels (500 to 550). After the form, 499 more updates keep the spider stunned, and the 500th
// ends the stun, so 600 stunned updates in all.
TEST_F(OrumcekTest, IskenderSersemligiDurdururTukurukleriUcurur) {
    o.tukurukler.push_back({500, 300, 1, 1, 0});
    o.sersemlet();
    for (int g = 0; g < 100; ++g) o.guncelle(oyuncu);
    oyuncu.iskender_formu = true;
    for (int g = 0; g < 50; ++g) o.guncelle(oyuncu);
    EXPECT_EQ(o.sersem_sure, 100);
    EXPECT_EQ(o.tukurukler[0].x, 550);
    oyuncu.iskender_formu = false;
    for (int g = 0; g < 499; ++g) o.guncelle(oyuncu);
    EXPECT_TRUE(o.sersem);
    o.guncelle(oyuncu);
    EXPECT_FALSE(o.sersem);
}

// ---- Red Dragon ----

TEST(Ejderha, UcusSinirlarVeZamanlayici) {
    // The table shows y turning at 400, then going up 3 per update (400 to 382 by update 90) and
    // back down to 400 by update 96. Over 3000 updates y stays within [148, 400] and x never
    // leaves 900.
    auto d = boss_olustur(2);
    Ejderha& e = boss<Ejderha>(d);
    const Sovalye oyuncu = merkezi_olan(100, 460);
    struct Durum {
        double y;
        int yon;
    };
    const std::map<int, Durum> beklenen{
        {83, {399, 1}}, {84, {400, -1}}, {90, {382, -1}}, {91, {385, 1}}, {96, {400, 1}}, {97, {400, -1}}};
    for (int g = 1; g <= 97; ++g) {
        e.guncelle(oyuncu);
        auto it = beklenen.find(g);
        if (it == beklenen.end()) continue;
        EXPECT_EQ(e.y, it->second.y) << "guncelleme " << g;
        EXPECT_EQ(e.ucus_yon_y, it->second.yon) << "guncelleme " << g;
    }
    double en_az = e.y, en_cok = e.y;
    for (int g = 98; g <= 3000; ++g) {
        e.guncelle(oyuncu);
        en_az = std::min(en_az, e.y);
        en_cok = std::max(en_cok, e.y);
    }
    EXPECT_EQ(en_az, 148);
    EXPECT_EQ(en_cok, 400);
    EXPECT_EQ(e.x, 900);
}

TEST(Ejderha, AtesTopuBastanCikarVeYasi181deSilinir) {
    auto d = boss_olustur(2);
    Ejderha& e = boss<Ejderha>(d);
    // Straight above the head: the fireball flies up, where only its age ends it.
    const Sovalye oyuncu = merkezi_olan(e.x, -5000);
    for (int g = 1; g < 60; ++g) e.guncelle(oyuncu);
    EXPECT_TRUE(e.ates_toplar.empty());
    // The first fireball appears on update 60, at the dragon's x and 53 below its y.
    e.guncelle(oyuncu);
    ASSERT_EQ(e.ates_toplar.size(), 1u);
    EXPECT_EQ(e.ates_toplar[0].x, e.x);
    EXPECT_NEAR(e.ates_toplar[0].y, e.y + 60 - 7, 1e-9);
    // After update 239, the first ball has sure 180. On the next update it is removed, and the
    // front is then the ball thrown 60 updates later, which has sure 121.
    for (int g = 61; g < 240; ++g) e.guncelle(oyuncu);
    EXPECT_EQ(e.ates_toplar.front().sure, 180);
    e.guncelle(oyuncu);
    EXPECT_EQ(e.ates_toplar.front().sure, 121);
}

// ---- Desert Storm Ifrit ----

TEST(Ifrit, DevriyeDonusNoktalari) {
    // The table shows the Ifrit moving 3 per update and turning at 598 and at GENISLIK-197, both
    // reached 135 updates apart.
    auto d = boss_olustur(3);
    Ifrit& f = boss<Ifrit>(d);
    const Sovalye oyuncu = merkezi_olan(100, 460);
    struct Durum {
        double x;
        int yon;
    };
    const std::map<int, Durum> beklenen{{83, {601, -1}},
                                        {84, {598, 1}},
                                        {218, {GENISLIK - 200.0, 1}},
                                        {219, {GENISLIK - 197.0, -1}},
                                        {353, {601, -1}},
                                        {354, {598, 1}}};
    for (int g = 1; g <= 354; ++g) {
        f.guncelle(oyuncu);
        auto it = beklenen.find(g);
        if (it == beklenen.end()) continue;
        EXPECT_EQ(f.x, it->second.x) << "guncelleme " << g;
        EXPECT_EQ(f.yon, it->second.yon) << "guncelleme " << g;
    }
}

// A ring of six sand balls appears every 45 updates, with the balls 60 degrees apart. The list is
// cleared before each ring, so the check sees only that ring. Ring 0 starts at 30 degrees, ring 1
// at 60, ring 2 at 90.
TEST(Ifrit, HalkalarOtuzDereceDonerek) {
    Ifrit f(850, 160);
    const Sovalye oyuncu = merkezi_olan(100, 460);
    for (int halka = 0; halka < 3; ++halka) {
        SCOPED_TRACE(halka);
        f.kum_toplari.clear();
        for (int g = 0; g < 45; ++g) f.guncelle(oyuncu);
        ASSERT_EQ(f.kum_toplari.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            // Each ring turned 30 further: the sets of directions alternate.
            const double beklenen = std::fmod(30.0 * (halka + 1) + 60.0 * i, 360.0);
            double fark = std::fabs(derece(f.kum_toplari[i]) - beklenen);
            // The difference is taken around the circle, so that 359.9 and 0 count as close.
            fark = std::min(fark, 360 - fark);
            EXPECT_LT(fark, 1e-6) << i;
        }
    }
}

TEST(Ifrit, KumTopuYasi241deSilinir) {
    // A window so large that the age limit, not the edges, ends the downward balls.
    PencereBoyutu buyuk(6000, 6000);
    Ifrit f(850, 160);
    const Sovalye oyuncu = merkezi_olan(100, 460);
    auto en_yasli = [&] {
        int s = 0;
        for (const Mermi& m : f.kum_toplari) s = std::max(s, m.sure);
        return s;
    };
    // The first ring comes at update 45, so after update 284 its balls have sure 240. On update
    // 285 they reach 241 and are removed.
    for (int g = 1; g <= 284; ++g) f.guncelle(oyuncu);
    EXPECT_EQ(en_yasli(), 240);
    f.guncelle(oyuncu);
    EXPECT_EQ(en_yasli(), 196);  // the second ring, thrown 45 updates later
}

// ---- Wild Forest Shaman ----

TEST(OrmanSamani, TotemlerOklarVeOmurleri) {
    // Seeding makes the random totem positions the same on every run.
    rastgele_tohum(17);
    auto d = boss_olustur(4);
    OrmanSamani& s = boss<OrmanSamani>(d);
    const Sovalye oyuncu = merkezi_olan(100, 460);
    // A totem appears every 240 updates and lasts 600. The totems from 240, 480 and 720 make 3 at
    // update 720. The first one is gone at 840, leaving 2, and a new one at 960 makes 3 again.
    const std::map<int, std::size_t> totem_sayisi{{239, 0}, {240, 1}, {479, 1}, {480, 2}, {720, 3},
                                                  {839, 3}, {840, 2}, {959, 2}, {960, 3}};
    for (int g = 1; g <= 960; ++g) {
        s.guncelle(oyuncu);
        auto it = totem_sayisi.find(g);
        if (it != totem_sayisi.end()) {
            EXPECT_EQ(s.totemler.size(), it->second) << "guncelleme " << g;
        }
        if (g == 298) {
            EXPECT_TRUE(s.oklar.empty());
        }
        // The first arrow comes 59 updates after the first totem. It has moved one step at speed 7
        // from the totem's position.
        if (g == 299) {
            ASSERT_EQ(s.oklar.size(), 1u);
            const Totem& t = s.totemler[0];
            EXPECT_NEAR(s.oklar[0].x - s.oklar[0].hiz_x, t.x, 1e-9);
            EXPECT_NEAR(s.oklar[0].y - s.oklar[0].hiz_y, t.y, 1e-9);
            EXPECT_NEAR(std::hypot(s.oklar[0].hiz_x, s.oklar[0].hiz_y), 7, 1e-9);
        }
        for (const Totem& t : s.totemler) {
            EXPECT_GE(t.x, 200);
            EXPECT_LE(t.x, GENISLIK - 200);
            EXPECT_EQ(t.y, 480);
        }
    }
    // The shaman itself never moves; sallanma counts one per update, 960 in all.
    EXPECT_EQ(s.x, 800);
    EXPECT_EQ(s.y, 360);
    EXPECT_EQ(s.sallanma, 960);
}

TEST(OrmanSamani, AyagininUstundekiSovalyeyeAtmaz) {
    OrmanSamani s(800, 360);
    // A totem with sure 59 shoots on the next update, unless the knight's centre is on the totem.
    s.totemler.push_back({400, 480, 59});
    const Sovalye ustunde = merkezi_olan(400, 480);
    s.guncelle(ustunde);
    EXPECT_TRUE(s.oklar.empty());
    // With sure 119, the next update is the totem's next chance to shoot (every 60). With the
    // knight elsewhere, it fires.
    s.totemler[0].sure = 119;
    s.guncelle(merkezi_olan(400, 300));
    EXPECT_EQ(s.oklar.size(), 1u);
}

}  // namespace
