// The settings the game remembers between runs: the two volumes, mute, and whether it was
// last in full screen. A small text file, written whole and only when something changed.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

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

    bool operator==(const Ayarlar& o) const {
        return muzik == o.muzik && efekt == o.efekt && sessiz == o.sessiz && tam_ekran == o.tam_ekran &&
               tuslar == o.tuslar && dugmeler == o.dugmeler;
    }
    bool operator!=(const Ayarlar& o) const { return !(*this == o); }
};

inline const char* const AYAR_DOSYASI = "ayarlar.ini";

// The file's text for `a`.
std::string ayar_metni(const Ayarlar& a);
// The settings in `metin`; nothing when it is not a settings file of ours (any line we do
// not know, a value out of range, a missing key).
std::optional<Ayarlar> ayar_coz(const std::string& metin);

struct AyarOkuma {
    Ayarlar ayarlar;
    // One line for stderr when the file was there but could not be used; empty otherwise
    // (no file is no fault: the defaults).
    std::string uyari;
};
AyarOkuma ayarlari_oku(const std::filesystem::path& dosya);

// Writes `a` to `dosya` through a temporary file in the same folder and a rename, making the
// folder if needed, so a crash never leaves half a file. Empty on success, else one line.
std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& a);
