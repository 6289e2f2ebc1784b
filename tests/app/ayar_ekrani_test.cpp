// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen, offscreen: the walk of its rows, a key given and swapped, what
// cannot be given, the mouse, leaving it, and the title and pause box that open it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ekranlar/ayar_ekrani.h"
#include "app/ekranlar/akis.h"
#include "app/girdi/kayit.h"
#include "destek/destek.h"
#include "level/seviye.h"

namespace {

SDL_Event tus(SDL_Keycode k) { return klavye_olayi(SDL_KEYDOWN, k); }
SDL_Event tikla(int x, int y) { return fare_olayi(x, y); }

std::size_t E(const char* ad) { return eylem_bul(ad).value_or(0); }

class AyarEkraniTest : public ::testing::Test {
protected:
    TestOrtami t;
    float muzik_duzeyi = -1;
    SesDenetimi ses{t.girdi, Ayarlar{}, false, {}, SesHedefleri{[this](float d) { muzik_duzeyi = d; }, {}}};
    TusBaglari baglar;
    AyarBaglami b{ses, baglar, nullptr};
    AyarEkrani ekran{t.ortam(), b};

    std::optional<bool> bas(std::initializer_list<SDL_Keycode> tuslar) {
        std::optional<bool> son;
        for (SDL_Keycode k : tuslar)
            if ((son = ekran.olaylar({tus(k)}))) break;
        return son;
    }
    void TearDown() override { TusBaglari().ekrana_yay(); }
};

TEST_F(AyarEkraniTest, VolumeAndMuteGoThroughTheSoundKeysCode) {
    const float once = muzik_duzeyi;
    EXPECT_FALSE(bas({SDLK_RIGHT, SDLK_RIGHT}));
    EXPECT_EQ(ses.ayarlar().muzik, std::min(Ayarlar{}.muzik + 2, Ayarlar::EN_FAZLA));
    EXPECT_GT(muzik_duzeyi, once);
    EXPECT_FALSE(bas({SDLK_DOWN, SDLK_LEFT, SDLK_DOWN, SDLK_RETURN}));
    EXPECT_EQ(ses.ayarlar().efekt, Ayarlar{}.efekt - 1);
    EXPECT_TRUE(ses.sessiz());
    EXPECT_EQ(muzik_duzeyi, 0);
}

TEST_F(AyarEkraniTest, ASwordGivenAnotherKeyAndASwapSaidOnScreen) {
    // Down to the sword, Return, G.
    for (std::size_t i = 0; i < 4 + E("kilic"); ++i) bas({SDLK_DOWN});
    ASSERT_EQ(ekran.secili(), 4 + E("kilic"));
    bas({SDLK_RETURN});
    EXPECT_EQ(ekran.bekleme(), AyarEkrani::Bekleme::tus);
    // What cannot be given: refused with a word, still waiting; ESC cancels and stays.
    EXPECT_FALSE(bas({SDLK_F11}));
    EXPECT_EQ(t.toggle_sayisi, 1) << "F11 is still the window's";
    EXPECT_FALSE(ekran.mesaj().empty());
    EXPECT_FALSE(bas({SDLK_F7}));
    EXPECT_EQ(ekran.bekleme(), AyarEkrani::Bekleme::tus);
    EXPECT_FALSE(bas({SDLK_ESCAPE}));
    EXPECT_EQ(ekran.bekleme(), AyarEkrani::Bekleme::yok);
    EXPECT_EQ(baglar.tus(E("kilic")), SDLK_j);

    bas({SDLK_RETURN, SDLK_g});
    EXPECT_EQ(baglar.tus(E("kilic")), SDLK_g);
    EXPECT_EQ(ses.ayarlar().tuslar, (std::map<std::string, std::string>{{"kilic", "G"}}));
    EXPECT_STREQ(tus_adi(SDLK_j, "J"), "G") << "the title and hints follow";
    // K is the shield's: they swap, and the screen says so.
    bas({SDLK_RETURN, SDLK_k});
    EXPECT_EQ(baglar.tus(E("kilic")), SDLK_k);
    EXPECT_EQ(baglar.tus(E("kalkan")), SDLK_g);
    EXPECT_NE(ekran.mesaj().find("Kalkan"), std::string::npos) << ekran.mesaj();
    EXPECT_EQ(ekran.isaretli(), (std::vector<std::size_t>{4 + E("kilic"), 4 + E("kalkan")})) << "both rows marked";
    // The controller column of a row whose button is fixed says so and waits for nothing.
    bas({SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RIGHT, SDLK_RETURN});
    EXPECT_EQ(ekran.secili(), 4 + E("sol"));
    EXPECT_EQ(ekran.bekleme(), AyarEkrani::Bekleme::yok);

    // "Varsayılanlara dön" at the end asks first, "Hayır" chosen; ESC or Hayır keep all.
    bas({SDLK_END, SDLK_UP, SDLK_RETURN});
    EXPECT_TRUE(ekran.onay_soruluyor());
    EXPECT_FALSE(ekran.onay_evet());
    EXPECT_FALSE(bas({SDLK_ESCAPE})) << "ESC answers the question, it does not leave";
    EXPECT_FALSE(ekran.onay_soruluyor());
    bas({SDLK_RETURN, SDLK_RETURN});
    EXPECT_EQ(baglar.tus(E("kilic")), SDLK_k);
    EXPECT_TRUE(ekran.varsayilandan_farkli(4 + E("kilic")));
    EXPECT_FALSE(ekran.varsayilandan_farkli(4 + E("hamle")));
    // Evet puts keys and sound back; "Geri" leaves.
    bas({SDLK_RETURN, SDLK_LEFT, SDLK_RETURN});
    EXPECT_FALSE(ekran.onay_soruluyor());
    EXPECT_EQ(baglar.tus(E("kilic")), SDLK_j);
    EXPECT_FALSE(ekran.varsayilandan_farkli(4 + E("kilic")));
    EXPECT_TRUE(ses.ayarlar().tuslar.empty());
    EXPECT_EQ(bas({SDLK_DOWN, SDLK_RETURN}), std::optional<bool>(true));
}

TEST_F(AyarEkraniTest, MouseWheelAndLeaving) {
    // The second row (Efektler) at y 135 + 30; its third bar is at x 680 + 2 * 20.
    EXPECT_FALSE(ekran.olaylar({tikla(725, 170)}));
    EXPECT_EQ(ekran.secili(), 1u);
    EXPECT_EQ(ses.ayarlar().efekt, 3);
    // A click on Sessiz toggles it.
    ekran.olaylar({tikla(200, 200)});
    EXPECT_TRUE(ses.sessiz());
    // The wheel scrolls down to the end, where a click on "Geri" leaves.
    SDL_Event teker{};
    teker.type = SDL_MOUSEWHEEL;
    teker.wheel.y = -10;
    ekran.olaylar({teker});
    // "Geri", the last row, is then the last line shown.
    const int gorunur = (600 - 105 - 105) / 30;
    const int geri_y = 105 + (gorunur - 1) * 30;
    EXPECT_EQ(ekran.olaylar({tikla(200, geri_y + 5)}), std::optional<bool>(true));
    SDL_Event kapat{};
    kapat.type = SDL_QUIT;
    EXPECT_EQ(ekran.olaylar({kapat}), std::optional<bool>(false));
}

// The screen that asks stops in its batch; the rest of it is handled once the settings
// are left, as if they had been a call in the middle of it.
TEST_F(AyarEkraniTest, TheTitleAndThePauseBoxOpenItAndThePauseStays) {
    int acildi = 0;
    t.ortam().ayarlar = [&] {
        ++acildi;
        EXPECT_EQ(t.ortam().sahne, acildi == 1 ? Sahne::baslik : Sahne::duraklama);
    };
    BaslikEkrani baslik(t.ortam());
    EXPECT_EQ(baslik.olaylar({tus(SDLK_a), tus(SDLK_RETURN)}), std::nullopt);
    EXPECT_EQ(acildi, 1);
    EXPECT_TRUE(baslik.ayarlarda());
    EXPECT_EQ(baslik.ayarlardan_donus(true), std::optional<bool>(true)) << "Return, after A in the same batch";

    Seviye s(1, t.ortam());
    s.kare();
    tus_bas(SDLK_p);
    s.kare();
    ASSERT_TRUE(s.duraklatildi());
    tus_bas(SDLK_a);
    tus_bas(SDLK_p);
    EXPECT_FALSE(s.kare());
    EXPECT_EQ(acildi, 2);
    EXPECT_TRUE(s.ayarlarda());
    EXPECT_TRUE(s.duraklatildi()) << "P waits for the settings";
    EXPECT_EQ(s.adim_arasi().tur, AdimArasi::olay);
    EXPECT_FALSE(s.ayarlardan_donus(true));
    EXPECT_FALSE(s.duraklatildi()) << "then resumes";
    EXPECT_EQ(t.ortam().sahne, Sahne::duraklama);
    // Closed there: the level ends as a close in play does.
    tus_bas(SDLK_p);
    s.kare();
    tus_bas(SDLK_a);
    s.kare();
    EXPECT_EQ(s.ayarlardan_donus(false), std::optional<BolumSonucu>(BolumSonucu::iptal));
}

// Through the flow: A on the title opens AYARLAR from the next step, which waits for keys;
// ESC there comes back to the title, drawn again, and the Return that came with the A
// starts level 1.
TEST_F(AyarEkraniTest, TheFlowRunsTheSettingsOverTheTitleAndComesBack) {
    OyunAkisi akis(t.ortam(), &b);
    tus_bas(SDLK_a);
    tus_bas(SDLK_RETURN);
    EXPECT_EQ(akis.adim().tur, AdimArasi::olay);
    EXPECT_EQ(t.ortam().sahne, Sahne::baslik) << "the settings take their first batch in the next step";
    tus_bas(SDLK_DOWN);
    akis.adim();
    EXPECT_EQ(t.ortam().sahne, Sahne::ayarlar);
    EXPECT_EQ(akis.seviye(), nullptr);
    tus_bas(SDLK_ESCAPE);
    EXPECT_EQ(akis.adim().tur, AdimArasi::kare) << "back on the title, Return starts play";
    ASSERT_NE(akis.seviye(), nullptr);
    EXPECT_EQ(akis.seviye()->bolum, 1);
}

}  // namespace

