// The settings file and the volume keys: what is read, what is refused, when the file is
// written and what a key does on its way through.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <functional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ayarlar/ayar_klasoru.h"
#include "app/ayarlar/ayarlar.h"
#include "app/girdi/tus_baglari.h"
#include "app/ses/ses_denetimi.h"
#include "destek/destek.h"

namespace fs = std::filesystem;
using Satirlar_ = std::map<std::string, std::string>;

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
        "[ayarlar]\nmuzik=3\n",                                        // someone else's section first
        "[velkaran]\nmuzik 3\nefekt=3\nsessiz=0\ntam_ekran=0\n",
        "\x89PNG\r\n\x1a\n",                                           // someone else's file
    };
    for (const char* m : bozuk) EXPECT_FALSE(ayar_coz(m)) << m;
}

// What a player's editor or another version of the game leaves in the file: read as the
// player meant it, and a key that cannot be trusted is that key's default with one line.
TEST(Ayarlar, AnEditedFileIsReadAsThePlayerMeantIt) {
    struct Durum {
        const char* ad;
        std::string metin;
        int muzik, efekt;
        bool sessiz;
        std::string sorun;
    };
    const int M = Ayarlar{}.muzik, E = Ayarlar{}.efekt;  // the defaults
    const Durum durumlar[] = {
        {"BOM and CRLF", "\xEF\xBB\xBF[velkaran]\r\nmuzik=2\r\nefekt=4\r\nsessiz=1\r\ntam_ekran=0\r\n", 2, 4, true, ""},
        {"spaces around =", "[velkaran]\n  muzik = 3 \n\tefekt\t=\t5\nsessiz= 0\n", 3, 5, false, ""},
        {"a newer version's key", "[velkaran]\nmuzik=1\nrenk=mavi\n\n[yeni_bolum]\nx=1\n", 1, E, false, ""},
        {"a key missing", "[velkaran]\n; the player's comment\nefekt=0\n", M, 0, false, ""},
        {"a key twice", "[velkaran]\nmuzik=2\nefekt=1\nmuzik=9\n", M, 1, false, "muzik"},
        {"out of range", "[velkaran]\nmuzik=11\nefekt=-1\nsessiz=2\n", M, E, false, "muzik, efekt, sessiz"},
    };
    for (const Durum& d : durumlar) {
        const AyarCozumu c = ayar_coz_ayrintili(d.metin);
        ASSERT_TRUE(c.ayarlar) << d.ad;
        EXPECT_EQ(c.ayarlar->muzik, d.muzik) << d.ad;
        EXPECT_EQ(c.ayarlar->efekt, d.efekt) << d.ad;
        EXPECT_EQ(c.ayarlar->sessiz, d.sessiz) << d.ad;
        EXPECT_EQ(c.sorun, d.sorun) << d.ad;
    }
}

