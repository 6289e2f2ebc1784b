// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys and buttons: the [tuslar] and [dugmeler] lines read and written, a
// key given away swapping, and the translation of the player's keys into the game's own
// in the input chain (in play only, releases as their presses went, the browser's own
// keys untouched).
#include <gtest/gtest.h>

#include "app/girdi/kayit.h"
#include "app/girdi/kumanda.h"
#include "app/girdi/tus_baglari.h"
#include "destek/destek.h"
#include "level/durum_ozeti.h"
#include "level/seviye.h"

namespace {

std::size_t E(const char* ad) {
    const auto e = eylem_bul(ad);
    EXPECT_TRUE(e) << ad;
    return e.value_or(0);
}

using Satirlar = std::map<std::string, std::string>;

struct TusDurumu {
    const char* ad;
    Satirlar tuslar;
    // What every listed action ends up on; the rest stay on their defaults.
    std::vector<std::pair<const char*, SDL_Keycode>> sonuc;
    std::size_t uyari;
};

const std::vector<TusDurumu> TUS_DURUMLARI = {
    {"valid", {{"kilic", "G"}, {"ziplama", "Space"}}, {{"kilic", SDLK_g}, {"ziplama", SDLK_SPACE}}, 0},
    {"lower-case letter and a Turkish key", {{"kilic", "g"}, {"hamle", "ş"}}, {{"kilic", SDLK_g}, {"hamle", 0x15F}}, 0},
    {"unknown action, the rest still counts", {{"kilicc", "G"}, {"hamle", "O"}}, {{"kilic", SDLK_j}, {"hamle", SDLK_o}}, 1},
    {"unknown key", {{"kilic", "Şimşek"}, {"hamle", "O"}}, {{"kilic", SDLK_j}, {"hamle", SDLK_o}}, 1},
    {"reserved keys", {{"kilic", "Escape"}, {"kalkan", "F11"}, {"hamle", "F5"}}, {{"kilic", SDLK_j}, {"kalkan", SDLK_k}, {"hamle", SDLK_l}}, 3},
    {"one key written for two actions", {{"kilic", "G"}, {"kalkan", "G"}}, {{"kalkan", SDLK_g}, {"kilic", SDLK_j}}, 1},
    {"a key another action holds by default", {{"kilic", "K"}}, {{"kilic", SDLK_j}, {"kalkan", SDLK_k}}, 1},
    {"swapped", {{"kilic", "K"}, {"kalkan", "J"}}, {{"kilic", SDLK_k}, {"kalkan", SDLK_j}}, 0},
    {"a fallback that frees nothing", {{"kilic", "K"}, {"kalkan", "Nope"}}, {{"kilic", SDLK_j}, {"kalkan", SDLK_k}}, 2},
};

TEST(TusBaglari, TuslarLinesTable) {
    for (const TusDurumu& d : TUS_DURUMLARI) {
        SCOPED_TRACE(d.ad);
        std::vector<std::string> uyarilar;
        const TusBaglari b = TusBaglari::coz(d.tuslar, {}, uyarilar);
        EXPECT_EQ(uyarilar.size(), d.uyari);
        for (const std::string& u : uyarilar) EXPECT_EQ(u.find('\n'), std::string::npos) << u;
        for (std::size_t i = 0; i < EYLEMLER.size(); ++i) {
            SDL_Keycode beklenen = EYLEMLER[i].tus;
            for (const auto& [ad, t] : d.sonuc)
                if (std::string(ad) == EYLEMLER[i].ad) beklenen = t;
            EXPECT_EQ(b.tus(i), beklenen) << EYLEMLER[i].ad;
        }
        // No key ever plays two actions, whatever the file said.
        for (std::size_t i = 0; i < EYLEMLER.size(); ++i)
            for (std::size_t j = i + 1; j < EYLEMLER.size(); ++j) EXPECT_NE(b.tus(i), b.tus(j));
    }
}

TEST(TusBaglari, DugmelerLinesTable) {
    struct Durum {
        const char* ad;
        Satirlar dugmeler;
        std::vector<std::pair<const char*, std::string>> sonuc;  // "" no button
        std::size_t uyari;
    };
    const std::vector<Durum> durumlar = {
        {"valid, a trigger too", {{"hiz", "leftshoulder"}, {"kalkan_firlatma", "righttrigger"}, {"basili_saldiri", "yok"}},
         {{"hiz", "leftshoulder"}, {"kalkan_firlatma", "righttrigger"}, {"basili_saldiri", ""}}, 0},
        {"swapped", {{"kilic", "y"}, {"hamle", "x"}}, {{"kilic", "y"}, {"hamle", "x"}}, 0},
        {"taken", {{"kilic", "y"}}, {{"kilic", "x"}, {"hamle", "y"}}, 1},
        {"moving and pause stay", {{"sol", "a"}, {"duraklat", "b"}}, {}, 2},
        {"the D-pad, a stick and nonsense are no buttons", {{"kilic", "dpup"}, {"kalkan", "leftx"}, {"hamle", "zz"}}, {}, 3},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        std::vector<std::string> uyarilar;
        const TusBaglari b = TusBaglari::coz({}, d.dugmeler, uyarilar);
        EXPECT_EQ(uyarilar.size(), d.uyari);
        for (std::size_t i = 0; i < EYLEMLER.size(); ++i) {
            std::string beklenen = EYLEMLER[i].dugme ? dugme_adi(*EYLEMLER[i].dugme) : "";
            for (const auto& [ad, g] : d.sonuc)
                if (std::string(ad) == EYLEMLER[i].ad) beklenen = g;
            EXPECT_EQ(b.dugme(i) ? dugme_adi(*b.dugme(i)) : "", beklenen) << EYLEMLER[i].ad;
        }
    }
}

TEST(TusBaglari, GivingAKeyAwaySwapsAndOnlyChangesAreWritten) {
    TusBaglari b;
    EXPECT_TRUE(b.tus_satirlari().empty());
    EXPECT_TRUE(b.dugme_satirlari().empty());
    EXPECT_FALSE(b.tus_ata(E("kilic"), SDLK_g));
    EXPECT_EQ(b.tus_satirlari(), (Satirlar{{"kilic", "G"}}));
    // K belongs to the shield: the shield takes the sword's G.
    EXPECT_EQ(b.tus_ata(E("kilic"), SDLK_k), E("kalkan"));
    EXPECT_EQ(b.tus_satirlari(), (Satirlar{{"kilic", "K"}, {"kalkan", "G"}}));
    for (SDL_Keycode t : {SDLK_ESCAPE, SDLK_F11, SDLK_F5, SDLK_F9}) {
        EXPECT_FALSE(b.tus_ata(E("kilic"), t));
        EXPECT_EQ(b.tus(E("kilic")), SDLK_k);
    }
    const KumandaGirisi rb{KumandaGirisi::dugme, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0};
    EXPECT_EQ(b.dugme_ata(E("hiz"), rb), E("donus"));
    EXPECT_EQ(b.dugme_satirlari(), (Satirlar{{"hiz", "rightshoulder"}, {"donus", "yok"}}));

    // What is written reads back the same, with nothing to complain about.
    std::vector<std::string> uyarilar;
    const TusBaglari geri = TusBaglari::coz(b.tus_satirlari(), b.dugme_satirlari(), uyarilar);
    EXPECT_TRUE(uyarilar.empty());
    EXPECT_EQ(geri.tus_satirlari(), b.tus_satirlari());
    EXPECT_EQ(geri.dugme_satirlari(), b.dugme_satirlari());
    b.varsayilana_don();
    EXPECT_TRUE(b.tus_satirlari().empty());
}

SDL_Event tus(Uint32 tur, SDL_Keycode t, Uint32 isaret = 0) {
    SDL_Event e = klavye_olayi(tur, t);
    e.key.keysym.unused = isaret;
    return e;
}

class CeviriciTest : public ::testing::Test {
protected:
    TestOrtami t;
    TusBaglari baglar;
    TusCevirici cevirici{t.girdi, baglar};
    Sahne sahne = Sahne::oyun;
    void SetUp() override { cevirici.sahne_bagla(sahne); }

