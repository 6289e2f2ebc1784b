// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "destek/destek.h"
#include "dusman_test_yardim.h"
#include "enemies/buyucu.h"
#include "enemies/dusmanlar.h"
#include "enemies/ejderha.h"
#include "enemies/ifrit.h"
#include "enemies/mini_dusman.h"
#include "enemies/mini_orumcek.h"
#include "enemies/orman_samani.h"
#include "enemies/orumcek.h"

namespace {

// Every kind, with what the shared tests need to know of it.
struct Tur {
    const char* ad;
    // Each call builds a fresh enemy of this kind.
    std::function<std::unique_ptr<Dusman>()> olustur;
    // Returns a reference to the kind's projectile list, so that tests can overwrite the list and
    // read it back.
    std::function<std::vector<Mermi>&(Dusman&)> mermiler;
    // Sets the kind's timer so that its next active update shoots.
    std::function<void(Dusman&)> atisa_hazirla;
    int kare;   // side of the hit square
    int hasar;  // per hit
    // Whether this kind's projectiles count up sure each update. The İskender test expects 5 after
    // five updates for these kinds and 0 for the others.
    bool yaslanir;
};

template <class T>
T& as(Dusman& d) {
    return static_cast<T&>(d);
}

// Every mini is placed at (700, 150), whatever the level.
std::unique_ptr<Dusman> mini_olustur(int bolum) { return mini_dusman_olustur(bolum, 700, 150); }
std::vector<Mermi>& mini_mermileri(Dusman& d) { return as<MiniDusman>(d).mermiler; }
// One short of the interval, so the next active update fires.
void mini_hazirla(Dusman& d) { as<MiniDusman>(d).atis_sayac = as<MiniDusman>(d).atis_interval - 1; }

// The table is built once, on the first call, and shared by all the tests.
const std::vector<Tur>& turler() {
    static const std::vector<Tur> t{
        {"mini orumcek", [] { return mini_olustur(1); }, mini_mermileri, mini_hazirla, 8, 1, false},
        {"mini ejderha", [] { return mini_olustur(2); }, mini_mermileri, mini_hazirla, 12, 1, false},
        {"mini ifrit", [] { return mini_olustur(3); }, mini_mermileri, mini_hazirla, 10, 1, false},
        {"mini orman samani", [] { return mini_olustur(4); }, mini_mermileri, mini_hazirla, 6, 1, false},
        {"orumcek", [] { return boss_olustur(1); },
         [](Dusman& d) -> std::vector<Mermi>& { return as<Orumcek>(d).tukurukler; },
         [](Dusman& d) { as<Orumcek>(d).tukuruk_sayac = 89; }, 12, 1, false},
        {"ejderha", [] { return boss_olustur(2); },
         [](Dusman& d) -> std::vector<Mermi>& { return as<Ejderha>(d).ates_toplar; },
         [](Dusman& d) { as<Ejderha>(d).ates_sayac = 59; }, 24, 2, true},
        {"ifrit", [] { return boss_olustur(3); },
         [](Dusman& d) -> std::vector<Mermi>& { return as<Ifrit>(d).kum_toplari; },
         [](Dusman& d) { as<Ifrit>(d).kum_sayac = 44; }, 16, 2, true},
        {"orman samani", [] { return boss_olustur(4); },
         [](Dusman& d) -> std::vector<Mermi>& { return as<OrmanSamani>(d).oklar; },
         [](Dusman& d) { as<OrmanSamani>(d).totemler.push_back({400, 480, 59}); }, 12, 2, false},
        {"buyucu", [] { return std::make_unique<Buyucu>(600, 300); },
         [](Dusman& d) -> std::vector<Mermi>& { return as<Buyucu>(d).buyu_mermiler; },
         [](Dusman& d) { as<Buyucu>(d).buyu_sayac = 89; }, 16, 3, true},
    };
    return t;
}

// Three projectiles overlap the knight (two of them on the same spot) and one only
// touches its left edge: three calls of hasar_al, the touching one stays.
TEST(MermiIsabetleri, KareVeHasarTurunkudur) {
    for (const Tur& t : turler()) {
        SCOPED_TRACE(t.ad);
        auto d = t.olustur();
        Sovalye oyuncu(500, 300);
        const double yari = t.kare / 2.0;
        auto& liste = t.mermiler(*d);
        // The knight stands at (500,300). A projectile at x 500-yari has its square end exactly on
        // the knight's left edge and does not hit. One at 501-yari overlaps by one pixel and hits.
        // The two identical entries at (530,340) each hit, so with a starting life of 10 the
        // knight has 10 - 3*hasar left.
        liste = {{530, 340, 0, 0, 0}, {500 - yari, 340, 0, 0, 0}, {530, 340, 0, 0, 0}, {501 - yari, 340, 0, 0, 0}};
        d->mermi_isabetleri(oyuncu);
        EXPECT_EQ(oyuncu.can, 10 - 3 * t.hasar);
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].x, 500 - yari);
    }
}

// When the shield is up, the hit comes off kalkan_can rather than life, and the projectile is
// removed all the same.
TEST(MermiIsabetleri, KalkanYutsaDaMermiSilinir) {
    for (const Tur& t : turler()) {
        SCOPED_TRACE(t.ad);
        auto d = t.olustur();
        Sovalye oyuncu(500, 300);
        oyuncu.kalkan_aktif = true;
        oyuncu.kalkan_can = 10;
        t.mermiler(*d) = {{530, 340, 0, 0, 0}};
        d->mermi_isabetleri(oyuncu);
        EXPECT_EQ(oyuncu.can, 10);
        EXPECT_EQ(oyuncu.kalkan_can, 10 - t.hasar);
        EXPECT_TRUE(t.mermiler(*d).empty());
    }
}

