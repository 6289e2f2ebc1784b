// What a level frame sounds like: the cues of a scripted game, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "destek/destek.h"
#include "enemies/mini_dusman.h"
#include "enemies/orman_samani.h"
#include "level/seviye.h"

namespace {

// Fixture for the cue tests: each test starts from random seed 11, and the environment's sound
// output points at the fixture's recorder `t.ses`, so the report count `raporlar` and the silence
// count `susturma` read later come from the levels these tests build.
class SesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rastgele_tohum(11);
        t.ortam().ses = &t.ses;
    }
    TestOrtami t;
    // Builds a fresh level of number `bolum` on the fixture's environment; the caller owns it
    // through the returned pointer.
    std::unique_ptr<Seviye> yeni(int bolum) { return std::make_unique<Seviye>(bolum, t.ortam()); }
    // The knight stays out of everyone's way unless a test moves it.
    static void guvende_tut(Seviye& s) {
        // Run after every frame in the long loops, so that damage taken between frames never ends
        // the level in a loss and the loop reaches the event it waits for.
        s.oyuncu.iskender_formu = false;
        s.oyuncu.can = s.oyuncu.max_can;
    }
};

// Copies the first `adet` cues of the frame in the order they were raised, so a whole-list
// comparison checks the count and the order as well as which cues are present.
std::vector<Ses> liste(const KareSesleri& k) { return {k.liste.begin(), k.liste.begin() + k.adet}; }
bool icinde(const KareSesleri& k, Ses s) { return k.var(s); }

// Each row pairs a key with the cue it must raise; `birakinca` marks keys that act when released
// rather than when pressed.
TEST_F(SesTest, EachKeyIsHeardInTheFrameItActsAndOnlyThen) {
    struct Satir {
        SDL_Keycode tus;
        bool birakinca;
        Ses ses;
    };
    const Satir satirlar[] = {
        {SDLK_j, false, Ses::kilic_savurma}, {SDLK_l, false, Ses::hamle},         {SDLK_k, false, Ses::kalkan_acma},
        {SDLK_e, false, Ses::donus},         {SDLK_h, false, Ses::yere_vurma},    {SDLK_q, false, Ses::hiz},
        {SDLK_d, false, Ses::bomba_birakma}, {SDLK_c, false, Ses::kofte_birakma}, {SDLK_r, false, Ses::kunefe_atma},
        {SDLK_m, false, Ses::yogurt_atma},   {SDLK_s, true, Ses::kalkan_firlatma}, {SDLK_f, true, Ses::lanet},
        {SDLK_UP, false, Ses::ziplama},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(ses_adi(r.ses));
        auto s = yeni(1);
        // A fresh level runs three frames first, so the cue is checked to be absent before the key
        // and a cue from set-up cannot pass the check.
        for (int i = 0; i < 3; ++i) s->kare();
        EXPECT_FALSE(icinde(s->sesler, r.ses));
        // The jump is driven by the held-key state `t.tuslar.yukari`, not by a queued event, so
        // the row sets that flag instead of pressing a key.
        if (r.tus == SDLK_UP) t.tuslar.yukari = true;
        else if (r.birakinca) tus_birak(r.tus);
        else tus_bas(r.tus);
        s->kare();
        // Clears the held keys after the acting frame; if `yukari` stayed set, the next frames
        // could jump again.
        t.tuslar = Tuslar{};
        EXPECT_TRUE(icinde(s->sesler, r.ses));
        // Once: the move going on is not a new one.
        for (int i = 0; i < 5; ++i) {
            s->kare();
            EXPECT_FALSE(icinde(s->sesler, r.ses)) << "frame " << i + 1 << " after";
        }
    }
}