    // The keys one event becomes, "" for none.
    std::string cevir(Uint32 tur, SDL_Keycode k, Uint32 isaret = 0) {
        std::vector<SDL_Event> parti;
        cevirici.cevir(tus(tur, k, isaret), parti);
        std::string m;
        for (const SDL_Event& e : parti) {
            EXPECT_EQ(e.type, tur);
            EXPECT_EQ(e.key.keysym.scancode, SDL_GetScancodeFromKey(e.key.keysym.sym));
            m += SDL_GetKeyName(e.key.keysym.sym);
        }
        return m;
    }
};

TEST_F(CeviriciTest, InPlayTheNewKeyActsAndTheOldOneIsSilent) {
    baglar.tus_ata(E("kilic"), SDLK_g);
    baglar.tus_ata(E("kalkan_firlatma"), SDLK_o);
    baglar.tus_ata(E("duraklat"), SDLK_i);
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_g), "J");
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_j), "");
    EXPECT_EQ(cevir(SDL_KEYUP, SDLK_j), "");
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_k), "K") << "an action left where it was";
    EXPECT_EQ(cevir(SDL_KEYDOWN, 0x15F), "") << "ş went with S";
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_i), "P");
    // The browser's touch controls send the game's own keys: untouched.
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_j, OYUN_TUSU_ISARETI), "J");
    // A release goes as its press went, whatever the screen is by then.
    sahne = Sahne::bolum_sonu;
    EXPECT_EQ(cevir(SDL_KEYUP, SDLK_g), "J");
    // Off play, keys are the screen's own: the end screen's digits, the title's A.
    baglar.tus_ata(E("hamle"), SDLK_1);
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_1), "1");
    EXPECT_EQ(cevir(SDL_KEYUP, SDLK_1), "1");
    sahne = Sahne::baslik;
    baglar.tus_ata(E("sol"), SDLK_a);
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_a), "A");
    EXPECT_EQ(cevir(SDL_KEYUP, SDLK_a), "A");
    // Paused, only the pause key is play's: A opens the settings even where it moves.
    sahne = Sahne::duraklama;
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_a), "A");
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_i), "P");
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_p), "");
    EXPECT_EQ(cevir(SDL_KEYDOWN, SDLK_g), "G");
}