// Only what this copy changed is written, its spaces around `=` kept; every other line
// stays as the player left it.
TEST(Ayarlar, AMergeChangesOnlyTheKeysThisCopyChanged) {
    const std::string eski =
        "\xEF\xBB\xBF# mine\r\n[velkaran]\r\nmuzik = 3\r\nrenk=mavi\r\nefekt=8\r\nmuzik=4\r\n\r\n[tuslar]\r\nkilic=G\r\n"
        "kalkan=H\r\n";
    Ayarlar once = *ayar_coz(eski);
    Ayarlar simdi = once;
    simdi.muzik = 5;
    simdi.tuslar.erase("kalkan");
    simdi.dugmeler["kalkan"] = "leftshoulder";
    EXPECT_EQ(ayar_birlestir(eski, once, simdi),
              "\xEF\xBB\xBF# mine\r\n[velkaran]\r\nmuzik = 5\r\nrenk=mavi\r\nefekt=8\r\n\r\n[tuslar]\r\nkilic=G\r\n\r\n"
              "[dugmeler]\r\nkalkan=leftshoulder\r\n");
    // A key the file lacks goes after its section's last key; nothing changed, nothing moves.
    const std::string kisa = "[velkaran]\nmuzik=1\n\n[tuslar]\n";
    Ayarlar k = *ayar_coz(kisa), k2 = k;
    k2.tam_ekran = true;
    k2.tuslar["kilic"] = "G";
    EXPECT_EQ(ayar_birlestir(kisa, k, k2), "[velkaran]\nmuzik=1\ntam_ekran=1\n\n[tuslar]\nkilic=G\n");
    EXPECT_EQ(ayar_birlestir(kisa, k, k), kisa);
    // Not ours: our whole text.
    EXPECT_EQ(ayar_birlestir("\x89PNG", k, k2), ayar_metni(k2));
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

ino_t dugum(const fs::path& p) {
    struct stat d {};
    return ::lstat(p.c_str(), &d) == 0 ? d.st_ino : 0;
}

// Whatever stands at the settings' names, reading neither hangs nor reads much, writing
// never goes through a link or into something planted, and what was there stays.
TEST(Ayarlar, HostileFilesAndFoldersNeitherHangNorLeadTheWritesAstray) {
    struct Durum {
        const char* ad;
        std::function<void(const fs::path& dosya, const fs::path& kurban)> kur;
        bool okunur;  // the file is ours and read
        bool yazilir;
    } durumlar[] = {
        {"a FIFO", [](const fs::path& d, const fs::path&) { ASSERT_EQ(mkfifo(d.c_str(), 0644), 0); }, false, false},
        {"a link to another file", [](const fs::path& d, const fs::path& k) { fs::create_symlink(k, d); }, false, false},
        {"a link to /dev/zero", [](const fs::path& d, const fs::path&) { fs::create_symlink("/dev/zero", d); }, false,
         false},
        {"a gigabyte, sparse",
         [](const fs::path& d, const fs::path&) {
             std::ofstream(d) << "[velkaran]\nmuzik=1\n";
             fs::resize_file(d, std::uintmax_t{1} << 30);
         },
         false, false},
        {"a folder", [](const fs::path& d, const fs::path&) { fs::create_directory(d); }, false, false},
        {"temporaries planted at every name a writer might use",
         [](const fs::path& d, const fs::path& k) {
             std::ofstream(d) << "[velkaran]\nmuzik=1\n";
             fs::create_symlink(k, d.string() + ".yeni");
             ASSERT_EQ(mkfifo((d.string() + ".tmp").c_str(), 0644), 0);
             fs::create_symlink(k, d.parent_path() / ("." + d.filename().string() + ".yeni"));
         },
         true, true},
        {"the player's own edit, with a BOM, spaces, a comment and a key of a newer version",
         [](const fs::path& d, const fs::path&) {
             std::ofstream(d, std::ios::binary) << "\xEF\xBB\xBF[velkaran]\r\n# benim\r\nmuzik = 1\r\nrenk=mavi\r\n";
         },
         true, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor k;
        const fs::path kurban = k.yol / "kurban";
        std::ofstream(kurban) << "dokunulmamalı";
        const fs::path dosya = k.yol / "velkaran" / AYAR_DOSYASI;
        fs::create_directories(dosya.parent_path());
        d.kur(dosya, kurban);
        const auto once = std::chrono::steady_clock::now();
        const AyarOkuma o = ayarlari_oku(dosya);
        EXPECT_LT(std::chrono::steady_clock::now() - once, std::chrono::seconds(2));
        EXPECT_EQ(o.uyari.empty(), d.okunur) << o.uyari;
        EXPECT_EQ(o.uyari.find('\n'), std::string::npos);
        EXPECT_EQ(o.ayarlar.muzik, d.okunur ? 1 : Ayarlar{}.muzik);
        const ino_t eski_dugum = dugum(dosya);
        const std::uintmax_t eski_boyut = fs::symlink_status(dosya).type() == fs::file_type::regular
                                              ? fs::file_size(dosya)
                                              : 0;
        Ayarlar simdi = o.ayarlar;
        simdi.efekt = 2;
        const std::string hata = ayarlari_yaz(dosya, o.ayarlar, simdi);
        EXPECT_EQ(hata.empty(), d.yazilir) << hata;
        EXPECT_EQ(hata.find('\n'), std::string::npos);
        EXPECT_EQ(oku(kurban), "dokunulmamalı");
        if (d.yazilir) {
            const AyarOkuma sonra = ayarlari_oku(dosya);
            EXPECT_EQ(sonra.ayarlar.efekt, 2);
            EXPECT_EQ(sonra.ayarlar.muzik, 1);
            if (std::string(d.ad).find("BOM") != std::string::npos) {
                EXPECT_EQ(oku(dosya), "\xEF\xBB\xBF[velkaran]\r\n# benim\r\nmuzik = 1\r\nrenk=mavi\r\nefekt=2\r\n");
            }
        } else {
            EXPECT_EQ(dugum(dosya), eski_dugum) << "the thing at the name was replaced";
            if (eski_boyut) {
                EXPECT_EQ(fs::file_size(dosya), eski_boyut);
            }
        }
        // The writer's own temporary never stays behind.
        for (const auto& g : fs::directory_iterator(dosya.parent_path())) {
            const std::string ad = g.path().filename().string();
            EXPECT_TRUE(ad == AYAR_DOSYASI || ad.find(".yeni") != std::string::npos || ad.find(".tmp") != std::string::npos)
                << ad;
        }
    }
    // No folder can be made (a file stands where it should be): one line saying so.
    GeciciKlasor k;
    std::ofstream(k.yol / "engel") << "x";
    const std::string hata = ayarlari_yaz(k.yol / "engel" / "velkaran" / AYAR_DOSYASI, Ayarlar{});
    EXPECT_NE(hata.find("klasör"), std::string::npos) << hata;
    // Nowhere to keep settings at all.
    EXPECT_NE(ayarlari_yaz(fs::path{}, Ayarlar{}).find("HOME"), std::string::npos);
}

// Two copies of the game changing different keys at the same time, as fast as they can:
// every read of the file in between finds a whole file of ours, and at the end it holds
// the last change of each.
TEST(Ayarlar, TwoCopiesWritingAtOnceKeepBothChangesAndAWholeFile) {
    GeciciKlasor k;
    const fs::path dosya = k.yol / "velkaran" / AYAR_DOSYASI;
    ASSERT_EQ(ayarlari_yaz(dosya, Ayarlar{}), "");
    constexpr int TUR = 150;
    const auto kopya = [&](bool muzik_mi) {
        const pid_t p = fork();
        if (p != 0) return p;
        Ayarlar once = ayarlari_oku(dosya).ayarlar, simdi = once;
        int kotu = 0;
        for (int i = 1; i <= TUR; ++i) {
            (muzik_mi ? simdi.muzik : simdi.efekt) = i % 11;
            // As the game does: a lock the other copy holds is tried again a little later,
            // never waited on (a wait with a deadline starves on a loaded machine).
            AyarYazimi y;
            while ((y = ayarlari_degistir(dosya, ayar_farklari(once, simdi), true)).kilitli)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!y.hata.empty()) ++kotu;
            once = simdi;
        }
        _exit(kotu == 0 ? 0 : 1);
    };
    const pid_t a = kopya(true), b = kopya(false);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int okuma = 0, bozuk = 0, durum = 0, biten = 0;
    while (biten < 2) {
        const AyarOkuma o = ayarlari_oku(dosya);
        ++okuma;
        if (!o.uyari.empty()) ++bozuk;
        for (pid_t p : {a, b}) {
            if (p > 0 && waitpid(p, &durum, WNOHANG) == p) {
                ++biten;
                EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0) << "a copy's write failed";
            }
        }
    }
    EXPECT_EQ(bozuk, 0) << "of " << okuma << " reads";
    const AyarOkuma son = ayarlari_oku(dosya);
    EXPECT_EQ(son.ayarlar.muzik, TUR % 11);
    EXPECT_EQ(son.ayarlar.efekt, TUR % 11);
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
    const Ayarlar v;
    EXPECT_EQ(muzik, ses_kazanci(v.muzik));
    EXPECT_EQ(efekt, ses_kazanci(v.efekt));
    const auto parti = bas(*d, {SDLK_F6, SDLK_F6, SDLK_F6, SDLK_F6, SDLK_F7, SDLK_j});
    EXPECT_EQ(parti.size(), 6u) << "the screens still get every event";
    EXPECT_EQ(d->ayarlar().muzik, 10);
    EXPECT_EQ(d->ayarlar().efekt, v.efekt - 1);
    EXPECT_EQ(muzik, 1.0f);
    EXPECT_EQ(efekt, ses_kazanci(v.efekt - 1));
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
    EXPECT_EQ(muzik, ses_kazanci(Ayarlar{}.muzik));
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
    EXPECT_EQ(ayar_coz(oku(dosya()))->efekt, Ayarlar{}.efekt + 1);
    bas(*d, {SDLK_F9});  // the key ends the run's silence
    EXPECT_EQ(efekt, ses_kazanci(Ayarlar{}.efekt + 1));
    EXPECT_FALSE(ayar_coz(oku(dosya()))->sessiz);

    fs::remove(dosya());
    auto tekrar = denetim(Ayarlar{}, false, false);
    bas(*tekrar, {SDLK_F5, SDLK_F9});
    tekrar->tam_ekran_degisti(true);
    EXPECT_EQ(muzik, 0);
    EXPECT_FALSE(fs::exists(dosya()));
}

