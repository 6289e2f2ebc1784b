// Where music is looked for on Windows: assets\ beside velkaran.exe (the unpacked zip),
// then %APPDATA%\velkaran\assets, which survives unpacking a newer zip elsewhere.
#include "app/platform/windows/klasorler.h"
#include "app/ses/muzik_yeri.h"

namespace fs = std::filesystem;

std::string muzik_yolu() {
    const fs::path dosya = fs::u8path(MUZIK_DOSYASI);
    std::vector<fs::path> adaylar = {windows_program_klasoru() / "assets" / dosya};
    const fs::path ayar = windows_ayar_klasoru();
    if (!ayar.empty()) adaylar.push_back(ayar / "assets" / dosya);
    return muzik_yolu_sec(adaylar);
}

std::string muzik_yerleri_metni() {
    return "  1. velkaran.exe'nin yanındaki assets\\\n"
           "  2. %APPDATA%\\velkaran\\assets\\\n";
}
