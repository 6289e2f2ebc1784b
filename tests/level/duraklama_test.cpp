// SPDX-License-Identifier: GPL-3.0-or-later
// Pause in play: P, focus loss and minimising stop the level; only P starts it again. While
// paused nothing of the level moves, presses are dropped, releases are delivered on resume,
// and a game played with a pause is frame for frame the game played without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "destek/destek.h"
#include "gfx/simgeli_yazi.h"
#include "level/duraklama.h"
#include "level/durum_ozeti.h"
#include "level/hud.h"
#include "level/seviye.h"

namespace {

// A paused frame sleeps until an event comes; one harmless event keeps the test moving.
void fare_kipirdat() {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&e);
}

struct Duraklatici {
    const char* ne;
    std::function<void()> olay;
};

const Duraklatici DURAKLATICILAR[] = {
    {"P", [] { tus_bas(SDLK_p); }},
    {"focus lost", [] { pencere_olayi(SDL_WINDOWEVENT_FOCUS_LOST); }},
    {"minimised", [] { pencere_olayi(SDL_WINDOWEVENT_MINIMIZED); }},
};

class DuraklamaTest : public ::testing::Test {
protected:
    void SetUp() override { rastgele_tohum(7); }
    TestOrtami t;

    // Level 1 with a lot in motion: minis shooting, the knight running right through a
    // swing under a falling bomb and a rolling thrown shield, the laser burning the tea.
    std::unique_ptr<Seviye> hareketli_seviye() {
        rastgele_tohum(7);
        auto s = std::make_unique<Seviye>(1, t.ortam());
        t.tuslar.sag = true;
        for (int i = 0; i < 40; ++i) s->kare();
        tus_bas(SDLK_d);
        tus_bas(SDLK_j);
        tus_bas(SDLK_s);
        tus_birak(SDLK_s);
        tus_bas(SDLK_t);
        s->kare();
        for (int i = 0; i < 5; ++i) s->kare();
        return s;
    }

    // The arena as the level would draw it now, without the pause box.
    std::uint64_t arena(Seviye& s) {
        s.ciz();
        return piksel_ozeti(t.ekran());
    }
};

TEST_F(DuraklamaTest, EachWayOfPausingStopsEverythingUntilP) {
    // The same level played on without a pause: the frame after the resume must be its next.
    auto referans = hareketli_seviye();
    referans->kare();
    const std::string sonraki_kare = seviye_durumu(*referans);
    referans.reset();

    for (const Duraklatici& d : DURAKLATICILAR) {
        SCOPED_TRACE(d.ne);
        auto s = hareketli_seviye();
        ASSERT_TRUE(s->oyuncu.nukleer_bomba && s->oyuncu.firlatilan_kalkan && s->oyuncu.tavsan_kani_lazer_aktif);
        const int duraklatma = t.muzik.duraklatma;
        const int devam = t.muzik.devam;

        d.olay();
        s->kare();
        ASSERT_TRUE(s->duraklatildi());
        EXPECT_EQ(t.muzik.duraklatma, duraklatma + 1);
        const std::string once = seviye_durumu(*s);
        const std::uint64_t once_resim = arena(*s);

        // Many paused frames, with presses that would start moves in play, arrows held,
        // and another focus loss: none of it moves anything.
        for (int i = 0; i < 120; ++i) {
            tus_bas(i % 2 ? SDLK_j : SDLK_h);
            if (i == 60) pencere_olayi(SDL_WINDOWEVENT_FOCUS_LOST);
            s->kare();
        }
        fare_kipirdat();
        s->kare();
        EXPECT_TRUE(s->duraklatildi()) << "only P resumes";
        EXPECT_EQ(seviye_durumu(*s), once);
        EXPECT_EQ(arena(*s), once_resim);
        EXPECT_EQ(s->adim_arasi().tur, AdimArasi::olay) << "a paused frame waits on events, not on the clock";
        EXPECT_EQ(t.muzik.duraklatma, duraklatma + 1);
        EXPECT_EQ(t.muzik.devam, devam);

        tus_bas(SDLK_p);
        s->kare();
        EXPECT_FALSE(s->duraklatildi());
        EXPECT_EQ(t.muzik.devam, devam + 1);
        EXPECT_EQ(seviye_durumu(*s), sonraki_kare) << "the resuming frame plays on as if never paused";
    }
}

