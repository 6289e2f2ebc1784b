// SPDX-License-Identifier: GPL-3.0-or-later
// The screens for a finger: how the input chain knows the last input was a touch, the title
// that says so, AYARLAR with rows a finger hits, a swipe that scrolls, a tap that acts, a
// wait for a key that offers İptal, the layout editor's row, and the end screen's buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ekranlar/ayar_ekrani.h"
#include "app/ekranlar/oyun.h"
#include "app/girdi/dokunma_izi.h"
#include "destek/destek.h"
#include "level/bolum_sonu.h"

namespace {

SDL_Event olay(Uint32 tur) {
    SDL_Event e{};
    e.type = tur;
    return e;
}
SDL_Event isaretli(SDL_Keycode k) {
    SDL_Event e = klavye_olayi(SDL_KEYDOWN, k);
    e.key.keysym.unused = OYUN_TUSU_ISARETI;
    return e;
}

// Whether two pictures hold the same pixels in rows [y0, y1) and columns [x0, x1).
bool ayni(Ekran& a, Ekran& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.piksel(x, y) != b.piksel(x, y)) return false;
    return true;
}

TEST(DokunmaIzi, AFingerOrATouchControlSaysYesAKeyOrAButtonNo) {
    const struct {
        SDL_Event olay;
        bool once, sonra;
    } tablo[] = {
        {olay(SDL_FINGERDOWN), false, true},
        {isaretli(SDLK_j), false, true},  // the page's touch controls
        {klavye_olayi(SDL_KEYDOWN, SDLK_j), true, false},
        {olay(SDL_CONTROLLERBUTTONDOWN), true, false},
        // F11 the page sends itself when the browser leaves full screen (a back gesture).
        {klavye_olayi(SDL_KEYDOWN, SDLK_F11), true, true},
        // SDL's mouse made of a finger, a key let go, a finger's move: no word either way.
        {parmak_olayi(SDL_MOUSEBUTTONDOWN, 5, 5), true, true},
        {parmak_olayi(SDL_MOUSEBUTTONDOWN, 5, 5), false, false},
        {klavye_olayi(SDL_KEYUP, SDLK_j), true, true},
        {olay(SDL_FINGERMOTION), false, false},
    };
    for (const auto& s : tablo) {
        bool b = s.once;
        dokunma_izle(s.olay, b);
        EXPECT_EQ(b, s.sonra) << s.olay.type;
    }
}

// Through the chain, above SDL's queue: the batch's last word counts, the target's height
// is the platform's at each batch, and the title says how to start to the hands at it.
TEST(DokunmaIzi, TheTitleSaysTapOnceAFingerCameAndEnterAfterAKey) {
    olaylari_temizle();
    TestOrtami t;
    int hedef = 44;
    DokunmaIzi izi(t.girdi, [&] { return hedef; });
    Ortam o{t.ekran(), t.saat, t.muzik, izi, "", [] {}, [] { return Tuslar{}; }, {}};
    izi.bagla(o.dokunma, false);
    BaslikEkrani baslik(o);
    TestOrtami masaustu;
    baslik_ciz(masaustu.ekran());
    ASSERT_TRUE(ayni(t.ekran(), masaustu.ekran(), 0, 0, 1200, 600));

    hedef = 68;
    for (SDL_Event e : {klavye_olayi(SDL_KEYDOWN, SDLK_x), olay(SDL_FINGERDOWN)}) SDL_PushEvent(&e);
    EXPECT_FALSE(baslik.adim());
    EXPECT_TRUE(o.dokunma.son_girdi);
    EXPECT_EQ(o.dokunma.hedef, 68);
    // "Başlamak için dokunun" in the ENTER line's place; the rest of the title as it was,
    // but for the settings' hint at its top right.
    TestOrtami beklenen;
    beklenen.ekran().doldur(ACIK_MAVI);
    beklenen.ekran().yazi_yatay_ortala("Başlamak için dokunun", 48, BEYAZ, 400);
    EXPECT_TRUE(ayni(t.ekran(), beklenen.ekran(), 0, 390, 1200, 450));
    EXPECT_TRUE(ayni(t.ekran(), masaustu.ekran(), 0, 60, 1200, 390));
    EXPECT_TRUE(ayni(t.ekran(), masaustu.ekran(), 0, 450, 1200, 600));
    EXPECT_FALSE(ayni(t.ekran(), masaustu.ekran(), 1000, 15, 1200, 45)) << "☰ : Ayarlar";

    SDL_Event x = klavye_olayi(SDL_KEYDOWN, SDLK_x);
    SDL_PushEvent(&x);
    EXPECT_FALSE(baslik.adim());
    EXPECT_FALSE(o.dokunma.son_girdi);
    EXPECT_TRUE(ayni(t.ekran(), masaustu.ekran(), 0, 0, 1200, 600));
}