// In İskender form the enemy hangs still with its timer held, while what it already
// fired flies on; the held shot comes in the first update after the form.
TEST(Iskender, SadeceMermilerHareketEder) {
    for (const Tur& t : turler()) {
        SCOPED_TRACE(t.ad);
        auto d = t.olustur();
        t.atisa_hazirla(*d);
        auto& liste = t.mermiler(*d);
        // With velocity (1,1), five updates move the projectile to (305,305), while the enemy
        // itself stays put.
        liste = {{300, 300, 1, 1, 0}};
        Sovalye oyuncu = merkezi_olan(100, 460);
        oyuncu.iskender_formu = true;
        const double x0 = d->x, y0 = d->y;
        for (int g = 0; g < 5; ++g) d->guncelle(oyuncu);
        EXPECT_EQ(d->x, x0);
        EXPECT_EQ(d->y, y0);
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].x, 305);
        EXPECT_EQ(liste[0].y, 305);
        EXPECT_EQ(liste[0].sure, t.yaslanir ? 5 : 0);
        oyuncu.iskender_formu = false;
        d->guncelle(oyuncu);
        // The timer prepared by atisa_hazirla fires on the first update after the form, which adds
        // to the list.
        EXPECT_GT(liste.size(), 1u);
    }
}

TEST(Dusmanlar, BaslangicYerleriVeTurleri) {
    struct Satir {
        int bolum;
        DusmanTuru mini_turu;
        int mini_x[3];
        int mini_y_taban;
        DusmanTuru boss_turu;
        int boss_x, boss_y;
    };
    const Satir satirlar[] = {
        {1, DusmanTuru::MiniOrumcek, {800, 950, 1100}, 400, DusmanTuru::Orumcek, 950, 400},
        {2, DusmanTuru::MiniEjderha, {700, 900, 1100}, 150, DusmanTuru::Ejderha, 900, 150},
        {3, DusmanTuru::MiniIfrit, {700, 900, 1100}, 160, DusmanTuru::Ifrit, 850, 160},
        {4, DusmanTuru::MiniOrmanSamani, {700, 900, 1100}, 360, DusmanTuru::OrmanSamani, 800, 360},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.bolum);
        // Seeded twice with the level number: the first three draws predict the minis' y offsets
        // in [-50,50], in the order i = 0..2, and the reseed lets mini_baslangic draw the same
        // values.
        rastgele_tohum(s.bolum);
        int sapma[3];
        for (int& r : sapma) r = randint(-50, 50);
        rastgele_tohum(s.bolum);
        for (int i = 0; i < 3; ++i) {
            const Nokta p = mini_baslangic(s.bolum, i);
            EXPECT_EQ(p.x, s.mini_x[i]);
            EXPECT_EQ(p.y, s.mini_y_taban + sapma[i]);
            auto m = mini_dusman_olustur(s.bolum, p.x, p.y);
            EXPECT_EQ(m->tur(), s.mini_turu);
            EXPECT_EQ(m->x, p.x);
        }
        auto b = boss_olustur(s.bolum);
        EXPECT_EQ(b->tur(), s.boss_turu);
        EXPECT_EQ(b->x, s.boss_x);
        EXPECT_EQ(b->y, s.boss_y);
    }
}

TEST(Dusmanlar, TamEkrandaGirisNoktalariPencereyiIzler) {
    PencereBoyutu tam(1920, 1080);
    // Each expected point is an offset from the right and bottom edges of 1920x1080. For example,
    // level 1's boss is at 1920-250 and 1080-200, and mini 2 of level 1 is at 1920-100.
    const Nokta beklenen[4] = {{1670, 880}, {1620, 150}, {1570, 160}, {1520, 840}};
    for (int bolum = 1; bolum <= 4; ++bolum) {
        auto b = boss_olustur(bolum);
        EXPECT_EQ(b->x, beklenen[bolum - 1].x) << bolum;
        EXPECT_EQ(b->y, beklenen[bolum - 1].y) << bolum;
    }
    EXPECT_EQ(mini_baslangic(1, 2).x, 1820);
}

// A few pixels where placement matters: the mini spider's body, and the life bars at half
// and at no life.
TEST(Cizim, GovdeVeCanCubuklari) {
    // Fills the screen with light blue first, so that any pixel the shapes do not cover shows as
    // background rather than an old value.
    TestOrtami ortam;
    Ekran& ekran = ortam.ekran();
    ekran.doldur(ACIK_MAVI);

    MiniOrumcek mini(100, 100);
    mini.hasar_al(20);
    EXPECT_EQ(mini.can, 0);
    mini.ciz(ekran);
    EXPECT_EQ(ekran.piksel(130, 125), (Renk{139, 0, 139}));
    EXPECT_EQ(ekran.piksel(102, 91), KOYU_GRI);  // nothing of the green at 0 life

    Orumcek orumcek(400, 300);
    orumcek.hasar_al(25);
    orumcek.ciz(ekran);
    // After 25 damage, the bar's red covers x 401..459 and its dark grey covers 460..518: 59
    // pixels each, so the bar is half full. x 519 is white, which lies beyond the inner bar.
    EXPECT_EQ(ekran.piksel(401, 289), KIRMIZI);
    EXPECT_EQ(ekran.piksel(459, 289), KIRMIZI);
    EXPECT_EQ(ekran.piksel(460, 289), KOYU_GRI);
    EXPECT_EQ(ekran.piksel(518, 289), KOYU_GRI);
    EXPECT_EQ(ekran.piksel(519, 289), BEYAZ);
}

}  // namespace