TEST_F(DuraklamaTest, EscapeAndCloseWhilePausedLeaveForTheTitle) {
    for (bool kapat : {false, true}) {
        auto s = hareketli_seviye();
        tus_bas(SDLK_p);
        s->kare();
        ASSERT_TRUE(s->duraklatildi());
        const int durdurma = t.muzik.durdurma;
        kapat ? pencere_kapat() : tus_bas(SDLK_ESCAPE);
        EXPECT_EQ(s->kare(), BolumSonucu::iptal) << (kapat ? "close" : "ESC");
        EXPECT_EQ(t.muzik.durdurma, durdurma + 1);
    }
}

TEST_F(DuraklamaTest, PauseIsForPlayOnly) {
    auto s = std::make_unique<Seviye>(1, t.ortam());
    s->kaybetti = true;
    for (const Duraklatici& d : DURAKLATICILAR) {
        d.olay();
        s->kare();
        EXPECT_FALSE(s->duraklatildi()) << d.ne;
    }
    EXPECT_EQ(t.muzik.duraklatma, 0);
}

TEST_F(DuraklamaTest, F11WhilePausedRedrawsThePausedFrameAtTheNewSize) {
    auto s = hareketli_seviye();
    tus_bas(SDLK_p);
    s->kare();
    const std::string once = seviye_durumu(*s);
    tus_bas(SDLK_F11);
    s->kare();
    EXPECT_EQ(t.toggle_sayisi, 1);
    ASSERT_EQ(t.ekran().genislik(), 1920);
    Ekran& e = t.ekran();
    EXPECT_EQ(e.piksel(1900, 1080 - 50), KOYU_YESIL) << "the arena at the new size";
    EXPECT_EQ(e.piksel(1900, 1080 - 95), KAHVERENGI);
    const Boyut b = e.yazi_boyutu(DURAKLAMA_BASLIGI, HUD_AFIS_BOYUTU);
    EXPECT_EQ(e.piksel(960 - b.g / 2 - DURAKLAMA_KUTU_PAYI + 1, 540), SIYAH) << "the box centred on the new size";
    EXPECT_EQ(seviye_durumu(*s), once);
    EXPECT_TRUE(s->duraklatildi());
}

