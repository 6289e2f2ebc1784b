#include "gfx/font_bul.h"

// The page's data file carries the face (scripts/web packs it at this path).
const std::vector<std::string>& font_yerleri() {
    static const std::vector<std::string> yerler = {"/velkaran/FreeSansBold.ttf"};
    return yerler;
}

// A browser has no font lookup of its own that a program can read.
std::string sistemde_font_bul(const char*) { return {}; }

std::string font_yok_mesaji(const std::string& ilk_yer, const char*) {
    return "FreeSansBold bulunamadı: sayfanın velkaran.data dosyası eksik ya da bozuk (aranan: " + ilk_yer + ")";
}

// The page's font arrives inside the page's own data file, whole or not at all.
void font_dosyasini_denetle(const std::string&) {}