// A key that changes nothing leaves the file alone: not a byte, not even a fresh copy.
TEST_F(SesTuslariTest, AKeyThatChangesNothingDoesNotRewriteTheFile) {
    struct Durum {
        const char* ad;
        int muzik, efekt;
        bool gecici_sessiz;
        SDL_Keycode tus;
    } durumlar[] = {
        {"F6 at the top", 10, 5, false, SDLK_F6},  {"F5 at 0", 0, 5, false, SDLK_F5},
        {"F7 at 0", 5, 0, false, SDLK_F7},         {"F8 at the top", 5, 10, false, SDLK_F8},
        {"F9 under --mute", 5, 5, true, SDLK_F9},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Ayarlar a;
        a.muzik = d.muzik;
        a.efekt = d.efekt;
        fs::create_directories(dosya().parent_path());
        std::ofstream(dosya(), std::ios::binary) << "[velkaran]\nmuzik = " << d.muzik << "\nefekt=" << d.efekt << "\n";
        const std::string once = oku(dosya());
        const ino_t eski = dugum(dosya());
        auto den = denetim(a, d.gecici_sessiz);
        bas(*den, {d.tus});
        EXPECT_EQ(oku(dosya()), once);
        EXPECT_EQ(dugum(dosya()), eski);
    }
}

