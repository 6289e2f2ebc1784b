// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ayarlar/ilerleme.h"

#include <algorithm>

#include "app/ses/ses_denetimi.h"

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

void ilerlemeyi_bagla(Ortam& ortam, SesDenetimi& denetim) {
    ortam.ilerleme = [&denetim] { return denetim.ayarlar().ilerleme; };
    ortam.yardim = [&denetim] { return denetim.ayarlar().yardim; };
    ortam.bolum_kazanildi = [&denetim](int bolum, int adim, bool yardimli) {
        BolumSuresi s;
        denetim.oyun_ayarlarini_degistir([&](Ayarlar& a) { s = bolum_kazanildi(a, bolum, adim, yardimli); });
        return s;
    };
}