TEST_F(DuraklamaTest, ThePauseBoxSitsCentredOverTheLastPlayFrame) {
    auto s = hareketli_seviye();
    s->ciz();
    Ekran& e = t.ekran();
    e.piksel(0, 0);
    const SDL_Surface* y = e.yuzey();
    const std::vector<Uint32> son_kare(static_cast<const Uint32*>(y->pixels),
                                       static_cast<const Uint32*>(y->pixels) + y->h * y->pitch / 4);
    tus_bas(SDLK_p);
    s->kare();

    const Boyut baslik = e.yazi_boyutu(DURAKLAMA_BASLIGI, HUD_AFIS_BOYUTU);
    const Boyut ipucu = e.yazi_boyutu(DURAKLAMA_IPUCU, HUD_YAZI_BOYUTU);
    const Boyut ayar = e.yazi_boyutu(DURAKLAMA_AYAR_IPUCU, HUD_YAZI_BOYUTU);
    const int g = std::max({baslik.g, ipucu.g, ayar.g}) + 2 * DURAKLAMA_KUTU_PAYI;
    const int h = baslik.h + ipucu.h + ayar.h + 2 * DURAKLAMA_KUTU_PAYI;
    // The two lines the box always had are centred where they always were; the settings
    // hint hangs below them.
    const int sol = 600 - g / 2, ust = 300 - (baslik.h + ipucu.h) / 2 - DURAKLAMA_KUTU_PAYI;
    // Inside the box: black at its corners, white text on both lines.
    EXPECT_EQ(e.piksel(sol, ust), SIYAH);
    EXPECT_EQ(e.piksel(sol + g - 1, ust + h - 1), SIYAH);
    auto beyaz_var = [&](int y0, int y1) {
        for (int yy = y0; yy < y1; ++yy)
            for (int xx = sol; xx < sol + g; ++xx)
                if (e.piksel(xx, yy) == BEYAZ) return true;
        return false;
    };
    const int metin_ust = ust + DURAKLAMA_KUTU_PAYI;
    EXPECT_TRUE(beyaz_var(metin_ust, metin_ust + baslik.h)) << DURAKLAMA_BASLIGI;
    EXPECT_TRUE(beyaz_var(metin_ust + baslik.h, metin_ust + baslik.h + ipucu.h)) << DURAKLAMA_IPUCU;
    EXPECT_TRUE(beyaz_var(metin_ust + baslik.h + ipucu.h, metin_ust + baslik.h + ipucu.h + ayar.h))
        << DURAKLAMA_AYAR_IPUCU;
    // Outside it: the last play frame, untouched.
    int farkli = 0;
    for (int yy = 0; yy < y->h; ++yy)
        for (int xx = 0; xx < y->w; ++xx) {
            const bool kutuda = xx >= sol && xx < sol + g && yy >= ust && yy < ust + h;
            if (!kutuda && static_cast<const Uint32*>(y->pixels)[yy * y->pitch / 4 + xx] !=
                               son_kare[static_cast<std::size_t>(yy * y->pitch / 4 + xx)])
                ++farkli;
        }
    EXPECT_EQ(farkli, 0);
    EXPECT_NE(e.piksel(sol - 1, 300), SIYAH) << "the box is no wider than its text and padding";

    // Paused frames draw nothing, unless the window shows again after being covered.
    e.doldur(KIRMIZI);
    fare_kipirdat();
    s->kare();
    EXPECT_EQ(e.piksel(sol, ust), KIRMIZI);
    pencere_olayi(SDL_WINDOWEVENT_EXPOSED);
    s->kare();
    EXPECT_EQ(e.piksel(sol, ust), SIYAH);
    EXPECT_EQ(e.piksel(5, 595), KOYU_YESIL);
}

// Once the last input was a touch the box says to tap ▶ (drawn, the font has none) and the
// menu's ☰; it is drawn again the moment a finger comes or a key after one.
TEST_F(DuraklamaTest, ForAFingerTheBoxNamesThePlayControl) {
    auto s = hareketli_seviye();
    tus_bas(SDLK_p);
    s->kare();
    Ekran& e = t.ekran();
    const auto ozet = piksel_ozeti(e);
    t.ortam().dokunma.son_girdi = true;
    fare_kipirdat();
    s->kare();
    EXPECT_NE(piksel_ozeti(e), ozet);

    const Boyut baslik = e.yazi_boyutu(DURAKLAMA_BASLIGI, HUD_AFIS_BOYUTU);
    const Boyut ipucu = simgeli_yazi_boyutu(e, "Devam etmek için ▶'e dokunun", HUD_YAZI_BOYUTU);
    const int y0 = 300 - (baslik.h + ipucu.h) / 2 + baslik.h;
    const int x0 = 600 - ipucu.g / 2 + e.yazi_boyutu("Devam etmek için ", HUD_YAZI_BOYUTU).g;
    const auto beyaz_boyu = [&](int x) {
        int n = 0;
        for (int y = y0; y < y0 + ipucu.h; ++y) n += e.piksel(x, y) == BEYAZ;
        return n;
    };
    // A triangle pointing right: tall at its base, short near its tip.
    EXPECT_GE(beyaz_boyu(x0 + 1), ipucu.h * 2 / 5);
    EXPECT_LE(beyaz_boyu(x0 + ipucu.h * 2 / 5), beyaz_boyu(x0 + 1) / 2);

    t.ortam().dokunma.son_girdi = false;
    fare_kipirdat();
    s->kare();
    EXPECT_EQ(piksel_ozeti(e), ozet);
}