// The bomb's life as cues: dropped on D, a fuse loop while it falls, one explosion in exactly the
// frame `patladi` turns true, a fire loop while flames remain, then one win cue, with no loop left
// afterwards.
TEST_F(SesTest, TheBombFallsHissingExplodesInItsFrameBurnsAndWinsWithASting) {
    auto s = yeni(1);
    tus_bas(SDLK_d);
    s->kare();
    EXPECT_TRUE(icinde(s->sesler, Ses::bomba_birakma));
    int patlama_karesi = -1, kazanma_karesi = -1, patlama = 0, kazanma = 0;
    for (int i = 1; i < 400 && !s->kazandi; ++i) {
        // Read before the frame so that the frame where `patladi` first becomes true is recorded;
        // for example, if that happens at i = 37, then `patlama_karesi` is 37 and the single
        // explosion cue must be heard in frame 37.
        const bool patlamisti = s->oyuncu.nukleer_bomba && s->oyuncu.nukleer_bomba->patladi;
        s->kare();
        guvende_tut(*s);
        const bool patladi = s->oyuncu.nukleer_bomba && s->oyuncu.nukleer_bomba->patladi;
        if (!patlamisti && patladi) patlama_karesi = i;
        if (icinde(s->sesler, Ses::bomba_patlama)) {
            ++patlama;
            EXPECT_EQ(i, patlama_karesi);
        }
        // The fuse hisses while it falls; the fire roars once it burns.
        EXPECT_EQ(icinde(s->sesler, Ses::dongu_fitil), s->oyuncu.nukleer_bomba && !patladi && !s->kazandi);
        EXPECT_EQ(icinde(s->sesler, Ses::dongu_alev), !s->oyuncu.nukleer_bomba_alevler.empty() && !s->kazandi);
        if (icinde(s->sesler, Ses::bolum_kazanildi)) {
            ++kazanma;
            kazanma_karesi = i;
        }
    }
    // With the knight kept alive every frame, the only way out of the loop before 400 frames is
    // the win.
    ASSERT_TRUE(s->kazandi);
    EXPECT_EQ(patlama, 1);
    EXPECT_EQ(kazanma, 1);
    EXPECT_TRUE(icinde(s->sesler, Ses::boss_yenildi));
    EXPECT_EQ(s->sesler.donguler, 0u) << "no loop past the level's end";
    // The end screen is quiet.
    s->kare();
    EXPECT_TRUE(s->sesler.bos());
    // The win cue has to come in a frame after the explosion frame.
    EXPECT_GT(kazanma_karesi, patlama_karesi);
}

TEST_F(SesTest, APauseSilencesEverythingAndNothingIsHeardUntilItEnds) {
    auto s = yeni(1);
    tus_bas(SDLK_t);  // the laser hums while it fires
    s->kare();
    EXPECT_TRUE(icinde(s->sesler, Ses::dongu_lazer));
    tus_bas(SDLK_p);
    s->kare();
    // The pausing frame holds the pause cue and nothing else, and no loop plays while paused, so
    // the laser hum stops with it.
    EXPECT_EQ(liste(s->sesler), std::vector<Ses>{Ses::duraklat});
    EXPECT_EQ(s->sesler.donguler, 0u);
    // Counts the reports made so far; each of the five paused frames below must add exactly one
    // report even though it raises no cue.
    const std::size_t rapor = t.ses.raporlar.size();
    for (int i = 0; i < 5; ++i) {
        tus_bas(SDLK_j);  // dropped by the pause
        tus_bas(SDLK_d);
        s->kare();
        EXPECT_TRUE(s->sesler.bos());
    }
    EXPECT_EQ(t.ses.raporlar.size(), rapor + 5) << "every paused frame reports its silence";
    // The laser key is released while the game is paused, so the frame that resumes play does not
    // hum again, and the sword presses made during the pause are not replayed.
    tus_birak(SDLK_t);
    tus_bas(SDLK_p);
    s->kare();
    EXPECT_EQ(liste(s->sesler).front(), Ses::devam);
    EXPECT_FALSE(icinde(s->sesler, Ses::dongu_lazer)) << "the laser was let go during the pause";
    EXPECT_FALSE(icinde(s->sesler, Ses::kilic_savurma));
}

