// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/soru_ekrani.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "destek/destek.h"

namespace {

using Parti = std::function<void()>;

bool kuyruk_bos() {
    SDL_Event e;
    return SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0;
}

// Feeds a running quiz its later batches from a second thread (the test pushes the first
// before the call): each batch is pushed only
// when the quiz has taken everything before it, so it arrives as a batch of its own. If
// the quiz is still waiting long after the script, a close request ends it, so that a
// fault shows as a failed check rather than a hung test.
class OlayBetigi {
public:
    explicit OlayBetigi(std::vector<Parti> partiler)
        : is_([this, partiler = std::move(partiler)] {
              for (const Parti& p : partiler) {
                  if (!bos_bekle()) return;
                  p();
              }
              const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(5);
              while (!bitti_ && std::chrono::steady_clock::now() < son)
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              if (!bitti_) pencere_kapat();
          }) {}
    ~OlayBetigi() {
        bitti_ = true;
        is_.join();
    }

private:
    bool bos_bekle() {
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!kuyruk_bos()) {
            if (bitti_ || std::chrono::steady_clock::now() > son) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::atomic<bool> bitti_{false};
    std::thread is_;
};

// A round driven as the desktop drives it: each step after the wait it asks for.
bool soruyu_sor(Ortam& ortam) {
    ::SoruEkrani ekran(ortam);
    for (;;) {
        const AdimArasi ara = ekran.adim_arasi();
        if (ara.tur == AdimArasi::olay) ortam.girdi.olay_bekle(ara.ms);
        if (const auto sonuc = ekran.adim()) return *sonuc;
    }
}

Soru soru(const std::string& metin, const char* dogru) {
    return Soru{metin, {"A) bir", "B) iki", "C) üç", "D) dört"}, dogru};
}

// Pixels of exactly colour `r` in [x0, x1) x [y0, y1); the leftmost one in `en_sol`.
int renk_say(Ekran& ekran, Renk r, int x0, int y0, int x1, int y1, int* en_sol = nullptr) {
    int sayi = 0;
    int sol = x1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (ekran.piksel(x, y) == r) {
                ++sayi;
                sol = std::min(sol, x);
            }
    if (en_sol) *en_sol = sol;
    return sayi;
}

class SoruEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        eski_havuz_ = URETILMIS_SORULAR;
        eski_index_ = URETILMIS_INDEX;
        // Right letters B, C, A, D: pressing A is wrong on the first two.
        URETILMIS_SORULAR = {soru("Birinci soru?", "B"), soru("İkinci soru?", "C"), soru("Üçüncü soru?", "A"),
                             soru("Dördüncü soru?", "D")};
        URETILMIS_INDEX = 0;
    }
    void TearDown() override {
        URETILMIS_SORULAR = eski_havuz_;
        URETILMIS_INDEX = eski_index_;
    }

    // One call with its first batch already pushed and later ones fed by a script.
    bool sor(std::vector<Parti> sonraki = {}) {
        OlayBetigi betik(std::move(sonraki));
        return soruyu_sor(to.ortam());
    }

    // The bottom line of the panel, where the hint or the notice stands.
    int bilgi_satiri(Renk r) { return renk_say(to.ekran(), r, 120, YUKSEKLIK - 170, 700, YUKSEKLIK - 135); }

    TestOrtami to;

private:
    std::vector<Soru> eski_havuz_;
    int eski_index_ = 0;
};

TEST_F(SoruEkrani, IlkCevapDogru) {
    tus_bas(SDLK_b);
    EXPECT_TRUE(sor());
    EXPECT_EQ(URETILMIS_INDEX, 1);
    // The answer's batch is drawn and shown too: the question with the hint, no notice.
    EXPECT_GT(renk_say(to.ekran(), BEYAZ, 120, 110, 600, 150), 0);
    EXPECT_GT(bilgi_satiri(BEYAZ), 0);
    EXPECT_EQ(bilgi_satiri(SORU_UYARI), 0);
}

