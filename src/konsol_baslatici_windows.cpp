// SPDX-License-Identifier: GPL-3.0-or-later
// velkaran.com: velkaran.exe's twin for the command line, as devenv.com is devenv.exe's.
// cmd.exe and PowerShell do not wait for a GUI program: "velkaran.exe --help" gives the
// prompt back at once and the usage lands after it. Typed without its extension,
// "velkaran --help" finds velkaran.com first (PATHEXT puts .COM before .EXE); being a
// console program, it is waited for. It starts velkaran.exe beside it on its own console,
// with the same arguments, waits for it and ends with its status. A double-click on
// velkaran.exe stays what it was: no console window flashes up.
#include <windows.h>

#include <string>

namespace {
// The command line without the program's own name, spaces before the first argument kept.
const wchar_t* argumanlar(const wchar_t* satir) {
    if (*satir == L'"') {
        ++satir;
        while (*satir && *satir != L'"') ++satir;
        if (*satir) ++satir;
    } else {
        while (*satir && *satir != L' ' && *satir != L'\t') ++satir;
    }
    return satir;
}

std::wstring bu_program() {
    std::wstring yol(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, yol.data(), static_cast<DWORD>(yol.size()));
        if (n == 0) return {};
        if (n < yol.size()) {
            yol.resize(n);
            return yol;
        }
        yol.resize(yol.size() * 2);  // a long path (the manifest allows them)
    }
}

void hata_yaz(const wchar_t* metin) {
    const HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
    DWORD kip, yazilan;
    if (GetConsoleMode(h, &kip)) {
        WriteConsoleW(h, metin, static_cast<DWORD>(wcslen(metin)), &yazilan, nullptr);
        return;
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, metin, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return;
    std::string bayt(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, metin, -1, bayt.data(), n, nullptr, nullptr);
    WriteFile(h, bayt.data(), static_cast<DWORD>(n - 1), &yazilan, nullptr);
}

// Ctrl+C and a closing console reach the game too, which ends as it would on its own;
// this one waits for that ending and its status.
BOOL WINAPI bekle(DWORD) { return TRUE; }
}  // namespace

int main() {
    std::wstring exe = bu_program();
    const std::size_t nokta = exe.find_last_of(L'.');
    if (exe.empty() || nokta == std::wstring::npos) return 1;
    exe.replace(nokta, std::wstring::npos, L".exe");
    std::wstring satir = L"\"" + exe + L"\"" + argumanlar(GetCommandLineW());

    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), satir.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        const std::wstring metin = L"velkaran: " + exe + L" başlatılamadı: velkaran.com velkaran.exe'nin yanında olmalı\n";
        hata_yaz(metin.c_str());
        return 1;
    }
    SetConsoleCtrlHandler(bekle, TRUE);
    CloseHandle(pi.hThread);
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD kod = 1;
    GetExitCodeProcess(pi.hProcess, &kod);
    CloseHandle(pi.hProcess);
    return static_cast<int>(kod);
}
