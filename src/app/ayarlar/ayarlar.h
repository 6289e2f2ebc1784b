// The settings the game remembers between runs: the two volumes, mute, whether it was
// last in full screen, the keys, how far the player got, the assists and the best times.
// A small text file the player may edit too; the game changes in it only what it changed
// itself.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ortak/yardim.h"

struct Ayarlar {
    static constexpr int EN_FAZLA = 10;  // volumes go 0..10
    // One step under full for both: play sits near -19 LUFS, the title with it, music and
    // effects within a few LU of each other in a fight (bench/yukseklik), and the player
    // has a step up.
    int muzik = 9;
    int efekt = 9;
    bool sessiz = false;
    bool tam_ekran = false;
    // The [tuslar] and [dugmeler] sections as written: an action's name and the key (or
    // controller button) the player gave it, one line per action that differs from its
    // default. What the names mean is the input chain's business, not the file's.
    std::map<std::string, std::string> tuslar, dugmeler;
    // [ilerleme] bolum: the highest level reached, 1 to 4 (1: nothing to continue).
    int ilerleme = 1;
    // [yardim] hiz, yenilmez, beklemesiz.
    Yardim yardim;
    // [rekorlar] bolumN and bolumN_yardimli, in steps.
    Rekorlar rekorlar;

    bool operator==(const Ayarlar& o) const {
        return muzik == o.muzik && efekt == o.efekt && sessiz == o.sessiz && tam_ekran == o.tam_ekran &&
               tuslar == o.tuslar && dugmeler == o.dugmeler && ilerleme == o.ilerleme && yardim == o.yardim &&
               rekorlar == o.rekorlar;
    }
    bool operator!=(const Ayarlar& o) const { return !(*this == o); }
};

inline const char* const AYAR_DOSYASI = "ayarlar.ini";

// One line of the file as the game would write it: its section, its key and its value.
struct AyarSatiri {
    std::string bolum, ad, deger;
};
// The lines `a` stands for, in the file's order: [velkaran]'s four, then each further
// section's. A section of the file is a row of a table in ayarlar.cpp (how its lines are
// read into Ayarlar and written out of it); a new one is a new row and a field here.
std::vector<AyarSatiri> ayar_satirlari(const Ayarlar& a);

// What a write asks of one (section, key): this value, or (none) no such line.
struct AyarDegisikligi {
    std::string bolum, ad;
    std::optional<std::string> deger;
};
// The (section, key) pairs whose line differs between `onceki` and `simdi`.
std::vector<AyarDegisikligi> ayar_farklari(const Ayarlar& onceki, const Ayarlar& simdi);

// The file's text for `a`.
std::string ayar_metni(const Ayarlar& a);
// The settings in `metin`; nothing when it is not a settings file of ours (no [velkaran]
// at its head, or a line that is neither a comment, a section nor key=value). Within one of
// ours, keys we do not know are passed over, and a missing, doubled or bad key is its default.
std::optional<Ayarlar> ayar_coz(const std::string& metin);

struct AyarCozumu {
    std::optional<Ayarlar> ayarlar;
    // The keys that got their default because the file gave them twice or with a value out
    // of range, as one line; empty when none did.
    std::string sorun;
};
AyarCozumu ayar_coz_ayrintili(const std::string& metin);

// `eski` (the file as it is now) with each of `degisiklikler` made and every other line
// (comments, keys of other versions, a key's own spelling, BOM and line ends) as it was,
// byte for byte. A changed line keeps its spaces around `=`; a section left with no line
// at all goes, heading included. A text that is not ours gives ayar_metni of the changes
// made to the defaults.
std::string ayar_birlestir(const std::string& eski, const std::vector<AyarDegisikligi>& degisiklikler);
// The same for every key that differs between `onceki` and `simdi`.
std::string ayar_birlestir(const std::string& eski, const Ayarlar& onceki, const Ayarlar& simdi);

// The most a settings file of ours can be; anything larger is not read, and a change that
// would make ours larger is not written. Generous: the player's comments are welcome.
inline constexpr std::size_t AYAR_SINIRI = 64 * 1024;

struct AyarOkuma {
    Ayarlar ayarlar;
    // One line for stderr when the file was there but could not be used (or some of its
    // keys could not); empty otherwise (no file is no fault: the defaults).
    std::string uyari;
};
AyarOkuma ayarlari_oku(const std::filesystem::path& dosya);

// How a write went.
struct AyarYazimi {
    // One line saying why it failed (the old file then stays as it was); empty on success.
    std::string hata;
    // Another copy of the game held the file: nothing was done, and trying again later may
    // work. Only when asked not to wait.
    bool kilitli = false;
    bool tamam() const { return hata.empty() && !kilitli; }
};

// Makes `degisiklikler` in `dosya`, and nothing else, so that two copies never undo each
// other's keys: the file is read again under a lock, merged, and replaced through a
// temporary file of its own and a rename. The folder is made if needed. An empty `dosya`
// means there is nowhere to keep settings. `bekleme_yok`: a lock held elsewhere is
// `kilitli` at once, rather than waited on for up to two seconds.
AyarYazimi ayarlari_degistir(const std::filesystem::path& dosya, const std::vector<AyarDegisikligi>& degisiklikler,
                             bool bekleme_yok = false);
// Changes in `dosya` what this copy of the game changed since it last knew the file as
// `onceki`. Empty on success, else one line saying why.
std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& onceki, const Ayarlar& simdi);
// The same with `onceki` as the file is now: the file ends up holding `a`.
std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& a);
