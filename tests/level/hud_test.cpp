// SPDX-License-Identifier: GPL-3.0-or-later
// The HUD: which lines the column shows for a knight's state, where they and the food
// display stand, the labels of a wizard battle, the spider's stun line, and a few pixels
// of a drawn frame.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "destek/destek.h"
#include "enemies/orumcek.h"
#include "level/hud.h"
#include "level/seviye.h"

namespace {

// A column line reduced to its row and text, so that a whole expected column can be written as a
// table and compared at once.
struct Satir {
    int y;
    std::string metin;
    bool operator==(const Satir& o) const { return y == o.y && metin == o.metin; }
};

// Lets gtest print a failing line as {y, "text"}.
std::ostream& operator<<(std::ostream& os, const Satir& s) { return os << "{" << s.y << ", \"" << s.metin << "\"}"; }

// Checks that every line stands at x 30 in size 32, reporting failures without stopping, and
// returns only the rows and texts for comparison.
std::vector<Satir> sutun(const HudDuzeni& d) {
    std::vector<Satir> v;
    for (const HudYazi& y : d.satirlar) {
        EXPECT_EQ(y.x, 30) << y.metin;
        EXPECT_EQ(y.boyut, 32) << y.metin;
        v.push_back({y.y, y.metin});
    }
    return v;
}

// The level 1 column at start: five lines, 35 px apart from y 70.
const std::vector<Satir> BASLANGIC = {
    {70, "D: Nükleer Bomba - Hazır"},
    {105, "C: Çiğ Köfte Topu (Hazır)"},
    {140, "R: Künefe Kapanı (Hazır)"},
    {175, "T: Tavşan Kanı Lazer (Çay Demi: 100%)"},
    {210, "M: Mantı Sürüsü (Hazır)"},
};

// Each test gets a fresh level 1. Members are built in declaration order, so the environment
// exists before the level that uses it, and `o` is an alias of the level's knight.
class HudTest : public ::testing::Test {
protected:
    TestOrtami t;
    Seviye s{1, t.ortam()};
    Sovalye& o = s.oyuncu;
};

TEST_F(HudTest, LevelStartShowsFiveReadyLinesThenTheFullPantry) {
    const HudDuzeni d = hud_duzeni(s);
    EXPECT_EQ(sutun(d), BASLANGIC);
    // Expected colours by line index, in the order of BASLANGIC.
    const Renk renkler[] = {{255, 0, 0}, {178, 34, 34}, {255, 248, 220}, {139, 0, 0}, {255, 255, 255}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.satirlar[i].renk, renkler[i]) << d.satirlar[i].metin;

    // The food display follows the fifth line: 70 + 35 × 5 = 245. Its bar and text sit 22 px
    // lower, at 267, with the text starting at x 140.
    EXPECT_EQ(d.yemek_y, 245);
    EXPECT_EQ(d.yemek_max, 3);
    EXPECT_EQ(d.yemek_adet, 3);
    EXPECT_EQ(d.bar_y, 267);
    EXPECT_EQ(d.prog, 0);
    EXPECT_EQ(d.yemek_yazisi.metin, "Yemek (X): 3/3 (+3 Can)");
    EXPECT_EQ(d.yemek_yazisi.x, 140);
    EXPECT_EQ(d.yemek_yazisi.y, 267);
    EXPECT_EQ(d.yemek_yazisi.renk, BEYAZ);

    EXPECT_EQ(d.etiket.metin, "Bölüm 1");
    // The label stands 150 px left of the right edge at the default width of 1200.
    EXPECT_EQ(d.etiket.x, 1200 - 150);
    EXPECT_EQ(d.etiket.y, 30);
    EXPECT_EQ(d.etiket.renk, BEYAZ);
    EXPECT_FALSE(d.afis);
    EXPECT_FALSE(d.sersem_satiri);
}

TEST_F(HudTest, ShieldLineGoesFirstAndPushesEverythingDown) {
    o.kalkan_aktif = true;
    o.kalkan_can = 7;
    const HudDuzeni d = hud_duzeni(s);
    std::vector<Satir> beklenen = {{70, "Kalkan: 7/10"}};
    // The shield line takes row 70 and every start line moves down one row, so food goes from 245
    // to 280 and the bar from 267 to 302.
    for (const Satir& b : BASLANGIC) beklenen.push_back({b.y + 35, b.metin});
    EXPECT_EQ(sutun(d), beklenen);
    EXPECT_EQ(d.satirlar[0].renk, BEYAZ);
    EXPECT_EQ(d.yemek_y, 280);
    EXPECT_EQ(d.bar_y, 302);
    EXPECT_EQ(d.yemek_yazisi.y, 302);
}

// One knight state and the line it must bring: where in the column, in which colour, and
// how long the column is then (five when a chain only swaps its ready line).
struct Durum {
    // Name shown by SCOPED_TRACE when a row fails.
    const char* ad;
    // Puts the level into the state under test.
    std::function<void(Seviye&)> kur;
    std::string metin;
    Renk renk;
    // Index of the expected line in the column.
    int sira;
    // Five means the state replaced one of the five ready lines; six means it added a line.
    int satir_sayisi;
};

// Everything present (or the line at all) is what the row is about; the other lines of
// the column stay as at level start.
const std::vector<Durum>& durumlar() {
    // Built once, on first use.
    static const std::vector<Durum> v = {
        {"jetpack", [](Seviye& s) { s.oyuncu.jetpack_aktif = true; }, "Jetpack: Açık", {255, 215, 0}, 0, 6},
        {"lanet", [](Seviye& s) { s.oyuncu.lanet_aktif = true; }, "Lanet: İlk saldırı 5x (F)", {255, 100, 100}, 0, 6},
        {"hiz_basinda", [](Seviye& s) { s.oyuncu.hiz_guc_aktif = true; }, "Hız Gücü: 5s (Q)", {173, 216, 230}, 0, 6},
        {"hiz_60_kare_kala",
         [](Seviye& s) {
             s.oyuncu.hiz_guc_aktif = true;
             // The texts count frames left: 240 gives "1s" and 241 gives "0s", so a part-second
             // rounds down, while a fresh counter at 0 shows 5s.
             s.oyuncu.hiz_guc_sayac = 240;
         },
         "Hız Gücü: 1s (Q)", {173, 216, 230}, 0, 6},
        {"hiz_59_kare_kala",
         [](Seviye& s) {
             s.oyuncu.hiz_guc_aktif = true;
             s.oyuncu.hiz_guc_sayac = 241;
         },
         "Hız Gücü: 0s (Q)", {173, 216, 230}, 0, 6},
        {"hiz_aktifken_bekleme_gizli",
         [](Seviye& s) {
             s.oyuncu.hiz_guc_aktif = true;
             // While the power is active its own line wins, and the cooldown is not shown.
             s.oyuncu.hiz_guc_bekleme_sayac = 600;
         },
         "Hız Gücü: 5s (Q)", {173, 216, 230}, 0, 6},
        {"hiz_bekleme", [](Seviye& s) { s.oyuncu.hiz_guc_bekleme_sayac = 600; }, "Hız Gücü Bekleme: 10s",
         {100, 149, 237}, 0, 6},
        {"hiz_bekleme_59", [](Seviye& s) { s.oyuncu.hiz_guc_bekleme_sayac = 59; }, "Hız Gücü Bekleme: 0s",
         {100, 149, 237}, 0, 6},
        {"y_basili", [](Seviye& s) { s.oyuncu.y_saldiri_aktif = true; }, "Y: Basılı (yakında 2 hasar)",
         {255, 255, 0}, 0, 6},
        {"donusum", [](Seviye& s) { s.oyuncu.donusum_aktif = true; }, "Dönüşüm: Devasa güç (2x hasar)",
         {255, 165, 0}, 0, 6},
        {"iskender_oncesi", [](Seviye& s) { s.oyuncu.can = 3; }, "V: İskender Formu (Can <= 3)", {255, 200, 0}, 0, 6},
        {"iskender_sirasinda",
         [](Seviye& s) {
             s.oyuncu.can = 2;
             s.oyuncu.iskender_formu = true;
             s.oyuncu.iskender_kullanildi = true;
             s.oyuncu.iskender_sayac = 1;
         },
         "İskender Formu: 13s (Uçabilir, hasar almaz, örümcekleri yok eder)", {255, 255, 0}, 0, 6},
        {"nukleer_patladi",
         [](Seviye& s) {
             // An exploded bomb's line wins over its cooldown and takes the place of the "D:"
             // ready line, so the column stays at five lines.
             s.oyuncu.nukleer_bomba = NukleerBomba{};
             s.oyuncu.nukleer_bomba->patladi = true;
             s.oyuncu.nukleer_bomba_cooldown = 1800;
         },
         "Nükleer Bomba: PATLADI! (Alevler yanıyor, herkese hasar)", {255, 0, 0}, 0, 5},
        {"nukleer_60_kare_kala",
         [](Seviye& s) {
             s.oyuncu.nukleer_bomba = NukleerBomba{};
             // A fuse counter of 120 shows 1s and 121 shows 0s, rounding down like the other
             // timers.
             s.oyuncu.nukleer_bomba->sayac = 120;
             s.oyuncu.nukleer_bomba_cooldown = 1800;
         },
         "Nükleer Bomba: 1s sonra patlayacak (D)", {255, 100, 0}, 0, 5},
        {"nukleer_59_kare_kala",
         [](Seviye& s) {
             s.oyuncu.nukleer_bomba = NukleerBomba{};
             s.oyuncu.nukleer_bomba->sayac = 121;
         },
         "Nükleer Bomba: 0s sonra patlayacak (D)", {255, 100, 0}, 0, 5},
        {"nukleer_bekleme", [](Seviye& s) { s.oyuncu.nukleer_bomba_cooldown = 1800; }, "Nükleer Bomba Bekleme: 30s (D)",
         {100, 50, 50}, 0, 5},
        {"kofte_yeni",
         [](Seviye& s) {
             // The meatball lines replace the "C:" ready line at index 1.
             s.oyuncu.cig_kofte_topu = CigKofteTopu{};
             s.oyuncu.cig_kofte_cooldown = 600;
         },
         "Çiğ Köfte Topu: 2s sonra patlayacak (C)", {139, 0, 0}, 1, 5},
        {"kofte_vakti_gecmis",
         [](Seviye& s) {
             s.oyuncu.cig_kofte_topu = CigKofteTopu{};
             // Past its time the count goes negative: 1 and 59 frames late both show -1s.
             s.oyuncu.cig_kofte_topu->sayac = 121;
         },
         "Çiğ Köfte Topu: -1s sonra patlayacak (C)", {139, 0, 0}, 1, 5},
        {"kofte_59_kare_gecmis",
         [](Seviye& s) {
             s.oyuncu.cig_kofte_topu = CigKofteTopu{};
             s.oyuncu.cig_kofte_topu->sayac = 179;
         },
         "Çiğ Köfte Topu: -1s sonra patlayacak (C)", {139, 0, 0}, 1, 5},
        {"kofte_bekleme", [](Seviye& s) { s.oyuncu.cig_kofte_cooldown = 600; }, "Çiğ Köfte Topu Bekleme: 10s (C)",
         {100, 50, 50}, 1, 5},
        {"kunefe_cekiyor",
         [](Seviye& s) {
             // This needs level 1 to start with at least one enemy, because front() on an empty
             // list is undefined.
             s.oyuncu.kunefe_cekilen_dusman = s.dusmanlar.front().get();
             s.oyuncu.kunefe_cooldown = 480;
         },
         "Künefe: Örümcek çekiliyor (R)", {255, 248, 220}, 2, 5},
        {"kunefe_bekleme", [](Seviye& s) { s.oyuncu.kunefe_cooldown = 480; }, "Künefe Bekleme: 8s (R)",
         {200, 200, 150}, 2, 5},
        {"lazer_aktif",
         [](Seviye& s) {
             s.oyuncu.tavsan_kani_lazer_aktif = true;
             s.oyuncu.tavsan_kani_lazer_cooldown = 900;
         },
         "Tavşan Kanı Lazer: Aktif (T basılı tut)", {139, 0, 0}, 3, 5},
        {"lazer_bekleme", [](Seviye& s) { s.oyuncu.tavsan_kani_lazer_cooldown = 900; }, "Tavşan Kanı Bekleme: 15s (T)",
         {100, 50, 50}, 3, 5},
        {"cay_demi_899", [](Seviye& s) { s.oyuncu.tavsan_kani_cay_demi = 899; },
         "T: Tavşan Kanı Lazer (Çay Demi: 99%)", {139, 0, 0}, 3, 5},
        {"cay_demi_261", [](Seviye& s) { s.oyuncu.tavsan_kani_cay_demi = 261; },
         "T: Tavşan Kanı Lazer (Çay Demi: 28%)", {139, 0, 0}, 3, 5},
        {"cay_demi_bos", [](Seviye& s) { s.oyuncu.tavsan_kani_cay_demi = 0; }, "T: Tavşan Kanı Lazer (Çay Demi: 0%)",
         {139, 0, 0}, 3, 5},
        {"manti_surusu",
         [](Seviye& s) {
             // The line gives the number of mantı, which is the size of the container.
             s.oyuncu.manti_surusu.resize(2);
             s.oyuncu.manti_cooldown = 1200;
         },
         "Mantı Sürüsü: 2 mantı aktif (M)", {255, 255, 255}, 4, 5},
        {"manti_bekleme", [](Seviye& s) { s.oyuncu.manti_cooldown = 1200; }, "Mantı Sürüsü Bekleme: 20s (M)",
         {200, 200, 200}, 4, 5},
        {"iksir",
         [](Seviye& s) {
             // Potion lines come after the M line, as a sixth line at index 5.
             s.oyuncu.iksir_var = true;
             s.oyuncu.iksir_hasar_artisi = 50;
         },
         "İksir: +50 hasar (W: İç)", {138, 43, 226}, 5, 6},
        {"iksir_kalkani", [](Seviye& s) { s.oyuncu.iksir_kalkan_aktif = true; },
         "İksir Kalkanı: %90 hasar azaltma (30s)", {255, 20, 147}, 5, 6},
    };
    return v;
}

// Each row runs in its own environment and level, so no row's state leaks into the next. If the
// line count is wrong, the whole column is printed.
TEST(HudDurumlari, EachStateBringsItsLineInItsPlace) {
    for (const Durum& d : durumlar()) {
        SCOPED_TRACE(d.ad);
        TestOrtami t;
        Seviye s(1, t.ortam());
        d.kur(s);
        const HudDuzeni duzen = hud_duzeni(s);
        ASSERT_EQ(static_cast<int>(duzen.satirlar.size()), d.satir_sayisi) << ::testing::PrintToString(sutun(duzen));
        const HudYazi& satir = duzen.satirlar[d.sira];
        EXPECT_EQ(satir.metin, d.metin);
        EXPECT_EQ(satir.renk, d.renk);
        EXPECT_EQ(satir.y, 70 + 35 * d.sira);
        // The food display always follows the last line.
        EXPECT_EQ(duzen.yemek_y, 70 + 35 * d.satir_sayisi);
    }
}

// The offer appears at three life but not at four. During the form the timer replaces it, and once
// the form has been used the offer stays gone even at one life.
TEST_F(HudTest, IskenderOfferComesAtThreeLifeAndNeverReturnsAfterTheForm) {
    const auto iskender_satirlari = [&] {
        std::vector<std::string> v;
        for (const HudYazi& y : hud_duzeni(s).satirlar)
            if (y.metin.find("İskender") != std::string::npos) v.push_back(y.metin);
        return v;
    };
    o.can = 4;
    EXPECT_TRUE(iskender_satirlari().empty());
    o.can = 3;
    EXPECT_EQ(iskender_satirlari(), std::vector<std::string>{"V: İskender Formu (Can <= 3)"});
    o.iskender_formu = true;
    o.iskender_kullanildi = true;
    o.iskender_sayac = 780;  // 60 frames left
    EXPECT_EQ(iskender_satirlari(),
              std::vector<std::string>{"İskender Formu: 1s (Uçabilir, hasar almaz, örümcekleri yok eder)"});
    o.iskender_formu = false;
    o.can = 1;
    EXPECT_TRUE(iskender_satirlari().empty());
}

// With every group on at once, the 14 lines must keep this order. No bomb exists here, so "D:" is
// still the ready line, and food lands at 70 + 35 × 14 = 560.
TEST_F(HudTest, EveryGroupAtOnceKeepsTheTableOrder) {
    o.kalkan_aktif = true;
    o.kalkan_can = 10;
    o.jetpack_aktif = true;
    o.lanet_aktif = true;
    o.hiz_guc_aktif = true;
    o.y_saldiri_aktif = true;
    o.donusum_aktif = true;
    o.iskender_formu = true;
    o.iksir_var = true;
    o.iksir_hasar_artisi = 50;
    o.iksir_kalkan_aktif = true;
    const std::vector<std::string> baslar = {"Kalkan", "Jetpack", "Lanet",   "Hız Gücü", "Y:", "Dönüşüm",
                                             "İskender", "D:",     "C:",      "R:",       "T:", "M:",
                                             "İksir:",   "İksir Kalkanı"};
    const HudDuzeni d = hud_duzeni(s);
    ASSERT_EQ(d.satirlar.size(), baslar.size());
    for (std::size_t i = 0; i < baslar.size(); ++i) {
        // rfind with a start position of 0 is a starts-with test.
        EXPECT_EQ(d.satirlar[i].metin.rfind(baslar[i], 0), 0u) << d.satirlar[i].metin;
        EXPECT_EQ(d.satirlar[i].y, 70 + 35 * static_cast<int>(i));
    }
    EXPECT_EQ(d.yemek_y, 70 + 35 * 14);
}

// The expected values fit counter × 100 / 180 rounded down while a slot is empty (90 → 50, 179 →
// 99, 60 → 33). With all three slots full the bar reads 0 whatever the counter holds.
TEST_F(HudTest, RefillBarFollowsTheCounterOnlyWhileASlotIsEmpty) {
    struct Dolum {
        int adet, sayac, prog;
    };
    for (const Dolum& r : {Dolum{2, 90, 50}, Dolum{2, 0, 0}, Dolum{2, 179, 99}, Dolum{0, 60, 33}, Dolum{3, 90, 0}}) {
        SCOPED_TRACE(::testing::Message() << r.adet << " adet, sayac " << r.sayac);
        o.yemek_adet = r.adet;
        o.yemek_sayac = r.sayac;
        const HudDuzeni d = hud_duzeni(s);
        EXPECT_EQ(d.prog, r.prog);
        EXPECT_EQ(d.yemek_adet, r.adet);
        EXPECT_EQ(d.yemek_yazisi.metin, "Yemek (X): " + std::to_string(r.adet) + "/3 (+3 Can)");
    }
}

// The fixture owns the spider and the level only gets a raw pointer to it in its boss slot. Each
// block clears that slot before its level ends.
class HudSersemTest : public ::testing::Test {
protected:
    void boss_koy(Seviye& s, bool sersem, int sure) {
        orumcek = std::make_unique<Orumcek>(900, 400);
        orumcek->sersem = sersem;
        orumcek->sersem_sure = sure;
        s.dusman = orumcek.get();
    }
    TestOrtami t;
    std::unique_ptr<Orumcek> orumcek;
};

TEST_F(HudSersemTest, StunLineOnlyInLevelOneWithTheSpiderStunned) {
    {
        Seviye s(1, t.ortam());
        s.dusman = nullptr;  // the mini phase: nobody in the boss slot
        EXPECT_FALSE(hud_duzeni(s).sersem_satiri);

        boss_koy(s, true, 0);
        const HudDuzeni d = hud_duzeni(s);
        ASSERT_TRUE(d.sersem_satiri);
        // A stun of 0 frames shows 10s, while 540 shows 1s and 541 shows 0s. The line sits at y
        // 285, below the food display of a five-line column.
        EXPECT_EQ(d.sersem_satiri->metin, "Örümcek Sersem: 10s");
        EXPECT_EQ(d.sersem_satiri->x, 30);
        EXPECT_EQ(d.sersem_satiri->y, 285);
        EXPECT_EQ(d.sersem_satiri->renk, (Renk{255, 100, 100}));

        orumcek->sersem_sure = 540;
        EXPECT_EQ(hud_duzeni(s).sersem_satiri->metin, "Örümcek Sersem: 1s");
        orumcek->sersem_sure = 541;
        EXPECT_EQ(hud_duzeni(s).sersem_satiri->metin, "Örümcek Sersem: 0s");

        // It follows the column down.
        s.oyuncu.kalkan_aktif = true;
        // One extra column line moves it down by one row of 35 px.
        EXPECT_EQ(hud_duzeni(s).sersem_satiri->y, 320);

        orumcek->sersem = false;
        EXPECT_FALSE(hud_duzeni(s).sersem_satiri);
        s.dusman = nullptr;
    }
    {
        // A stunned spider in level 2 brings no stun line; only level 1 shows it.
        Seviye s(2, t.ortam());
        boss_koy(s, true, 0);
        EXPECT_FALSE(hud_duzeni(s).sersem_satiri);
        s.dusman = nullptr;
    }
}

TEST(HudBuyucu, LabelSwitchesForTheBattleAndTheBannerLasts179Frames) {
    struct Pencere {
        int g, h;
    };
    // Both window sizes are checked, because the label and the banner are placed from the window
    // width.
    for (const Pencere& b : {Pencere{1200, 600}, Pencere{1920, 1080}}) {
        SCOPED_TRACE(b.g);
        TestOrtami t(b.g, b.h);
        Seviye s(3, t.ortam());
        EXPECT_EQ(hud_duzeni(s).etiket.metin, "Bölüm 3");
        EXPECT_EQ(hud_duzeni(s).etiket.x, b.g - 150);

        s.buyucu_savasi = true;
        // Scene frames 1 and 179 still show the banner, while 180 and 500 do not.
        for (int sahne : {1, 179, 180, 500}) {
            SCOPED_TRACE(sahne);
            s.buyucu_sahne_sayac = sahne;
            const HudDuzeni d = hud_duzeni(s);
            EXPECT_EQ(d.etiket.metin, "Büyücü Savaşı");
            EXPECT_EQ(d.etiket.x, b.g - 200);
            EXPECT_EQ(d.etiket.y, 30);
            EXPECT_EQ(d.etiket.renk, (Renk{138, 43, 226}));
            ASSERT_EQ(d.afis.has_value(), sahne < 180);
            if (d.afis) {
                EXPECT_EQ(d.afis->metin, "Büyücüden İksir Alındı! (+50 Hasar)");
                EXPECT_EQ(d.afis->boyut, 48);
                EXPECT_EQ(d.afis->x, b.g / 2);
                EXPECT_EQ(d.afis->y, 100);
                EXPECT_EQ(d.afis->renk, (Renk{138, 43, 226}));
            }
        }
        s.buyucu_savasi = false;
        EXPECT_FALSE(hud_duzeni(s).afis);
        EXPECT_EQ(hud_duzeni(s).etiket.metin, "Bölüm 3");
    }
}

// Pixels of a drawn HUD over a plain sky.
class HudPikselTest : public ::testing::Test {
protected:
    // The sky colour is filled in first, so any pixel the HUD does not draw is known to be
    // ACIK_MAVI.
    void ciz() {
        t.ekran().doldur(ACIK_MAVI);
        hud_ciz(t.ekran(), s);
    }
    // Pixels of exactly colour `r` inside the box.
    int say(Renk r, int x0, int y0, int g, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + g; ++x) n += t.ekran().piksel(x, y) == r;
        return n;
    }
    TestOrtami t;
    Seviye s{1, t.ortam()};
};