TEST_F(SoruEkrani, IkiYanlisSonraDogru) {
    tus_bas(SDLK_a);
    EXPECT_TRUE(sor({[] { tus_bas(SDLK_a); }, [] { tus_bas(SDLK_a); }}));
    EXPECT_EQ(URETILMIS_INDEX, 3);
    // The notice stays in place of the hint, also for the question answered right.
    EXPECT_GT(bilgi_satiri(SORU_UYARI), 0);
    EXPECT_EQ(bilgi_satiri(BEYAZ), 0);
}

TEST_F(SoruEkrani, YanlistanSonraHavuzBasaDoner) {
    URETILMIS_INDEX = 3;  // the last question: D is right
    // C is wrong for the last question; B is right for the first one, which comes next.
    tus_bas(SDLK_c);
    EXPECT_TRUE(sor({[] { tus_bas(SDLK_b); }}));
    EXPECT_EQ(URETILMIS_INDEX, 1);
}

TEST_F(SoruEkrani, YuzuncuSorudanSonraIlki) {
    URETILMIS_SORULAR = soru_havuzu_olustur(100);
    URETILMIS_INDEX = 99;
    const char son_harf = URETILMIS_SORULAR[99].dogru[0];
    tus_bas(SDLK_a + (son_harf - 'A'));
    EXPECT_TRUE(sor());
    EXPECT_EQ(URETILMIS_INDEX, 0);
    // The next call asks the first question again.
    const char ilk_harf = URETILMIS_SORULAR[0].dogru[0];
    tus_bas(SDLK_a + (ilk_harf - 'A'));
    EXPECT_TRUE(sor());
    EXPECT_EQ(URETILMIS_INDEX, 1);
}

TEST_F(SoruEkrani, BosHavuzYenidenKurulur) {
    URETILMIS_SORULAR.clear();
    URETILMIS_INDEX = 57;
    tus_bas(SDLK_ESCAPE);
    EXPECT_FALSE(sor());
    EXPECT_EQ(URETILMIS_SORULAR.size(), 100u);
    EXPECT_EQ(URETILMIS_INDEX, 1);
}

struct PartiSatiri {
    const char* ad;
    std::vector<Parti> olaylar;  // all pushed before the call: one batch
    bool sonuc;
};

// The question's right letter is A.
const std::vector<PartiSatiri> TEK_PARTILER{
    {"B sonra A: son harf sayılır", {[] { tus_bas(SDLK_b); }, [] { tus_bas(SDLK_a); }}, true},
    {"Shift ve Caps Lock ile A", {[] { tus_bas(SDLK_a, KMOD_LSHIFT | KMOD_CAPS); }}, true},
    {"A sonra ESC", {[] { tus_bas(SDLK_a); }, [] { tus_bas(SDLK_ESCAPE); }}, false},
    {"ESC sonra A", {[] { tus_bas(SDLK_ESCAPE); }, [] { tus_bas(SDLK_a); }}, false},
    {"A sonra kapatma", {[] { tus_bas(SDLK_a); }, [] { pencere_kapat(); }}, false},
    {"kapatma sonra A", {[] { pencere_kapat(); }, [] { tus_bas(SDLK_a); }}, false},
};

TEST_F(SoruEkrani, TekPartidekiOlaylar) {
    URETILMIS_SORULAR[0].dogru = "A";
    for (const auto& satir : TEK_PARTILER) {
        SCOPED_TRACE(satir.ad);
        URETILMIS_INDEX = 0;
        for (const Parti& p : satir.olaylar) p();
        EXPECT_EQ(sor(), satir.sonuc);
        EXPECT_EQ(URETILMIS_INDEX, 1) << "more than one question was shown";
        // The rest of the batch is used up by the quiz, a close request included.
        EXPECT_TRUE(kuyruk_bos());
        olaylari_temizle();
    }
}

TEST_F(SoruEkrani, BaskaOlaylarBirSeyDegistirmez) {
    tus_bas(SDLK_F11);
    fare_tikla(300, 200);
    tus_birak(SDLK_a);  // a wrong letter let go, not pressed
    tus_bas(SDLK_e);
    tus_bas(SDLK_RETURN);
    EXPECT_TRUE(sor({[] { tus_bas(SDLK_b); }}));
    EXPECT_EQ(URETILMIS_INDEX, 1) << "an ignored event was taken as an answer";
    EXPECT_EQ(to.toggle_sayisi, 0);
}

