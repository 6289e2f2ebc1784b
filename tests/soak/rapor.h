// SPDX-License-Identifier: GPL-3.0-or-later
// What the soak went through, printed at the end, and the check that every part of the
// game was reached.
#pragma once

#include <array>
#include <map>
#include <string>

#include "denetim.h"
#include "oyuncu.h"
#include "soak_ortami.h"

struct Sonuclar {
    std::map<std::string, long> bolum_sonucu;  // by sonuc_adi
    long soru_cagrisi = 0, gosterilen_soru = 0, dogru_biten = 0, cevapsiz_biten = 0;
    std::array<long, 4> cikis{};  // by Cikis
};

// Prints the report; 0 when everything was reached, 3 when something was not.
int rapor_yaz(const Kapsam& k, const Sonuclar& s, const UretilmisOyuncu& o, const Yuzeyler& y,
              const KaprisliMuzik& m, const UyumayanSaat& saat, long oturum, double saniye);