TEST_F(HudPikselTest, FirstLineSitsInItsRowAndTheSlotsAreFilledByCount) {
    // Two slots full and the refill counter at half way.
    s.oyuncu.yemek_adet = 2;
    s.oyuncu.yemek_sayac = 90;
    ciz();

    // "D: Nükleer Bomba - Hazır" in pure red within its 35-px row from x 30; the second
    // line's brick red lies in the next row only.
    const Renk kirmizi{255, 0, 0}, tugla{178, 34, 34};
    EXPECT_GT(say(kirmizi, 30, 70, 400, 35), 50);
    // There must be no red above the first row or left of x 30.
    EXPECT_EQ(say(kirmizi, 0, 40, 400, 30), 0);
    EXPECT_EQ(say(kirmizi, 0, 70, 30, 35), 0);
    EXPECT_EQ(say(tugla, 30, 70, 400, 35), 0);
    EXPECT_GT(say(tugla, 30, 105, 400, 35), 50);

    // Slots at y 245: two gold, the third grey, each with a white 2-px rim.
    EXPECT_EQ(t.ekran().piksel(30 + 12, 245 + 7), (Renk{255, 215, 0}));
    EXPECT_EQ(t.ekran().piksel(62 + 12, 245 + 7), (Renk{255, 215, 0}));
    EXPECT_EQ(t.ekran().piksel(94 + 12, 245 + 7), KOYU_GRI);
    EXPECT_EQ(t.ekran().piksel(30, 245), BEYAZ);
    EXPECT_EQ(t.ekran().piksel(31, 250), BEYAZ);
    EXPECT_EQ(t.ekran().piksel(32, 250), (Renk{255, 215, 0}));
    // x 58 falls in the gap before the next slot at 62, and y 259 lies below the slots.
    EXPECT_EQ(t.ekran().piksel(58, 250), ACIK_MAVI);  // the gap between slots
    EXPECT_EQ(t.ekran().piksel(62 + 12, 245 + 14), ACIK_MAVI);

    // Refill bar at y 267, half way: 50 px of green from x 30, grey after, white rim.
    const Renk yesil{50, 200, 50};
    EXPECT_EQ(say(yesil, 30, 267, 100, 8), 49 * 6);  // 50 columns less the rim's left one; rows less top and bottom
    EXPECT_EQ(t.ekran().piksel(79, 271), yesil);
    // The fill covers x 30 to 79, which is half the width of a 100 px bar, and the bar is grey
    // from 80.
    EXPECT_EQ(t.ekran().piksel(80, 271), KOYU_GRI);
    // The rim is white at the bar's top edge and at its right edge, x 129 = 30 + 100 − 1.
    EXPECT_EQ(t.ekran().piksel(100, 267), BEYAZ);
    EXPECT_EQ(t.ekran().piksel(129, 271), BEYAZ);
}

