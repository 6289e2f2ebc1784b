#include <windows.h>

#include <cstdio>

#include "app/baslangic/hata_kutusu.h"

// A GUI program started by a double-click has no stderr: the box is what the player sees.
// From a console the line is there as well, as on the other platforms.
void baslatma_hatasi(const std::string& satir, const std::string& ayrinti) {
    std::fputs(hata_satiri(satir, ayrinti).c_str(), stderr);
    std::fflush(stderr);
    const int n = MultiByteToWideChar(CP_UTF8, 0, satir.c_str(), -1, nullptr, 0);
    if (n <= 0) return;
    std::wstring metin(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, satir.c_str(), -1, metin.data(), n);
    MessageBoxW(nullptr, metin.c_str(), L"Velkaran", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
