// The font on Windows travels in the zip, beside velkaran.exe; a FreeSansBold the player
// installed into Windows' font folders is taken too.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "gfx/ekran.h"
#include "gfx/font_bul.h"
#include "gfx/font_dogrula.h"

namespace fs = std::filesystem;

namespace {
std::string yanindaki(const char* dosya) {
    std::string yol;
    if (char* taban = SDL_GetBasePath()) {
        yol = taban;
        SDL_free(taban);
    }
    return yol + dosya;
}

// A folder from the wide environment, in UTF-8 (SDL opens files by UTF-8 names).
std::string ortam_klasoru(const wchar_t* ad, const char* alt) {
    const wchar_t* deger = _wgetenv(ad);
    if (!deger || !*deger) return {};
    return (fs::path(deger) / fs::u8path(alt)).u8string();
}
}  // namespace

const std::vector<std::string>& font_yerleri() {
    static const std::vector<std::string> yerler = {yanindaki("FreeSansBold.ttf")};
    return yerler;
}

std::string sistemde_font_bul(const char*) {
    for (const std::string& yol : {ortam_klasoru(L"LOCALAPPDATA", "Microsoft/Windows/Fonts/FreeSansBold.ttf"),
                                   ortam_klasoru(L"WINDIR", "Fonts/FreeSansBold.ttf")}) {
        if (yol.empty()) continue;
        if (SDL_RWops* f = SDL_RWFromFile(yol.c_str(), "rb")) {
            SDL_RWclose(f);
            return yol;
        }
    }
    return {};
}

// The font travels in the zip: missing, the folder was not unpacked whole (or the game
// runs inside Explorer's view of the zip, which shows the files without unpacking them).
std::string font_yok_mesaji(const std::string& ilk_yer, const char*) {
    return "FreeSansBold bulunamadı (" + ilk_yer +
           "). Yazı tipi velkaran.exe'nin yanında olmalı: zip'e sağ tıklayıp \"Tümünü ayıkla\" ile bir klasöre "
           "çıkarın ve velkaran.exe'yi o klasörden başlatın.";
}

// The font beside the exe is the zip's: a part missing (a download cut short, an unpacking
// that stopped) or changed is a damaged zip, and the player is told what to do.
void font_dosyasini_denetle(const std::string& yol) {
    // FreeSansBold is about 270 KB; anything past this is not it.
    constexpr Sint64 EN_BUYUK = 16 * 1024 * 1024;
    std::string bayt;
    std::string neden;
    if (SDL_RWops* f = SDL_RWFromFile(yol.c_str(), "rb")) {
        const Sint64 boyut = SDL_RWsize(f);
        if (boyut < 0 || boyut > EN_BUYUK) {
            neden = "dosya bir yazı tipi değil";
        } else {
            bayt.resize(static_cast<std::size_t>(boyut));
            if (boyut > 0 && SDL_RWread(f, bayt.data(), 1, bayt.size()) != bayt.size()) neden = "dosya okunamadı";
        }
        SDL_RWclose(f);
    } else {
        neden = "dosya okunamadı";
    }
    if (neden.empty()) neden = font_bozuklugu(bayt);
    if (neden.empty()) return;
    throw FontHatasi("FreeSansBold kullanılamıyor (" + yol + "): " + neden +
                     ". Zip'i yeniden indirip sağ tıklayın, \"Tümünü ayıkla\" ile bir klasöre çıkarın ve "
                     "velkaran.exe'yi o klasörden başlatın.");
}