// AYARLAR as a phone of 844 x 390 shows it: one pixel of the frame is 0.65 CSS px, so a
// row is 68 px.
class AyarDokunmaTest : public ::testing::Test {
protected:
    AyarDokunmaTest() { t.ortam().dokunma = {true, 68}; }
    void TearDown() override { TusBaglari().ekrana_yay(); }

    // A finger down at y0, moved to y1 in steps, lifted there; what the screen said.
    std::optional<bool> parmak(int x, int y0, int y1) {
        std::vector<SDL_Event> g{parmak_olayi(SDL_MOUSEBUTTONDOWN, x, y0)};
        for (int i = 1; i <= 4; ++i) g.push_back(parmak_olayi(SDL_MOUSEMOTION, x, y0 + (y1 - y0) * i / 4));
        g.push_back(parmak_olayi(SDL_MOUSEBUTTONUP, x, y1));
        return ekran.olaylar(g);
    }
    std::optional<bool> dokun(int x, int y) { return parmak(x, y, y); }
    int orta(std::size_t satir) { return *ekran.satir_y(satir) + 34; }

    TestOrtami t;
    SesDenetimi ses{t.girdi, Ayarlar{}, false, {}, {}};
    TusBaglari baglar;
    int duzen_acildi = 0;
    AyarBaglami b{ses, baglar, nullptr, [this] { ++duzen_acildi; }};
    AyarEkrani ekran{t.ortam(), b};
};

TEST_F(AyarDokunmaTest, RowsAFingerHitsASwipeScrollsATapActs) {
    ekran.ac();
    EXPECT_EQ(ekran.satir_h(), 68);
    EXPECT_GE(ekran.satir_h() * 0.65, 44.0);
    EXPECT_EQ(*ekran.satir_y(3) - *ekran.satir_y(2), 68);
    // The hint for a finger, in place of the keys', mouse's and controller's two lines.
    TestOrtami beklenen;
    beklenen.ekran().doldur(ACIK_MAVI);
    beklenen.ekran().yazi_yatay_ortala("Bir satıra dokunun; listeyi parmağınızla kaydırın", 24, KOYU_GRI, 600 - 38);
    EXPECT_TRUE(ayni(t.ekran(), beklenen.ekran(), 0, 540, 1200, 600));

    // A finger that comes down on Sessiz does nothing yet (it may be a swipe); lifted
    // there, it toggles.
    EXPECT_FALSE(ekran.olaylar({parmak_olayi(SDL_MOUSEBUTTONDOWN, 200, orta(2))}));
    EXPECT_FALSE(ses.sessiz());
    EXPECT_FALSE(ekran.olaylar({parmak_olayi(SDL_MOUSEBUTTONUP, 200, orta(2) + 10)}));
    EXPECT_TRUE(ses.sessiz());

    // Moved by three rows, it scrolls three lines and acts on nothing; moved a little more
    // than a third of a row, it is a swipe too.
    EXPECT_FALSE(parmak(200, 400, 400 - 3 * 68));
    EXPECT_EQ(ekran.ust(), 3u);
    EXPECT_TRUE(ses.sessiz());
    EXPECT_FALSE(parmak(200, 400, 400 + 23));
    EXPECT_EQ(ekran.ust(), 3u);
    EXPECT_EQ(ekran.secili(), 2u);
    // A long swipe stops at the end, where "Geri" is in reach: a tap there leaves.
    EXPECT_FALSE(parmak(200, 500, -2000));
    const std::size_t geri = ekran.satir_sayisi() - 1;
    ASSERT_TRUE(ekran.satir_y(geri));
    EXPECT_EQ(dokun(200, orta(geri)), std::optional<bool>(true));
}