SDL_Event tus_olayi(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = k;
    return e;
}

SDL_Event pencere_olayi_yap(Uint8 olay) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = olay;
    return e;
}

// Hands the quiz scripted batches and marks the screen each time it is asked for one: a
// mark gone by the next ask means the picture was drawn after that batch.
class IsaretliGirdi final : public Girdi {
public:
    struct Adim {
        std::vector<SDL_Event> olaylar;
        std::function<void()> once;  // done before the batch is handed out
    };
    IsaretliGirdi(TestOrtami& to, std::vector<Adim> adimlar) : to_(to), adimlar_(std::move(adimlar)) {}

    void topla(std::vector<SDL_Event>& parti) override { ver(parti); }
    void bekle(std::vector<SDL_Event>& parti) override { ver(parti); }

    // The batches after which the picture was drawn again.
    std::vector<int> cizilenler;

private:
    static constexpr Renk ISARET{255, 0, 255};
    void ver(std::vector<SDL_Event>& parti) {
        const int i = sira_++;
        if (i > 0 && to_.ekran().piksel(0, 0) != ISARET) cizilenler.push_back(i - 1);
        if (i >= static_cast<int>(adimlar_.size())) {
            // Past the script: leave, so that a fault shows as a failed check, not a hang.
            parti.push_back(tus_olayi(SDLK_ESCAPE));
            return;
        }
        const Adim& a = adimlar_[static_cast<std::size_t>(i)];
        if (a.once) a.once();
        to_.ekran().dikdortgen(ISARET, 0, 0, 1, 1);
        parti.insert(parti.end(), a.olaylar.begin(), a.olaylar.end());
    }
    TestOrtami& to_;
    std::vector<Adim> adimlar_;
    int sira_ = 0;
};

// Batches with nothing new leave the screen as it is; a window that lost its picture, a
// new size and a wrong answer's next question (with the notice) draw it again at once.
TEST_F(SoruEkrani, YalnizcaDegisinceCizer) {
    using A = IsaretliGirdi::Adim;
    constexpr int BOS = 30;
    std::vector<A> adimlar;
    auto boslar = [&adimlar] {
        for (int i = 0; i < BOS; ++i) adimlar.push_back(A{});
    };
    std::vector<int> beklenen;
    auto ekle = [&adimlar, &beklenen](A a, bool cizer) {
        if (cizer) beklenen.push_back(static_cast<int>(adimlar.size()));
        adimlar.push_back(std::move(a));
    };
    ekle(A{}, true);  // the first question
    boslar();
    ekle(A{{pencere_olayi_yap(SDL_WINDOWEVENT_EXPOSED)}, {}}, true);
    boslar();
    ekle(A{{pencere_olayi_yap(SDL_WINDOWEVENT_RESTORED)}, {}}, true);
    boslar();
    // Events the quiz ignores change nothing on screen either.
    ekle(A{{tus_olayi(SDLK_F11), tus_olayi(SDLK_e),
            pencere_olayi_yap(SDL_WINDOWEVENT_FOCUS_LOST)},
           {}},
         false);
    boslar();
    ekle(A{{pencere_olayi_yap(SDL_WINDOWEVENT_SIZE_CHANGED)}, [this] { to.tam_ekran_toggle(); }},
         true);
    boslar();
    // A new size that came without its event is still filled.
    ekle(A{{}, [this] { to.tam_ekran_toggle(); }}, true);
    ekle(A{{}, [this] { to.tam_ekran_toggle(); }}, true);
    boslar();
    ekle(A{{tus_olayi(SDLK_a)}, {}}, false);  // wrong: the second question comes
    ekle(A{}, true);                                         // its first batch, with the notice
    boslar();
    ekle(A{{tus_olayi(SDLK_c)}, {}}, false);  // right

    IsaretliGirdi girdi(to, std::move(adimlar));
    Ortam ortam{to.ekran(), to.saat, to.muzik, girdi, "", [] {}, [] { return Tuslar{}; }, [] { return true; }};
    EXPECT_TRUE(soruyu_sor(ortam));
    EXPECT_EQ(URETILMIS_INDEX, 2);
    EXPECT_EQ(girdi.cizilenler, beklenen);
    // What stands is the second question at full-screen size, with the notice.
    EXPECT_EQ(GENISLIK, 1920);
    EXPECT_EQ(to.ekran().piksel(1819, 300), BEYAZ);
    EXPECT_GT(bilgi_satiri(SORU_UYARI), 0);
    EXPECT_EQ(bilgi_satiri(BEYAZ), 0);
}