// L and P in one event batch: the lunge does start, as `hamle_aktif` shows, but its cue is dropped
// along with the rest of the frame's cues, and it is not raised later when play resumes.
TEST_F(SesTest, AMoveMadeInTheBatchThatPausesIsSilencedWithIt) {
    auto s = yeni(1);
    s->kare();
    tus_bas(SDLK_l);
    tus_bas(SDLK_p);
    s->kare();
    ASSERT_TRUE(s->oyuncu.hamle_aktif);
    EXPECT_EQ(liste(s->sesler), std::vector<Ses>{Ses::duraklat});
    tus_bas(SDLK_p);
    s->kare();
    EXPECT_EQ(liste(s->sesler), std::vector<Ses>{Ses::devam}) << "the lunge goes on, unheard";
}

// Cues raised between two frames wait in the level's list until the next frame begins.
TEST_F(SesTest, EachBodyIsOneVoiceAFrameItsLastBlowDeciding) {
    struct Satir {
        const char* ne;
        std::function<void(Seviye&)> yap;
        std::vector<Ses> duyulan;
    };
    // Each row acts on the level directly, between frames, and lists the exact cues expected in
    // order; for example, a wound followed by a killing blow leaves only `mini_yenildi`.
    const Satir satirlar[] = {
        {"two wounds of one mini", [](Seviye& s) { s.mini_bosslar[0]->hasar_al(1), s.mini_bosslar[0]->hasar_al(1); },
         {Ses::dusman_hasar}},
        {"a wound, then the fall",
         [](Seviye& s) {
             Dusman& d = *s.mini_bosslar[0];
             d.hasar_al(1);
             // Deals exactly the remaining life, so this second blow is the fall.
             d.hasar_al(d.can);
         },
         {Ses::mini_yenildi}},
        {"two minis are two voices", [](Seviye& s) { s.mini_bosslar[0]->hasar_al(1), s.mini_bosslar[1]->yok_et(); },
         {Ses::dusman_hasar, Ses::mini_yenildi}},
        {"a blow on the fallen is not heard",
         [](Seviye& s) {
             // Hits after the fall and a second `yok_et` add nothing: the one defeat cue stays
             // alone.
             s.mini_bosslar[0]->yok_et();
             s.mini_bosslar[0]->hasar_al(5);
             s.mini_bosslar[0]->yok_et();
         },
         {Ses::mini_yenildi}},
        {"two spits on the knight", [](Seviye& s) { s.oyuncu.hasar_al(1), s.oyuncu.hasar_al(1); }, {Ses::can_kaybi}},
        {"the knight's wound, then its fall",
         [](Seviye& s) {
             // With two lives, the second spit brings the knight to zero, so only `olum` remains
             // for the knight.
             s.oyuncu.can = 2;
             s.oyuncu.hasar_al(1);
             s.oyuncu.hasar_al(1);
         },
         {Ses::olum}},
        {"the shield takes two",
         [](Seviye& s) {
             s.oyuncu.kalkan_ac();
             s.oyuncu.hasar_al(1);
             s.oyuncu.hasar_al(1);
         },
         {Ses::kalkan_acma, Ses::kalkan_emme}},
        {"the potion's shield swallows a spit whole",
         [](Seviye& s) {
             s.oyuncu.iksir_kalkan_aktif = true;
             s.oyuncu.hasar_al(1);
         },
         {}},
        {"the curse takes life, but as its price", [](Seviye& s) { s.oyuncu.lanet_baslat(); }, {Ses::lanet}},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.ne);
        auto s = yeni(1);
        s->kare();
        // The first frame's cues are cleared so that the list holds only what the row's action
        // raises.
        s->sesler.temizle();
        r.yap(*s);
        EXPECT_EQ(liste(s->sesler), r.duyulan);
    }
}

