#include "app/girdi/dosya_ac.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>

namespace {
// UTF-8 to the UTF-16 of Windows' own file names; empty for bytes that are not UTF-8.
std::wstring genis(const std::string& s) {
    if (s.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}
}  // namespace

// fopen() reads the name in the ANSI code page, where "ö" or "ş" may not exist at all.
std::FILE* dosya_ac(const std::string& yol, const char* kip) {
    const std::wstring w = genis(yol);
    const std::wstring k = genis(kip);
    if (w.empty() || k.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    return _wfopen(w.c_str(), k.c_str());
}

bool dosyayi_diske_yaz(std::FILE* dosya) { return _commit(_fileno(dosya)) == 0; }

void dosya_sil(const std::string& yol) {
    const std::wstring w = genis(yol);
    if (!w.empty()) _wremove(w.c_str());
}
