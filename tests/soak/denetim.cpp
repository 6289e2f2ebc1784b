// SPDX-License-Identifier: GPL-3.0-or-later
#include "denetim.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "enemies/buyucu.h"
#include "enemies/ejderha.h"
#include "enemies/ifrit.h"
#include "enemies/mini_dusman.h"
#include "enemies/mini_ifrit.h"
#include "enemies/orman_samani.h"
#include "enemies/orumcek.h"
#include "soak_ortami.h"

namespace {

// Every rule names itself in the message; the values follow.
template <class... T>
[[noreturn]] void ihlal(const T&... parcalar) {
    // Every part is streamed in order with a fold expression, so a rule's name and its values join
    // with no separator added; the message is then thrown as an Ihlal, so no checker ever
    // continues past a broken rule.
    std::ostringstream s;
    (s << ... << parcalar);
    throw Ihlal(s.str());
}

void kural(bool dogru, const char* ne) {
    if (!dogru) ihlal(ne);
}

// This overload lets gecis_denetle pass messages built by concatenation, such as its end-screen
// prefix plus a detail.
void kural(bool dogru, const std::string& ne) {
    if (!dogru) ihlal(ne);
}

void aralikta(long deger, long alt, long ust, const char* ne) {
    // Both ends are inclusive: deger 5 against [1, 4] throws "ne = 5, [1, 4] dışında", while 1 and
    // 4 pass.
    if (deger < alt || deger > ust) ihlal(ne, " = ", deger, ", [", alt, ", ", ust, "] dışında");
}

void sonlu(double v, const char* ne) {
    // std::isfinite rejects NaN and both infinities, so a position that went bad through a
    // division or an overflow is caught here.
    if (!std::isfinite(v)) ihlal(ne, " sonlu değil");
}

// A counter that runs while its move is on and rests at 0 otherwise. After a frame of
// play it has advanced at least once and has not reached its end.
void sayac_kurali(bool aktif, int sayac, int sure, const char* ne) {
    // With sure 20, an active move's counter must be 1 to 19; once the move is off it must be back
    // at exactly 0.
    if (aktif)
        aralikta(sayac, 1, sure - 1, ne);
    else if (sayac != 0)
        ihlal(ne, " = ", sayac, " hareket bitmişken");
}

bool sahipli(const Seviye& s, const Dusman* d) {
    // True only if some enemy owned by the level holds exactly this address; the scan is linear
    // over s.dusmanlar.
    return std::any_of(s.dusmanlar.begin(), s.dusmanlar.end(), [d](const auto& p) { return p.get() == d; });
}

DusmanTuru mini_turu(int bolum) {
    constexpr DusmanTuru t[] = {DusmanTuru::MiniOrumcek, DusmanTuru::MiniEjderha, DusmanTuru::MiniIfrit,
                                DusmanTuru::MiniOrmanSamani};
    // bolum must be 1 to 4: level 2 gives MiniEjderha, and boss_turu below gives Ejderha for the
    // same level.
    return t[bolum - 1];
}
DusmanTuru boss_turu(int bolum) {
    constexpr DusmanTuru t[] = {DusmanTuru::Orumcek, DusmanTuru::Ejderha, DusmanTuru::Ifrit, DusmanTuru::OrmanSamani};
    return t[bolum - 1];
}

// How many projectiles an owner can have in flight: each volley of `adet` comes every
// `aralik` of its updates, and one that lives at most `omur` updates shares the air only
// with the volleys of its own lifetime. Spits that fly straight up never come down, so
// for the spiders only the volleys fired so far bound the list.
struct MermiSiniri {
    // adet is the projectiles per volley and aralik the updates between volleys.
    int adet, aralik, omur;  // omur 0: no lifetime bound
};

// Updates for a projectile of speed `hiz` to leave the largest desktop (with its margin)
// from anywhere inside it; one launched outside is removed in its launch update.
int gecis_omru(double hiz, int pay) {
    // The last entry of MASAUSTU_BOYUTLARI is taken as the largest desktop.
    const auto [g, h] = MASAUSTU_BOYUTLARI[std::size(MASAUSTU_BOYUTLARI) - 1];
    // The diagonal with the margin added on every side, divided by the speed, rounded up, plus the
    // launch update: a 1000 by 1000 desktop with pay 0 at speed 5 gives hypot 1414.2, 282.8, then
    // 283, then 284 updates.
    return static_cast<int>(std::ceil(std::hypot(g + 2.0 * pay, h + 2.0 * pay) / hiz)) + 1;
}

MermiSiniri mermi_siniri(const Dusman& d) {
    switch (d.tur()) {
        // Both spider kinds return omur 0, so only the number of volleys fired so far bounds their
        // list.
        case DusmanTuru::MiniOrumcek: return {1, static_cast<const MiniDusman&>(d).atis_interval, 0};
        case DusmanTuru::MiniEjderha:
            return {1, static_cast<const MiniDusman&>(d).atis_interval, gecis_omru(5, MiniDusman::DISARI_PAYI)};
        case DusmanTuru::MiniIfrit:
            return {MiniIfrit::PATLAMA_ADEDI, static_cast<const MiniDusman&>(d).atis_interval,
                    gecis_omru(MiniIfrit::KUM_HIZI, MiniDusman::DISARI_PAYI)};
        case DusmanTuru::MiniOrmanSamani:
            return {1, static_cast<const MiniDusman&>(d).atis_interval, gecis_omru(6, MiniDusman::DISARI_PAYI)};
        case DusmanTuru::Orumcek: return {1, static_cast<const Orumcek&>(d).tukuruk_interval, 0};
        case DusmanTuru::Ejderha: return {1, static_cast<const Ejderha&>(d).ates_interval, Ejderha::ATES_OMRU};
        case DusmanTuru::Ifrit: return {Ifrit::HALKA_ADEDI, static_cast<const Ifrit&>(d).kum_interval, Ifrit::KUM_OMRU};
        case DusmanTuru::OrmanSamani:
            // Each of the up to MAX_TOTEM totems counts as one shooter firing every
            // TOTEM_ATIS_ARALIGI updates.
            return {OrmanSamani::MAX_TOTEM, OrmanSamani::TOTEM_ATIS_ARALIGI,
                    gecis_omru(OrmanSamani::OK_HIZI, OrmanSamani::DISARI_PAYI)};
        case DusmanTuru::Buyucu: return {3, static_cast<const Buyucu&>(d).buyu_interval, gecis_omru(6, 50)};
    }
    // A kind not in the switch gets adet 0, which allows no projectiles, and aralik 1, which keeps
    // the divisions in dusman_denetle defined.
    return {0, 1, 0};
}

// Counters of each kind that must stay in their ranges.
void tur_sayaclari(const Dusman& d) {
    switch (d.tur()) {
        case DusmanTuru::MiniOrumcek:
        case DusmanTuru::MiniEjderha:
        case DusmanTuru::MiniIfrit:
        case DusmanTuru::MiniOrmanSamani: {
            const auto& m = static_cast<const MiniDusman&>(d);
            // Every firing counter stays in [0, interval - 1], so it wraps before it can equal its
            // interval.
            aralikta(m.atis_sayac, 0, m.atis_interval - 1, "mini atış sayacı");
            break;
        }
        case DusmanTuru::Orumcek: {
            const auto& o = static_cast<const Orumcek&>(d);
            aralikta(o.tukuruk_sayac, 0, o.tukuruk_interval - 1, "örümcek tükürük sayacı");
            aralikta(o.goz_animasyon_interval, 5, 180, "örümcek göz aralığı");
            // The stun time may be nonzero only while the spider is stunned, and then it must stay
            // under its maximum.
            if (o.sersem)
                aralikta(o.sersem_sure, 0, o.sersem_max_sure - 1, "örümcek sersem süresi");
            else
                aralikta(o.sersem_sure, 0, 0, "örümcek sersem süresi (sersem değil)");
            break;
        }
        case DusmanTuru::Ejderha: {
            const auto& e = static_cast<const Ejderha&>(d);
            aralikta(e.ates_sayac, 0, e.ates_interval - 1, "ejderha ateş sayacı");
            aralikta(e.kanat_hareketi, 0, 359, "ejderha kanat");
            aralikta(e.ucus_sayac, 0, Ejderha::UCUS_BACAGI, "ejderha uçuş sayacı");
            kural(e.ucus_yon_y == 1 || e.ucus_yon_y == -1, "ejderha uçuş yönü ±1 değil");
            break;
        }
        case DusmanTuru::Ifrit: {
            const auto& f = static_cast<const Ifrit&>(d);
            aralikta(f.kum_sayac, 0, f.kum_interval - 1, "ifrit kum sayacı");
            aralikta(f.acisal_ofs, 0, 359, "ifrit halka açısı");
            // The ring angle may only take steps of HALKA_DONUSU.
            kural(f.acisal_ofs % Ifrit::HALKA_DONUSU == 0, "ifrit halka açısı 30'un katı değil");
            kural(f.yon == 1 || f.yon == -1, "ifrit yönü ±1 değil");
            break;
        }
        case DusmanTuru::OrmanSamani: {
            const auto& o = static_cast<const OrmanSamani&>(d);
            aralikta(static_cast<long>(o.totemler.size()), 0, OrmanSamani::MAX_TOTEM, "totem sayısı");
            // A totem's age may reach TOTEM_OMRU itself; the bound includes it.
            for (const Totem& t : o.totemler) aralikta(t.sure, 0, OrmanSamani::TOTEM_OMRU, "totem yaşı");
            kural(o.totem_sayac >= 0, "totem sayacı eksi");
            break;
        }
        case DusmanTuru::Buyucu: {
            const auto& b = static_cast<const Buyucu&>(d);
            aralikta(b.buyu_sayac, 0, b.buyu_interval - 1, "büyücü büyü sayacı");
            aralikta(b.teleport_sayac, 0, b.teleport_interval - 1, "büyücü atlama sayacı");
            break;
        }
    }
}

void dusman_denetle(const Dusman& d, long guncelleme_ustu) {
    aralikta(d.can, 0, d.max_can, "düşman canı");
    sonlu(d.x, "düşman x");
    sonlu(d.y, "düşman y");
    // A frozen enemy holds a countdown of 0 to 90; an enemy without one is not checked here.
    if (d.kunefe_yavaslama) aralikta(*d.kunefe_yavaslama, 0, 90, "künefe donması");
    tur_sayaclari(d);
    const auto& liste = mermileri(d);
    const MermiSiniri sn = mermi_siniri(d);
    // The bound is the number of whole volleys fired in the updates so far: adet 1, aralik 30 and
    // 100 updates allow 3.
    long sinir = sn.adet * (guncelleme_ustu / sn.aralik);
    // A lifetime caps it, since older volleys are gone: omur 90 gives 1 * (90 / 30 + 1) = 4, so at
    // 1000 updates the bound is 4, not 33.
    if (sn.omur > 0) sinir = std::min<long>(sinir, sn.adet * (sn.omur / sn.aralik + 1));
    aralikta(static_cast<long>(liste.size()), 0, sinir, "mermi sayısı");
    for (const Mermi& m : liste) {
        sonlu(m.x, "mermi x");
        sonlu(m.y, "mermi y");
        // This holds only where the kind has a lifetime bound; spider spits are not checked here.
        if (sn.omur > 0) kural(m.sure <= sn.omur, "mermi ömrünü aştı");
    }
}

}  // namespace

