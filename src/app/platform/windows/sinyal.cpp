#include <windows.h>

#include <atomic>

#include "app/girdi/sinyal.h"

namespace {
std::atomic<bool> istendi{false};

// Called on a thread of its own: Ctrl+C, Ctrl+Break, or the console window closing when
// the game was started from one.
BOOL WINAPI yakala(DWORD olay) {
    if (olay != CTRL_C_EVENT && olay != CTRL_BREAK_EVENT && olay != CTRL_CLOSE_EVENT) return FALSE;
    if (istendi.exchange(true)) return FALSE;  // asked twice: Windows' own handling ends it
    // After a close, Windows ends the process when this returns: give the game's loop the
    // moment it needs to finish the recording first.
    if (olay == CTRL_CLOSE_EVENT) Sleep(2000);
    return TRUE;
}
}  // namespace

void durdurma_isteklerini_yakala() { SetConsoleCtrlHandler(yakala, TRUE); }

bool durdurma_istendi() { return istendi.load(); }
