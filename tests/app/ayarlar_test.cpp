// The settings file and the volume keys: what is read, what is refused, when the file is
// written and what a key does on its way through.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ayar_klasoru.h"
#include "app/ayarlar.h"
#include "app/ses_denetimi.h"
#include "destek/destek.h"

namespace fs = std::filesystem;

namespace {

struct GeciciKlasor {
    fs::path yol;
    GeciciKlasor() {
        char sablon[] = "/tmp/velkaran_ayar_XXXXXX";
        yol = mkdtemp(sablon);
    }
    ~GeciciKlasor() {
        std::error_code h;
        fs::permissions(yol, fs::perms::owner_all, h);
        fs::remove_all(yol, h);
    }
};

std::string oku(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

TEST(Ayarlar, TheFileRoundTripsAndAnythingElseIsRefused) {
    Ayarlar a;
    a.muzik = 3;
    a.efekt = 10;
    a.sessiz = true;
    a.tam_ekran = true;
    ASSERT_TRUE(ayar_coz(ayar_metni(a)));
    EXPECT_EQ(*ayar_coz(ayar_metni(a)), a);
    a.tuslar = {{"kilic", "G"}, {"ziplama", "Space"}};
    a.dugmeler = {{"kalkan", "leftshoulder"}};
    EXPECT_EQ(ayar_metni(a).find("\n[tuslar]\nkilic=G\nziplama=Space\n\n[dugmeler]\nkalkan=leftshoulder\n") !=
                  std::string::npos,
              true)
        << ayar_metni(a);
    ASSERT_TRUE(ayar_coz(ayar_metni(a)));
    EXPECT_EQ(*ayar_coz(ayar_metni(a)), a);
    EXPECT_TRUE(ayar_coz("[velkaran]\r\nmuzik=0\r\nefekt=0\r\nsessiz=0\r\ntam_ekran=0\r\n"));
    const char* bozuk[] = {
        "",                                                            // empty
        "muzik=3\nefekt=3\nsessiz=0\ntam_ekran=0\n",                   // no header
        "[velkaran]\nmuzik=3\nefekt=3\nsessiz=0\n",                    // a key missing
        "[velkaran]\nmuzik=11\nefekt=3\nsessiz=0\ntam_ekran=0\n",      // out of range
        "[velkaran]\nmuzik=-1\nefekt=3\nsessiz=0\ntam_ekran=0\n",
        "[velkaran]\nmuzik=3\nefekt=3\nsessiz=2\ntam_ekran=0\n",
        "[velkaran]\nmuzik=3\nefekt=3\nsessiz=0\ntam_ekran=0\nrenk=1\n",  // a key we do not know
        "[velkaran]\nmuzik 3\nefekt=3\nsessiz=0\ntam_ekran=0\n",
        "\x89PNG\r\n\x1a\n",                                           // someone else's file
    };
    for (const char* m : bozuk) EXPECT_FALSE(ayar_coz(m)) << m;
}

TEST(Ayarlar, ADamagedOrUnreadableFileGivesDefaultsAndOneLineAMissingOneNothing) {
    GeciciKlasor k;
    const fs::path dosya = k.yol / "velkaran" / AYAR_DOSYASI;
    AyarOkuma o = ayarlari_oku(dosya);
    EXPECT_EQ(o.ayarlar, Ayarlar{});
    EXPECT_TRUE(o.uyari.empty());
    fs::create_directories(dosya.parent_path());
    std::ofstream(dosya) << "[velkaran]\nmuzik=99\n";
    o = ayarlari_oku(dosya);
    EXPECT_EQ(o.ayarlar, Ayarlar{});
    EXPECT_NE(o.uyari.find(dosya.string()), std::string::npos);
    EXPECT_EQ(o.uyari.find('\n'), std::string::npos);
    // A folder where the file should be cannot be read.
    fs::remove(dosya);
    fs::create_directory(dosya);
    o = ayarlari_oku(dosya);
    EXPECT_EQ(o.ayarlar, Ayarlar{});
    EXPECT_FALSE(o.uyari.empty());
}

TEST(Ayarlar, WritingMakesTheFolderReplacesTheFileWholeAndLeavesNoTemporary) {
    GeciciKlasor k;
    const fs::path dosya = k.yol / "yeni" / "velkaran" / AYAR_DOSYASI;
    Ayarlar a;
    a.muzik = 2;
    EXPECT_EQ(ayarlari_yaz(dosya, a), "");
    a.muzik = 9;
    EXPECT_EQ(ayarlari_yaz(dosya, a), "");
    EXPECT_EQ(oku(dosya), ayar_metni(a));
    int dosya_sayisi = 0;
    for (const auto& g : fs::directory_iterator(dosya.parent_path())) (void)g, ++dosya_sayisi;
    EXPECT_EQ(dosya_sayisi, 1);
    if (geteuid() != 0) {  // root writes anywhere
        fs::permissions(dosya.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(ayarlari_yaz(dosya, a).empty());
        EXPECT_EQ(oku(dosya), ayar_metni(a));
    }
    // A file standing where the folder should be: no folder can be made.
    const fs::path engel = k.yol / "engel";
    std::ofstream(engel) << "x";
    EXPECT_FALSE(ayarlari_yaz(engel / "velkaran" / AYAR_DOSYASI, a).empty());
}

TEST(Ayarlar, TheFolderFollowsXdgThenHome) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* ev = std::getenv("HOME");
    const std::string eski_xdg = xdg ? xdg : "", eski_ev = ev ? ev : "";
    setenv("XDG_CONFIG_HOME", "/a/b", 1);
    setenv("HOME", "/ev", 1);
    EXPECT_EQ(ayar_klasoru(), fs::path("/a/b/velkaran"));
    setenv("XDG_CONFIG_HOME", "goreli", 1);  // ignored, as the XDG rules ask
    EXPECT_EQ(ayar_klasoru(), fs::path("/ev/.config/velkaran"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ayar_klasoru(), fs::path("/ev/.config/velkaran"));
    unsetenv("HOME");
    EXPECT_TRUE(ayar_klasoru().empty());
    xdg ? setenv("XDG_CONFIG_HOME", eski_xdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    ev ? setenv("HOME", eski_ev.c_str(), 1) : unsetenv("HOME");
}

// The keys as the game's screens take them: through the real queue.
class SesTuslariTest : public ::testing::Test {
protected:
    TestOrtami t;
    GeciciKlasor k;
    fs::path dosya() const { return k.yol / "velkaran" / AYAR_DOSYASI; }
    float muzik = -1, efekt = -1;
    std::unique_ptr<SesDenetimi> denetim(Ayarlar a, bool gecici_sessiz, bool yazsin = true) {
        return std::make_unique<SesDenetimi>(t.girdi, a, gecici_sessiz, yazsin ? dosya() : fs::path{},
                                             SesHedefleri{[this](float d) { muzik = d; }, [this](float d) { efekt = d; }});
    }
    std::vector<SDL_Event> bas(SesDenetimi& d, std::initializer_list<SDL_Keycode> tuslar) {
        for (SDL_Keycode k : tuslar) tus_bas(k);
        std::vector<SDL_Event> parti;
        d.topla(parti);
        return parti;
    }
};

TEST_F(SesTuslariTest, KeysStepTheVolumesWithinTheirRangeAndPassOnUntouched) {
    auto d = denetim(Ayarlar{}, false);
    EXPECT_EQ(muzik, ses_kazanci(7));
    EXPECT_EQ(efekt, ses_kazanci(8));
    const auto parti = bas(*d, {SDLK_F6, SDLK_F6, SDLK_F6, SDLK_F6, SDLK_F7, SDLK_j});
    EXPECT_EQ(parti.size(), 6u) << "the screens still get every event";
    EXPECT_EQ(d->ayarlar().muzik, 10);
    EXPECT_EQ(d->ayarlar().efekt, 7);
    EXPECT_EQ(muzik, 1.0f);
    EXPECT_EQ(efekt, ses_kazanci(7));
    EXPECT_EQ(oku(dosya()), ayar_metni(d->ayarlar()));
    for (int i = 0; i < 12; ++i) bas(*d, {SDLK_F5});
    EXPECT_EQ(d->ayarlar().muzik, 0);
    EXPECT_EQ(muzik, 0);
}

TEST_F(SesTuslariTest, MuteSilencesBothAndTheFileIsWrittenOnlyOnAChange) {
    auto d = denetim(Ayarlar{}, false);
    bas(*d, {SDLK_j, SDLK_p, SDLK_F11});
    EXPECT_FALSE(fs::exists(dosya())) << "nothing changed, nothing written";
    bas(*d, {SDLK_F9});
    EXPECT_EQ(muzik, 0);
    EXPECT_EQ(efekt, 0);
    EXPECT_TRUE(ayar_coz(oku(dosya()))->sessiz);
    fs::remove(dosya());
    d->tam_ekran_degisti(false);  // as it was
    EXPECT_FALSE(fs::exists(dosya()));
    d->tam_ekran_degisti(true);
    EXPECT_TRUE(ayar_coz(oku(dosya()))->tam_ekran);
    bas(*d, {SDLK_F9});
    EXPECT_EQ(muzik, ses_kazanci(7));
    EXPECT_FALSE(ayar_coz(oku(dosya()))->sessiz);
}

TEST_F(SesTuslariTest, MuteOnTheCommandLineIsForThisRunAndAReplayNeverWrites) {
    auto d = denetim(Ayarlar{}, true);
    EXPECT_EQ(muzik, 0);
    EXPECT_EQ(efekt, 0);
    EXPECT_FALSE(fs::exists(dosya()));
    bas(*d, {SDLK_F8});  // still silent, but the volume is remembered
    EXPECT_EQ(efekt, 0);
    EXPECT_FALSE(ayar_coz(oku(dosya()))->sessiz);
    EXPECT_EQ(ayar_coz(oku(dosya()))->efekt, 9);
    bas(*d, {SDLK_F9});  // the key ends the run's silence
    EXPECT_EQ(efekt, ses_kazanci(9));
    EXPECT_FALSE(ayar_coz(oku(dosya()))->sessiz);

    fs::remove(dosya());
    auto tekrar = denetim(Ayarlar{}, false, false);
    bas(*tekrar, {SDLK_F5, SDLK_F9});
    tekrar->tam_ekran_degisti(true);
    EXPECT_EQ(muzik, 0);
    EXPECT_FALSE(fs::exists(dosya()));
}

TEST_F(SesTuslariTest, TheIndicatorIsOnTheWindowOnlyAndOnlyAfterAKey) {
    auto d = denetim(Ayarlar{}, false);
    d->ekran_bagla(&t.ekran());
    t.ekran().doldur(ACIK_MAVI);
    const SDL_Rect k = SesGostergesi::kutu(t.ekran().genislik());
    t.ekran().goster();
    EXPECT_EQ(t.ekran().piksel(k.x + 1, k.y + 1), ACIK_MAVI);
    bas(*d, {SDLK_F6});
    EXPECT_TRUE(d->gosterge().acik(SDL_GetTicks()));
    // Drawn for the window and taken off the surface again: the picture stays the game's.
    struct Yakala final : Kaplama {
        Kaplama* ic;
        Renk gorulen{};
        void ustune_ciz(Ekran& e) override {
            ic->ustune_ciz(e);
            const SDL_Rect k = SesGostergesi::kutu(e.genislik());
            gorulen = e.piksel(k.x + 1, k.y + 1);
        }
        void geri_al(Ekran& e) override { ic->geri_al(e); }
    } yakala;
    yakala.ic = &d->gosterge();
    t.ekran().kaplama_bagla(&yakala);
    t.ekran().goster();
    EXPECT_EQ(yakala.gorulen, BEYAZ);
    EXPECT_EQ(t.ekran().piksel(k.x + 1, k.y + 1), ACIK_MAVI);
    // Its second over, a waiting screen takes it off.
    std::vector<SDL_Event> parti;
    const Uint32 bas_zamani = SDL_GetTicks();
    t.ekran().kaplama_bagla(&d->gosterge());
    while (d->gosterge().acik(SDL_GetTicks()) && SDL_GetTicks() - bas_zamani < 3000) d->bekle(parti, 100);
    d->bekle(parti, 1);
    EXPECT_FALSE(d->gosterge().acik(SDL_GetTicks()));
    EXPECT_FALSE(d->gosterge().kalkmali(SDL_GetTicks()));
    EXPECT_LT(SDL_GetTicks() - bas_zamani, 1500u);
    t.ekran().kaplama_bagla(nullptr);
}

}  // namespace
