// The screens' own sounds: Return on the title, a right and a wrong answer.
#include <gtest/gtest.h>

#include "app/ekranlar/oyun.h"
#include "destek/destek.h"
#include "quiz/soru_ekrani.h"

namespace {

TEST(SesEkranlari, ReturnOnTheTitleIsHeardOtherKeysAreNot) {
    TestOrtami t;
    t.ortam().ses = &t.ses;
    auto olay = [](SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    };
    BaslikEkrani baslik(t.ortam());
    EXPECT_FALSE(baslik.olaylar({olay(SDLK_F5), olay(SDLK_j), olay(SDLK_F9)}));
    EXPECT_TRUE(t.ses.hepsi().empty());
    EXPECT_EQ(baslik.olaylar({olay(SDLK_RETURN)}), std::optional<bool>(true));
    EXPECT_EQ(t.ses.hepsi(), std::vector<Ses>{Ses::baslik_giris});
}

// One key a batch, as a player types them.
struct TekTek final : Girdi {
    std::vector<SDL_Keycode> tuslar;
    std::size_t sira = 0;
    void topla(std::vector<SDL_Event>& p) override {
        if (sira == tuslar.size()) return;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = tuslar[sira++];
        p.push_back(e);
    }
    void bekle(std::vector<SDL_Event>& p) override { topla(p); }
};

TEST(SesEkranlari, AWrongAnswerThenARightOneAreHeardInTurn) {
    TestOrtami t;
    TekTek girdi;
    girdi.tuslar = {SDLK_a, SDLK_F6, SDLK_b};  // a volume key on the question changes nothing of it
    Ortam o{t.ekran(), t.saat, t.muzik, girdi, "", {}, {}, {}};
    o.ses = &t.ses;
    const Soru soru{"2 + 2 = ?", {"A) 3", "B) 4", "C) 5", "D) 6"}, "B"};
    URETILMIS_SORULAR = {soru, soru};
    URETILMIS_INDEX = 0;
    SoruEkrani soru_ekrani(o);
    EXPECT_TRUE(sonuna_kadar(soru_ekrani));
    EXPECT_EQ(t.ses.hepsi(), (std::vector<Ses>{Ses::soru_yanlis, Ses::soru_dogru}));
    URETILMIS_SORULAR.clear();
}

}  // namespace