TEST_F(HudPikselTest, BannerStandsOnABlackBoxTenPixelsWiderThanItsText) {
    s.buyucu_savasi = true;
    s.buyucu_sahne_sayac = 1;
    ciz();
    const Boyut b = t.ekran().yazi_boyutu("Büyücüden İksir Alındı! (+50 Hasar)", 48);
    // The banner is centred on (600, 100), half the default width.
    const int sol = 600 - b.g / 2, ust = 100 - b.h / 2;
    // Black reaches exactly 10 px past the text on the left, the top and the bottom-right corner,
    // and the sky starts one pixel further out.
    EXPECT_EQ(t.ekran().piksel(sol - 10, 100), SIYAH);
    EXPECT_EQ(t.ekran().piksel(sol - 11, 100), ACIK_MAVI);
    EXPECT_EQ(t.ekran().piksel(600, ust - 10), SIYAH);
    EXPECT_EQ(t.ekran().piksel(600, ust - 11), ACIK_MAVI);
    EXPECT_EQ(t.ekran().piksel(sol + b.g + 9, ust + b.h + 9), SIYAH);
    EXPECT_EQ(t.ekran().piksel(sol + b.g + 10, ust + b.h + 9), ACIK_MAVI);
    EXPECT_GT(say({138, 43, 226}, sol, ust, b.g, b.h), 100);

    // At scene frame 180 the banner is gone, so the sky shows again where its box stood.
    s.buyucu_sahne_sayac = 180;
    ciz();
    EXPECT_EQ(t.ekran().piksel(sol - 5, 100), ACIK_MAVI);
}

