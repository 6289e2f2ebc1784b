// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each option sets, and the words it refuses.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/baslangic/komut_satiri.h"

namespace {
// Prepends the program name as argv[0], so each test lists only the options. The vector is taken
// by value, so the insert never changes the caller's list.
Secenekler oku(std::vector<const char*> kelimeler) {
    kelimeler.insert(kelimeler.begin(), "velkaran");
    return secenekleri_oku(static_cast<int>(kelimeler.size()), kelimeler.data());
}
}  // namespace

// With no options, every flag is off and both file names are empty; the test treats that as the
// normal start.
TEST(KomutSatiri, SeceneksizOyunBugunkuGibiBaslar) {
    const Secenekler s = oku({});
    EXPECT_FALSE(s.yardim || s.surum || s.tam_ekran);
    EXPECT_TRUE(s.kayit.empty());
    EXPECT_TRUE(s.oynatma.empty());
}

// Each option is read in isolation, plus one mixed line. A value can follow as the next word or
// after '='; it may contain a space, and it may even look like an option, as "-x" after --replay
// does.
TEST(KomutSatiri, SecenekleriOkur) {
    EXPECT_TRUE(oku({"--help"}).yardim);
    EXPECT_TRUE(oku({"-h"}).yardim);
    EXPECT_TRUE(oku({"--version"}).surum);
    EXPECT_TRUE(oku({"--fullscreen"}).tam_ekran);
    EXPECT_TRUE(oku({"--mute"}).sessiz);
    EXPECT_FALSE(oku({"--fullscreen"}).sessiz);
    EXPECT_EQ(oku({"--record", "a.kayit"}).kayit, "a.kayit");
    EXPECT_EQ(oku({"--record=b c.kayit"}).kayit, "b c.kayit");
    EXPECT_EQ(oku({"--replay", "-x"}).oynatma, "-x") << "the value is taken as it stands";
    const Secenekler s = oku({"--fullscreen", "--replay=r.kayit"});
    EXPECT_TRUE(s.tam_ekran);
    EXPECT_EQ(s.oynatma, "r.kayit");
}

// Each inner list is a whole command line that must throw. The cases are an unknown long option, a
// short one, a bare word, --record with no value, an empty value after '=', a name with extra
// letters, and recording together with replaying.
TEST(KomutSatiri, BilinmeyenVeEksikSecenekHatadir) {
    const std::vector<std::vector<const char*>> hatalar = {
        {"--yok"}, {"-x"}, {"oyun"}, {"--record"}, {"--replay="}, {"--recordx", "a"},
        {"--record", "a", "--replay", "b"},
    };
    // h.front() names the failing line in the message; every case has at least one word, so
    // front() is always valid.
    for (const auto& h : hatalar) EXPECT_THROW(oku(h), KomutSatiriHatasi) << h.front();
}

// The text must be the program name, three dot-separated numbers and a single trailing newline.
TEST(KomutSatiri, SurumBirSatirdir) {
    EXPECT_TRUE(std::regex_match(surum_metni(), std::regex("velkaran [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << surum_metni();
}