TEST_F(AyarDokunmaTest, AWaitForAKeyOffersIptal) {
    const std::size_t kilic = 4 + eylem_bul("kilic").value_or(0);
    parmak(200, 400, 400 - 68 * static_cast<int>(kilic - 2));
    ASSERT_TRUE(ekran.satir_y(kilic));
    // The key's column: the row waits for a key, and İptal stands in the other column.
    dokun(700, orta(kilic));
    ASSERT_EQ(ekran.bekleme(), AyarEkrani::Bekleme::tus);
    EXPECT_EQ(t.ekran().piksel(898, *ekran.satir_y(kilic)), KOYU_KIRMIZI);
    // A tap beside it waits on; a tap on İptal ends the wait, the key as it was.
    dokun(200, orta(kilic));
    EXPECT_EQ(ekran.bekleme(), AyarEkrani::Bekleme::tus);
    dokun(1000, orta(kilic));
    EXPECT_EQ(ekran.bekleme(), AyarEkrani::Bekleme::yok);
    EXPECT_EQ(baglar.tus(kilic - 4), SDLK_j);
    EXPECT_NE(t.ekran().piksel(898, *ekran.satir_y(kilic)), KOYU_KIRMIZI);
}

// "Düğme düzeni" after the actions where the page has touch controls; none where not.
TEST_F(AyarDokunmaTest, TheLayoutRowOpensTheEditorWhereThereIsOne) {
    const std::size_t satir = 4 + EYLEMLER.size();
    ASSERT_EQ(ekran.duzen_satiri(), std::optional<std::size_t>(satir));
    // Swiped up a row at a time until it shows (the assists' rows follow it).
    for (int i = 0; i < 40 && !ekran.satir_y(satir); ++i) parmak(200, 400, 400 - 68);
    ASSERT_TRUE(ekran.satir_y(satir));
    dokun(200, orta(satir));
    EXPECT_EQ(duzen_acildi, 1);

    AyarBaglami masaustu{ses, baglar, nullptr};
    AyarEkrani yok(t.ortam(), masaustu);
    EXPECT_FALSE(yok.duzen_satiri());
    EXPECT_EQ(yok.satir_sayisi(), ekran.satir_sayisi() - 1);
}

// The end screen's buttons, 60 px drawn, 80 apart: a finger hits one anywhere within a
// finger's target (74 px at a 740 x 360 phone's scale, 44 CSS px).
TEST(BolumSonuDokunma, AFingerHitsAButtonBeyondItsDrawnEdges) {
    TestOrtami t;
    const Dugmeler d = bolum_sonu_dugmeleri(1, true);
    const Kutu ileri = d[1].kutu;
    const SDL_Event kenar = parmak_olayi(SDL_MOUSEBUTTONDOWN, ileri.x + 10, ileri.y + ileri.h + 5);
    EXPECT_FALSE(bolum_sonu_olayi(kenar, 1, true, t.ortam())) << "with a mouse, beside the button is beside it";
    t.ortam().dokunma = {true, 74};
    EXPECT_EQ(bolum_sonu_olayi(kenar, 1, true, t.ortam()), std::optional<BolumSonucu>(BolumSonucu::bolum2));
    const SDL_Event ust = parmak_olayi(SDL_MOUSEBUTTONDOWN, ileri.x + 10, ileri.y - 6);
    EXPECT_EQ(bolum_sonu_olayi(ust, 1, true, t.ortam()), std::optional<BolumSonucu>(BolumSonucu::bolum2));
}

}  // namespace