const std::vector<Mermi>& mermileri(const Dusman& d) {
    // The returned reference points into the enemy itself, so it is valid only while that enemy
    // lives; every kind not listed is reached through MiniDusman.
    switch (d.tur()) {
        case DusmanTuru::Orumcek: return static_cast<const Orumcek&>(d).tukurukler;
        case DusmanTuru::Ejderha: return static_cast<const Ejderha&>(d).ates_toplar;
        case DusmanTuru::Ifrit: return static_cast<const Ifrit&>(d).kum_toplari;
        case DusmanTuru::OrmanSamani: return static_cast<const OrmanSamani&>(d).oklar;
        case DusmanTuru::Buyucu: return static_cast<const Buyucu&>(d).buyu_mermiler;
        default: return static_cast<const MiniDusman&>(d).mermiler;
    }
}

void Denetci::seviye_basladi(const Seviye& s) {
    // It must run before the first kare_sonu of a level: it zeroes the frame count, counts the
    // start under the level's number, and takes the first snapshot that the frame checks compare
    // against.
    kare_ = 0;
    ++kapsam_.baslayan[static_cast<std::size_t>(s.bolum)];
    evre_denetle(s);
    sovalye_denetle(s);
    onceki_ = iz_al(s);
}

void Denetci::kare_sonu(const Seviye& s, bool sonuc_verdi, bool z_basildi, bool p_basildi) {
    // A frame whose events chose a result stopped half-way: nothing more runs in it.
    if (sonuc_verdi) return;
    // Paused frames take their own check and do not advance kare_, so projectile bounds count only
    // played updates.
    if (s.duraklatildi()) {
        duraklama_denetle(s, p_basildi);
        return;
    }
    const bool bitis = onceki_.kazandi || onceki_.kaybetti;
    // On the end screen kare_ stops, so the bounds that grow with time stay where the last played
    // frame left them.
    if (!bitis) ++kare_;
    // boss_girisi_ becomes the frame on which the boss phase first showed; the boss's projectile
    // bound counts from there.
    if (!onceki_.tamamlandi && s.mini_bosslar_tamamlandi) boss_girisi_ = kare_;
    // The order matters: gecis_denetle and kapsam_topla read onceki_, which is replaced only at
    // the end.
    sovalye_denetle(s);
    dusmanlar_denetle(s);
    evre_denetle(s);
    gecis_denetle(s, z_basildi);
    kapsam_topla(s);
    onceki_ = iz_al(s);
}