// Nowhere to keep settings: one line at the first change, and the game plays on.
TEST_F(SesTuslariTest, NowhereToKeepSettingsIsSaidOnceAtTheFirstChange) {
    SesDenetimi d(t.girdi, Ayarlar{}, false, fs::path{}, SesHedefleri{}, true);
    testing::internal::CaptureStderr();
    bas(d, {SDLK_F6});
    bas(d, {SDLK_F5, SDLK_F9});
    const std::string hata = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(hata.begin(), hata.end(), '\n'), 1) << hata;
    EXPECT_NE(hata.find("kaydedilemedi"), std::string::npos) << hata;
    EXPECT_TRUE(d.sessiz());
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
    const Uint32 bas_zamani = SDL_GetTicks();
    t.ekran().kaplama_bagla(&d->gosterge());
    while (d->gosterge().acik(SDL_GetTicks()) && SDL_GetTicks() - bas_zamani < 3000) d->olay_bekle(100);
    d->olay_bekle(1);
    EXPECT_FALSE(d->gosterge().acik(SDL_GetTicks()));
    EXPECT_FALSE(d->gosterge().kalkmali(SDL_GetTicks()));
    EXPECT_LT(SDL_GetTicks() - bas_zamani, 1500u);
    t.ekran().kaplama_bagla(nullptr);
}

}  // namespace

