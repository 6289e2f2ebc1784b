// SPDX-License-Identifier: GPL-3.0-or-later
// Progress, assists and best times: what the settings file keeps of them, what a won level
// leaves there, and how a time reads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/ayarlar/ayarlar.h"
#include "app/ayarlar/ilerleme.h"
#include "app/ekranlar/ayar_ekrani.h"
#include "app/ekranlar/oyun.h"
#include "app/ses/ses_denetimi.h"
#include "akis_destek.h"
#include "destek/destek.h"
#include "level/seviye.h"

namespace fs = std::filesystem;

namespace {

TEST(Ilerleme, ProgressAssistsAndTimesRoundTripAndTheDefaultsWriteNothing) {
    // A player who never used them has the file of before.
    EXPECT_EQ(ayar_metni(Ayarlar{}).find("[ilerleme]"), std::string::npos);
    EXPECT_EQ(ayar_metni(Ayarlar{}).find("[yardim]"), std::string::npos);
    EXPECT_EQ(ayar_metni(Ayarlar{}).find("[rekorlar]"), std::string::npos);

    Ayarlar a;
    a.ilerleme = 3;
    a.yardim = Yardim{70, true, false};
    a.rekorlar.yer(1, false) = 5432;
    a.rekorlar.yer(1, true) = 9000;
    a.rekorlar.yer(4, false) = 61;
    const std::string metin = ayar_metni(a);
    EXPECT_NE(metin.find("\n[ilerleme]\nbolum=3\n\n[yardim]\nhiz=70\nyenilmez=1\n\n[rekorlar]\nbolum1=5432\n"
                         "bolum1_yardimli=9000\nbolum4=61\n"),
              std::string::npos)
        << metin;
    const AyarCozumu c = ayar_coz_ayrintili(metin);
    ASSERT_TRUE(c.ayarlar);
    EXPECT_EQ(*c.ayarlar, a);
    EXPECT_EQ(c.sorun, "");
}

// A bad value is that key's default and one line naming it; the rest of the file counts.
TEST(Ilerleme, ABadValueIsItsDefaultWithOneLine) {
    struct Durum {
        const char* metin;
        const char* sorun;
    } durumlar[] = {
        {"[ilerleme]\nbolum=0\n", "bolum"},
        {"[ilerleme]\nbolum=5\n", "bolum"},
        {"[ilerleme]\nbolum=iki\n", "bolum"},
        {"[yardim]\nhiz=40\n", "hiz"},
        {"[yardim]\nhiz=75\n", "hiz"},
        {"[yardim]\nhiz=110\n", "hiz"},
        {"[yardim]\nhiz=1000\n", "hiz"},
        {"[yardim]\nyenilmez=2\nbeklemesiz=evet\n", "yenilmez, beklemesiz"},
        {"[rekorlar]\nbolum2=-5\nbolum3_yardimli=1234567890\n", "bolum2, bolum3_yardimli"},
        {"[ilerleme]\nbolum=2\nbolum=3\n", "bolum"},
    };
    for (const Durum& d : durumlar) {
        const std::string metin = std::string("[velkaran]\nmuzik=4\n\n") + d.metin + "\n[tuslar]\nkilic=G\n";
        const AyarCozumu c = ayar_coz_ayrintili(metin);
        ASSERT_TRUE(c.ayarlar) << d.metin;
        EXPECT_EQ(c.sorun, d.sorun) << d.metin;
        EXPECT_EQ(c.ayarlar->ilerleme, 1) << d.metin;
        EXPECT_EQ(c.ayarlar->yardim, Yardim{}) << d.metin;
        EXPECT_EQ(c.ayarlar->rekorlar, Rekorlar{}) << d.metin;
        EXPECT_EQ(c.ayarlar->muzik, 4) << d.metin;
        EXPECT_EQ(c.ayarlar->tuslar.at("kilic"), "G") << d.metin;
    }
    // Every speed the assist offers, and a record cleared by hand, are fine.
    for (int hiz : {50, 60, 70, 80, 90, 100}) {
        const AyarCozumu c = ayar_coz_ayrintili("[velkaran]\n[yardim]\nhiz=" + std::to_string(hiz) + "\n");
        EXPECT_EQ(c.ayarlar->yardim.hiz, hiz);
        EXPECT_EQ(c.sorun, "");
    }
    EXPECT_EQ(ayar_coz_ayrintili("[velkaran]\n[rekorlar]\nbolum1=0\n").sorun, "");
}

// Clearing progress takes its line away; everything the player wrote stays.
TEST(Ilerleme, AChangeTouchesOnlyItsOwnLines) {
    const std::string eski = "[velkaran]\nmuzik=3\n# benim notum\n\n[ilerleme]\nbolum=3\n\n[rekorlar]\nbolum1=900\n";
    const Ayarlar once = *ayar_coz(eski);
    Ayarlar simdi = once;
    simdi.ilerleme = 1;
    simdi.rekorlar.yer(2, false) = 800;
    simdi.yardim.beklemesiz = true;
    EXPECT_EQ(ayar_birlestir(eski, once, simdi),
              "[velkaran]\nmuzik=3\n# benim notum\n[rekorlar]\nbolum1=900\nbolum2=800\n\n[yardim]\n"
              "beklemesiz=1\n");
}

TEST(Ilerleme, AWinReachesTheNextLevelAndKeepsTheBestTimeOfItsKind) {
    Ayarlar a;
    BolumSuresi s = bolum_kazanildi(a, 1, 3000, false);
    EXPECT_EQ(a.ilerleme, 2);
    EXPECT_TRUE(s.yeni_rekor);
    EXPECT_EQ(s.onceki, 0);
    EXPECT_EQ(a.rekorlar.al(1, false), 3000);

    // Slower: no record, the best is shown beside it.
    s = bolum_kazanildi(a, 1, 3100, false);
    EXPECT_FALSE(s.yeni_rekor);
    EXPECT_EQ(s.onceki, 3000);
    EXPECT_EQ(a.rekorlar.al(1, false), 3000);
    // Faster with an assist: a record of its own kind, never mixed with the other.
    s = bolum_kazanildi(a, 1, 1000, true);
    EXPECT_TRUE(s.yeni_rekor);
    EXPECT_TRUE(s.yardimli);
    EXPECT_EQ(a.rekorlar.al(1, false), 3000);
    EXPECT_EQ(a.rekorlar.al(1, true), 1000);
    // An equal time is not a new one.
    EXPECT_FALSE(bolum_kazanildi(a, 1, 3000, false).yeni_rekor);

    // Progress never goes back, and the last level leaves the last level.
    a.ilerleme = 3;
    bolum_kazanildi(a, 1, 5000, false);
    EXPECT_EQ(a.ilerleme, 3);
    bolum_kazanildi(a, 4, 5000, false);
    EXPECT_EQ(a.ilerleme, 4);
}

TEST(Ilerleme, ATimeReadsAsMinutesSecondsAndHundredths) {
    EXPECT_EQ(sure_metni(0), "0:00.00");
    EXPECT_EQ(sure_metni(1), "0:00.01");     // 1.67 hundredths, truncated
    EXPECT_EQ(sure_metni(59), "0:00.98");
    EXPECT_EQ(sure_metni(60), "0:01.00");
    EXPECT_EQ(sure_metni(3919), "1:05.31");
    EXPECT_EQ(sure_metni(36000), "10:00.00");
    EXPECT_EQ(sure_metni(EN_UZUN_REKOR), "277777:46.65");
}

// The player's road over two runs of the game: level 1 won and left for the title, the game
// closed; the next run's title offers level 2, and C goes there as winning did (transition,
// question, level 2).
TEST(Ilerleme, AWonLevelIsContinuedFromTheTitleOfTheNextRun) {
    char sablon[] = "/tmp/velkaran_ilerleme_XXXXXX";
    const fs::path klasor = mkdtemp(sablon);
    const fs::path dosya = klasor / AYAR_DOSYASI;
    rastgele_tohum(5);
    std::vector<int> oynanan;
    // A level played to its win (minis and boss brought down), then ESC to the title; any
    // other level is left with ESC at once.
    const auto oyna = [&](int bolum, Ortam& o) {
        oynanan.push_back(bolum);
        Seviye s(bolum, o);
        if (bolum == 1) {
            for (int i = 0; i < 30; ++i) s.kare();
            for (Dusman* d : s.mini_bosslar) d->can = 0;
            s.kare();
            s.boss()->can = 0;
        }
        s.kare();
        tus_bas(SDLK_ESCAPE);
        for (;;)
            if (auto sonuc = s.kare()) return *sonuc;
    };
    const auto calistir = [&](std::vector<SDL_Keycode> baslikta, int& sorular) {
        TestOrtami t;
        SesDenetimi denetim(t.girdi, ayarlari_oku(dosya).ayarlar, false, dosya, SesHedefleri{});
        ilerlemeyi_bagla(t.ortam(), denetim);
        for (SDL_Keycode k : baslikta) tus_bas(k);
        akisi_calistir(t.ortam(), [&](int b, Ortam& o) {
            const BolumSonucu r = oyna(b, o);
            tus_bas(SDLK_ESCAPE);  // on the title again: the program ends
            return r;
        });
        sorular = t.soru_sayisi;
        return t.saat.bekleme_ms;
    };

    int sorular = 0;
    EXPECT_EQ(calistir({SDLK_c, SDLK_RETURN}, sorular), 0) << "no transition on the way to level 1";
    EXPECT_EQ(oynanan, std::vector<int>{1}) << "C without progress does nothing";
    EXPECT_EQ(sorular, 0);
    const AyarOkuma kayitli = ayarlari_oku(dosya);
    EXPECT_EQ(kayitli.ayarlar.ilerleme, 2);
    EXPECT_GT(kayitli.ayarlar.rekorlar.al(1, false), 0);
    EXPECT_EQ(kayitli.ayarlar.rekorlar.al(1, true), 0);

    oynanan.clear();
    EXPECT_EQ(calistir({SDLK_c}, sorular), 2000) << "level 2's transition screen";
    EXPECT_EQ(oynanan, std::vector<int>{2});
    EXPECT_EQ(sorular, 1) << "and its question";
    fs::remove_all(klasor);
}

// The title with progress is the title without it but for the one line added between the
// level's name and Return's.
TEST(Ilerleme, TheContinueLineIsAllThatProgressAddsToTheTitle) {
    TestOrtami t;
    Ekran& e = t.ekran();
    baslik_ciz(e, false, 1);
    std::vector<Renk> once(1200 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1200; ++x) once[static_cast<std::size_t>(y * 1200 + x)] = e.piksel(x, y);
    baslik_ciz(e, false, 3);
    int ust = 600, alt = -1, fark = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1200; ++x)
            if (e.piksel(x, y) != once[static_cast<std::size_t>(y * 1200 + x)]) {
                ++fark;
                ust = std::min(ust, y);
                alt = std::max(alt, y);
            }
    EXPECT_GT(fark, 500);
    EXPECT_GE(ust, 300) << "below the level's name";
    EXPECT_LT(alt, 395) << "above Return's line";
    EXPECT_TRUE(devam_satirinda(ust) && devam_satirinda(alt)) << "a tap anywhere on it continues";
    EXPECT_EQ(devam_metni(3), "C : Devam (Bölüm 3)");
}