TEST_F(CeviriciTest, DefaultsChangeNothing) {
    for (const Eylem& e : EYLEMLER) {
        EXPECT_EQ(cevir(SDL_KEYDOWN, e.tus), SDL_GetKeyName(e.tus));
        EXPECT_EQ(cevir(SDL_KEYUP, e.tus), SDL_GetKeyName(e.tus));
    }
    EXPECT_EQ(cevir(SDL_KEYDOWN, 0x15F), SDL_GetKeyName(0x15F));
}

TEST_F(CeviriciTest, TheControllerPlaysTheBoundButtons) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    KumandaGirdi kumanda(t.girdi);
    kumanda.sahne_bagla(sahne);
    const KumandaGirisi y{KumandaGirisi::dugme, SDL_CONTROLLER_BUTTON_Y, 0};
    baglar.dugme_ata(E("kilic"), y);  // the lunge takes X
    baglar.kumandaya_yay(kumanda);
    const auto bas = [&](SDL_GameControllerButton b) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.which = 1;
        e.cbutton.button = static_cast<Uint8>(b);
        std::vector<SDL_Event> parti;
        kumanda.cevir(e, parti);
        e.type = SDL_CONTROLLERBUTTONUP;
        kumanda.cevir(e, parti);
        if (!parti.empty() && parti[0].type == SDL_CONTROLLERBUTTONDOWN) return SDL_Keycode{-parti[0].cbutton.button};
        return parti.empty() ? SDLK_UNKNOWN : parti[0].key.keysym.sym;
    };
    EXPECT_EQ(bas(SDL_CONTROLLER_BUTTON_Y), SDLK_j);
    EXPECT_EQ(bas(SDL_CONTROLLER_BUTTON_X), SDLK_l);
    // Off play the buttons keep their screens' meanings: Y opens the settings.
    sahne = Sahne::baslik;
    EXPECT_EQ(bas(SDL_CONTROLLER_BUTTON_Y), SDLK_a);
    // Asked for a button, the next one reaches the game as itself (in the batch, so a
    // recording keeps it) and stands for no key; its release stands for nothing.
    sahne = Sahne::ayarlar;
    kumanda.yakala(true);
    EXPECT_EQ(bas(SDL_CONTROLLER_BUTTON_B), SDL_Keycode{-SDL_CONTROLLER_BUTTON_B});
    EXPECT_EQ(bas(SDL_CONTROLLER_BUTTON_B), SDLK_ESCAPE) << "asked once, taken once";
}

