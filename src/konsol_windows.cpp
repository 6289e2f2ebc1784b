// velkaran.exe is a GUI program, so Windows gives it no console: started from cmd.exe or
// PowerShell, what --help and --version print would go nowhere. A standard stream that
// came without a handle is pointed at the console of whoever started the program, if
// there is one. A double-click has none, and output sent to a file or a pipe keeps its
// handle, so neither changes. Linked into the executable only (cmake/windows.cmake).
#include <windows.h>

#include <cstdio>

namespace {
bool tanimsiz(DWORD ad) {
    const HANDLE h = GetStdHandle(ad);
    return h == nullptr || h == INVALID_HANDLE_VALUE;
}

struct KonsolaBaglan {
    KonsolaBaglan() {
        const bool cikti = tanimsiz(STD_OUTPUT_HANDLE), hata = tanimsiz(STD_ERROR_HANDLE);
        if (!(cikti || hata) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
        if (cikti) std::freopen("CONOUT$", "w", stdout);
        if (hata) std::freopen("CONOUT$", "w", stderr);
    }
};
// Before main(): the usage may be the first thing the program writes.
const KonsolaBaglan konsola_baglan;
}  // namespace