void Denetci::sovalye_denetle(const Seviye& s) const {
    const Sovalye& o = s.oyuncu;
    kural(o.max_can == 10, "şövalyenin en çok canı 10 değil");
    aralikta(o.can, 0, o.max_can, "şövalye canı");
    // Mask i is lit exactly when i < can: with can 3, masks 0, 1 and 2 are on and every later one
    // is off.
    for (int i = 0; i < static_cast<int>(o.maskeler.size()); ++i)
        if (o.maskeler[static_cast<std::size_t>(i)].aktif != (i < o.can))
            ihlal("maske ", i, " canla uyuşmuyor (can ", o.can, ")");
    sonlu(o.x, "şövalye x");
    sonlu(o.y, "şövalye y");
    sonlu(o.dikey_hiz, "şövalye dikey hız");
    aralikta(o.yurume_animasyon, 0, 19, "yürüme animasyonu");

    aralikta(o.kalkan_can, 0, o.kalkan_max_can, "kalkan canı");
    kural(o.kalkan_aktif == (o.kalkan_can > 0), "kalkan açıkken canı yok ya da kapalıyken canı var");
    aralikta(o.yemek_adet, 0, o.yemek_max, "yemek");
    aralikta(o.yemek_sayac, 0, o.yemek_dolum_sure - 1, "yemek dolum sayacı");
    kural(o.lanet_aktif == o.lanet_bekleyen_saldiri, "lanet ile bekleyen saldırı ayrıştı");
    // The potion's damage bonus is all or nothing: 50 with the potion and 0 without.
    kural(o.iksir_hasar_artisi == (o.iksir_var ? 50 : 0), "iksir hasar artışı iksirle uyuşmuyor");

    aralikta(o.nukleer_bomba_cooldown, 0, o.nukleer_bomba_cooldown_sure, "bomba bekleme");
    aralikta(o.cig_kofte_cooldown, 0, o.cig_kofte_cooldown_sure, "çiğ köfte bekleme");
    aralikta(o.kunefe_cooldown, 0, o.kunefe_cooldown_sure, "künefe bekleme");
    aralikta(o.tavsan_kani_lazer_cooldown, 0, o.tavsan_kani_lazer_cooldown_sure, "lazer bekleme");
    aralikta(o.manti_cooldown, 0, o.manti_cooldown_sure, "mantı bekleme");
    aralikta(o.hiz_guc_bekleme_sayac, 0, o.hiz_guc_bekleme, "hız gücü bekleme");
    aralikta(o.tavsan_kani_cay_demi, 0, o.tavsan_kani_cay_demi_max, "çay demi");
    kural(!o.tavsan_kani_lazer_aktif || o.tavsan_kani_cay_demi > 0, "lazer boş demle yanıyor");
    // Each thrown thing lives shorter than its cooldown.
    kural(!o.nukleer_bomba || o.nukleer_bomba_cooldown > 0, "bomba havada, bekleme bitmiş");
    kural(!o.cig_kofte_topu || o.cig_kofte_cooldown > 0, "çiğ köfte yerde, bekleme bitmiş");
    kural(!o.manti_yogurt || o.manti_cooldown > 0, "yoğurt havada, bekleme bitmiş");

    sayac_kurali(o.saldiri_animasyonu, o.saldiri_sayac, o.saldiri_sure, "kılıç sayacı");
    sayac_kurali(o.yere_vurma_aktif, o.yere_vurma_sayac, o.yere_vurma_sure, "yere vurma sayacı");
    sayac_kurali(o.hiz_guc_aktif, o.hiz_guc_sayac, o.hiz_guc_sure, "hız gücü sayacı");
    sayac_kurali(o.donus_saldiri_aktif, o.donus_saldiri_sayac, o.donus_saldiri_sure, "dönüş sayacı");
    sayac_kurali(o.iksir_kalkan_aktif, o.iksir_kalkan_sayac, o.iksir_kalkan_sure, "iksir kalkanı sayacı");
    sayac_kurali(o.iskender_formu, o.iskender_sayac, o.iskender_sure, "İskender sayacı");
    kural(!o.iskender_formu || o.iskender_kullanildi, "İskender kullanılmadan açık");
    if (o.hamle_aktif)
        aralikta(o.hamle_mesafe, 1, static_cast<long>(o.hamle_max * 1.5) + o.hamle_hiz, "hamle mesafesi");
    else
        aralikta(o.hamle_mesafe, 0, 0, "hamle mesafesi (hamle yok)");

    aralikta(static_cast<long>(o.nukleer_bomba_alevler.size()), 0, 20, "alev sayısı");
    for (const Alev& a : o.nukleer_bomba_alevler) aralikta(a.sure, 0, a.max_sure - 1, "alev yaşı");
    if (o.firlatilan_kalkan) {
        const int aci = o.firlatilan_kalkan->donus_acisi;
        // With steps of 20 from 0 to 340 the thrown shield has 18 angles.
        aralikta(aci, 0, 340, "kalkan dönüşü");
        kural(aci % 20 == 0, "kalkan dönüşü 20'nin katı değil");
        sonlu(o.firlatilan_kalkan->x, "kalkan x");
    }
    // Five mantı come with each yogurt, one yogurt per cooldown.
    aralikta(static_cast<long>(o.manti_surusu.size()), 0, 5 * (1 + kare_ / o.manti_cooldown_sure), "mantı sayısı");

    // Pointers the knight holds but does not own.
    if (o.kunefe_cekilen_dusman && !sahipli(s, o.kunefe_cekilen_dusman))
        ihlal("künefenin çektiği düşman seviyenin değil");
    for (const Manti& m : o.manti_surusu) {
        if (m.hedef && !sahipli(s, m.hedef)) ihlal("bir mantının hedefi seviyenin değil");
        sonlu(m.x, "mantı x");
        sonlu(m.y, "mantı y");
    }
}

