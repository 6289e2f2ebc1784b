// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded runs: a scripted run through the real loops, recorded, written, read back and
// replayed must give the same state in every frame; files that are not whole recordings
// are refused with one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/girdi/kayit.h"
#include "app/ekranlar/akis.h"
#include "destek/destek.h"
#include "level/seviye.h"
#include "quiz/soru_ekrani.h"

namespace {

// A player with a die of its own: it presses keys into the real queue before each batch
// is taken, holds arrows for a while, and after `sure` batches presses ESC until the
// program ends.
class Surucu final : public Girdi {
public:
    Surucu(TestOrtami& t, int sure) : t_(t), sure_(sure) {}
    void topla(std::vector<SDL_Event>& parti) override {
        oyna();
        t_.girdi.topla(parti);
    }
    // Never waits: the waits of the title and the quiz cost nothing.
    void bekle(std::vector<SDL_Event>& parti) override {
        oyna();
        t_.girdi.topla(parti);
    }
    int cagri = 0;

private:
    void oyna() {
        ++cagri;
        for (SDL_Keycode k : basili_) tus_birak(k);
        basili_.clear();
        if (cagri > sure_) {
            tus_bas(SDLK_ESCAPE);
            return;
        }
        if (zar_() % 25 == 0) t_.tuslar = Tuslar{zar_() % 2 == 0, zar_() % 3 == 0, zar_() % 4 == 0, false};
        if (zar_() % 300 == 0) tus_bas(SDLK_F11);
        if (zar_() % 40 == 0) fare_tikla(600, 360);  // where the first end-screen button lies
        if (zar_() % 3 != 0) return;
        static const SDL_Keycode TUSLAR[] = {SDLK_RETURN, SDLK_d, SDLK_d, SDLK_d, SDLK_j, SDLK_l, SDLK_k,
                                             SDLK_h,      SDLK_e, SDLK_y, SDLK_t, SDLK_m, SDLK_z, SDLK_x,
                                             SDLK_2,      SDLK_2, SDLK_1, SDLK_3, SDLK_a, SDLK_b, SDLK_c};
        const SDL_Keycode k = TUSLAR[zar_() % std::size(TUSLAR)];
        tus_bas(k);
        basili_.push_back(k);  // released before the next batch
    }
    TestOrtami& t_;
    int sure_;
    std::mt19937 zar_{7};
    std::vector<SDL_Keycode> basili_;
};

// Every number of a frame that play can change, one frame after another.
struct Iz {
    std::vector<double> sayilar;
    std::vector<BolumSonucu> sonuclar;
    std::vector<double> x;  // the knight's, frame by frame
    std::vector<int> sesler;  // every frame's cues, then its loops
    int kare = 0;
    void kaydet(const Seviye& s) {
        const Sovalye& o = s.oyuncu;
        ++kare;
        x.push_back(o.x);
        sayilar.insert(sayilar.end(), {double(s.bolum), o.x, o.y, double(o.can), double(o.kalkan_can),
                                       double(s.kazandi), double(s.kaybetti), double(s.buyucu_savasi),
                                       double(GENISLIK), double(YUKSEKLIK), double(URETILMIS_INDEX)});
        for (const auto& d : s.dusmanlar) sayilar.insert(sayilar.end(), {d->x, d->y, double(d->can)});
        if (s.buyucu) sayilar.insert(sayilar.end(), {s.buyucu->x, s.buyucu->y, double(s.buyucu->can)});
        for (int i = 0; i < s.sesler.adet; ++i) sesler.push_back(static_cast<int>(s.sesler.liste[static_cast<std::size_t>(i)]));
        sesler.push_back(-1 - static_cast<int>(s.sesler.donguler));
    }
};

struct Izleyici final : AkisGozlemcisi {
    explicit Izleyici(Iz& i) : iz(i) {}
    void seviye_karesi(Seviye& s, const std::optional<BolumSonucu>& sonuc) override {
        iz.kaydet(s);
        if (sonuc) iz.sonuclar.push_back(*sonuc);
    }
    Iz& iz;
};

// The whole game through the real flow, questions included, every level frame noted.
void oyunu_oynat(Ortam& o, Iz& iz) {
    Izleyici izleyici(iz);
    OyunAkisi akis(o, nullptr, true);
    akis.gozlemci = &izleyici;
    bekleyerek_calistir(akis);
}

// The index of the first number that differs, or -1.
long ilk_fark(const std::vector<double>& a, const std::vector<double>& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

int say(const Kayit& k, KayitOgesi::Tur tur) {
    int n = 0;
    for (const KayitOgesi& o : k.ogeler) n += o.tur == tur;
    return n;
}

KayitBasligi baslik(std::uint32_t tohum) {
    KayitBasligi b;
    b.rastgele_tohum = tohum;
    b.soru_tohumu = tohum * 31 + 5;
    return b;
}

struct KayitliOyun {
    Kayit kayit;
    Iz iz;
    std::string yarida;  // with a file: what it held when the run ended, before the end record
};

std::string dosyayi_oku(const std::string& yol) {
    std::ifstream in(yol, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

// With `yol`, the recording is also written into that file as the run goes.
KayitliOyun kaydet(std::uint32_t tohum, int sure, const std::string& yol = {}) {
    KayitliOyun sonuc;
    TestOrtami t;
    Surucu surucu(t, sure);
    Kaydedici kaydedici(surucu, baslik(tohum));
    std::optional<KayitYazici> yazici;
    if (!yol.empty()) yazici.emplace(yol, kaydedici.kayit().baslik);
    tohumlari_uygula(kaydedici.kayit().baslik);
    Ortam o{t.ekran(),  t.saat, t.muzik, kaydedici, "/yok/muzik.mp3", kaydedici.tam_ekran_sar([&] { t.tam_ekran_toggle(); }),
            kaydedici.tuslari_sar([&] { return t.tuslar; }), {}};
    if (yazici) kaydedici.yaziciya_bagla(&*yazici, &o.sahne);
    oyunu_oynat(o, sonuc.iz);
    sonuc.kayit = kaydedici.kayit();
    if (yazici) {
        sonuc.yarida = dosyayi_oku(yol);
        kaydedici.bitir();
    }
    return sonuc;
}

// Every batch of a recording, in order, empty ones as empty.
std::vector<std::vector<SDL_Keycode>> partiler(const Kayit& k) {
    std::vector<std::vector<SDL_Keycode>> p;
    for (const KayitOgesi& o : k.ogeler) {
        if (o.tur == KayitOgesi::bos) p.insert(p.end(), o.bos_sayisi, {});
        if (o.tur != KayitOgesi::parti) continue;
        p.emplace_back();
        for (const SDL_Event& e : o.olaylar) p.back().push_back(e.type == SDL_KEYDOWN ? e.key.keysym.sym : -1);
    }
    return p;
}

// A recording replayed through the real loops.
Iz oynat(Kayit k, bool& sapti, bool& bitti) {
    TestOrtami t;
    const KayitBasligi b = k.baslik;
    Oynatici oynatici(std::move(k), t.girdi);
    tohumlari_uygula(b);
    URETILMIS_INDEX = 0;
    Ortam o{t.ekran(),  t.saat, t.muzik, oynatici, "/yok/muzik.mp3", oynatici.tam_ekran_sar([&] { t.tam_ekran_toggle(); }),
            oynatici.tuslar(), {}};
    Iz iz;
    oyunu_oynat(o, iz);
    sapti = oynatici.sapti();
    bitti = oynatici.bitti();
    return iz;
}

TEST(Kayit, AReplayedRunGoesThroughTheSameStateInEveryFrame) {
    const KayitliOyun kayitli = kaydet(20261216, 3000);
    const Kayit& k = kayitli.kayit;
    // The scripted run has to reach what a replay must reproduce.
    const auto& sonuclar = kayitli.iz.sonuclar;
    ASSERT_NE(std::find(sonuclar.begin(), sonuclar.end(), BolumSonucu::bolum4), sonuclar.end())
        << "levels won, questions and transitions on the way";
    ASSERT_GE(say(k, KayitOgesi::boyut), 2) << "full-screen switches";
    ASSERT_GE(say(k, KayitOgesi::tuslar), 10) << "held arrows that change";
    ASSERT_GT(URETILMIS_INDEX, 0) << "questions were asked";

    // Through the file format, on a "desktop" whose full screen is another size than the
    // recorded one: play still sees the recorded size.
    TestOrtami t;
    Oynatici oynatici(kayit_coz(kayit_bayt(k)), t.girdi);
    tohumlari_uygula(k.baslik);
    URETILMIS_INDEX = 0;
    Ortam o{t.ekran(), t.saat, t.muzik, oynatici, "/yok/muzik.mp3",
            oynatici.tam_ekran_sar([&] {
                t.tam_ekran_toggle();
                if (tam_ekran) GENISLIK = 1600, YUKSEKLIK = 900;
            }),
            oynatici.tuslar(), {}};
    Iz iz;
    oyunu_oynat(o, iz);

    EXPECT_FALSE(oynatici.sapti());
    EXPECT_TRUE(oynatici.bitti());
    EXPECT_EQ(iz.kare, kayitli.iz.kare);
    EXPECT_EQ(iz.sonuclar, kayitli.iz.sonuclar);
    EXPECT_EQ(ilk_fark(iz.sayilar, kayitli.iz.sayilar), -1);
    // And it is heard as it was: the same cues in the same frames.
    EXPECT_GT(std::count_if(kayitli.iz.sesler.begin(), kayitli.iz.sesler.end(), [](int s) { return s >= 0; }), 20);
    EXPECT_EQ(iz.sesler, kayitli.iz.sesler);
}

// The file is written as the run goes: what it holds before the end record is a whole
// beginning of the run (as a killed game leaves it), and the finished file replays the run.
TEST(Kayit, ARecordingWrittenAsTheRunGoesReplaysItAndItsBeginningIsWhole) {
    const std::string yol = ::testing::TempDir() + "velkaran_akis.kayit";
    const KayitliOyun kayitli = kaydet(20261216, 500, yol);
    const Kayit yarida = kayit_coz(kayitli.yarida);
    EXPECT_EQ(yarida.son, KayitSonu::kesik);
    const auto hepsi = partiler(kayitli.kayit), bas = partiler(yarida);
    ASSERT_GT(bas.size(), 0u) << "screens changed during the run, so batches reached the file";
    ASSERT_LE(bas.size(), hepsi.size());
    EXPECT_TRUE(std::equal(bas.begin(), bas.end(), hepsi.begin()));
    EXPECT_NE(kayit_sonu_metni(yarida, "a.kayit").find(std::to_string(bas.size()) + " partiden sonra"), std::string::npos);

    const Kayit tam = kayit_oku(yol);
    EXPECT_EQ(tam.son, KayitSonu::tam);
    EXPECT_EQ(partiler(tam), hepsi);
    bool sapti = true, bitti = false;
    const Iz iz = oynat(tam, sapti, bitti);
    EXPECT_FALSE(sapti);
    EXPECT_TRUE(bitti);
    EXPECT_EQ(ilk_fark(iz.sayilar, kayitli.iz.sayilar), -1);
    // The beginning alone replays as far as it goes, without going astray.
    const Iz kisa = oynat(yarida, sapti, bitti);
    EXPECT_FALSE(sapti);
    EXPECT_TRUE(bitti);
    EXPECT_LE(kisa.kare, iz.kare);
    EXPECT_EQ(ilk_fark(kisa.sayilar, std::vector<double>(iz.sayilar.begin(), iz.sayilar.begin() + static_cast<long>(kisa.sayilar.size()))), -1);
    std::remove(yol.c_str());
}

// A run whose player turned assists on and off as it went replays at the recorded pace
// with the recorded assists, whatever the player who watches it has set.
TEST(Kayit, AReplayWithAssistsReproducesTheRunAtItsRecordedSpeed) {
    Iz kayitli_iz;
    Kayit kayit;
    double kayitli_saniye = 0;
    {
        TestOrtami t;
        Surucu surucu(t, 3000);
        KayitBasligi b = baslik(20261217);
        b.yardim.hiz = 70;
        Kaydedici kaydedici(surucu, b);
        tohumlari_uygula(b);
        Ortam o{t.ekran(),  t.saat, t.muzik, kaydedici, "/yok/muzik.mp3", kaydedici.tam_ekran_sar([&] { t.tam_ekran_toggle(); }),
                kaydedici.tuslari_sar([&] { return t.tuslar; }), {}};
        // The player's settings change along the way, as on the settings screen.
        o.yardim = kaydedici.yardimi_sar([&] {
            Yardim y;
            y.hiz = surucu.cagri < 800 ? 70 : 50;
            y.yenilmez = surucu.cagri > 300 && surucu.cagri < 1500;
            y.beklemesiz = surucu.cagri > 1200;
            return y;
        });
        oyunu_oynat(o, kayitli_iz);
        kayit = kaydedici.kayit();
        kayitli_saniye = t.saat.saniye;
    }
    ASSERT_GE(say(kayit, KayitOgesi::yardim), 3) << "the assists changed during play";

    const auto oynat_yardimla = [&](bool yardimla, double& saniye) {
        TestOrtami t;
        Oynatici oynatici(kayit_coz(kayit_bayt(kayit)), t.girdi);
        tohumlari_uygula(kayit.baslik);
        URETILMIS_INDEX = 0;
        Ortam o{t.ekran(),  t.saat, t.muzik, oynatici, "/yok/muzik.mp3", oynatici.tam_ekran_sar([&] { t.tam_ekran_toggle(); }),
                oynatici.tuslar(), {}};
        // This player has set nothing: the recording's assists are all there is.
        if (yardimla) o.yardim = oynatici.yardim();
        Iz iz;
        oyunu_oynat(o, iz);
        EXPECT_EQ(oynatici.sapti(), !yardimla);
        saniye = t.saat.saniye;
        return iz;
    };
    double saniye = 0;
    const Iz iz = oynat_yardimla(true, saniye);
    EXPECT_EQ(iz.kare, kayitli_iz.kare);
    EXPECT_EQ(ilk_fark(iz.sayilar, kayitli_iz.sayilar), -1);
    EXPECT_EQ(saniye, kayitli_saniye) << "the same pace, frame for frame";
    // Without the assists the same input goes another way: the comparison above means something.
    EXPECT_NE(ilk_fark(oynat_yardimla(false, saniye).sayilar, kayitli_iz.sayilar), -1);
}

TEST(Kayit, AnotherSeedIsAnotherRun) {
    // The comparison above means something only if the seeds decide the run.
    const KayitliOyun a = kaydet(1, 400);
    const KayitliOyun b = kaydet(2, 400);
    EXPECT_NE(ilk_fark(a.iz.sayilar, b.iz.sayilar), -1);
}

// A recording replayed into a fresh level loop, with what the test pushes into the real
// queue meanwhile.
struct Oynatma {
    TestOrtami t;
    Iz iz;
    std::unique_ptr<Oynatici> oynatici;
    void calistir(Kayit k) {
        oynatici = std::make_unique<Oynatici>(std::move(k), t.girdi);
        Ortam o{t.ekran(),         t.saat, t.muzik, *oynatici, "/yok/muzik.mp3", oynatici->tam_ekran_sar([&] { t.tam_ekran_toggle(); }),
                oynatici->tuslar(), {}};
        oyunu_oynat(o, iz);
    }
};

KayitOgesi parti(std::vector<SDL_Keycode> tuslar) {
    KayitOgesi o;
    o.tur = KayitOgesi::parti;
    for (SDL_Keycode k : tuslar) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        o.olaylar.push_back(e);
    }
    return o;
}

KayitOgesi bos(std::uint32_t n) {
    KayitOgesi o;
    o.tur = KayitOgesi::bos;
    o.bos_sayisi = n;
    return o;
}

TEST(Kayit, EscapeOrCloseOnTheRealQueueEndsAReplay) {
    for (bool kapat : {false, true}) {
        Oynatma r;
        // Return, then a long level that the recording alone would play on.
        Kayit k{baslik(3), {parti({SDLK_RETURN}), bos(100000)}};
        tus_bas(SDLK_a);  // other keys on the real keyboard are not the player's any more
        kapat ? pencere_kapat() : tus_bas(SDLK_ESCAPE);
        r.calistir(std::move(k));
        EXPECT_EQ(r.iz.kare, 0) << "nothing was played";
        EXPECT_FALSE(r.oynatici->sapti());
    }
}

TEST(Kayit, AReplayThatRunsOutOrGoesAstrayEnds) {
    {
        // A run killed in play: what it holds plays, then the replay ends.
        Oynatma r;
        Kayit k{baslik(4), {parti({SDLK_RETURN}), bos(30)}};
        k.son = KayitSonu::kesik;
        r.calistir(std::move(k));
        EXPECT_EQ(r.iz.kare, 31) << "30 recorded frames, then the close request";
        EXPECT_EQ(r.iz.sonuclar, std::vector<BolumSonucu>{BolumSonucu::iptal});
        EXPECT_FALSE(r.oynatici->sapti());
        EXPECT_TRUE(r.oynatici->bitti());
    }
    {
        // The same batches as a whole recording: the recorded run ended after its last
        // batch, and a replay still playing there is not where that run was.
        Oynatma r;
        r.calistir(Kayit{baslik(4), {parti({SDLK_RETURN}), bos(30)}});
        EXPECT_TRUE(r.oynatici->sapti());
    }
    {
        // A whole recording with batches left when the game has ended: ESC on the title
        // ended this run, so the recorded one went on elsewhere.
        Oynatma r;
        r.calistir(Kayit{baslik(4), {parti({SDLK_ESCAPE}), bos(3)}});
        EXPECT_FALSE(r.oynatici->bitti());
        EXPECT_TRUE(r.oynatici->sapti());
    }
    {
        // A full-screen size where the title expects a batch.
        KayitOgesi boyut;
        boyut.tur = KayitOgesi::boyut;
        boyut.ekran = KayitliBoyut{1920, 1080, true, false};
        Oynatma r;
        r.calistir(Kayit{baslik(4), {boyut, parti({SDLK_RETURN})}});
        EXPECT_TRUE(r.oynatici->sapti());
        EXPECT_EQ(r.iz.kare, 0);
    }
}

TEST(Kayit, HeldArrowsChangeOnlyWhereTheRecordingSays) {
    // Arrows that changed in the third play frame end the run of empty batches there: the
    // recording reads "three empty frames, right arrow, ten empty frames".
    KayitOgesi sag;
    sag.tur = KayitOgesi::tuslar;
    sag.oklar.sag = true;
    Oynatma r;
    r.calistir(Kayit{baslik(5), {parti({SDLK_RETURN}), bos(3), sag, bos(10), parti({SDLK_ESCAPE}), parti({SDLK_ESCAPE})}});
    ASSERT_EQ(r.iz.x.size(), 14u);
    EXPECT_EQ(r.iz.x[0], 100);
    EXPECT_EQ(r.iz.x[1], 100);
    EXPECT_GT(r.iz.x[2], r.iz.x[1]) << "the third frame already walks";
    EXPECT_GT(r.iz.x[12], r.iz.x[2]);
    EXPECT_FALSE(r.oynatici->sapti());
    EXPECT_TRUE(r.oynatici->bitti());
}

// --- the file ------------------------------------------------------------------------

Kayit ornek_kayit() {
    Kayit k{baslik(9), {}};
    k.ogeler.push_back(parti({SDLK_RETURN}));
    k.ogeler.push_back(bos(5));
    KayitOgesi t;
    t.tur = KayitOgesi::tuslar;
    t.oklar = Tuslar{true, false, true, false};
    k.ogeler.push_back(t);
    KayitOgesi b;
    b.tur = KayitOgesi::boyut;
    b.ekran = KayitliBoyut{1920, 1080, true, false};
    k.ogeler.push_back(b);
    // Every kind of event the file keeps fields of, and one it keeps only the type of.
    KayitOgesi p;
    p.tur = KayitOgesi::parti;
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = 0x15F;
    e.key.keysym.scancode = SDL_SCANCODE_SEMICOLON;
    e.key.keysym.mod = KMOD_LSHIFT;
    e.key.state = SDL_RELEASED;
    p.olaylar.push_back(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = -3;
    e.button.y = 70000;
    e.button.clicks = 2;
    p.olaylar.push_back(e);
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.data1 = 12;
    p.olaylar.push_back(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 5;
    e.motion.y = -7;
    p.olaylar.push_back(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    p.olaylar.push_back(e);
    e = SDL_Event{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    e.caxis.value = -32768;
    p.olaylar.push_back(e);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    e.text.text[0] = 'x';
    p.olaylar.push_back(e);
    e = SDL_Event{};
    e.type = SDL_QUIT;
    p.olaylar.push_back(e);
    k.ogeler.push_back(p);
    return k;
}

std::string u32(std::uint32_t v);
std::string u64(std::uint64_t v);

// The header is 63 bytes: magic (8), version (2), two seeds (4 + 4), width, height (4 + 4),
// full screen (1), level reached (1), assists (3), eight best times (32). The first
// record's tag follows. Versions 1 and 2 stopped after full screen.
constexpr std::size_t BASLIK_BAYT = 63;
constexpr std::size_t ESKI_BASLIK_BAYT = 27;

// `bayt`, a file of this version, as version 1 or 2 wrote the same records: the header
// cut after full screen.
std::string eski_surumde(std::string bayt, char surum) {
    bayt.erase(ESKI_BASLIK_BAYT, BASLIK_BAYT - ESKI_BASLIK_BAYT);
    bayt[8] = surum;
    return bayt;
}

TEST(KayitDosyasi, WhatIsWrittenIsReadBack) {
    const Kayit k = ornek_kayit();
    const std::string bayt = kayit_bayt(k);
    const Kayit geri = kayit_coz(bayt);
    EXPECT_EQ(kayit_bayt(geri), bayt);
    EXPECT_EQ(geri.parti_sayisi(), 7u);
    EXPECT_EQ(geri.baslik.rastgele_tohum, 9u);
    ASSERT_EQ(geri.ogeler.size(), 5u);
    const auto& olaylar = geri.ogeler[4].olaylar;
    ASSERT_EQ(olaylar.size(), 8u);
    EXPECT_EQ(olaylar[0].key.keysym.sym, 0x15F);
    EXPECT_EQ(olaylar[0].key.keysym.mod, KMOD_LSHIFT);
    EXPECT_EQ(olaylar[1].button.y, 70000);
    EXPECT_EQ(olaylar[1].button.x, -3);
    EXPECT_EQ(olaylar[2].window.event, SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(olaylar[3].motion.x, 5);
    EXPECT_EQ(olaylar[3].motion.y, -7);
    EXPECT_EQ(olaylar[4].wheel.y, -2) << "the wheel scrolls the settings screen";
    EXPECT_EQ(olaylar[4].wheel.direction, Uint32{SDL_MOUSEWHEEL_FLIPPED});
    EXPECT_EQ(olaylar[5].caxis.value, -32768);
    EXPECT_EQ(olaylar[6].type, SDL_TEXTINPUT);
    EXPECT_EQ(olaylar[6].text.text[0], 0) << "a kind the game ignores keeps its type only";

    // A file of the first version: the wheel was its type alone, and still reads so.
    const std::string eski = eski_surumde(kayit_basligi_bayt(k.baslik), 1) + "P" + u32(1) + u32(SDL_MOUSEWHEEL) + "S" + u64(1);
    const Kayit eski_kayit = kayit_coz(eski);
    ASSERT_EQ(eski_kayit.ogeler.size(), 1u);
    EXPECT_EQ(eski_kayit.ogeler[0].olaylar[0].type, SDL_MOUSEWHEEL);
    EXPECT_EQ(eski_kayit.ogeler[0].olaylar[0].wheel.y, 0);
    // The second version kept every event as this one does: its records read the same.
    const Kayit ikinci = kayit_coz(eski_surumde(bayt, 2));
    EXPECT_EQ(kayit_bayt(ikinci), bayt);
    EXPECT_TRUE(geri.ogeler[2].oklar.sol && geri.ogeler[2].oklar.yukari && !geri.ogeler[2].oklar.sag);
    EXPECT_EQ(geri.ogeler[3].ekran, (KayitliBoyut{1920, 1080, true, false}));

    // And through a real file.
    const std::string yol = ::testing::TempDir() + "velkaran_kayit_test.kayit";
    kayit_yaz(yol, k);
    EXPECT_EQ(kayit_bayt(kayit_oku(yol)), bayt);
    std::remove(yol.c_str());
}

// What the player had kept travels in the header, each change of the assists as a record;
// a file of the first or second version still reads, as a run without either.
TEST(KayitDosyasi, ProgressAssistsAndTimesAreReadBackAndOlderFilesStillRead) {
    Kayit k{baslik(4), {parti({SDLK_RETURN})}};
    k.baslik.ilerleme = 3;
    k.baslik.yardim = Yardim{60, true, false};
    k.baslik.rekorlar.yer(2, false) = 4000;
    k.baslik.rekorlar.yer(4, true) = 123456;
    KayitOgesi y;
    y.tur = KayitOgesi::yardim;
    y.yardimlar = Yardim{100, false, true};
    k.ogeler.push_back(y);
    const Kayit geri = kayit_coz(kayit_bayt(k));
    EXPECT_EQ(geri.baslik.ilerleme, 3);
    EXPECT_EQ(geri.baslik.yardim, (Yardim{60, true, false}));
    EXPECT_EQ(geri.baslik.rekorlar, k.baslik.rekorlar);
    ASSERT_EQ(geri.ogeler.size(), 2u);
    EXPECT_EQ(geri.ogeler[1].yardimlar, (Yardim{100, false, true}));

    // The same run as the first and second versions wrote it: the header stops after full
    // screen, and the run is one without progress, assists or times.
    Kayit yuklu{baslik(4), {parti({SDLK_RETURN}), bos(3)}};
    yuklu.baslik.ilerleme = 3;
    yuklu.baslik.yardim = Yardim{60, true, false};
    for (const char surum : {'\1', '\2'}) {
        const std::string eski = eski_surumde(kayit_bayt(yuklu), surum);
        const Kayit ilk = kayit_coz(eski);
        EXPECT_EQ(ilk.baslik.rastgele_tohum, 4u) << int{surum};
        EXPECT_EQ(ilk.baslik.ilerleme, 1) << int{surum};
        EXPECT_EQ(ilk.baslik.yardim, Yardim{}) << int{surum};
        EXPECT_EQ(ilk.baslik.rekorlar, Rekorlar{}) << int{surum};
        EXPECT_EQ(ilk.parti_sayisi(), 4u) << int{surum};
        EXPECT_EQ(ilk.son, KayitSonu::tam) << int{surum};
        // An assists record has no place in it.
        const std::string eski_y =
            eski.substr(0, ESKI_BASLIK_BAYT) + "Y" + std::string{'\x50', '\0', '\0'} + "S" + std::string(8, '\0');
        EXPECT_THROW(kayit_coz(eski_y), KayitHatasi) << int{surum};
    }
}

std::string u32(std::uint32_t v) {
    std::string b;
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    return b;
}

std::string u64(std::uint64_t v) { return u32(static_cast<std::uint32_t>(v)) + u32(static_cast<std::uint32_t>(v >> 32)); }

// A header, the given records, and an end that declares `partiler` batches.
std::string dosya(const std::string& kayitlar, std::uint64_t partiler) {
    return kayit_bayt(Kayit{baslik(1), {}}).substr(0, BASLIK_BAYT) + kayitlar + "S" + u64(partiler);
}

TEST(KayitDosyasi, WhatIsNotAWholeRecordingIsRefusedInOneLine) {
    const std::string iyi = kayit_bayt(ornek_kayit());
    std::string surum = iyi;
    surum[8] = 4;
    std::string eski_surum = iyi;
    eski_surum[8] = 0;
    std::string bolum = iyi;
    bolum[27] = 5;
    std::string hiz = iyi;
    hiz[28] = 45;
    std::string rekor = iyi;
    rekor[35] = rekor[36] = rekor[37] = rekor[38] = '\x7F';
    std::string boyut = iyi;
    boyut[18] = boyut[19] = boyut[20] = boyut[21] = 0;  // width 0
    std::string mantik = iyi;
    mantik[26] = 7;
    struct Satir {
        const char* ad;
        std::string bayt;
        const char* beklenen;
    };
    const Satir tablo[] = {
        {"empty", "", "boş"},
        {"foreign", "\x89PNG\r\n\x1a\n and more", "Velkaran kaydı değil"},
        {"foreign and short", "VELX", "Velkaran kaydı değil"},
        {"a later version", surum, "sürümü 4"},
        {"version 0", eski_surum, "sürümü 0"},
        {"level 5 reached", bolum, "geçersiz bölüm 5"},
        {"speed 45 %", hiz, "oyun hızı 45"},
        {"a best time of years", rekor, "geçersiz rekor"},
        {"assists with speed 0", dosya(std::string("Y") + '\0' + '\0' + '\0', 0), "oyun hızı 0"},
        {"assists with a flag of 2", dosya(std::string("Y") + '\x50' + '\2' + '\0', 0), "0 ya da 1"},
        {"zero width", boyut, "pencere boyutu"},
        {"flag neither 0 nor 1", mantik, "0 ya da 1"},
        {"half a header", iyi.substr(0, BASLIK_BAYT - 1), "yarıda"},
        {"unknown record", dosya("Q", 0), "kayıt türü"},
        {"a batch of 2^32 - 1 events", dosya("P" + u32(0xFFFFFFFFu), 1), "olay"},
        {"a batch of 0 events", dosya("P" + u32(0), 1), "0 olay"},
        {"2^32 - 1 empty batches", dosya("B" + u32(0xFFFFFFFFu), 0xFFFFFFFFu), "parti"},
        {"many runs of empty batches", dosya(std::string("B") + u32(0x7FFFFFFF) + "B" + u32(0x7FFFFFFF), 0), "parti"},
        {"0 empty batches", dosya("B" + u32(0), 0), "0 boş"},
        {"unknown arrow bits", dosya("T\x10", 0), "ok tuşu"},
        {"end declares another count", dosya("B" + u32(4), 5), "5 parti denmiş"},
        {"bytes after the end", iyi + "x", "sondan sonra"},
    };
    for (const Satir& r : tablo) {
        try {
            kayit_coz(r.bayt, "dosya.kayit");
            ADD_FAILURE() << r.ad << ": accepted";
        } catch (const KayitHatasi& h) {
            const std::string m = h.what();
            EXPECT_NE(m.find(r.beklenen), std::string::npos) << r.ad << ": " << m;
            EXPECT_EQ(m.rfind("dosya.kayit", 0), 0u) << r.ad << ": the message names the file: " << m;
            EXPECT_EQ(m.find('\n'), std::string::npos) << r.ad;
        }
    }
}

// A file cut anywhere after its header holds the records before the cut: all of them
// whole when the cut fell between two, else up to the one it fell in. A cut header is
// no recording.
TEST(KayitDosyasi, ACutShortFileKeepsEveryRecordBeforeTheCut) {
    const Kayit k = ornek_kayit();
    const std::string iyi = kayit_bayt(k);
    std::vector<std::size_t> sinirlar{BASLIK_BAYT};
    for (const KayitOgesi& o : k.ogeler) sinirlar.push_back(sinirlar.back() + kayit_ogesi_bayt(o).size());
    for (std::size_t n = 0; n < iyi.size(); ++n) {
        SCOPED_TRACE("cut at byte " + std::to_string(n) + " of " + std::to_string(iyi.size()));
        if (n < BASLIK_BAYT) {
            EXPECT_THROW(kayit_coz(iyi.substr(0, n)), KayitHatasi);
            continue;
        }
        const Kayit c = kayit_coz(iyi.substr(0, n));
        const std::size_t butun = static_cast<std::size_t>(std::upper_bound(sinirlar.begin(), sinirlar.end(), n) - sinirlar.begin()) - 1;
        ASSERT_EQ(c.ogeler.size(), std::min(butun, k.ogeler.size()));
        const bool sinirda = n >= sinirlar.back() || std::find(sinirlar.begin(), sinirlar.end(), n) != sinirlar.end();
        EXPECT_EQ(c.son, sinirda ? KayitSonu::kesik : KayitSonu::yarim);
        EXPECT_EQ(kayit_bayt(Kayit{c.baslik, c.ogeler}), kayit_bayt(Kayit{k.baslik, {k.ogeler.begin(), k.ogeler.begin() + static_cast<long>(c.ogeler.size())}}));
        EXPECT_FALSE(kayit_sonu_metni(c, "a.kayit").empty());
    }
    EXPECT_EQ(kayit_coz(iyi).son, KayitSonu::tam);
    EXPECT_TRUE(kayit_sonu_metni(kayit_coz(iyi), "a.kayit").empty());
}

TEST(KayitDosyasi, MissingUnreadableAndUnwritablePathsAreOneLine) {
    const std::string yok = ::testing::TempDir() + "velkaran_yok/yok.kayit";
    for (auto islem : {+[](const std::string& y) { kayit_oku(y); },
                       +[](const std::string& y) { kayit_yaz(y, Kayit{}); }}) {
        try {
            islem(yok);
            ADD_FAILURE() << "no error for " << yok;
        } catch (const KayitHatasi& h) {
            const std::string m = h.what();
            EXPECT_EQ(m.rfind(yok, 0), 0u) << m;
            EXPECT_EQ(m.find('\n'), std::string::npos) << m;
        }
    }
    // A folder is no recording either.
    EXPECT_THROW(kayit_oku(::testing::TempDir()), KayitHatasi);
}

}  // namespace
