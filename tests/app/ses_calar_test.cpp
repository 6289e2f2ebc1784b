// The effects player's rules against a mixer that only keeps count: channels by priority,
// repeats merged, loops in step with the reports, silence on a pause, and a peak budget.
#include <gtest/gtest.h>

#include <map>

#include "app/ses_calar.h"
#include "ses/efektler.h"

namespace {

// Channels play until the test says they ended.
struct SayanKaristirici final : Karistirici {
    std::map<int, Mix_Chunk*> calan;
    std::map<int, bool> dongu;
    int baslatma = 0;
    int duzey_ = 128;
    // The effect on channel k comes to its end.
    void bitir(int k) { calan.erase(k); }
    bool caliyor(int k) override { return calan.count(k) != 0; }
    void cal(int k, Mix_Chunk* p, bool d) override {
        calan[k] = p;
        dongu[k] = d;
        ++baslatma;
    }
    void durdur(int k) override { calan.erase(k); }
    void duzey(int d) override { duzey_ = d; }
    Mix_Chunk* parca_yap(std::int16_t* o, std::uint32_t) override { return reinterpret_cast<Mix_Chunk*>(o); }
    void parca_birak(Mix_Chunk*) override {}
};

KareSesleri rapor(std::initializer_list<Ses> sesler) {
    KareSesleri k;
    for (Ses s : sesler) k.ekle(s);
    return k;
}

int calan_sayisi(const SesCalici& c, Ses s) {
    int n = 0;
    for (int k = 0; k < SesCalici::KANAL_SAYISI; ++k) n += c.kanaldaki(k) == static_cast<int>(s);
    return n;
}

TEST(SesCalici, TheSameEffectWithinAFewFramesIsOneSound) {
    SayanKaristirici m;
    SesCalici c(&m);
    for (int i = 0; i < 20; ++i) c.kare(rapor({Ses::kilic_isabet}));  // a lunge hitting every frame
    // Once per merge window, and always on the one channel.
    EXPECT_EQ(m.baslatma, (20 + SesCalici::BIRLESTIRME_KARE - 1) / SesCalici::BIRLESTIRME_KARE);
    EXPECT_EQ(m.calan.size(), 1u);
    // Twenty flames in one frame's report are one roar as well.
    SayanKaristirici m2;
    SesCalici c2(&m2);
    KareSesleri k;
    for (int i = 0; i < 20; ++i) k.ekle(Ses::dusman_hasar);
    c2.kare(k);
    EXPECT_EQ(m2.baslatma, 1);
}

TEST(SesCalici, LoopsFollowTheReportsAndAPauseSilencesAll) {
    SayanKaristirici m;
    SesCalici c(&m);
    c.kare(rapor({Ses::dongu_lazer, Ses::dongu_jetpack, Ses::kilic_savurma}));
    EXPECT_EQ(calan_sayisi(c, Ses::dongu_lazer), 1);
    EXPECT_EQ(calan_sayisi(c, Ses::dongu_jetpack), 1);
    for (int i = 0; i < 10; ++i) c.kare(rapor({Ses::dongu_lazer, Ses::dongu_jetpack}));
    EXPECT_EQ(m.baslatma, 3) << "a loop going on is not started again";
    c.kare(rapor({Ses::dongu_jetpack}));
    EXPECT_EQ(calan_sayisi(c, Ses::dongu_lazer), 0);
    EXPECT_EQ(calan_sayisi(c, Ses::dongu_jetpack), 1);
    c.kare(rapor({Ses::duraklat}));
    ASSERT_EQ(m.calan.size(), 1u) << "only the pause's own sound";
    EXPECT_EQ(c.kanaldaki(m.calan.begin()->first), static_cast<int>(Ses::duraklat));
    c.sustur();
    EXPECT_TRUE(m.calan.empty());
}

TEST(SesCalici, ALesserEffectGivesWayAndEverythingStaysUnderFullScale) {
    SayanKaristirici m;
    SesCalici c(&m);
    c.muzik_tepesi_bagla([] { return 9000; });
    // The loudest moment: the bomb's fire, the laser, the ifrit's sand and the wizard's
    // bolts, every frame for a while, and a defeat on top.
    for (int i = 0; i < 30; ++i) {
        KareSesleri k = rapor({Ses::dongu_alev, Ses::dongu_lazer, Ses::kum_topu, Ses::buyu, Ses::dusman_hasar,
                               Ses::ok, Ses::tukuruk, Ses::ates_topu, Ses::can_kaybi, Ses::kalkan_emme});
        if (i == 3) k.ekle(Ses::bomba_patlama);
        if (i == 20) k.ekle(Ses::boss_yenildi);
        if (i == 19)
            for (int kn = 0; kn < SesCalici::KANAL_SAYISI; ++kn)
                if (c.kanaldaki(kn) == static_cast<int>(Ses::bomba_patlama)) m.bitir(kn);
        c.kare(k);
        EXPECT_LE(c.toplam_tepe(), SesCalici::butce()) << "frame " << i;
        // The important ones get through, taking their room from lesser effects.
        if (i >= 3 && i < 19) {
            EXPECT_EQ(calan_sayisi(c, Ses::bomba_patlama), 1) << "frame " << i;
        }
    }
    EXPECT_EQ(calan_sayisi(c, Ses::boss_yenildi), 1);
}

TEST(SesCalici, ChannelsRunShortTheOldestLesserOneGoes) {
    SayanKaristirici m;
    SesCalici c(&m);
    c.duzey(10);  // quiet: the budget leaves room for all, the channel count decides
    const Ses az[SesCalici::KANAL_SAYISI] = {Ses::tukuruk, Ses::ates_topu,    Ses::kum_topu,     Ses::ok,
                                             Ses::buyu,    Ses::totem,        Ses::dusman_hasar, Ses::manti_isabet,
                                             Ses::ziplama, Ses::kilic_savurma, Ses::hamle,       Ses::kalkan_acma};
    for (Ses s : az) c.kare(rapor({s}));
    ASSERT_EQ(m.calan.size(), static_cast<std::size_t>(SesCalici::KANAL_SAYISI));
    const int ilk_kanal = 0;  // filled first, so the oldest
    ASSERT_EQ(c.kanaldaki(ilk_kanal), static_cast<int>(az[0]));
    c.kare(rapor({Ses::bolum_kazanildi}));
    EXPECT_EQ(c.kanaldaki(ilk_kanal), static_cast<int>(Ses::bolum_kazanildi));
    // An effect no more important than any sounding finds no channel (the spit lost its
    // own a moment ago).
    const int once = m.baslatma;
    c.kare(rapor({Ses::tukuruk}));
    EXPECT_EQ(m.baslatma, once);
}

TEST(SesCalici, WithoutADeviceOrAtZeroVolumeNothingStarts) {
    SesCalici yok(nullptr);
    yok.kare(rapor({Ses::kilic_savurma, Ses::dongu_lazer}));
    yok.sustur();
    SayanKaristirici m;
    SesCalici c(&m);
    c.duzey(0);
    EXPECT_EQ(m.duzey_, 0);
    c.kare(rapor({Ses::kilic_savurma, Ses::dongu_lazer}));
    EXPECT_EQ(m.baslatma, 0);
}

}  // namespace