// A player who presses the keys of actions, whatever keys those are now: batch N holds
// the presses and releases the script gives frame N.
class Senaryo final : public Girdi {
public:
    struct Adim {
        int kare;
        Uint32 tur;
        const char* eylem;
    };
    Senaryo(std::vector<Adim> adimlar, const TusBaglari& b) : adimlar_(std::move(adimlar)), b_(b) {}
    void topla(std::vector<SDL_Event>& parti) override {
        for (const Adim& a : adimlar_)
            if (a.kare == kare_) parti.push_back(tus(a.tur, b_.tus(E(a.eylem))));
        ++kare_;
    }
    void bekle(std::vector<SDL_Event>& parti) override { topla(parti); }

private:
    std::vector<Adim> adimlar_;
    const TusBaglari& b_;
    int kare_ = 0;
};

const std::vector<Senaryo::Adim> SENARYO = {
    {3, SDL_KEYDOWN, "kilic"},         {5, SDL_KEYUP, "kilic"},        {10, SDL_KEYDOWN, "ziplama"},
    {14, SDL_KEYUP, "ziplama"},        {30, SDL_KEYDOWN, "kalkan"},    {50, SDL_KEYUP, "kalkan"},
    {60, SDL_KEYDOWN, "lazer"},        {75, SDL_KEYDOWN, "duraklat"},  {76, SDL_KEYUP, "duraklat"},
    {80, SDL_KEYUP, "lazer"},          {90, SDL_KEYDOWN, "duraklat"},  {91, SDL_KEYUP, "duraklat"},
    {100, SDL_KEYDOWN, "kalkan_firlatma"}, {120, SDL_KEYUP, "kalkan_firlatma"}, {130, SDL_KEYDOWN, "bomba"},
    {131, SDL_KEYUP, "bomba"},         {140, SDL_KEYDOWN, "jetpack"},  {141, SDL_KEYUP, "jetpack"},
    {150, SDL_KEYDOWN, "donus"},       {151, SDL_KEYUP, "donus"},
};
constexpr int KARE = 240;

struct Oynanan {
    std::vector<std::string> durumlar;  // the level's state after every frame
    std::vector<std::uint64_t> resimler;  // and a checksum of the picture
    Kayit kayit;
};