// What the player wrote, as the player wrote it: one binding changed on the settings
// screen changes one line of the file, and nothing else moves by a byte.
TEST(Ayarlar, OnlyTheChangedPairIsWrittenEveryOtherLineStaysByteForByte) {
    GeciciKlasor k;
    const fs::path dosya = k.yol / "velkaran" / AYAR_DOSYASI;
    fs::create_directories(dosya.parent_path());
    const std::string eski =
        "[velkaran]\n# benim ayarlarım\nMuzik=3\nmuzik = 4\nefekt=8 \n\n[tuslar]\n; elle yazdım\nkilic=g\n"
        "yemek = space\nlanet=Foo\nbilinmeyen=G\n\n[baska_surum]\nx = 1\n\n[dugmeler]\nhiz = leftshoulder";
    std::ofstream(dosya, std::ios::binary) << eski;
    const AyarOkuma o = ayarlari_oku(dosya);
    std::vector<std::string> uyarilar;
    TusBaglari b = TusBaglari::coz(o.ayarlar.tuslar, o.ayarlar.dugmeler, uyarilar);
    ASSERT_EQ(b.tus(*eylem_bul("kilic")), SDLK_g);

    // The spin on the space bar: the food, which held it, takes the spin's E.
    b.tus_ata(*eylem_bul("donus"), SDLK_SPACE);
    Ayarlar simdi = o.ayarlar;
    simdi.tuslar = b.tus_satirlari(o.ayarlar.tuslar);
    simdi.dugmeler = b.dugme_satirlari(o.ayarlar.dugmeler);
    ASSERT_EQ(ayarlari_yaz(dosya, o.ayarlar, simdi), "");
    EXPECT_EQ(oku(dosya),
              "[velkaran]\n# benim ayarlarım\nMuzik=3\nmuzik = 4\nefekt=8 \n\n[tuslar]\n; elle yazdım\nkilic=g\n"
              "yemek = E\nlanet=Foo\nbilinmeyen=G\ndonus=Space\n\n[baska_surum]\nx = 1\n\n[dugmeler]\nhiz = leftshoulder");

    // Back to the default key: the action's line goes; no other line does.
    const Ayarlar once = simdi;
    b.tus_ata(*eylem_bul("donus"), SDLK_e);
    simdi.tuslar = b.tus_satirlari(once.tuslar);
    ASSERT_EQ(ayarlari_yaz(dosya, once, simdi), "");
    EXPECT_EQ(oku(dosya),
              "[velkaran]\n# benim ayarlarım\nMuzik=3\nmuzik = 4\nefekt=8 \n\n[tuslar]\n; elle yazdım\nkilic=g\n"
              "yemek = Space\nlanet=Foo\nbilinmeyen=G\n\n[baska_surum]\nx = 1\n\n[dugmeler]\nhiz = leftshoulder");
}

// A line refused for a clash stands again once the clash is gone: the lines written must
// read back as what is bound, not as what the old line said.
TEST(Ayarlar, ALineRefusedForAClashIsRewrittenWhenItsClashGoes) {
    const Satirlar_ eski = {{"kilic", "K"}};  // refused: K is the shield's
    std::vector<std::string> u;
    TusBaglari b = TusBaglari::coz(eski, {}, u);
    ASSERT_EQ(b.tus(*eylem_bul("kilic")), SDLK_j);
    b.tus_ata(*eylem_bul("kalkan"), SDLK_g);  // K is free now
    const auto yeni = b.tus_satirlari(eski);
    u.clear();
    const TusBaglari geri = TusBaglari::coz(yeni, {}, u);
    for (std::size_t i = 0; i < EYLEMLER.size(); ++i) EXPECT_EQ(geri.tus(i), b.tus(i)) << EYLEMLER[i].ad;
    EXPECT_TRUE(u.empty());
}