TEST_F(SesTest, ASwordMeetingTwoMinisIsOneHitAndTwoWounds) {
    auto s = yeni(1);
    for (int i = 0; i < 20; ++i) s->kare();  // on the ground, before the first spit
    // Where the tip will be in the swing's frame, from a copy heard by nobody.
    Sovalye kopya = s->oyuncu;
    // The copy gets an empty sound output so that its steps raise no cue in the level's list.
    kopya.ses = SesCikisi{};
    // Repeats the swing frame's order on the copy (a move with no keys held, then the attack
    // start, then the update), so `uc` is where the real blade tip will be.
    kopya.hareket_et(Tuslar{});
    kopya.saldiri_baslat();
    kopya.guncelle();
    const KilicUcu uc = kopya.kilic_ucu_al();
    for (int i = 0; i < 2; ++i) {
        Dusman& d = *s->mini_bosslar[static_cast<std::size_t>(i)];
        // Centres each mini's box on that tip, so a single swing touches both minis.
        d.x = uc.uc_x - d.genislik / 2;
        d.y = uc.uc_y - d.yukseklik / 2;
        d.kunefe_yavaslama = 10;  // held still through the frame
    }
    tus_bas(SDLK_j);
    s->kare();
    std::vector<Ses> duyulan = liste(s->sesler);
    // Sorted, because only which cues appear and how often matters: one swing, one hit and two
    // wounds.
    std::sort(duyulan.begin(), duyulan.end());
    EXPECT_EQ(duyulan, (std::vector<Ses>{Ses::kilic_savurma, Ses::kilic_isabet, Ses::dusman_hasar, Ses::dusman_hasar}));
}

TEST_F(SesTest, TheTeaRunningOutIsHeardButLettingGoIsNot) {
    for (bool birak : {false, true}) {
        auto s = yeni(1);
        tus_bas(SDLK_t);
        int cay_bitti = 0, kare = 0;
        // Runs frame 0, then keeps going while the laser is active, up to 600 frames. The run with
        // the key held ends when the tea runs out; the run that releases the key at frame 10 ends
        // when the key is let go.
        for (; kare < 600 && (kare == 0 || s->oyuncu.tavsan_kani_lazer_aktif); ++kare) {
            if (birak && kare == 10) tus_birak(SDLK_t);
            s->kare();
            cay_bitti += icinde(s->sesler, Ses::cay_bitti);
        }
        EXPECT_EQ(cay_bitti, birak ? 0 : 1);
        // In the last frame of either run the laser loop is no longer heard.
        EXPECT_FALSE(icinde(s->sesler, Ses::dongu_lazer));
    }
}

TEST_F(SesTest, EnemiesAreHeardShootingGettingHurtAndFalling) {
    // The shaman's totems (level 4's boss), set down and shooting.
    auto s = yeni(4);
    // With every mini at zero life, the next frame removes them and the boss enters.
    for (Dusman* d : s->mini_bosslar) d->can = 0;
    s->kare();
    ASSERT_NE(s->boss(), nullptr);
    auto* samani = dynamic_cast<OrmanSamani*>(s->boss());
    std::vector<Ses> duyulan;
    for (int i = 0; i < 400; ++i) {
        s->kare();
        guvende_tut(*s);
        const auto l = liste(s->sesler);
        duyulan.insert(duyulan.end(), l.begin(), l.end());
    }
    ASSERT_FALSE(samani->totemler.empty());
    // Over 400 frames the totems are set down once, which is a single cue, and they shoot at least
    // twice.
    EXPECT_EQ(std::count(duyulan.begin(), duyulan.end(), Ses::totem), 1);
    EXPECT_GE(std::count(duyulan.begin(), duyulan.end(), Ses::ok), 2);

    // Level 1's minis spit; a sword blow hurts; the last blow is a defeat.
    auto b = yeni(1);
    std::vector<Ses> ilk;
    for (int i = 0; i < 200; ++i) {
        b->kare();
        guvende_tut(*b);
        const auto l = liste(b->sesler);
        ilk.insert(ilk.end(), l.begin(), l.end());
    }
    EXPECT_GE(std::count(ilk.begin(), ilk.end(), Ses::tukuruk), 3);
    Dusman* mini = b->mini_bosslar.front();
    // A copy of the knight used only to read where its sword tip is; the mini is placed 10 pixels
    // up and left of that tip.
    const auto uc = b->oyuncu;
    mini->x = uc.kilic_ucu_al().uc_x - 10;
    mini->y = uc.kilic_ucu_al().uc_y - 10;
    // Life 50 marks the hit: the checks below run only if the swing lowered it.
    mini->can = 50;
    tus_bas(SDLK_j);
    b->kare();
    EXPECT_TRUE(icinde(b->sesler, Ses::kilic_savurma));
    // The mini may have stepped; the blow lands only if the tip still touches it.
    if (mini->can < 50) {
        EXPECT_TRUE(icinde(b->sesler, Ses::kilic_isabet));
        EXPECT_TRUE(icinde(b->sesler, Ses::dusman_hasar));
    }
    mini->can = 1;
    // Clearing the bomb cooldown lets D drop a bomb even though a bomb may have been used earlier;
    // with the mini at one life, the blast or its fire is expected to defeat it within 300 frames.
    b->oyuncu.nukleer_bomba_cooldown = 0;
    tus_bas(SDLK_d);
    bool yenildi = false;
    for (int i = 0; i < 300 && !yenildi; ++i) {
        b->kare();
        guvende_tut(*b);
        yenildi = icinde(b->sesler, Ses::mini_yenildi);
    }
    EXPECT_TRUE(yenildi);
}

