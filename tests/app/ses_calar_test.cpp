// The effects player's rules against a mixer that only keeps count: voices by priority
// only when all are busy, repeats merged, loops in step with the reports, silence on a
// pause, the music ducked under the big moments, and where play is passed on to the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "app/ses/ses_calar.h"
#include "ses/efektler.h"

namespace {

// Voices play until the test says they ended, or (with `gercek`) for as many frames as
// their samples last, as the real mix would.
struct SayanKaristirici final : Karistirici {
    std::map<int, const std::int16_t*> calan;
    std::map<int, long> kalan_kare;
    std::map<int, bool> dongu;
    int baslatma = 0;
    float duzey_ = 1;
    std::vector<std::uint32_t> bastirmalar;
    bool gercek = false;
    void bitir(int k) { calan.erase(k); }
    // One frame of the real mix passes.
    void kare_gecti() {
        for (auto it = calan.begin(); it != calan.end();) {
            if (!dongu[it->first] && --kalan_kare[it->first] <= 0)
                it = calan.erase(it);
            else
                ++it;
        }
    }
    bool caliyor(int k) override { return calan.count(k) != 0; }
    void cal(int k, const std::int16_t* o, std::uint32_t n, bool d) override {
        calan[k] = o;
        dongu[k] = d;
        kalan_kare[k] = static_cast<long>(n) / 735 + 1;  // 735 samples a frame at 60 fps
        ++baslatma;
    }
    void durdur(int k) override { calan.erase(k); }
    void duzey(float d) override { duzey_ = d; }
    void bastir(std::uint32_t n) override { bastirmalar.push_back(n); }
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
    // Once per merge window, and always on the one voice.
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

// The loudest scene play can make, for three seconds, with every effect as long as its
// samples: every cue raised (apart from repeats merged) reaches a voice, and the music
// goes down under the explosion and the level's end, for as long as each sounds.
TEST(SesCalici, TheDensestSceneKeepsEveryCueAndDucksTheMusicUnderTheBigMoments) {
    SayanKaristirici m;
    SesCalici c(&m);
    for (int i = 0; i < 180; ++i) {
        KareSesleri k = rapor({Ses::dongu_fitil, Ses::dongu_lazer, Ses::dongu_jetpack});
        if (i >= 60) k = rapor({Ses::dongu_alev, Ses::dongu_lazer, Ses::dongu_jetpack});
        const auto ekle = [&](Ses s) { k.ekle(s); };
        if (i == 0) ekle(Ses::bomba_birakma);
        if (i == 60) ekle(Ses::bomba_patlama);
        if (i % 9 == 0) ekle(Ses::kilic_savurma);
        if (i % 9 == 2) ekle(Ses::kilic_isabet);
        if (i % 11 == 0) ekle(Ses::tukuruk);
        if (i % 13 == 0) ekle(Ses::ates_topu);
        if (i % 17 == 0) ekle(Ses::kum_topu);
        if (i % 23 == 0) ekle(Ses::manti_cikis);
        if (i % 23 == 7) ekle(Ses::manti_isabet);
        if (i % 29 == 0) ekle(Ses::donus);
        if (i % 31 == 5) ekle(Ses::hamle);
        if (i % 19 == 3) ekle(Ses::dusman_hasar);
        if (i % 37 == 1) ekle(Ses::kalkan_emme);
        if (i % 41 == 9) ekle(Ses::can_kaybi);
        if (i == 170) ekle(Ses::bolum_kazanildi);
        const int once = m.baslatma;
        c.kare(k);
        EXPECT_GE(m.baslatma - once, k.adet) << "frame " << i << ": a cue found no voice";
        m.kare_gecti();
    }
    EXPECT_EQ(c.reddedilen(), 0);
    ASSERT_EQ(m.bastirmalar.size(), 2u) << "the explosion and the level won";
    for (std::uint32_t n : m.bastirmalar) EXPECT_GT(n, 44100u / 4) << "as long as the moment's sound";
}

TEST(SesCalici, AllVoicesBusyTheOldestLesserOneGoes) {
    SayanKaristirici m;
    SesCalici c(&m);
    // As many different one-shot cues as there are voices, the least important first.
    std::vector<Ses> sira;
    for (int i = 0; i < ILK_DONGU; ++i) sira.push_back(static_cast<Ses>(i));
    std::stable_sort(sira.begin(), sira.end(),
                     [](Ses a, Ses b) { return efekt_bilgisi(a).oncelik < efekt_bilgisi(b).oncelik; });
    sira.resize(SesCalici::KANAL_SAYISI);
    ASSERT_LT(efekt_bilgisi(sira.back()).oncelik, efekt_bilgisi(Ses::bolum_kazanildi).oncelik);
    for (Ses s : sira) c.kare(rapor({s}));
    ASSERT_EQ(m.calan.size(), static_cast<std::size_t>(SesCalici::KANAL_SAYISI));
    ASSERT_EQ(c.kanaldaki(0), static_cast<int>(sira[0])) << "filled first, so the oldest";
    c.kare(rapor({Ses::bolum_kazanildi}));
    EXPECT_EQ(c.kanaldaki(0), static_cast<int>(Ses::bolum_kazanildi));
    EXPECT_EQ(c.reddedilen(), 0);
    // A cue no more important than any sounding finds no voice, and is counted.
    const int once = m.baslatma;
    c.kare(rapor({sira[0]}));
    EXPECT_EQ(m.baslatma, once);
    EXPECT_EQ(c.reddedilen(), 1);
}

TEST(SesCalici, EveryLevelFrameTellsWhereItIsAndAScreensCueDoesNot) {
    SayanKaristirici m;
    SesCalici c(&m);
    std::vector<MuzikBaglami> soylenen;
    c.muzik_baglami_bagla([&](const MuzikBaglami& b) { soylenen.push_back(b); });
    KareSesleri k;
    k.bolum = 2;
    c.kare(k);
    k.boss = true;
    c.kare(k);
    c.kare(rapor({Ses::soru_dogru}));
    k.buyucu = true;
    c.kare(k);
    ASSERT_EQ(soylenen.size(), 3u);
    EXPECT_EQ(soylenen[0], (MuzikBaglami{2, false, false}));
    EXPECT_EQ(soylenen[1], (MuzikBaglami{2, true, false}));
    EXPECT_EQ(soylenen[2], (MuzikBaglami{2, true, true}));
}

// The boss's layer goes out the frame its boss is beaten, though the level still reports a
// boss on the field, and stays out until a level reports none (the next level's minis).
TEST(SesCalici, TheBossLayerGoesWithTheBeatenBoss) {
    SayanKaristirici m;
    SesCalici c(&m);
    std::vector<bool> boss;
    c.muzik_baglami_bagla([&](const MuzikBaglami& b) { boss.push_back(b.boss); });
    KareSesleri k;
    k.bolum = 3;
    k.boss = true;
    c.kare(k);
    KareSesleri yenildi = k;
    yenildi.ekle(Ses::boss_yenildi);
    c.kare(yenildi);
    c.kare(k);
    KareSesleri yeni_seviye;
    yeni_seviye.bolum = 4;
    c.kare(yeni_seviye);
    c.kare(k);
    EXPECT_EQ(boss, (std::vector<bool>{true, false, false, false, true}));
}

// A death that loses the level sounds one stinger, the level's own; a level's stingers are
// its own (another level's are other samples), and a death alone keeps its sigh.
TEST(SesCalici, ADeathIsOneStingerInTheLevelsOwnKey) {
    SayanKaristirici m;
    SesCalici c(&m);
    KareSesleri k = rapor({Ses::olum, Ses::bolum_kaybedildi});
    k.bolum = 1;
    c.kare(k);
    EXPECT_EQ(calan_sayisi(c, Ses::bolum_kaybedildi), 1);
    EXPECT_EQ(calan_sayisi(c, Ses::olum), 0);
    EXPECT_EQ(m.calan.size(), 1u);
    EXPECT_EQ(m.bastirmalar.size(), 1u) << "one moment, one duck";
    const std::int16_t* birinci = m.calan.begin()->second;
    SayanKaristirici m2;
    SesCalici c2(&m2);
    k.bolum = 3;
    c2.kare(k);
    ASSERT_EQ(m2.calan.size(), 1u);
    EXPECT_NE(m2.calan.begin()->second, birinci);
    KareSesleri olum = rapor({Ses::olum});
    olum.bolum = 3;
    SayanKaristirici m3;
    SesCalici c3(&m3);
    c3.kare(olum);
    EXPECT_EQ(calan_sayisi(c3, Ses::olum), 1);
}

TEST(SesCalici, WithoutADeviceOrAtZeroVolumeNothingStarts) {
    SesCalici yok(nullptr);
    yok.kare(rapor({Ses::kilic_savurma, Ses::dongu_lazer}));
    yok.sustur();
    SayanKaristirici m;
    SesCalici c(&m);
    c.duzey(0);
    EXPECT_EQ(m.duzey_, 0.0f);
    c.kare(rapor({Ses::kilic_savurma, Ses::dongu_lazer}));
    EXPECT_EQ(m.baslatma, 0);
}

}  // namespace
