// mingw-w64 has no getrusage; the frame-period measurement (bench/kare_periyodu.cpp) asks
// it for one thing, the process's own processor time, which Windows gives through
// GetProcessTimes. Only the Windows build of that measurement sees this header.
#pragma once

#include <windows.h>

#define RUSAGE_SELF 0

struct rusage {
    struct timeval ru_utime;
    struct timeval ru_stime;
};

inline int getrusage(int, struct rusage* r) {
    FILETIME olusma, bitis, cekirdek, kullanici;
    if (!GetProcessTimes(GetCurrentProcess(), &olusma, &bitis, &cekirdek, &kullanici)) return -1;
    // FILETIME counts 100 ns steps.
    const auto zaman = [](const FILETIME& f) {
        const unsigned long long t = (static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
        timeval v;
        v.tv_sec = static_cast<long>(t / 10000000ULL);
        v.tv_usec = static_cast<long>((t % 10000000ULL) / 10);
        return v;
    };
    r->ru_utime = zaman(kullanici);
    r->ru_stime = zaman(cekirdek);
    return 0;
}