TEST_F(SesTest, TheWizardArrivesWithZAndItsDefeatIsHeard) {
    auto s = yeni(2);
    tus_bas(SDLK_z);
    s->kare();
    EXPECT_TRUE(icinde(s->sesler, Ses::buyucu_geldi));
    int buyu = 0;
    for (int i = 0; i < 200; ++i) {
        s->kare();
        guvende_tut(*s);
        buyu += icinde(s->sesler, Ses::buyu);
    }
    EXPECT_GE(buyu, 2);
    // Same approach as for the mini: the wizard is left at one life and a bomb is dropped, until
    // the defeat cue is heard; the battle flag must be off afterwards.
    s->buyucu->can = 1;
    s->oyuncu.nukleer_bomba_cooldown = 0;
    tus_bas(SDLK_d);
    bool yenildi = false;
    for (int i = 0; i < 300 && !yenildi; ++i) {
        s->kare();
        guvende_tut(*s);
        yenildi = icinde(s->sesler, Ses::buyucu_yenildi);
    }
    EXPECT_TRUE(yenildi);
    EXPECT_FALSE(s->buyucu_savasi);
}

TEST_F(SesTest, LosingALifeDyingAndLosingTheLevel) {
    auto s = yeni(1);
    auto* mini = dynamic_cast<MiniDusman*>(s->mini_bosslar.front());
    ASSERT_NE(mini, nullptr);
    // A spit standing still on the knight's middle hits it in the frame's shot pass.
    const auto isabet = [&] {
        Mermi m;
        m.x = s->oyuncu.merkez_x();
        m.y = s->oyuncu.merkez_y();
        mini->mermiler.push_back(m);
        s->kare();
    };
    // First spit, from the frame's shot pass: one life lost, heard as `can_kaybi`.
    s->kare();
    isabet();
    EXPECT_EQ(s->oyuncu.can, 9);
    EXPECT_TRUE(icinde(s->sesler, Ses::can_kaybi));
    // K raises the shield in one frame, and the next spit is absorbed, so it is heard as
    // `kalkan_emme` and no life is lost.
    tus_bas(SDLK_k);
    s->kare();
    isabet();
    EXPECT_TRUE(icinde(s->sesler, Ses::kalkan_emme));
    EXPECT_FALSE(icinde(s->sesler, Ses::can_kaybi));
    // With the shield down and one life left, the next spit kills the knight, and the death and
    // the level loss are heard in the same frame.
    s->oyuncu.kalkan_aktif = false;
    s->oyuncu.can = 1;
    s->oyuncu.maske_guncelle();
    isabet();
    EXPECT_TRUE(icinde(s->sesler, Ses::olum));
    EXPECT_TRUE(icinde(s->sesler, Ses::bolum_kaybedildi));
}

// Escape in play ends the frame with `iptal`, and it silences the effects exactly once, as the
// count `susturma` shows.
TEST_F(SesTest, LeavingALevelSilencesItsEffects) {
    auto s = yeni(1);
    const int once = t.ses.susturma;
    tus_bas(SDLK_ESCAPE);
    EXPECT_EQ(s->kare(), BolumSonucu::iptal);
    EXPECT_EQ(t.ses.susturma, once + 1);
}

}  // namespace
