// The settings the game remembers between runs: the two volumes, mute, whether it was
// last in full screen, the keys, how far the player got, the assists and the best times. A small text file the player may edit too; the game changes in it
// only what it changed itself.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ortak/yardim.h"

struct Ayarlar {
    static constexpr int EN_FAZLA = 10;  // volumes go 0..10
    int muzik = 7;
    int efekt = 8;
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

// `eski` (the file as it is now) with every key that differs between `onceki` and `simdi`
// set as in `simdi`, a key gone from a section taken out, and every other line (comments,
// keys of other versions, BOM and line ends) as it was. A text that is not ours gives
// ayar_metni(simdi).
std::string ayar_birlestir(const std::string& eski, const Ayarlar& onceki, const Ayarlar& simdi);

// The most a settings file of ours can be; anything larger is not read.
inline constexpr std::size_t AYAR_SINIRI = 4096;

struct AyarOkuma {
    Ayarlar ayarlar;
    // One line for stderr when the file was there but could not be used (or some of its
    // keys could not); empty otherwise (no file is no fault: the defaults).
    std::string uyari;
};
AyarOkuma ayarlari_oku(const std::filesystem::path& dosya);

// Changes in `dosya` what this copy of the game changed since it last knew the file as
// `onceki`, and nothing else, so that two copies never undo each other's keys: the file is
// read again under a lock, merged, and replaced through a temporary file of its own and a
// rename. The folder is made if needed. Empty on success, else one line saying why (the
// old file then stays as it was). An empty `dosya` means there is nowhere to keep settings.
std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& onceki, const Ayarlar& simdi);
// The same with `onceki` as the file is now: the file ends up holding `a`.
std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& a);