// A key let go during the pause is let go in the first frame after it; a key pressed during
// the pause does nothing; a key let go and pressed again is still held.
TEST_F(DuraklamaTest, ReleasesDuringThePauseArriveWithTheResume) {
    auto s = std::make_unique<Seviye>(1, t.ortam());
    s->kare();
    tus_bas(SDLK_t);  // laser
    tus_bas(SDLK_y);  // hold attack
    tus_bas(SDLK_s);  // shield throw, on release
    tus_bas(SDLK_x);  // food, on release
    s->oyuncu.can = 5;
    s->kare();
    ASSERT_TRUE(s->oyuncu.tavsan_kani_lazer_aktif);
    ASSERT_TRUE(s->oyuncu.y_saldiri_aktif);

    tus_bas(SDLK_p);
    tus_birak(SDLK_t);  // in the batch that paused: already held back
    s->kare();
    ASSERT_TRUE(s->duraklatildi());
    tus_birak(SDLK_y);
    tus_birak(SDLK_s);
    tus_birak(SDLK_x);
    tus_bas(SDLK_x);  // ... and X pressed again: still held at the resume
    tus_bas(SDLK_f);  // pressed during the pause: dropped, and still held at the resume
    s->kare();
    EXPECT_TRUE(s->oyuncu.tavsan_kani_lazer_aktif);
    EXPECT_TRUE(s->oyuncu.y_saldiri_aktif);
    EXPECT_FALSE(s->oyuncu.firlatilan_kalkan);

    tus_bas(SDLK_p);
    s->kare();
    EXPECT_FALSE(s->duraklatildi());
    EXPECT_FALSE(s->oyuncu.tavsan_kani_lazer_aktif) << "the laser ends";
    EXPECT_FALSE(s->oyuncu.y_saldiri_aktif) << "the Y hold ends";
    EXPECT_TRUE(s->oyuncu.firlatilan_kalkan) << "the shield flies";
    EXPECT_EQ(s->oyuncu.can, 5) << "X is held again: no food yet";
    EXPECT_FALSE(s->oyuncu.lanet_aktif);

    tus_birak(SDLK_x);
    s->kare();
    EXPECT_EQ(s->oyuncu.can, 8) << "X let go in play: food";
    tus_birak(SDLK_f);  // F's press was dropped, but a release in play acts as in play
    s->kare();
    EXPECT_TRUE(s->oyuncu.lanet_aktif);
}

TEST_F(DuraklamaTest, AReleaseIsDeliveredOnceWhateverHappenedInThePause) {
    Duraklama d;
    auto olay = [](Uint32 tur, SDL_Keycode tus) {
        SDL_Event e{};
        e.type = tur;
        e.key.keysym.sym = tus;
        return e;
    };
    d.tus_olayi(olay(SDL_KEYDOWN, SDLK_t));
    d.tus_olayi(olay(SDL_KEYDOWN, SDLK_y));
    d.tus_olayi(olay(SDL_KEYDOWN, SDLK_s));
    d.baslat();
    d.tus_olayi(olay(SDL_KEYUP, SDLK_s));
    d.tus_olayi(olay(SDL_KEYDOWN, SDLK_s));
    d.tus_olayi(olay(SDL_KEYUP, SDLK_s));  // let go twice
    d.tus_olayi(olay(SDL_KEYUP, SDLK_t));
    d.tus_olayi(olay(SDL_KEYDOWN, SDLK_j));
    d.tus_olayi(olay(SDL_KEYUP, SDLK_j));  // never held by the level before the pause
    const std::vector<SDL_Event> r = d.bitir();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].key.keysym.sym, SDLK_s);
    EXPECT_EQ(r[1].key.keysym.sym, SDLK_t);
    EXPECT_FALSE(d.aktif());
    d.baslat();
    EXPECT_TRUE(d.bitir().empty()) << "Y is still held; the last pause's releases are spent";
}

