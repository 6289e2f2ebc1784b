/*
 * Provides the Linux side of the font search declared in font_bul.h: a fixed list of install
 * paths, a fontconfig lookup used when none of them opens, the missing-font message, and a check
 * that accepts whatever file was found. fontconfig_ile_bul parses the pattern, pins it to an
 * upright face, lets fontconfig fill in defaults and picks its best match. It then refuses that
 * match unless the family equals the requested one and the weight falls on the same side of
 * demibold as the request.
 */
#include "gfx/font_bul.h"

#include <fontconfig/fontconfig.h>

#include <memory>

// Built once on first call; the static keeps the returned reference valid for the rest of the
// program.
const std::vector<std::string>& font_yerleri() {
    static const std::vector<std::string> yerler = {
        "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
        "/usr/share/fonts/gnu-free/FreeSansBold.otf",
        "/usr/share/fonts/gnu-free/FreeSansBold.ttf",
        "/usr/share/fonts/TTF/FreeSansBold.ttf",
        "/usr/share/fonts/freefont/FreeSansBold.ttf",
        "/usr/local/share/fonts/FreeSansBold.ttf",
    };
    return yerler;
}

std::string fontconfig_ile_bul(const char* desen) {
    // A configuration of our own, destroyed when done: the lookup runs once, at start-up,
    // and only when the usual places had nothing.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> ayar(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!ayar) return {};
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> aranan(
        FcNameParse(reinterpret_cast<const FcChar8*>(desen)), FcPatternDestroy);
    if (!aranan) return {};
    FcChar8* aile = nullptr;
    // Without a family in the pattern there is nothing to compare the match against, so the lookup
    // gives up.
    if (FcPatternGetString(aranan.get(), FC_FAMILY, 0, &aile) != FcResultMatch) return {};
    // Copied because aile points into aranan, which the two substitution calls below may change.
    const std::string istenen_aile = reinterpret_cast<const char*>(aile);
    int istenen_kalinlik = FC_WEIGHT_REGULAR;
    // When the pattern names no weight, the request counts as regular, so kalin_istendi below is
    // false.
    FcPatternGetInteger(aranan.get(), FC_WEIGHT, 0, &istenen_kalinlik);
    FcPatternAddInteger(aranan.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(ayar.get(), aranan.get(), FcMatchPattern);
    FcDefaultSubstitute(aranan.get());

    FcResult sonuc = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> bulunan(FcFontMatch(ayar.get(), aranan.get(), &sonuc),
                                                                    FcPatternDestroy);
    if (!bulunan) return {};
    FcChar8* bulunan_aile = nullptr;
    FcChar8* dosya = nullptr;
    int kalinlik = FC_WEIGHT_REGULAR, egim = FC_SLANT_ROMAN;
    FcPatternGetInteger(bulunan.get(), FC_WEIGHT, 0, &kalinlik);
    FcPatternGetInteger(bulunan.get(), FC_SLANT, 0, &egim);
    if (FcPatternGetString(bulunan.get(), FC_FAMILY, 0, &bulunan_aile) != FcResultMatch ||
        FcStrCmpIgnoreCase(bulunan_aile, reinterpret_cast<const FcChar8*>(istenen_aile.c_str())) != 0 ||
        FcPatternGetString(bulunan.get(), FC_FILE, 0, &dosya) != FcResultMatch)
        return {};
    // FreeSansBold calls itself demibold (180), not bold (200): any heavy face of the family
    // will do, a regular or slanted one will not.
    const bool kalin_istendi = istenen_kalinlik > FC_WEIGHT_MEDIUM;
    // Example: "FreeSans:bold" asks for weight 200, above medium (100), so a match of weight 180
    // passes and one of 80 is refused.
    if (kalin_istendi != (kalinlik >= FC_WEIGHT_DEMIBOLD) || egim != FC_SLANT_ROMAN) return {};
    return reinterpret_cast<const char*>(dosya);
}

std::string sistemde_font_bul(const char* desen) { return fontconfig_ile_bul(desen); }

std::string font_yok_mesaji(const std::string& ilk_yer, const char* desen) {
    return "FreeSansBold bulunamadı: GNU FreeFont kurulu değil (Debian paketi fonts-freefont-ttf). Aranan ilk yer: " +
           ilk_yer + "; fontconfig'te de \"" + desen + "\" yok";
}

// The system's font is its package's: FreeType's own checks are enough.
void font_dosyasini_denetle(const std::string&) {}