// Where the last input was a touch: each answer is a row a finger hits (44 CSS px at the
// scale of a 740 x 360 phone and of an 844 x 390 one), the hint speaks to a finger, and a
// finger answers where it lifts on the row it came down on in this question.
TEST_F(SoruEkrani, ParmaklaCevaplanir) {
    ::SoruEkrani ekran(to.ortam());
    const auto bas_kaldir = [](int asagi_y, int yukari_y) {
        for (const SDL_Event& e : {parmak_olayi(SDL_MOUSEBUTTONDOWN, 600, asagi_y), parmak_olayi(SDL_MOUSEBUTTONUP, 600, yukari_y)}) {
            SDL_Event k = e;
            SDL_PushEvent(&k);
        }
    };
    // Row B, as the desktop draws it: a click there answers nothing without a finger.
    bas_kaldir(250, 250);
    EXPECT_FALSE(ekran.adim());

    for (const double olcek : {0.6, 0.65}) {
        const int hedef = static_cast<int>(std::ceil(PARMAK_HEDEFI / olcek));
        const Dokunma d{true, hedef};
        int satir = -1, bas = 0;
        std::vector<int> boylar;
        for (int y = 0; y <= YUKSEKLIK; ++y) {
            const auto s = y < YUKSEKLIK ? soru_secenek_satiri(600, y, d) : std::nullopt;
            if (s.value_or(-1) == satir) continue;
            if (satir >= 0) boylar.push_back(y - bas);
            satir = s.value_or(-1);
            bas = y;
        }
        ASSERT_EQ(boylar.size(), 4u) << olcek;
        for (int h : boylar) EXPECT_GE(h * olcek, PARMAK_HEDEFI) << olcek << ": " << h;
    }

    to.ortam().dokunma = {true, 68};
    const auto orta = [](int i) { return 184 + 74 * i + 37; };
    // Down on A, lifted on B: no answer. A lift alone, as the finger that chose the end
    // screen's button lifts over the question: none either.
    bas_kaldir(orta(0), orta(1));
    EXPECT_FALSE(ekran.adim());
    SDL_Event kalkis = parmak_olayi(SDL_MOUSEBUTTONUP, 600, orta(1));
    SDL_PushEvent(&kalkis);
    EXPECT_FALSE(ekran.adim());
    // The hint, exactly, under the panel.
    TestOrtami r;
    r.ekran().doldur(SORU_ARKA_PLAN);
    r.ekran().yazi("Bir cevaba dokunun", 28, BEYAZ, 120, 500);
    for (int y = 490; y < 560; ++y)
        for (int x = 0; x < 1200; x += 3) ASSERT_EQ(to.ekran().piksel(x, y), r.ekran().piksel(x, y)) << x << "," << y;
    EXPECT_EQ(bilgi_satiri(BEYAZ), 0) << "nothing of the keys' hint in the panel";
    // Down and up on B: the right answer.
    bas_kaldir(orta(1), orta(1));
    EXPECT_EQ(ekran.adim(), std::optional<bool>(true));
}

struct EkranBoyutu {
    int g, h;
};

class SoruEkraniCizim : public ::testing::TestWithParam<EkranBoyutu> {};