// The one drawing that moved when shapes began to be written straight into the surface:
// the banner's line is drawn higher than its point (to keep baselines level, a line with
// "İ" rises above the usual top), which left it 7 px below the top of its black box and
// 13 px above the bottom. Now the line's box sits 10 px inside the black one all round.
TEST_F(HudPikselTest, BannerLineSitsTenPixelsInsideItsBlackBoxAllRound) {
    const char* metin = "Büyücüden İksir Alındı! (+50 Hasar)";
    const Renk mor{138, 43, 226};
    s.buyucu_savasi = true;
    s.buyucu_sahne_sayac = 1;
    ciz();

    // The line as SDL_ttf renders it on its own: its box, and where its solid pixels lie in it.
    SDL_Surface* satir = TTF_RenderUTF8_Blended(test_yazilari().font(48), metin, SDL_Color{mor.r, mor.g, mor.b, 255});
    ASSERT_NE(satir, nullptr);
    ASSERT_EQ(satir->format->BytesPerPixel, 4);
    // The bounds start inverted, so the first solid pixel found sets all four.
    SDL_Rect dolu{satir->w, satir->h, -1, -1};  // x0, y0, x1, y1 of the solid pixels
    for (int y = 0; y < satir->h; ++y)
        for (int x = 0; x < satir->w; ++x) {
            const Uint32 p = static_cast<const Uint32*>(satir->pixels)[y * satir->pitch / 4 + x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, satir->format, &r, &g, &b, &a);
            // Only fully opaque pixels count; the anti-aliased edges are left out.
            if (a != 255) continue;
            dolu = {std::min(dolu.x, x), std::min(dolu.y, y), std::max(dolu.w, x), std::max(dolu.h, y)};
        }
    const int satir_g = satir->w, satir_h = satir->h;
    SDL_FreeSurface(satir);
    // Fails when the render has no opaque pixel at all.
    ASSERT_GE(dolu.w, dolu.x);

    // In the frame: the black box, and the banner's solid pixels inside it.
    SDL_Rect kutu{GENISLIK, YUKSEKLIK, -1, -1}, yazi{GENISLIK, YUKSEKLIK, -1, -1};
    // The scan region is wide and tall enough to hold the box around (600, 100), plus its padding.
    for (int y = 40; y < 170; ++y)
        for (int x = 200; x < 1000; ++x) {
            const Renk p = t.ekran().piksel(x, y);
            SDL_Rect* r = p == SIYAH ? &kutu : p == mor ? &yazi : nullptr;
            if (r) *r = {std::min(r->x, x), std::min(r->y, y), std::max(r->w, x), std::max(r->h, y)};
        }
    // The black box is the size of the whole render plus 10 px on each side.
    EXPECT_EQ(kutu.w - kutu.x + 1, satir_g + 20);
    EXPECT_EQ(kutu.h - kutu.y + 1, satir_h + 20);
    // Each gap from the black edge to the solid text is 10 px plus the empty margin that the
    // render itself has on that side.
    EXPECT_EQ(yazi.y - kutu.y, 10 + dolu.y) << "above the line";
    EXPECT_EQ(kutu.h - yazi.h, 10 + (satir_h - 1 - dolu.h)) << "below the line";
    EXPECT_EQ(yazi.x - kutu.x, 10 + dolu.x) << "left of the line";
    EXPECT_EQ(kutu.w - yazi.w, 10 + (satir_g - 1 - dolu.w)) << "right of the line";
}

}  // namespace
