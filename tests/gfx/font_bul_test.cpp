// SPDX-License-Identifier: GPL-3.0-or-later
// Finding FreeSansBold: the known folders first, then fontconfig, and one clear error when
// neither has it.
#include <gtest/gtest.h>

#include <filesystem>

#include "destek/destek.h"
#include "gfx/ekran.h"
#include "gfx/font_bul.h"

namespace {

const char* const YOK = "/yok/FreeSansBold.ttf";

std::string dosya_adi(const std::string& yol) { return std::filesystem::path(yol).filename().string(); }

TEST(FontBul, AKnownFolderComesBeforeFontconfig) {
    sdl_hazirla();
    const std::string yol = font_bul();
    // A known place that opens is the answer, even for a pattern fontconfig would not find.
    EXPECT_EQ(font_bul({YOK, yol}, "Velkaran Olmayan Yazı:bold"), yol);
}

TEST(FontBul, FontconfigFindsTheBoldUprightFaceWhereverItLives) {
    sdl_hazirla();
    const std::string yol = font_bul({YOK}, "FreeSans:bold");
    EXPECT_EQ(dosya_adi(yol).rfind("FreeSansBold.", 0), 0u) << yol;
    EXPECT_TRUE(std::filesystem::exists(yol)) << yol;
    Yazilar y(yol);  // and it opens as a font
    EXPECT_NE(y.font(24), nullptr);
}

TEST(FontBul, FontconfigTakesNoSubstitute) {
    struct Satir {
        const char* desen;
        const char* dosya;  // the start of the file name found, or "" for none
    };
    const Satir tablo[] = {
        {"FreeSans:bold", "FreeSansBold."},
        {"FreeSans", "FreeSans."},
        {"FreeSerif:bold", "FreeSerifBold."},
        {"Velkaran Olmayan Yazı:bold", ""},
        {"", ""},
    };
    for (const Satir& s : tablo) {
        const std::string yol = fontconfig_ile_bul(s.desen);
        if (*s.dosya)
            EXPECT_EQ(dosya_adi(yol).rfind(s.dosya, 0), 0u) << s.desen << " -> " << yol;
        else
            EXPECT_EQ(yol, "") << s.desen;
    }
}

TEST(FontBul, NowhereIsOneClearLine) {
    sdl_hazirla();
    try {
        font_bul({YOK}, "Velkaran Olmayan Yazı:bold");
        FAIL() << "found a font that is not there";
    } catch (const FontHatasi& h) {
        const std::string m = h.what();
        EXPECT_EQ(m.find('\n'), std::string::npos) << m;
        EXPECT_NE(m.find("FreeSansBold"), std::string::npos) << m;
        EXPECT_NE(m.find("fonts-freefont-ttf"), std::string::npos) << m;
        EXPECT_NE(m.find(YOK), std::string::npos) << m;
    }
}

}  // namespace