// A scripted game of random keys played twice: once straight through, once with pauses
// inserted (and the releases of some frames made during a pause). Frame for frame, the
// level and its picture are the same.
TEST_F(DuraklamaTest, AGameWithPausesIsTheGameWithout) {
    // Without the bomb and the curse: the level has to last through the pauses.
    const SDL_Keycode TUSLAR[] = {SDLK_j, SDLK_k, SDLK_l, SDLK_h, SDLK_q, SDLK_e, SDLK_y, SDLK_u, SDLK_c,
                                  SDLK_v, SDLK_z, SDLK_w, SDLK_r, SDLK_t, SDLK_m, SDLK_x, SDLK_s};
    struct Kare {
        std::vector<SDL_Keycode> birakilan, basilan;
        Tuslar oklar;
    };
    std::mt19937 rng(2024);
    std::vector<Kare> senaryo(400);
    std::vector<SDL_Keycode> basili;
    for (Kare& k : senaryo) {
        for (auto it = basili.begin(); it != basili.end();) {
            if (rng() % 12 == 0) {
                k.birakilan.push_back(*it);
                it = basili.erase(it);
            } else {
                ++it;
            }
        }
        if (rng() % 6 == 0) {
            const SDL_Keycode tus = TUSLAR[rng() % std::size(TUSLAR)];
            if (std::find(basili.begin(), basili.end(), tus) == basili.end()) {
                k.basilan.push_back(tus);
                basili.push_back(tus);
            }
        }
        k.oklar = Tuslar{rng() % 3 == 0, rng() % 3 == 1, rng() % 9 == 0, false};
    }
    std::vector<std::size_t> duraklamalar;
    // Pauses at frames that let go of a key acting on release (laser, Y hold, food, shield
    // throw), while the level is still on.
    auto birakinca_etkili = [](const Kare& k) {
        return std::any_of(k.birakilan.begin(), k.birakilan.end(), [](SDL_Keycode t) {
            return t == SDLK_t || t == SDLK_y || t == SDLK_x || t == SDLK_s;
        });
    };
    for (std::size_t i = 15; i < senaryo.size() && duraklamalar.size() < 6; ++i)
        if (birakinca_etkili(senaryo[i]) && (duraklamalar.empty() || i > duraklamalar.back() + 15))
            duraklamalar.push_back(i);
    ASSERT_EQ(duraklamalar.size(), 6u);

    auto oyna = [&](bool duraklat) {
        rastgele_tohum(11);
        Seviye s(2, t.ortam());
        std::vector<std::pair<std::string, std::uint64_t>> kareler;
        std::size_t sonraki = 0;
        for (std::size_t i = 0; i < senaryo.size(); ++i) {
            const Kare& k = senaryo[i];
            if (duraklat && sonraki < duraklamalar.size() && duraklamalar[sonraki] == i) {
                ++sonraki;
                EXPECT_FALSE(s.kazandi || s.kaybetti) << "frame " << i << ": the pause must fall in play";
                tus_bas(SDLK_p);
                s.kare();
                for (SDL_Keycode tus : k.birakilan) tus_birak(tus);
                s.kare();
                for (int j = 0; j < 5; ++j) {
                    tus_bas(SDLK_j);  // dropped
                    s.kare();
                }
                tus_bas(SDLK_p);
            } else {
                for (SDL_Keycode tus : k.birakilan) tus_birak(tus);
            }
            for (SDL_Keycode tus : k.basilan) tus_bas(tus);
            t.tuslar = k.oklar;
            s.kare();
            kareler.emplace_back(seviye_durumu(s), piksel_ozeti(t.ekran()));
        }
        return kareler;
    };
    const auto duz = oyna(false);
    const auto duraklamali = oyna(true);
    ASSERT_EQ(duz.size(), duraklamali.size());
    for (std::size_t i = 0; i < duz.size(); ++i) {
        ASSERT_EQ(duz[i].first, duraklamali[i].first) << "frame " << i;
        ASSERT_EQ(duz[i].second, duraklamali[i].second) << "frame " << i;
    }
}

}  // namespace
