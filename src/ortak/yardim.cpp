// SPDX-License-Identifier: GPL-3.0-or-later
#include "ortak/yardim.h"

#include <cstdio>

#include "ortak/ortak.h"

std::string sure_metni(int adim) {
    if (adim < 0) adim = 0;
    // The hundredths reached, as a stopwatch shows them: 100 × steps / 60, truncated.
    const long long yuzde = static_cast<long long>(adim) * 100 / FPS;
    char b[32];
    std::snprintf(b, sizeof b, "%lld:%02lld.%02lld", yuzde / 6000, yuzde / 100 % 60, yuzde % 100);
    return b;
}