namespace {
SDL_Event teker(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    return e;
}

// Batches handed one by one to a screen until it leaves; how many it took.
struct Sonuc {
    std::optional<bool> cikis;
    int parti = 0;
};
Sonuc ekrana_ver(AyarEkrani& ekran, Girdi& girdi, int en_fazla) {
    Sonuc s;
    while (!s.cikis && s.parti < en_fazla) {
        std::vector<SDL_Event> grup;
        girdi.topla(grup);
        ++s.parti;
        s.cikis = ekran.olaylar(grup);
    }
    return s;
}
}  // namespace

// The wheel scrolls the list down and a click lands on "Geri": recorded, that run leaves
// the screen with nothing bound. Replayed from the file's bytes it does the same, batch
// for batch. Played without the wheel's amount (as a first-version file holds it), the
// same click lands on an action, the screen stays, and the replay says it went astray.
TEST_F(AyarEkraniTest, TheWheelIsRecordedAndAReplayThatCannotFollowSaysSo) {
    const int gorunur = (600 - 105 - 105) / 30;
    const SDL_Event geri = tikla(200, 105 + (gorunur - 1) * 30 + 5);
    Kaydedici kaydedici(t.girdi, KayitBasligi{});
    SDL_Event olay = teker(-10);
    SDL_PushEvent(&olay);
    std::vector<SDL_Event> grup;
    kaydedici.topla(grup);
    ASSERT_FALSE(ekran.olaylar(grup));
    olay = geri;
    SDL_PushEvent(&olay);
    grup.clear();
    kaydedici.topla(grup);
    ASSERT_EQ(ekran.olaylar(grup), std::optional<bool>(true));
    const Kayit kayit = kayit_coz(kayit_bayt(kaydedici.kayit()));

    const auto oynat = [&](Kayit k) {
        TusBaglari baska;
        AyarBaglami bb{ses, baska, nullptr};
        AyarEkrani ikinci(t.ortam(), bb);
        Oynatici oynatici(std::move(k), t.girdi);
        const Sonuc s = ekrana_ver(ikinci, oynatici, 10);
        return std::tuple{s, oynatici.sapti(), baska.tus_satirlari()};
    };
    const auto [s, sapti, satirlar] = oynat(kayit);
    EXPECT_EQ(s.cikis, std::optional<bool>(true));
    EXPECT_EQ(s.parti, 2);
    EXPECT_FALSE(sapti);
    EXPECT_TRUE(satirlar.empty());

    Kayit eski = kayit;
    for (KayitOgesi& o : eski.ogeler)
        for (SDL_Event& e : o.olaylar)
            if (e.type == SDL_MOUSEWHEEL) e.wheel.y = 0;
    const auto [s2, sapti2, satirlar2] = oynat(eski);
    EXPECT_NE(s2.cikis, std::optional<bool>(true)) << "the click found another row";
    EXPECT_TRUE(sapti2) << "and the replay knows it is not where the recorded run was";
}