// "Varsayılanlara dön" in a copy that never saw another copy's bindings still leaves the
// file with none, the sound at its defaults, and no empty heading.
TEST_F(SesTuslariTest, AResetInASecondCopyWritesWhatItSays) {
    Ayarlar ilk;
    ASSERT_EQ(ayarlari_yaz(dosya(), ilk), "");
    auto ikinci = denetim(ilk, false);  // started now, knows no bindings
    Ayarlar birinci = ilk;
    birinci.muzik = 3;
    birinci.tuslar = {{"kilic", "G"}, {"hamle", "H"}, {"baska", "X"}};
    birinci.dugmeler = {{"hiz", "leftshoulder"}};
    ASSERT_EQ(ayarlari_yaz(dosya(), ilk, birinci), "");
    ASSERT_NE(oku(dosya()).find("[dugmeler]"), std::string::npos);

    std::vector<std::pair<std::string, std::string>> zorla;
    for (const Eylem& e : EYLEMLER)
        for (const char* b : {"tuslar", "dugmeler"}) zorla.emplace_back(b, e.ad);
    ikinci->varsayilana_don({}, {}, zorla);
    const std::string metin = oku(dosya());
    const Ayarlar okunan = *ayar_coz(metin);
    EXPECT_EQ(okunan.muzik, Ayarlar{}.muzik);
    EXPECT_EQ(okunan.tuslar, (std::map<std::string, std::string>{{"baska", "X"}})) << "a line of no action stays";
    EXPECT_TRUE(okunan.dugmeler.empty());
    EXPECT_EQ(metin.find("[dugmeler]"), std::string::npos) << metin;
}

// The player's long comments and every binding: what the game writes it reads back,
// and a change that would take the file past what is read is refused with a line.
TEST(Ayarlar, AFileOfAFewKilobytesRoundTripsAndNoneGrowsPastTheReadLimit) {
    GeciciKlasor k;
    const fs::path dosya = k.yol / "velkaran" / AYAR_DOSYASI;
    fs::create_directories(dosya.parent_path());
    std::string yorum;
    while (yorum.size() < 3900) yorum += "# oyuncunun uzun bir notu, Türkçe harflerle: çğıöşü ÇĞİÖŞÜ\n";
    std::ofstream(dosya, std::ios::binary) << "[velkaran]\n" << yorum;
    Ayarlar once = ayarlari_oku(dosya).ayarlar, simdi = once;
    const char* tuslar[] = {"A", "B", "G", "I", "N", "O", "Space", "Tab", "Left Shift", "Right Ctrl", "Menu",
                            "Keypad Enter", "1", "2", "3"};
    for (std::size_t i = 0; i < std::size(tuslar); ++i) simdi.tuslar[EYLEMLER[i + 4].ad] = tuslar[i];
    simdi.muzik = 2;
    ASSERT_EQ(ayarlari_yaz(dosya, once, simdi), "");
    ASSERT_GT(fs::file_size(dosya), 4096u);
    const AyarOkuma o = ayarlari_oku(dosya);
    EXPECT_EQ(o.uyari, "");
    EXPECT_EQ(o.ayarlar, simdi);

    // At the edge: one more line would pass the limit.
    const std::string dolu = oku(dosya);
    std::ofstream(dosya, std::ios::binary) << dolu << std::string(AYAR_SINIRI - dolu.size() - 5, '#');
    const std::string sinirda = oku(dosya);
    ASSERT_EQ(ayarlari_oku(dosya).uyari, "");
    Ayarlar daha = simdi;
    daha.dugmeler["hiz"] = "rightshoulder";
    const std::string hata = ayarlari_yaz(dosya, simdi, daha);
    EXPECT_NE(hata.find("KB"), std::string::npos) << hata;
    EXPECT_EQ(hata.find('\n'), std::string::npos);
    EXPECT_EQ(oku(dosya), sinirda);
    // A change that keeps it within the limit still goes through.
    daha = simdi;
    daha.muzik = 3;
    EXPECT_EQ(ayarlari_yaz(dosya, simdi, daha), "");
    EXPECT_EQ(ayarlari_oku(dosya).ayarlar.muzik, 3);
}