std::uint64_t resim_ozeti(Ekran& e) {
    const SDL_Surface* y = e.yuzey();
    std::uint64_t h = 1469598103934665603ull;
    for (int r = 0; r < y->h; ++r) {
        const auto* p = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(y->pixels) + r * y->pitch);
        for (int i = 0; i < y->w; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    return h;
}

// One level played for KARE frames through `girdi`; recorded when `kaydet`.
Oynanan oyna(Girdi& kaynak, bool kaydet, const TusBaglari* baglar, Kayit* oynatilacak = nullptr) {
    Oynanan sonuc;
    TestOrtami t;
    KayitBasligi bas;
    bas.rastgele_tohum = 99;
    bas.soru_tohumu = 7;
    std::unique_ptr<TusCevirici> cevirici;
    Girdi* g = &kaynak;
    if (baglar) {
        cevirici = std::make_unique<TusCevirici>(kaynak, *baglar);
        g = cevirici.get();
    }
    std::unique_ptr<Kaydedici> kaydedici;
    std::unique_ptr<Oynatici> oynatici;
    if (kaydet) {
        kaydedici = std::make_unique<Kaydedici>(*g, bas);
        g = kaydedici.get();
    }
    if (oynatilacak) {
        oynatici = std::make_unique<Oynatici>(*oynatilacak, t.girdi);
        g = oynatici.get();
    }
    tohumlari_uygula(bas);
    Ortam o{t.ekran(), t.saat, t.muzik, *g, "/yok/muzik.mp3", [&] { t.tam_ekran_toggle(); }, [] { return Tuslar{}; },
            {}};
    if (cevirici) cevirici->sahne_bagla(o.sahne);
    Seviye s(1, o);
    for (int i = 0; i < KARE; ++i) {
        s.kare();
        sonuc.durumlar.push_back(seviye_durumu(s));
        sonuc.resimler.push_back(resim_ozeti(t.ekran()));
    }
    if (kaydedici) sonuc.kayit = kaydedici->kayit();
    if (oynatici) {
        EXPECT_FALSE(oynatici->sapti());
    }
    return sonuc;
}

TEST(TusBaglari, ARunPlayedOnOtherKeysIsRecordedAsTheGamesOwnAndReplaysUnderTheDefaults) {
    const TusBaglari varsayilan;
    TusBaglari baska;
    baska.tus_ata(E("kilic"), SDLK_g);
    baska.tus_ata(E("kalkan"), SDLK_t);  // the laser takes K
    baska.tus_ata(E("ziplama"), SDLK_SPACE);
    baska.tus_ata(E("duraklat"), SDLK_o);
    baska.tus_ata(E("kalkan_firlatma"), SDLK_j);  // the sword's old key, now free
    baska.tus_ata(E("bomba"), SDLK_LSHIFT);

    Senaryo ilk(SENARYO, varsayilan);
    const Oynanan a = oyna(ilk, true, &varsayilan);
    Senaryo ikinci(SENARYO, baska);
    const Oynanan b = oyna(ikinci, true, &baska);
    // The same play, frame for frame, and the same recording: the game's own keys.
    ASSERT_EQ(a.durumlar.size(), static_cast<std::size_t>(KARE));
    EXPECT_NE(a.durumlar.front(), a.durumlar.back()) << "the script moved something";
    EXPECT_EQ(a.durumlar, b.durumlar);
    EXPECT_EQ(a.resimler, b.resimler);
    EXPECT_EQ(kayit_bayt(a.kayit), kayit_bayt(b.kayit));

    // Replayed by a player on the defaults, through the file format: the same frames.
    Kayit k = kayit_coz(kayit_bayt(b.kayit));
    Senaryo bos({}, varsayilan);
    const Oynanan c = oyna(bos, false, nullptr, &k);
    EXPECT_EQ(c.durumlar, b.durumlar);
    EXPECT_EQ(c.resimler, b.resimler);

    // And the keys really were others: untranslated, the same presses play another game.
    Senaryo ham(SENARYO, baska);
    const Oynanan d = oyna(ham, false, nullptr);
    EXPECT_NE(d.durumlar, b.durumlar);
}

}  // namespace

// A key's three names: what the screen shows (as a Turkish keyboard prints it), what the
// file holds, and what the file's name reads back as.
TEST(TusBaglari, KeyNamesTable) {
    struct Durum {
        SDL_Keycode tus;
        const char* ekran;     // on a layout without ı
        const char* ekran_tr;  // on a Turkish one
        const char* dosya;
    } durumlar[] = {
        {SDLK_g, "G", "G", "G"},
        {SDLK_i, "I", "İ", "I"},
        {0x131, "I", "I", "ı"},
        {0x15F, "Ş", "Ş", "ş"},
        {0xE7, "Ç", "Ç", "ç"},
        {0x11F, "Ğ", "Ğ", "ğ"},
        {0xF6, "Ö", "Ö", "ö"},
        {0xFC, "Ü", "Ü", "ü"},
        {SDLK_COMMA, ",", ",", ","},
        {'"', "\"", "\"", "\""},
        {SDLK_1, "1", "1", "1"},
        {SDLK_SPACE, "Boşluk", "Boşluk", "Space"},
        {SDLK_RETURN, "Enter", "Enter", "Return"},
        {SDLK_LSHIFT, "Sol Shift", "Sol Shift", "Left Shift"},
        {SDLK_RCTRL, "Sağ Ctrl", "Sağ Ctrl", "Right Ctrl"},
        {SDLK_RALT, "Alt Gr", "Alt Gr", "Right Alt"},
        {SDLK_APPLICATION, "Menü", "Menü", "Application"},
        {SDLK_MENU, "Menü", "Menü", "Menu"},
        {SDLK_KP_ENTER, "Tuş takımı Enter", "Tuş takımı Enter", "Keypad Enter"},
        {SDLK_KP_7, "Tuş takımı 7", "Tuş takımı 7", "Keypad 7"},
        {SDLK_LEFT, "←", "←", "Left"},
        {SDLK_DOWN, "↓", "↓", "Down"},
        {SDLK_F3, "F3", "F3", "F3"},
        {SDLK_RETURN2, "Enter", "Enter", "Kod 158"},
        {SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_LANG1), "Kod 144", "Kod 144", "Kod 144"},
        {SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_INTERNATIONAL1), "Kod 135", "Kod 135", "Kod 135"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.dosya);
        EXPECT_EQ(tus_ekran_adi(d.tus, false), d.ekran);
        EXPECT_EQ(tus_ekran_adi(d.tus, true), d.ekran_tr);
        EXPECT_EQ(tus_dosya_adi(d.tus), d.dosya);
        EXPECT_EQ(tus_adindan(d.dosya), d.tus) << "the file's name leads back to its key";
    }
    // What a player (or an earlier version) may have written, read as the key it means.
    const std::pair<const char*, SDL_Keycode> okunan[] = {
        {"g", SDLK_g},          {"Ş", 0x15F},          {"İ", SDLK_i},      {"space", SDLK_SPACE},
        {"Boşluk", SDLK_SPACE}, {"Sol Shift", SDLK_LSHIFT}, {"left shift", SDLK_LSHIFT},
        {"Menü", SDLK_APPLICATION}, {"←", SDLK_LEFT},  {"Ç", 0xE7},        {"Ğ", 0x11F},
        {"", SDLK_UNKNOWN},     {"Şimşek", SDLK_UNKNOWN}, {"Kod 4", SDLK_UNKNOWN}, {"Kod 9999", SDLK_UNKNOWN},
        {"Kod x", SDLK_UNKNOWN}, {"\t", SDLK_UNKNOWN},
    };
    for (const auto& [ad, tus] : okunan) EXPECT_EQ(tus_adindan(ad), tus) << ad;
}

