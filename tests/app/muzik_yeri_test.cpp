// SPDX-License-Identifier: GPL-3.0-or-later
// Where the music is found: beside the executable, in the installed data folder, in the
// player's own folder; first hit wins. Built on a temporary install tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "app/ses/muzik_yeri.h"
#include "app/platform/platform.h"

namespace fs = std::filesystem;

namespace {

// <kok>/kur/bin is the executable's folder; <kok>/kur/share/velkaran/assets the installed
// data; <kok>/xdg stands for XDG_DATA_HOME and <kok>/ev for HOME.
class MuzikYeri : public ::testing::Test {
protected:
    fs::path kok;
    void SetUp() override {
        // One folder per process: test programs of several build folders may run at once.
        kok = fs::temp_directory_path() / ("velkaran_muzik_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok);
        fs::create_directories(program());
    }
    void TearDown() override { fs::remove_all(kok); }

    fs::path program() const { return kok / "kur" / "bin"; }
    fs::path yaninda() const { return program() / "assets" / fs::u8path(MUZIK_DOSYASI); }
    fs::path kurulu() const { return kok / "kur" / "share" / "velkaran" / "assets" / fs::u8path(MUZIK_DOSYASI); }
    fs::path xdg_dosyasi() const { return kok / "xdg" / "velkaran" / "assets" / fs::u8path(MUZIK_DOSYASI); }
    fs::path ev_dosyasi() const {
        return kok / "ev" / ".local" / "share" / "velkaran" / "assets" / fs::u8path(MUZIK_DOSYASI);
    }
    static void koy(const fs::path& dosya) {
        fs::create_directories(dosya.parent_path());
        std::ofstream(dosya) << "mp3";
    }
    // SDL_GetBasePath ends the folder with a slash; so does this.
    std::string sec(const char* xdg, const char* home) const {
        return muzik_yolu_sec(muzik_adaylari(program().string() + "/", xdg, home));
    }
};

TEST_F(MuzikYeri, TheFirstPlaceThatHoldsTheFileWins) {
    struct Satir {
        bool yaninda, kurulu, xdg;
        int kazanan;  // 0 beside, 1 installed, 2 the player's folder, -1 none
    };
    const Satir tablo[] = {
        {false, false, false, -1}, {true, false, false, 0}, {false, true, false, 1}, {false, false, true, 2},
        {true, true, false, 0},    {true, false, true, 0},  {false, true, true, 1},  {true, true, true, 0},
    };
    const std::string xdg = (kok / "xdg").string();
    for (const Satir& s : tablo) {
        fs::remove_all(kok / "kur" / "share");
        fs::remove_all(kok / "xdg");
        fs::remove_all(program() / "assets");
        if (s.yaninda) koy(yaninda());
        if (s.kurulu) koy(kurulu());
        if (s.xdg) koy(xdg_dosyasi());
        const fs::path bulunan = fs::u8path(sec(xdg.c_str(), nullptr));
        const fs::path beklenen[] = {yaninda(), kurulu(), xdg_dosyasi()};
        SCOPED_TRACE(::testing::Message() << "beside " << s.yaninda << ", installed " << s.kurulu << ", xdg " << s.xdg);
        if (s.kazanan < 0) {
            // Nothing to play: today's path beside the executable, which then fails to load.
            EXPECT_EQ(bulunan.lexically_normal(), yaninda().lexically_normal());
            EXPECT_FALSE(fs::exists(bulunan));
        } else {
            ASSERT_TRUE(fs::exists(bulunan)) << bulunan;
            EXPECT_TRUE(fs::equivalent(bulunan, beklenen[s.kazanan])) << bulunan;
        }
    }
}

TEST_F(MuzikYeri, WithoutAUsableXdgDataHomeThePlayersFolderIsUnderHome) {
    koy(ev_dosyasi());
    koy(xdg_dosyasi());
    const std::string ev = (kok / "ev").string();
    const std::string xdg = (kok / "xdg").string();
    struct Satir {
        const char* xdg;
        const char* home;
        std::optional<fs::path> beklenen;
    };
    const Satir tablo[] = {
        {xdg.c_str(), ev.c_str(), xdg_dosyasi()},
        {nullptr, ev.c_str(), ev_dosyasi()},
        {"", ev.c_str(), ev_dosyasi()},
        // A relative value is ignored, as the XDG rules ask; so is a "~", which nobody expands.
        {"xdg", ev.c_str(), ev_dosyasi()},
        {"~/.local/share", ev.c_str(), ev_dosyasi()},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "ev", std::nullopt},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(::testing::Message() << "XDG_DATA_HOME=" << (s.xdg ? s.xdg : "(unset)")
                                          << " HOME=" << (s.home ? s.home : "(unset)"));
        const fs::path bulunan = fs::u8path(sec(s.xdg, s.home));
        if (s.beklenen) {
            ASSERT_TRUE(fs::exists(bulunan)) << bulunan;
            EXPECT_TRUE(fs::equivalent(bulunan, *s.beklenen)) << bulunan;
        } else {
            EXPECT_FALSE(fs::exists(bulunan)) << bulunan;
        }
    }
}

TEST_F(MuzikYeri, OnlyAFileCountsAndALinkToOneDoes) {
    // A folder with the file's name, or a link that leads nowhere, is no music.
    fs::create_directories(yaninda());
    fs::create_directories(kurulu().parent_path());
    fs::create_symlink(kok / "yok.mp3", kurulu());
    koy(xdg_dosyasi());
    const std::string xdg = (kok / "xdg").string();
    EXPECT_TRUE(fs::equivalent(fs::u8path(sec(xdg.c_str(), nullptr)), xdg_dosyasi()));
    // scripts/play links the repository's MP3 into the build folder.
    koy(kok / "depo.mp3");
    fs::remove(kurulu());
    fs::create_symlink(kok / "depo.mp3", kurulu());
    EXPECT_TRUE(fs::equivalent(fs::u8path(sec(xdg.c_str(), nullptr)), kurulu()));
}

TEST_F(MuzikYeri, TheRunningProgramReadsXdgDataHomeFromItsEnvironment) {
    koy(xdg_dosyasi());
    const char* eski = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> onceki = eski ? std::optional<std::string>(eski) : std::nullopt;
    setenv("XDG_DATA_HOME", (kok / "xdg").c_str(), 1);
    const std::string bulunan = muzik_yolu();
    onceki ? setenv("XDG_DATA_HOME", onceki->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(fs::exists(fs::u8path(bulunan))) << bulunan;
    EXPECT_TRUE(fs::equivalent(fs::u8path(bulunan), xdg_dosyasi()));
}

TEST(EkranYok, OnlyAnUnseenDriverThatNobodyAskedForStopsTheGame) {
    struct Satir {
        const char* surucu;
        const char* istenen;
        bool durur;
    };
    const Satir tablo[] = {
        {"offscreen", nullptr, true}, {"dummy", nullptr, true},      {"offscreen", "", true},
        {"x11", nullptr, false},      {"wayland", nullptr, false},   {"KMSDRM", nullptr, false},
        {"dummy", "dummy", false},    {"offscreen", "offscreen", false}, {nullptr, nullptr, false},
    };
    for (const Satir& s : tablo) {
        const std::string m = ekran_yok_mesaji(s.surucu, s.istenen, nullptr, ":7");
        EXPECT_EQ(!m.empty(), s.durur) << (s.surucu ? s.surucu : "(none)") << " / "
                                       << (s.istenen ? s.istenen : "(unset)");
        if (!m.empty()) {
            EXPECT_EQ(m.find('\n'), std::string::npos) << "one line";
            EXPECT_NE(m.find("ekran bulunamadı"), std::string::npos) << m;
            EXPECT_NE(m.find("DISPLAY (tanımsız)"), std::string::npos) << m;
            EXPECT_NE(m.find("WAYLAND_DISPLAY (:7)"), std::string::npos) << m;
        }
    }
}

}  // namespace
