// SPDX-License-Identifier: GPL-3.0-or-later
// velkaran.exe is a GUI program, so Windows gives it no console: started from cmd.exe,
// PowerShell or Windows Terminal, what --help, --version and every error line print would
// go nowhere. What goes to a console (the starter's, or velkaran.com's, see
// konsol_baslatici_windows.cpp) is sent there as UTF-16 through WriteConsoleW: a console
// reads bytes in its own code page (437, 850, 857), where our UTF-8 "Kullanım" is
// "KullanÄ±m", and setting the console to UTF-8 would leave the player's cmd in it if the
// game were killed. Output sent to a file or a pipe keeps its handle and its UTF-8 bytes;
// a double-click has no console, and nothing changes. Linked into the executable only
// (cmake/windows.cmake).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

HANDLE konsol = INVALID_HANDLE_VALUE;  // CONOUT$ of the console we write to
HANDLE okuyucu = nullptr;              // the thread that passes the pipe to the console
HANDLE boru_oku = nullptr;
bool yonlendirilen[3] = {};            // which of fd 1 and 2 point at the pipe

bool tanimsiz(HANDLE h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }

bool konsol_mu(HANDLE h) {
    DWORD kip;
    return !tanimsiz(h) && GetConsoleMode(h, &kip);
}

// How many leading bytes of `b` end on a whole UTF-8 character: a read may stop inside one.
std::size_t butun_karakterler(const std::string& b) {
    std::size_t n = b.size();
    for (std::size_t geri = 1; geri <= 3 && geri <= n; ++geri) {
        const auto c = static_cast<unsigned char>(b[n - geri]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t uzunluk = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return uzunluk > geri ? n - geri : n;
    }
    return n;
}

void konsola_yaz(const std::string& bayt) {
    if (bayt.empty()) return;
    const int n = MultiByteToWideChar(CP_UTF8, 0, bayt.data(), static_cast<int>(bayt.size()), nullptr, 0);
    if (n <= 0) return;
    std::wstring metin(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bayt.data(), static_cast<int>(bayt.size()), metin.data(), n);
    for (std::size_t i = 0; i < metin.size();) {
        DWORD yazilan = 0;
        const DWORD parca = static_cast<DWORD>(std::min<std::size_t>(metin.size() - i, 8192));
        if (!WriteConsoleW(konsol, metin.data() + i, parca, &yazilan, nullptr) || yazilan == 0) return;
        i += yazilan;
    }
}

DWORD WINAPI boruyu_aktar(void*) {
    std::string bekleyen;
    char tampon[4096];
    DWORD okunan = 0;
    while (ReadFile(boru_oku, tampon, sizeof tampon, &okunan, nullptr) && okunan > 0) {
        bekleyen.append(tampon, okunan);
        const std::size_t n = butun_karakterler(bekleyen);
        konsola_yaz(bekleyen.substr(0, n));
        bekleyen.erase(0, n);
    }
    konsola_yaz(bekleyen);  // a cut character still shows, as U+FFFD
    return 0;
}

// At exit, after main's own streams are flushed: the pipe's last writer goes, and the
// thread empties it into the console before the process ends. Runs once.
void bitir() {
    std::fflush(stdout);
    std::fflush(stderr);
    const int bos = _open("NUL", _O_WRONLY | _O_TEXT);
    if (bos >= 0) {
        for (int fd : {1, 2})
            if (yonlendirilen[fd]) _dup2(bos, fd);
        _close(bos);
    }
    WaitForSingleObject(okuyucu, 5000);
}

struct KonsolaBaglan {
    KonsolaBaglan() {
        const HANDLE cikti = GetStdHandle(STD_OUTPUT_HANDLE), hata = GetStdHandle(STD_ERROR_HANDLE);
        // A handle that is there but is no console (a file, a pipe, NUL) is left alone.
        const bool cikti_aday = tanimsiz(cikti) || GetFileType(cikti) == FILE_TYPE_CHAR;
        const bool hata_aday = tanimsiz(hata) || GetFileType(hata) == FILE_TYPE_CHAR;
        if (!cikti_aday && !hata_aday) return;
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return;
        konsol = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
        if (!konsol_mu(konsol)) return;
        const bool cikti_konsola = cikti_aday && (tanimsiz(cikti) || konsol_mu(cikti));
        const bool hata_konsola = hata_aday && (tanimsiz(hata) || konsol_mu(hata));
        if (!cikti_konsola && !hata_konsola) return;

        // Both streams share one pipe, so that their lines reach the console in the order
        // they were written.
        HANDLE boru_yaz = nullptr;
        if (!CreatePipe(&boru_oku, &boru_yaz, nullptr, 0)) return;
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(boru_yaz), _O_WRONLY | _O_TEXT);
        if (fd < 0) {
            CloseHandle(boru_yaz);
            return;
        }
        okuyucu = CreateThread(nullptr, 0, boruyu_aktar, nullptr, 0, nullptr);
        if (!okuyucu) {
            _close(fd);
            return;
        }
        // freopen first: a stream that started without a handle is made whole, then its
        // descriptor is pointed at the pipe.
        for (std::FILE* akis : {stdout, stderr}) {
            if (!(akis == stdout ? cikti_konsola : hata_konsola)) continue;
            if (!std::freopen("NUL", "w", akis) || _dup2(fd, _fileno(akis)) != 0) continue;
            yonlendirilen[_fileno(akis)] = true;
            // Unbuffered, as a console's streams are in effect: a line on stderr (a setting
            // that could not be used) shows when it is written, and stdout's and stderr's
            // lines keep their order.
            std::setvbuf(akis, nullptr, _IONBF, 0);
        }
        _close(fd);
        std::atexit(bitir);
    }
};
// Before main(): the usage may be the first thing the program writes.
const KonsolaBaglan konsola_baglan;
}  // namespace
