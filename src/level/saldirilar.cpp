// SPDX-License-Identifier: GPL-3.0-or-later
// Knight attacks on enemies: sword, lunge, thrown shield, the slam's stun, and the
// projectile passes that hurt the knight.
#include "level/saldirilar.h"

#include "enemies/orumcek.h"

namespace {
constexpr int KILIC_TABAN = 2;
constexpr int HAMLE_TABAN = 5;
constexpr int KALKAN_TABAN = 2;
constexpr double UC_KUTU = 20;
constexpr double KALKAN_KUTU = 50;

bool carpiyor(double x, double y, double g, double h, const Dusman& d) {
    return carpisma_kontrolu(x, y, g, h, d.x, d.y, d.genislik, d.yukseklik);
}

void laneti_harca(Sovalye& o) {
    o.lanet_bekleyen_saldiri = false;
    o.lanet_aktif = false;
}
}  // namespace

int darbe_carpani(const Sovalye& o) {
    int carpan = o.lanet_bekleyen_saldiri ? o.lanet_carpan : 1;
    if (o.donusum_aktif) carpan *= 2;
    return carpan;
}

std::optional<Darbe> kilic_darbesi(const Sovalye& o) {
    // A swing counts only in its first frame, and then wins over a lunge in the same frame.
    if (o.saldiri_animasyonu && o.saldiri_sayac == 1) return Darbe{KILIC_TABAN + o.iksir_hasar_artisi, darbe_carpani(o)};
    if (o.hamle_aktif && !o.hamle_geri) return Darbe{HAMLE_TABAN + o.iksir_hasar_artisi, darbe_carpani(o)};
    return std::nullopt;
}

bool kilic_ucu_degiyor(const KilicUcu& u, const Dusman& d) {
    return carpiyor(u.uc_x - UC_KUTU / 2, u.uc_y - UC_KUTU / 2, UC_KUTU, UC_KUTU, d);
}

bool kalkan_degiyor(const FirlatilanKalkan& k, const Dusman& d) {
    return carpiyor(k.x - KALKAN_KUTU / 2, k.y - KALKAN_KUTU / 2, KALKAN_KUTU, KALKAN_KUTU, d);
}

void kilic_vurusu(Sovalye& o, Dusman& d, bool laneti_tuket) {
    const auto darbe = kilic_darbesi(o);
    if (!darbe) return;
    if (d.hasar_al(darbe->miktar())) o.ses.bir_kez(Ses::kilic_isabet);
    if (laneti_tuket && darbe->carpan > 1) laneti_harca(o);
}

void kilic_minilere(Seviye& s) {
    if (s.mini_bosslar_tamamlandi) return;
    Sovalye& o = s.oyuncu;
    if (!o.saldiri_animasyonu && !o.hamle_aktif) return;
    // The tip is taken once for the whole walk; a curse is spent on the first mini hit.
    const KilicUcu uc = o.kilic_ucu_al();
    for (Dusman* d : s.mini_bosslar)
        if (kilic_ucu_degiyor(uc, *d)) kilic_vurusu(o, *d);
}

void kilic_boss(Seviye& s) {
    if (!s.mini_bosslar_tamamlandi || !s.dusman) return;
    Sovalye& o = s.oyuncu;
    if (!o.saldiri_animasyonu && !o.hamle_aktif) return;
    if (kilic_ucu_degiyor(o.kilic_ucu_al(), *s.dusman)) kilic_vurusu(o, *s.dusman);
}

void yere_vurma_sersemletmesi(Seviye& s) {
    if (s.bolum != 1 || !s.dusman) return;
    const Sovalye& o = s.oyuncu;
    // No distance test: a slam anywhere on the ground reaches the spider, in its 29th frame.
    if (o.yere_vurma_aktif && o.yere_vurma_sayac == o.yere_vurma_sure - 1)
        if (auto* orumcek = dynamic_cast<Orumcek*>(s.dusman)) orumcek->sersemlet();
}

void kalkan_boss(Seviye& s) {
    Sovalye& o = s.oyuncu;
    if (!o.firlatilan_kalkan || !s.dusman) return;
    FirlatilanKalkan& k = *o.firlatilan_kalkan;
    if (!kalkan_degiyor(k, *s.dusman)) return;
    const int carpan = darbe_carpani(o);
    if (s.dusman->hasar_al((KALKAN_TABAN + o.iksir_hasar_artisi) * carpan)) o.ses.cal(Ses::kalkan_isabet);
    if (carpan > 1) laneti_harca(o);
    // Only a shield still flying out is turned back; one already returning hits on.
    k.geri_donuyor = true;
}

void mini_mermileri(Seviye& s) {
    if (s.mini_bosslar_tamamlandi) return;
    for (Dusman* d : s.mini_bosslar) d->mermi_isabetleri(s.oyuncu);
}

void boss_mermileri(Seviye& s) {
    if (s.mini_bosslar_tamamlandi && s.dusman) s.dusman->mermi_isabetleri(s.oyuncu);
}

void kilic_cekilen_dusmana(Seviye& s) {
    Sovalye& o = s.oyuncu;
    if (!o.kunefe_cekilen_dusman) return;
    if (!o.saldiri_animasyonu && !o.hamle_aktif) return;
    // A second blow on top of the mini pass; it never spends the curse.
    if (kilic_ucu_degiyor(o.kilic_ucu_al(), *o.kunefe_cekilen_dusman)) kilic_vurusu(o, *o.kunefe_cekilen_dusman, false);
}

void buyucu_savasi_gecisi(Seviye& s) {
    ++s.buyucu_sahne_sayac;
    Buyucu& b = *s.buyucu;
    Sovalye& o = s.oyuncu;
    b.guncelle(o);
    if ((o.saldiri_animasyonu || o.hamle_aktif) && kilic_ucu_degiyor(o.kilic_ucu_al(), b)) kilic_vurusu(o, b);
    b.mermi_isabetleri(o);
    if (b.can <= 0) {
        s.buyucu_savasi = false;
        s.buyucu.reset();
        s.sesler.ekle(Ses::buyucu_yenildi);
    }
}