void Denetci::dusmanlar_denetle(const Seviye& s) const {
    for (std::size_t i = 0; i < s.dusmanlar.size(); ++i) {
        // Minis have lived the whole level; the boss since it entered.
        const long guncelleme = i < 3 ? kare_ : kare_ - boss_girisi_;
        dusman_denetle(*s.dusmanlar[i], guncelleme);
    }
    // The wizard's elapsed updates are taken from its own scene counter.
    if (s.buyucu) dusman_denetle(*s.buyucu, s.buyucu_sahne_sayac);
}

void Denetci::evre_denetle(const Seviye& s) const {
    // The battle flag and the wizard slot must always agree.
    kural(s.buyucu_savasi == static_cast<bool>(s.buyucu), "büyücü bayrağı ile yuvası uyuşmuyor");
    if (!s.mini_bosslar_tamamlandi) {
        kural(s.dusman == nullptr, "mini evresinde boss yuvası dolu");
        kural(s.dusmanlar.size() == 3, "mini evresinde seviyenin üçten başka düşmanı var");
        kural(!s.mini_bosslar.empty(), "mini evresi minisiz sürüyor");
    } else {
        kural(s.dusmanlar.size() == 4, "boss evresinde seviyenin dörtten başka düşmanı var");
        kural(s.dusman == s.dusmanlar.back().get(), "boss yuvası son yaratılan düşman değil");
        kural(s.mini_bosslar.empty(), "boss evresinde mini listesi dolu");
        kural(s.dusman->tur() == boss_turu(s.bolum), "bossun türü seviyeye uymuyor");
    }
    // Whatever the phase, the first three enemies are always minis of the level's kind.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, s.dusmanlar.size()); ++i)
        kural(s.dusmanlar[i]->tur() == mini_turu(s.bolum), "mininin türü seviyeye uymuyor");
    // The live minis: some of the three, in the order they were made.
    std::size_t j = 0;
    for (const Dusman* d : s.mini_bosslar) {
        while (j < 3 && s.dusmanlar[j].get() != d) ++j;
        kural(j < 3, "mini listesi sırasız ya da yabancı bir düşman tutuyor");
        ++j;
    }
    if (s.kazandi) kural(s.mini_bosslar_tamamlandi && s.dusman->can <= 0, "boss ölmeden kazanıldı");
    if (s.kaybetti) kural(s.oyuncu.can <= 0, "şövalye ölmeden kaybedildi");
}

