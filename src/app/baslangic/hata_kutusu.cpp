/*
 * Formats a start-up error as one stderr line, with optional bracketed detail.
 */
#include "app/baslangic/hata_kutusu.h"

std::string hata_satiri(const std::string& satir, const std::string& ayrinti) {
    std::string s = "velkaran: " + satir;
    if (!ayrinti.empty()) s += " [" + ayrinti + "]";
    return s + "\n";
}
