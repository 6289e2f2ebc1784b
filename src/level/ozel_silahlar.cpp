// SPDX-License-Identifier: GPL-3.0-or-later
// The special weapons against enemies: the bomb's fire, spin, Y aura, çiğ köfte blast,
// İskender plate, künefe catch, laser and mantı. Targets follow the phase: the listed
// minis (dead ones not yet removed included) or the boss; the wizard only for the bomb.
#include <cmath>
#include <limits>

#include "level/saldirilar.h"

namespace {
constexpr int NUKLEER_ARALIK = 10;
constexpr int NUKLEER_HASAR = 999;  // more than any enemy's life
constexpr int DONUS_HASAR = 3;
constexpr int DONUS_ARALIK = 10;
constexpr int Y_ARALIK = 20;
constexpr int Y_HASAR = 2;
constexpr double Y_YARICAP = 80;
constexpr double CIG_KOFTE_YARICAP = 80;
constexpr int CIG_KOFTE_HASAR = 3;
constexpr int ISKENDER_HASAR = 5;
constexpr int KUNEFE_DONDURMA = 90;
constexpr int LAZER_ARALIK = 20;
constexpr int LAZER_HASAR = 3;
constexpr double LAZER_PAYI = 10;
constexpr double MANTI_VURUS = 20;

double mesafe(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Spiders (the minis and the Queen Spider of level 1) are destroyed outright by the
// plate and the mantı.
bool orumcek_mi(const Dusman& d) { return d.tur() == DusmanTuru::MiniOrumcek || d.tur() == DusmanTuru::Orumcek; }

Kutu kutusu(const Dusman& d) { return Kutu::tam(d.x, d.y, d.genislik, d.yukseklik); }
}  // namespace

void nukleer_ates(Seviye& s) {
    Sovalye& o = s.oyuncu;
    if (!o.nukleer_bomba || !o.nukleer_bomba->patladi) return;
    if (++o.nukleer_bomba_hasar_sayac % NUKLEER_ARALIK != 0) return;
    if (o.can > 0) o.hasar_al(1);  // through the knight's own protections
    for (Dusman* d : s.hedefler()) d->hasar_al(NUKLEER_HASAR);
    if (s.buyucu_savasi && s.buyucu) s.buyucu->hasar_al(NUKLEER_HASAR);
}

void donus_saldirisi(Seviye& s) {
    const Sovalye& o = s.oyuncu;
    if (!o.donus_saldiri_aktif || o.donus_saldiri_sayac % DONUS_ARALIK != 0) return;
    const double R = o.donusum_aktif ? o.donus_saldiri_yari_cap * 1.5 : o.donus_saldiri_yari_cap;
    for (Dusman* d : s.hedefler()) {
        const double erisim = R + std::max(d->genislik, d->yukseklik) / 2;
        if (mesafe(o.merkez_x(), o.merkez_y(), d->merkez_x(), d->merkez_y()) <= erisim) d->hasar_al(DONUS_HASAR);
    }
}

void y_aurasi(Seviye& s) {
    Sovalye& o = s.oyuncu;
    if (!o.y_saldiri_aktif) return;
    if (++o.y_saldiri_sayac % Y_ARALIK != 0) return;
    const double r = o.donusum_aktif ? Y_YARICAP * 1.5 : Y_YARICAP;
    for (Dusman* d : s.hedefler())
        if (mesafe(o.merkez_x(), o.merkez_y(), d->merkez_x(), d->merkez_y()) <= r) d->hasar_al(Y_HASAR);
}

void cig_kofte_patlamasi(Seviye& s) {
    Sovalye& o = s.oyuncu;
    if (!o.cig_kofte_topu || o.cig_kofte_topu->sayac < o.cig_kofte_patlama_sure) return;
    const CigKofteTopu& t = *o.cig_kofte_topu;
    if (t.sayac == o.cig_kofte_patlama_sure) o.ses.cal(Ses::kofte_patlama);
    for (Dusman* d : s.hedefler())
        if (mesafe(t.x, t.y, d->merkez_x(), d->merkez_y()) <= CIG_KOFTE_YARICAP) d->hasar_al(CIG_KOFTE_HASAR);
    if (t.sayac > o.cig_kofte_patlama_sure + 10) o.cig_kofte_topu.reset();
}

void iskender_temasi(Seviye& s) {
    const Sovalye& o = s.oyuncu;
    if (!o.iskender_formu) return;
    const Kutu tabak = Kutu::tam(o.x - 20, o.y - 10, o.genislik + 40, o.yukseklik + 20);
    for (Dusman* d : s.hedefler()) {
        if (!kutusu(*d).carpisir(tabak)) continue;
        if (orumcek_mi(*d))
            d->yok_et();
        else
            d->hasar_al(ISKENDER_HASAR);
    }
}

void kunefe_yakalama(Seviye& s) {
    Sovalye& o = s.oyuncu;
    if (!o.kunefe_peynir || o.kunefe_cekilen_dusman) return;
    const double px = o.kunefe_peynir->x, py = o.kunefe_peynir->y;
    // The walk does not stop at a catch: every enemy under the same point is treated, so
    // among overlapping mini spiders the last one is pulled.
    bool yakaladi = false;  // a cheese falling on an enemy frozen before catches nothing
    for (Dusman* d : s.hedefler()) {
        if (!kutusu(*d).icerir(px, py)) continue;
        if (!s.mini_bosslar_tamamlandi && d->tur() == DusmanTuru::MiniOrumcek) {
            o.kunefe_cekilen_dusman = d;
            yakaladi = true;
        } else if (!d->kunefe_yavaslama) {
            d->kunefe_yavaslama = KUNEFE_DONDURMA;  // once in an enemy's life
            yakaladi = true;
        }
        o.kunefe_peynir.reset();
    }
    if (yakaladi) o.ses.cal(Ses::kunefe_yakalama);
}

void tavsan_kani_lazeri(Seviye& s) {
    Sovalye& o = s.oyuncu;
    if (!o.tavsan_kani_lazer_aktif) return;
    const double bx = o.saga_bakiyor ? o.x + o.genislik : o.x;
    const double by = o.y + o.yukseklik / 2;
    if (++o.tavsan_kani_lazer_hasar_sayac % LAZER_ARALIK != 0) return;
    for (Dusman* d : s.hedefler()) {
        const bool onde = o.saga_bakiyor ? d->x >= bx : d->x + d->genislik <= bx;
        if (onde && d->y <= by + LAZER_PAYI && d->y + d->yukseklik >= by - LAZER_PAYI) d->hasar_al(LAZER_HASAR);
    }
}

void manti_surusu(Seviye& s) {
    Sovalye& o = s.oyuncu;
    // Spent mantı close up in place as the swarm is walked: whether one is spent never
    // depends on another, and the list needs no second one beside it.
    std::size_t yaz = 0;
    for (std::size_t i = 0; i < o.manti_surusu.size(); ++i) {
        Manti& m = o.manti_surusu[i];
        if (!m.hedef) {
            if (!s.mini_bosslar_tamamlandi) {
                // Only a strictly nearer mini replaces the best: ties go to list order.
                double en_iyi = std::numeric_limits<double>::infinity();
                for (Dusman* d : s.mini_bosslar) {
                    const double md = mesafe(m.x, m.y, d->merkez_x(), d->merkez_y());
                    if (md < en_iyi) {
                        en_iyi = md;
                        m.hedef = d;
                    }
                }
            } else {
                m.hedef = s.dusman;
            }
        }
        bool harcandi = false;
        if (m.hedef) {
            Dusman& h = *m.hedef;
            if (mesafe(m.x, m.y, h.merkez_x(), h.merkez_y()) < MANTI_VURUS) {
                if (orumcek_mi(h))
                    h.yok_et();
                else
                    h.hasar_al(1);
                harcandi = true;
            }
        }
        if (!harcandi) o.manti_surusu[yaz++] = m;
    }
    if (yaz < o.manti_surusu.size()) o.ses.cal(Ses::manti_isabet);
    o.manti_surusu.resize(yaz);
}