// The pause box keeps A for the settings: pause never lands on A, by a binding, a swap
// or a line of the file.
TEST(TusBaglari, PauseNeverLandsOnTheKeyThatOpensTheSettingsFromThePauseBox) {
    TusBaglari b;
    EXPECT_TRUE(b.tus_engeli(E("duraklat"), SDLK_a));
    EXPECT_FALSE(b.tus_ata(E("duraklat"), SDLK_a));
    EXPECT_EQ(b.tus(E("duraklat")), SDLK_p);
    // The sword on A, then the sword given P: the swap would hand pause the A.
    EXPECT_FALSE(b.tus_ata(E("kilic"), SDLK_a));
    EXPECT_TRUE(b.tus_engeli(E("kilic"), SDLK_p));
    EXPECT_FALSE(b.tus_ata(E("kilic"), SDLK_p));
    EXPECT_EQ(b.tus(E("duraklat")), SDLK_p);
    EXPECT_FALSE(b.tus_engeli(E("duraklat"), SDLK_o));
    std::vector<std::string> u;
    EXPECT_EQ(TusBaglari::coz({{"duraklat", "A"}}, {}, u).tus(E("duraklat")), SDLK_p);
    EXPECT_EQ(u.size(), 1u);
}

// A key SDL cannot tell from others, and ş named on a keyboard without it: refused.
TEST(TusBaglari, KeysNoKeyboardGivesAreRefused) {
    TusBaglari b;
    EXPECT_FALSE(b.tus_ata(E("kilic"), SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN)));
    EXPECT_EQ(b.tus(E("kilic")), SDLK_j);
    // The dummy video driver knows no keyboard: every key is taken to exist there.
    EXPECT_TRUE(tus_uretilebilir(0x15F));
}

// With ş given to the sword, the title no longer offers it for the thrown shield.
TEST(TusBaglari, TheThrownShieldLosesItsCedillaWhenAnotherActionTakesIt) {
    TusBaglari b;
    b.ekrana_yay();
    EXPECT_STREQ(tus_adi(SDLK_s, "Ş veya S"), "Ş veya S");
    b.tus_ata(E("kilic"), 0x15F);
    b.ekrana_yay();
    EXPECT_STREQ(tus_adi(SDLK_s, "Ş veya S"), "S");
    EXPECT_STREQ(tus_adi(SDLK_j, "J"), "Ş");
    TusBaglari().ekrana_yay();
}