// The loop the desktop runs, from the title into level 1: at half the pace the same steps
// take twice the frame clock's time.
TEST(Ilerleme, TheLoopPacesTheLevelAtTheChosenSpeed) {
    constexpr int ADIM = 120;
    double saniye[2] = {};
    for (const int hiz : {100, 50}) {
        TestOrtami t;
        t.ortam().yardim = [hiz] { return Yardim{hiz, false, false}; };
        OyunAkisi akis(t.ortam());
        tus_bas(SDLK_RETURN);
        int oyunda = 0;
        bekleyerek_calistir(
            [&] {
                const AdimArasi a = akis.adim();
                if (t.ortam().sahne == Sahne::oyun && ++oyunda == ADIM) return AdimArasi{AdimArasi::bitti, 0};
                return a;
            },
            akis.adim_arasi(), t.saat, t.girdi);
        EXPECT_EQ(t.saat.tik, ADIM) << hiz << " %: one frame's wait before each step of play, none on the title";
        saniye[hiz == 50] = t.saat.saniye;
    }
    EXPECT_NEAR(saniye[0], ADIM / 60.0, 1e-9);
    EXPECT_NEAR(saniye[1], 2 * saniye[0], 1e-9);
}

// The assists' rows and "İlerlemeyi sil" on the settings screen, from the keyboard and the
// mouse; every change is what the next step of play takes.
TEST(Ilerleme, TheSettingsScreenSetsTheAssistsAndClearsProgressOnlyAfterAYes) {
    TestOrtami t;
    Ayarlar a;
    a.ilerleme = 3;
    SesDenetimi ses{t.girdi, a, false, {}, SesHedefleri{}};
    ilerlemeyi_bagla(t.ortam(), ses);
    TusBaglari baglar;
    AyarBaglami b{ses, baglar, nullptr};
    AyarEkrani ekran{t.ortam(), b};
    const auto bas = [&](std::initializer_list<SDL_Keycode> tuslar) {
        for (SDL_Keycode k : tuslar) EXPECT_FALSE(ekran.olaylar({klavye_olayi(SDL_KEYDOWN, k)}));
    };
    // The assists' rows stand right after the actions, "Varsayılanlara dön" and "Geri" last.
    bas({SDLK_END, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP});
    const std::size_t hiz = ekran.secili();
    EXPECT_EQ(hiz + 6, ekran.satir_sayisi());
    bas({SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT});
    EXPECT_EQ(t.ortam().yardim().hiz, 50) << "no slower than half";
    bas({SDLK_RIGHT, SDLK_RETURN});
    EXPECT_EQ(t.ortam().yardim().hiz, 50);
    bas({SDLK_RETURN});
    EXPECT_EQ(t.ortam().yardim().hiz, 100) << "Return comes round";
    bas({SDLK_DOWN, SDLK_RETURN, SDLK_DOWN, SDLK_RIGHT});
    EXPECT_EQ(t.ortam().yardim(), (Yardim{100, true, true}));
    EXPECT_EQ(t.ortam().ilerleme(), 3);

    // "İlerlemeyi sil" asks first, "Hayır" chosen, as "Varsayılanlara dön" does: ESC, Hayır
    // and moving away keep the progress (and stay on the screen); Evet clears it.
    bas({SDLK_DOWN, SDLK_RETURN});
    const std::size_t sil = ekran.secili();
    EXPECT_TRUE(ekran.onay_soruluyor());
    EXPECT_FALSE(ekran.onay_evet());
    bas({SDLK_ESCAPE});
    EXPECT_FALSE(ekran.onay_soruluyor());
    bas({SDLK_RETURN, SDLK_RETURN, SDLK_RETURN, SDLK_DOWN});
    EXPECT_EQ(t.ortam().ilerleme(), 3);
    EXPECT_FALSE(ekran.onay_soruluyor());
    bas({SDLK_UP, SDLK_RETURN, SDLK_LEFT});
    EXPECT_TRUE(ekran.onay_evet());
    bas({SDLK_RETURN});
    EXPECT_EQ(t.ortam().ilerleme(), 1);
    EXPECT_EQ(ekran.mesaj(), "İlerleme silindi");
    bas({SDLK_RETURN});
    EXPECT_FALSE(ekran.onay_soruluyor()) << "nothing left to ask about";

    // From the mouse: a click on the row asks, a click on Evet clears.
    ses.oyun_ayarlarini_degistir([](Ayarlar& x) { x.ilerleme = 4; });
    const auto y = ekran.satir_y(sil);
    ASSERT_TRUE(y);
    EXPECT_FALSE(ekran.olaylar({fare_olayi(GENISLIK / 2 - 400, *y + 10)}));
    EXPECT_TRUE(ekran.onay_soruluyor());
    EXPECT_EQ(t.ortam().ilerleme(), 4);
    // "Evet" stands 170 px into the key column, at the middle + 80.
    EXPECT_FALSE(ekran.olaylar({fare_olayi(GENISLIK / 2 + 80 + 190, *y + 10)}));
    EXPECT_EQ(t.ortam().ilerleme(), 1);
}

}  // namespace
