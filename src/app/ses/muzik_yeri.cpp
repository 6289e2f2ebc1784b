// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ses/muzik_yeri.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {
// A usable folder from the environment: set, not empty and absolute.
bool mutlak_klasor(const char* deger) { return deger && *deger && fs::u8path(deger).is_absolute(); }
}  // namespace

std::vector<fs::path> muzik_adaylari(const fs::path& program_klasoru, const char* xdg_data_home, const char* home) {
    const fs::path dosya = fs::u8path(MUZIK_DOSYASI);
    std::vector<fs::path> adaylar = {
        program_klasoru / "assets" / dosya,
        program_klasoru / ".." / "share" / "velkaran" / "assets" / dosya,
    };
    if (mutlak_klasor(xdg_data_home))
        adaylar.push_back(fs::u8path(xdg_data_home) / "velkaran" / "assets" / dosya);
    else if (mutlak_klasor(home))
        adaylar.push_back(fs::u8path(home) / ".local" / "share" / "velkaran" / "assets" / dosya);
    return adaylar;
}

std::string muzik_yolu_sec(const std::vector<fs::path>& adaylar) {
    for (const fs::path& aday : adaylar) {
        std::error_code hata;  // an unreadable folder is one more place without the file
        if (fs::is_regular_file(aday, hata)) return aday.lexically_normal().u8string();
    }
    return adaylar.empty() ? std::string() : adaylar.front().u8string();
}