// A paused level: the frame's events act up to the P that paused it, then nothing of the
// level advances (a move started before that P stays at its first step until the resume).
// A whole batch inside a pause changes nothing at all.
void Denetci::duraklama_denetle(const Seviye& s, bool p_basildi) {
    ++kapsam_.duraklama_karesi;
    evre_denetle(s);
    // Comparison happens only between two paused frames with no P in between, since a frame with P
    // may still have run events before it paused.
    if (onceki_.duraklatildi && !p_basildi) {
        const Onceki& o = onceki_;
        kural(s.oyuncu.x == o.oyuncu_x && s.oyuncu.y == o.oyuncu_y && s.oyuncu.can == o.oyuncu_can,
              "duraklamada şövalye değişti");
        kural(s.buyucu_savasi == o.buyucu_savasi && s.buyucu_sahne_sayac == o.buyucu_sahne_sayac,
              "duraklamada büyücü savaşı ilerledi");
        kural(s.dusmanlar.size() == o.dusmanlar.size(), "duraklamada düşman eklendi");
        for (std::size_t i = 0; i < o.dusmanlar.size(); ++i) {
            const DusmanIzi& iz = o.dusmanlar[i];
            const Dusman& d = *s.dusmanlar[i];
            if (d.x != iz.x || d.y != iz.y || d.can != iz.can || mermileri(d).size() != iz.mermi)
                ihlal("duraklamada düşman ", i, " değişti");
        }
    }
    // The snapshot is refreshed even on paused frames, so the first played frame after a resume
    // compares against the paused state.
    onceki_ = iz_al(s);
}

