// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ayarlar/ilerleme.h"

#include <algorithm>

BolumSuresi bolum_kazanildi(Ayarlar& a, int bolum, int adim, bool yardimli) {
    BolumSuresi s{adim, yardimli};
    if (bolum < 1 || bolum > BOLUM_SAYISI) return s;
    // Winning is reaching the next level: a player who stops on the end screen (a phone
    // that drops the tab) comes back to it. The last level's win leaves the last level.
    a.ilerleme = std::max(a.ilerleme, std::min(bolum + 1, BOLUM_SAYISI));
    int& rekor = a.rekorlar.yer(bolum, yardimli);
    s.onceki = rekor;
    s.yeni_rekor = adim > 0 && adim <= EN_UZUN_REKOR && (rekor == 0 || adim < rekor);
    if (s.yeni_rekor) rekor = adim;
    return s;
}