// A write killed between its temporary and the rename leaves the temporary; the next
// save removes it, and nothing else that only looks like one.
TEST(Ayarlar, ALeftoverTemporaryGoesAtTheNextSave) {
    GeciciKlasor k;
    const fs::path dosya = k.yol / "velkaran" / AYAR_DOSYASI;
    ASSERT_EQ(ayarlari_yaz(dosya, Ayarlar{}), "");
    const fs::path klasor = dosya.parent_path();
    std::ofstream(klasor / ".ayarlar.ini.aB3xY9") << "[velkaran]\nmuzik=1\n";
    std::ofstream(klasor / ".ayarlar.ini.yedek") << "oyuncunun";  // not six letters of ours
    fs::create_directory(klasor / ".ayarlar.ini.Qw12Er");        // a folder is nobody's temporary
    Ayarlar a;
    a.muzik = 1;
    ASSERT_EQ(ayarlari_yaz(dosya, a), "");
    EXPECT_FALSE(fs::exists(klasor / ".ayarlar.ini.aB3xY9"));
    EXPECT_TRUE(fs::exists(klasor / ".ayarlar.ini.yedek"));
    EXPECT_TRUE(fs::exists(klasor / ".ayarlar.ini.Qw12Er"));
}

// Another copy holding the lock: the change waits without the frame waiting, is tried
// again on later batches, is said on screen after a while, and lands once the lock goes.
TEST_F(SesTuslariTest, AHeldLockNeverStopsPlayAndTheChangeLandsLater) {
    ASSERT_EQ(ayarlari_yaz(dosya(), Ayarlar{}), "");
    Uint32 saat = 1000;
    auto d = denetim(Ayarlar{}, false);
    d->saat_bagla([&] { return saat; });
    const int kilit = ::open(dosya().parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(kilit, 0);
    ASSERT_EQ(::flock(kilit, LOCK_EX), 0);
    const std::string once = oku(dosya());
    bas(*d, {SDLK_F6});  // returns at once: a wait of two seconds would have given up
    EXPECT_TRUE(d->yazilacak_var());
    EXPECT_EQ(oku(dosya()), once);
    EXPECT_EQ(d->gosterge().uyari(), "");
    saat += 500;
    bas(*d, {});
    EXPECT_EQ(d->gosterge().uyari(), "") << "a short wait is nobody's business";
    saat += 2000;
    bas(*d, {});
    EXPECT_NE(d->gosterge().uyari().find("Ayarlar kaydedilemedi"), std::string::npos);
    EXPECT_NE(d->gosterge().uyari().find("kilitli"), std::string::npos);
    ::flock(kilit, LOCK_UN);
    ::close(kilit);
    saat += 200;
    bas(*d, {});
    EXPECT_FALSE(d->yazilacak_var());
    EXPECT_EQ(ayar_coz(oku(dosya()))->muzik, Ayarlar{}.muzik + 1);
}

// A save that fails is said on screen (and once on stderr), in Turkish, without the path.
TEST_F(SesTuslariTest, ASaveThatFailsIsSaidOnScreen) {
    std::ofstream(k.yol / "engel") << "x";
    auto d = std::make_unique<SesDenetimi>(t.girdi, Ayarlar{}, false, k.yol / "engel" / "velkaran" / AYAR_DOSYASI,
                                           SesHedefleri{});
    bas(*d, {SDLK_F6});
    const std::string u = d->gosterge().uyari();
    EXPECT_EQ(u.rfind("Ayarlar kaydedilemedi: klasör", 0), 0u) << u;
    EXPECT_EQ(u.find(k.yol.string()), std::string::npos) << u;
}