Denetci::Onceki Denetci::iz_al(const Seviye& s) const {
    Onceki o;
    o.duraklatildi = s.duraklatildi();
    o.kazandi = s.kazandi;
    o.kaybetti = s.kaybetti;
    o.tamamlandi = s.mini_bosslar_tamamlandi;
    o.buyucu_savasi = s.buyucu_savasi;
    o.buyucu_sahne_sayac = s.buyucu_sahne_sayac;
    o.oyuncu_x = s.oyuncu.x;
    o.oyuncu_y = s.oyuncu.y;
    o.oyuncu_can = s.oyuncu.can;
    o.cekilen = s.oyuncu.kunefe_cekilen_dusman;
    o.mini_bosslar.assign(s.mini_bosslar.begin(), s.mini_bosslar.end());
    for (const auto& d : s.dusmanlar)
        o.dusmanlar.push_back({d.get(), d->x, d->y, d->can, mermileri(*d).size(),
                               d->kunefe_yavaslama ? *d->kunefe_yavaslama : -1});
    // Without a wizard its position is stored as 0, and it is read only while a battle ran in both
    // frames.
    o.buyucu_x = s.buyucu ? s.buyucu->x : 0;
    o.buyucu_y = s.buyucu ? s.buyucu->y : 0;
    return o;
}