// The panel keeps 100 px at the sides and its top at y 80 whatever the screen; its height
// follows the screen, and the hint stands 50 px above its bottom.
TEST_P(SoruEkraniCizim, PanelVeSatirlar) {
    const EkranBoyutu b = GetParam();
    TestOrtami to(b.g, b.h);
    Ekran& e = to.ekran();
    soru_ekrani_ciz(e, soru("Kısa bir soru?", "A"), false);
    const int sag = b.g - 100, alt = b.h - 120;  // one past the panel
    const int orta_y = 80 + (b.h - 200) * 3 / 4, orta_x = b.g - 300;
    EXPECT_EQ(e.piksel(50, 40), SORU_ARKA_PLAN);
    EXPECT_EQ(e.piksel(99, orta_y), SORU_ARKA_PLAN);
    EXPECT_EQ(e.piksel(100, orta_y), BEYAZ);
    EXPECT_EQ(e.piksel(102, orta_y), BEYAZ);
    EXPECT_EQ(e.piksel(103, orta_y), SORU_PANEL);
    EXPECT_EQ(e.piksel(sag - 4, orta_y), SORU_PANEL);
    EXPECT_EQ(e.piksel(sag - 1, orta_y), BEYAZ);
    EXPECT_EQ(e.piksel(sag, orta_y), SORU_ARKA_PLAN);
    EXPECT_EQ(e.piksel(orta_x, 79), SORU_ARKA_PLAN);
    EXPECT_EQ(e.piksel(orta_x, 80), BEYAZ);
    EXPECT_EQ(e.piksel(orta_x, 83), SORU_PANEL);
    EXPECT_EQ(e.piksel(orta_x, alt - 1), BEYAZ);
    EXPECT_EQ(e.piksel(orta_x, alt), SORU_ARKA_PLAN);

    int sol = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(renk_say(e, SORU_SECENEK, 100, 200 + 40 * i, 500, 236 + 40 * i, &sol), 0);
        EXPECT_TRUE(sol >= 140 && sol < 150) << sol;
    }
    EXPECT_EQ(renk_say(e, SORU_SECENEK, 100, 360, 500, 400), 0) << "a fifth option row";
    EXPECT_GT(renk_say(e, BEYAZ, 110, b.h - 170, 700, b.h - 140, &sol), 0);
    EXPECT_TRUE(sol >= 120 && sol < 130) << sol;
}

INSTANTIATE_TEST_SUITE_P(Boyutlar, SoruEkraniCizim,
                         ::testing::Values(EkranBoyutu{1200, 600}, EkranBoyutu{1920, 1080}));

// Each line of the text on its own: the spelling question's quoted sentence stands 40 px
// under its first line.
TEST(SoruEkraniSatirlar, IkiSatirliSoru) {
    TestOrtami to;
    Ekran& e = to.ekran();
    const Soru* iki_satir = nullptr;
    for (const Soru& s : sabit_sorular())
        if (s.soru.find('\n') != std::string::npos) iki_satir = &s;
    ASSERT_NE(iki_satir, nullptr);

    soru_ekrani_ciz(e, *iki_satir, false);
    // The topmost white row of each line: the second stands 40 px under the first.
    auto ust_satir = [&e](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            if (renk_say(e, BEYAZ, 110, y, 1090, y + 1) > 0) return y;
        return -1;
    };
    const int ust1 = ust_satir(105, 150), ust2 = ust_satir(145, 190);
    EXPECT_GE(ust1, 110);
    EXPECT_NEAR(ust2 - ust1, 40, 1) << ust1 << " " << ust2;
    int sol = 0;
    EXPECT_GT(renk_say(e, BEYAZ, 110, 110, 1090, 150, &sol), 0);
    EXPECT_TRUE(sol >= 120 && sol < 130) << sol;
    EXPECT_GT(renk_say(e, BEYAZ, 110, 150, 1090, 190, &sol), 0);
    EXPECT_TRUE(sol >= 120 && sol < 130) << sol;
    EXPECT_EQ(renk_say(e, BEYAZ, 110, 100, 1090, 110), 0);

    soru_ekrani_ciz(e, sabit_sorular()[0], false);
    EXPECT_GT(renk_say(e, BEYAZ, 110, 110, 1090, 150), 0);
    EXPECT_EQ(renk_say(e, BEYAZ, 110, 150, 1090, 190), 0);
}

}  // namespace
