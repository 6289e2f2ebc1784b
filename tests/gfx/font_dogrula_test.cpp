// SPDX-License-Identifier: GPL-3.0-or-later
// A font file that is not whole is told apart from FreeSansBold as it was installed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "destek/destek.h"
#include "gfx/font_bul.h"
#include "gfx/font_dogrula.h"

namespace {

std::string oku(const std::string& yol) {
    std::ifstream f(yol, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(FontDogrula, TheInstalledFontIsWholeAndEveryDamageIsNamed) {
    sdl_hazirla();
    const std::string tam = oku(font_bul());
    ASSERT_GT(tam.size(), 100000u);
    ASSERT_EQ(font_bozuklugu(tam), "");

    // A byte of the first table's data: its offset is the directory's first record's.
    const auto ilk_tablo = [&] {
        std::size_t o = 0;
        for (int i = 0; i < 4; ++i) o = o << 8 | static_cast<unsigned char>(tam[12 + 8 + i]);
        return o;
    }();
    // 'head' keeps the whole file's checksum at its byte 8, outside its own table's sum.
    const std::size_t head = tam.find("head");
    ASSERT_NE(head, std::string::npos);
    std::size_t head_bas = 0;
    for (int i = 0; i < 4; ++i) head_bas = head_bas << 8 | static_cast<unsigned char>(tam[head + 8 + i]);

    struct Satir {
        const char* ad;
        std::string bayt;
        const char* neden;  // a part of the reason; "" for a whole font
    };
    std::string bir_bayt = tam;
    bir_bayt[ilk_tablo + 3] ^= 0x10;
    std::string duzeltme = tam;
    duzeltme[head_bas + 9] ^= 0x55;
    std::string sifir_tablo = tam;
    sifir_tablo[4] = sifir_tablo[5] = 0;
    const Satir tablo[] = {
        {"half of it", tam.substr(0, tam.size() / 2), "yarım"},
        {"all but its last byte", tam.substr(0, tam.size() - 1), "yarım"},
        {"cut inside the table directory", tam.substr(0, 40), "yarım"},
        {"the header alone", tam.substr(0, 12), "yarım"},
        {"shorter than a header", tam.substr(0, 7), "yazı tipi değil"},
        {"empty", "", "yazı tipi değil"},
        {"text", std::string(4000, 'a'), "yazı tipi değil"},
        {"no tables", sifir_tablo, "yazı tipi değil"},
        {"one bit of a table changed", bir_bayt, "tablosu tutmuyor"},
        {"the whole file's checksum changed", duzeltme, ""},
    };
    for (const Satir& s : tablo) {
        const std::string neden = font_bozuklugu(s.bayt);
        if (*s.neden)
            EXPECT_NE(neden.find(s.neden), std::string::npos) << s.ad << ": \"" << neden << "\"";
        else
            EXPECT_EQ(neden, "") << s.ad;
    }
}

}  // namespace