void Denetci::gecis_denetle(const Seviye& s, bool z_basildi) const {
    const Onceki& o = onceki_;
    // Win, loss and the boss phase are one-way: once set, they never clear.
    kural(!o.kazandi || s.kazandi, "kazandı bayrağı geri alındı");
    kural(!o.kaybetti || s.kaybetti, "kaybetti bayrağı geri alındı");
    kural(!o.tamamlandi || s.mini_bosslar_tamamlandi, "boss evresi geri döndü");

    if (o.kazandi || o.kaybetti) {
        // The end-of-level screen: nobody moves, nothing changes.
        const std::string ne = "bölüm sonu ekranında";
        kural(s.oyuncu.x == o.oyuncu_x && s.oyuncu.y == o.oyuncu_y && s.oyuncu.can == o.oyuncu_can,
              ne + " şövalye değişti");
        kural(s.buyucu_savasi == o.buyucu_savasi, ne + " büyücü savaşı değişti");
        kural(s.buyucu_sahne_sayac == o.buyucu_sahne_sayac, ne + " büyücü sahne sayacı değişti");
        kural(s.dusmanlar.size() == o.dusmanlar.size(), ne + " düşman eklendi");
        for (std::size_t i = 0; i < o.dusmanlar.size(); ++i) {
            const DusmanIzi& iz = o.dusmanlar[i];
            const Dusman& d = *s.dusmanlar[i];
            if (d.x != iz.x || d.y != iz.y || d.can != iz.can || mermileri(d).size() != iz.mermi)
                ihlal(ne, " düşman ", i, " değişti");
        }
        return;
    }

    // A frame of play: the win and loss test is its last step.
    const bool boss_oldu = s.mini_bosslar_tamamlandi && s.dusman && s.dusman->can <= 0;
    kural(s.kazandi == boss_oldu, "kazandı bayrağı bossun canıyla uyuşmuyor");
    kural(s.kaybetti == (s.oyuncu.can <= 0), "kaybetti bayrağı şövalyenin canıyla uyuşmuyor");

    // A Z in this frame's events starts a battle before the enemies move.
    const bool savas_gecisi = o.buyucu_savasi || z_basildi;
    if (o.buyucu_savasi) {
        kural(std::equal(s.mini_bosslar.begin(), s.mini_bosslar.end(), o.mini_bosslar.begin(), o.mini_bosslar.end()),
              "büyücü savaşında mini listesi değişti");
        kural(s.mini_bosslar_tamamlandi == o.tamamlandi, "büyücü savaşında evre değişti");
        // While the battle goes on, its scene counter advances by exactly one each frame.
        if (s.buyucu_savasi) kural(s.buyucu_sahne_sayac == o.buyucu_sahne_sayac + 1, "büyücü sahne sayacı atladı");
    }

    // The minis that left the list are dead; a dead mini stays listed only while a wizard
    // battle holds the enemy pass.
    for (const Dusman* d : o.mini_bosslar) {
        const bool listede = std::find(s.mini_bosslar.begin(), s.mini_bosslar.end(), d) != s.mini_bosslar.end();
        if (!listede) {
            kural(d->can <= 0, "canlı bir mini listeden çıktı");
        } else {
            // Every listed mini was also one of the level's enemies, since evre_denetle checked
            // that, so the search finds it.
            const auto iz = std::find_if(o.dusmanlar.begin(), o.dusmanlar.end(),
                                         [d](const DusmanIzi& z) { return z.d == d; });
            if (iz->can <= 0 && !savas_gecisi)
                ihlal("ölü mini, savaş yokken listede kaldı");
        }
    }

    // Who held still: everyone the enemy pass did not update, the frozen, and all of them
    // while the İskender form is on. Only the künefe's pull moves an enemy then, and no new
    // projectile is launched.
    const bool iskender = s.oyuncu.iskender_formu;
    for (std::size_t i = 0; i < o.dusmanlar.size(); ++i) {
        const DusmanIzi& iz = o.dusmanlar[i];
        const Dusman& d = *s.dusmanlar[i];
        // An enemy took part in the enemy pass if it was a listed mini before the boss phase, or
        // was the boss at index 3 after it.
        const bool mini_gecisi = !o.tamamlandi && std::find(o.mini_bosslar.begin(), o.mini_bosslar.end(), iz.d) !=
                                                       o.mini_bosslar.end();
        const bool boss_gecisi = o.tamamlandi && i == 3;
        const bool gecide = !savas_gecisi && (mini_gecisi || boss_gecisi);
        const int donma = d.kunefe_yavaslama ? *d.kunefe_yavaslama : -1;
        if (iz.donma >= 0) {
            // An updated enemy counts its freeze down by one: 3 becomes 2, while one that was not
            // updated stays at 3; a new freeze may only start at 90.
            const int beklenen = gecide && iz.donma > 0 ? iz.donma - 1 : iz.donma;
            if (donma != beklenen) ihlal("künefe donması ", iz.donma, " iken ", donma, " oldu");
        } else if (donma != -1 && donma != 90) {
            ihlal("künefe donması ", donma, " ile başladı");
        }
        // An enemy counts as held if it was not updated, was frozen with more than one step left,
        // or the İskender form is on.
        const bool tutuk = !gecide || iz.donma > 1 || iskender;
        if (!tutuk) continue;
        // Only the enemy pulled by the künefe may move while held.
        if (iz.d != o.cekilen && (d.x != iz.x || d.y != iz.y))
            ihlal("güncellenmeyen düşman ", i, " yer değiştirdi (", iz.x, ",", iz.y, ") -> (", d.x, ",", d.y, ")");
        // A held enemy's list may shrink as projectiles expire, but it must never grow.
        if (mermileri(d).size() > iz.mermi) ihlal("güncellenmeyen düşman ", i, " mermi attı");
    }
    // The İskender form also holds the wizard in place while a battle continues.
    if (iskender && o.buyucu_savasi && s.buyucu_savasi)
        kural(s.buyucu->x == o.buyucu_x && s.buyucu->y == o.buyucu_y, "İskender varken büyücü yürüdü");
}

void Denetci::kapsam_topla(const Seviye& s) {
    const Onceki& o = onceki_;
    const auto b = static_cast<std::size_t>(s.bolum);
    // End-screen frames are counted apart and add nothing else to the coverage.
    if (o.kazandi || o.kaybetti) {
        ++kapsam_.bitis_karesi;
        return;
    }
    ++kapsam_.oyun_karesi;
    if (s.mini_bosslar_tamamlandi) ++kapsam_.boss_karesi[b];
    // Each battle is counted once, on its first scene frame.
    if (s.buyucu_savasi && s.buyucu_sahne_sayac == 1) ++kapsam_.buyucu_savasi[b];
    if (o.buyucu_savasi && !s.buyucu_savasi) ++kapsam_.buyucu_yenildi;
    if (s.kazandi) ++kapsam_.kazanilan[b];
    if (s.kaybetti) ++kapsam_.kaybedilen[b];
    if (s.oyuncu.iskender_formu) ++kapsam_.iskender_karesi;
    // At most one frozen frame is counted per frame, however many enemies are frozen.
    for (const auto& d : s.dusmanlar)
        if (d->kunefe_yavaslama && *d->kunefe_yavaslama > 0) {
            ++kapsam_.dondurulmus_karesi;
            break;
        }
    const Dusman* boss = s.dusman;
    if (!boss) return;
    // The boss's kind is taken with dynamic_cast, so each of these tallies applies only to its own
    // kind.
    if (const auto* o1 = dynamic_cast<const Orumcek*>(boss); o1 && o1->sersem) ++kapsam_.sersem_karesi;
    if (const auto* e = dynamic_cast<const Ejderha*>(boss))
        kapsam_.en_cok_ates = std::max(kapsam_.en_cok_ates, static_cast<int>(e->ates_toplar.size()));
    if (const auto* t = dynamic_cast<const OrmanSamani*>(boss))
        kapsam_.en_cok_totem = std::max(kapsam_.en_cok_totem, static_cast<int>(t->totemler.size()));
    if (const auto* f = dynamic_cast<const Ifrit*>(boss)) {
        kapsam_.en_cok_kum = std::max(kapsam_.en_cok_kum, static_cast<int>(f->kum_toplari.size()));
        // A ring's balls share their launch, so they share their age.
        std::map<int, int> yasa_gore;
        for (const Mermi& m : f->kum_toplari) ++yasa_gore[m.sure];
        int tam = 0;
        for (const auto& [yas, adet] : yasa_gore) tam += adet == Ifrit::HALKA_ADEDI;
        kapsam_.tam_halka = std::max(kapsam_.tam_halka, tam);
    }
}
