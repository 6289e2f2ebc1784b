/*
 * Derives a frame's sound cues by comparing a snapshot of the level, taken by once() before the
 * frame, with the level as sonra() finds it after. once() records the knight's flags and counts,
 * the end and wizard flags, and a small picture (health, slow, one counter, totems) of up to
 * EN_COK_DUSMAN enemies. sonra() rebuilds those pictures by index to infer hurts, defeats, shots
 * and totems, then compares the knight's moves and weapons, sets the music fields, and adds loops
 * unless the level has ended. The snapshot lasts until the next once().
 */
#include "level/ses_gozlemi.h"

#include "enemies/buyucu.h"
#include "enemies/ejderha.h"
#include "enemies/ifrit.h"
#include "enemies/mini_dusman.h"
#include "enemies/orman_samani.h"
#include "enemies/orumcek.h"
#include "level/saldirilar.h"
#include "level/seviye.h"

namespace {
// The counter is picked by the enemy's concrete kind; a kind matched by none of these casts keeps
// sayac and ek at 0, so atti() never fires for it.
SesGozlemi::DusmanResmi resim(const Dusman& d) {
    SesGozlemi::DusmanResmi r;
    r.can = d.can;
    r.yavaslama = d.kunefe_yavaslama.has_value();
    if (auto* m = dynamic_cast<const MiniDusman*>(&d)) {
        r.sayac = m->atis_sayac;
    } else if (auto* o = dynamic_cast<const Orumcek*>(&d)) {
        r.sayac = o->tukuruk_sayac;
    } else if (auto* e = dynamic_cast<const Ejderha*>(&d)) {
        r.sayac = e->ates_sayac;
    } else if (auto* i = dynamic_cast<const Ifrit*>(&d)) {
        r.sayac = i->kum_sayac;
    } else if (auto* s = dynamic_cast<const OrmanSamani*>(&d)) {
        r.sayac = s->sallanma;
        r.ek = static_cast<int>(s->totemler.size());
    } else if (auto* b = dynamic_cast<const Buyucu*>(&d)) {
        r.sayac = b->buyu_sayac;
    }
    return r;
}

// A mini and the boss of the same family share one shot sound; the return after the switch covers
// a value outside the listed kinds.
Ses atis_sesi(DusmanTuru t) {
    switch (t) {
        case DusmanTuru::MiniOrumcek:
        case DusmanTuru::Orumcek: return Ses::tukuruk;
        case DusmanTuru::MiniEjderha:
        case DusmanTuru::Ejderha: return Ses::ates_topu;
        case DusmanTuru::MiniIfrit:
        case DusmanTuru::Ifrit: return Ses::kum_topu;
        case DusmanTuru::MiniOrmanSamani:
        case DusmanTuru::OrmanSamani: return Ses::ok;
        case DusmanTuru::Buyucu: return Ses::buyu;
    }
    return Ses::tukuruk;
}

bool mini_mi(DusmanTuru t) {
    return t == DusmanTuru::MiniOrumcek || t == DusmanTuru::MiniEjderha || t == DusmanTuru::MiniIfrit ||
           t == DusmanTuru::MiniOrmanSamani;
}

// A counter that restarts at 0 when its owner fires, and only then.
bool atti(const SesGozlemi::DusmanResmi& o, const SesGozlemi::DusmanResmi& s) { return o.sayac != 0 && s.sayac == 0; }

// The shaman's totems shoot in the updates where their age reaches a whole second.
bool totem_atti(const OrmanSamani& s, const SesGozlemi::DusmanResmi& o) {
    // An unchanged sway means the shaman was not updated this frame (slowed by künefe, say), so
    // its totems did not age and must not sound again.
    if (s.sallanma == o.sayac) return false;  // not updated in this frame
    for (const Totem& t : s.totemler)
        if (t.sure % OrmanSamani::TOTEM_ATIS_ARALIGI == 0) return true;
    return false;
}
}  // namespace

void SesGozlemi::once(const Seviye& s) {
    const Sovalye& o = s.oyuncu;
    Resim& r = r_;
    r.saldiri = o.saldiri_animasyonu;
    r.hamle = o.hamle_aktif;
    r.kalkan = o.kalkan_aktif;
    r.kalkan_ucuyor = o.firlatilan_kalkan.has_value();
    r.yerde = o.yerde;
    r.hiz = o.hiz_guc_aktif;
    r.donusum = o.donusum_aktif;
    r.lanet = o.lanet_bekleyen_saldiri;
    r.iksir_var = o.iksir_var;
    r.iskender = o.iskender_formu;
    r.bomba = o.nukleer_bomba.has_value();
    r.patladi = o.nukleer_bomba && o.nukleer_bomba->patladi;
    r.kofte = o.cig_kofte_topu.has_value();
    r.peynir = o.kunefe_peynir.has_value();
    r.cekiyor = o.kunefe_cekilen_dusman != nullptr;
    r.lazer = o.tavsan_kani_lazer_aktif;
    r.yogurt = o.manti_yogurt.has_value();
    r.kalkan_can = o.kalkan_can;
    r.yemek = o.yemek_adet;
    r.can = o.can;
    r.cay = o.tavsan_kani_cay_demi;
    r.manti = static_cast<int>(o.manti_surusu.size());
    r.kazandi = s.kazandi;
    r.kaybetti = s.kaybetti;
    r.buyucu_savasi = s.buyucu_savasi;
    r.dusman_sayisi = 0;
    for (const auto& d : s.dusmanlar) {
        // Enemies past the eighth get no picture; sonra() stops at the same index, so they never
        // sound.
        if (r.dusman_sayisi == EN_COK_DUSMAN) break;
        r.dusmanlar[static_cast<std::size_t>(r.dusman_sayisi++)] = resim(*d);
    }
    // Without a wizard the picture is the default one, with 0 health.
    r.buyucu = s.buyucu ? resim(*s.buyucu) : DusmanResmi{};
}

void SesGozlemi::sonra(const Seviye& s, KareSesleri& k) const {
    const Sovalye& o = s.oyuncu;
    const Resim& r = r_;

    // The enemies first: whether anyone was hurt decides what a blow sounds like.
    bool kilic_vurdu = false, kalkan_vurdu = false, yakaladi = false;
    // Taken from the knight after the frame, through the same function the sword pass uses.
    const std::optional<Darbe> darbe = kilic_darbesi(o);
    const auto dusman = [&](const Dusman& d, const DusmanResmi& once, bool yeni) {
        const DusmanResmi simdi = resim(d);
        if (!yeni && simdi.can < once.can) {
            // Credit goes by overlap: any health drop while a blow is live and the tip box touches
            // the enemy counts as a sword hit.
            if (darbe && kilic_ucu_degiyor(o.kilic_ucu_al(), d)) kilic_vurdu = true;
            if (o.firlatilan_kalkan && kalkan_degiyor(*o.firlatilan_kalkan, d)) kalkan_vurdu = true;
            // A wizard at 0 health adds nothing here; its defeat is cued when buyucu_savasi turns
            // off.
            if (simdi.can > 0)
                k.ekle(Ses::dusman_hasar);
            else if (d.tur() != DusmanTuru::Buyucu)
                k.ekle(mini_mi(d.tur()) ? Ses::mini_yenildi : Ses::boss_yenildi);
        }
        // Checked before the early return, so a boss slowed in the frame it entered still sounds
        // the catch.
        if (!once.yavaslama && simdi.yavaslama) yakaladi = true;
        // A new enemy has no earlier counter or totem count to compare with.
        if (yeni) return;
        if (auto* samani = dynamic_cast<const OrmanSamani*>(&d)) {
            if (simdi.ek > once.ek) k.ekle(Ses::totem);
            if (totem_atti(*samani, once)) k.ekle(Ses::ok);
        } else if (atti(once, simdi)) {
            k.ekle(atis_sesi(d.tur()));
        }
    };
    // dusmanlar only grows, so index i names the same enemy as in once(); e.g. three minis
    // pictured, the boss appended this frame at index 3 is taken as new.
    int i = 0;
    for (const auto& d : s.dusmanlar) {
        if (i == EN_COK_DUSMAN) break;
        const bool yeni = i >= r.dusman_sayisi;  // the boss entered in this frame
        dusman(*d, yeni ? DusmanResmi{} : r.dusmanlar[static_cast<std::size_t>(i)], yeni);
        ++i;
    }
    // Only a wizard already fighting at once() has a picture; one created this frame, or one
    // already removed, is skipped.
    if (s.buyucu && r.buyucu_savasi) dusman(*s.buyucu, r.buyucu, false);

    // The knight's moves.
    if (o.saldiri_animasyonu && o.saldiri_sayac == 1) k.ekle(Ses::kilic_savurma);
    if (kilic_vurdu) k.ekle(Ses::kilic_isabet);
    if (!r.hamle && o.hamle_aktif) k.ekle(Ses::hamle);
    if (!r.kalkan && o.kalkan_aktif) k.ekle(Ses::kalkan_acma);
    if (!r.kalkan_ucuyor && o.firlatilan_kalkan) k.ekle(Ses::kalkan_firlatma);
    if (kalkan_vurdu) k.ekle(Ses::kalkan_isabet);
    // A counter of 1 marks the first frame of the move.
    if (o.donus_saldiri_aktif && o.donus_saldiri_sayac == 1) k.ekle(Ses::donus);
    if (o.yere_vurma_aktif && o.yere_vurma_sayac == 1) k.ekle(Ses::yere_vurma);
    if (r.yerde && !o.yerde) k.ekle(Ses::ziplama);
    if (!r.hiz && o.hiz_guc_aktif) k.ekle(Ses::hiz);
    if (!r.donusum && o.donusum_aktif) k.ekle(Ses::donusum);
    // While the curse starts this frame, shield absorption and health loss stay unvoiced.
    const bool lanet = !r.lanet && o.lanet_bekleyen_saldiri;
    if (lanet) k.ekle(Ses::lanet);
    if (o.yemek_adet < r.yemek) k.ekle(Ses::yemek);
    // Drinking sounds only if the potion is gone and its shield is now on.
    if (r.iksir_var && !o.iksir_var && o.iksir_kalkan_aktif) k.ekle(Ses::iksir);
    if (!r.iskender && o.iskender_formu) k.ekle(Ses::iskender);
    if (!lanet) {
        if (r.kalkan && o.kalkan_can < r.kalkan_can) k.ekle(Ses::kalkan_emme);
        if (o.can < r.can) k.ekle(o.can > 0 ? Ses::can_kaybi : Ses::olum);
    }

    // Special weapons.
    if (!r.bomba && o.nukleer_bomba) k.ekle(Ses::bomba_birakma);
    if (!r.patladi && o.nukleer_bomba && o.nukleer_bomba->patladi) k.ekle(Ses::bomba_patlama);
    if (!r.kofte && o.cig_kofte_topu) k.ekle(Ses::kofte_birakma);
    // The explosion sounds in the one frame whose counter equals the fuse length.
    if (o.cig_kofte_topu && o.cig_kofte_topu->sayac == o.cig_kofte_patlama_sure) k.ekle(Ses::kofte_patlama);
    if (!r.peynir && o.kunefe_peynir) k.ekle(Ses::kunefe_atma);
    if (yakaladi || (!r.cekiyor && o.kunefe_cekilen_dusman)) k.ekle(Ses::kunefe_yakalama);
    // The tea cue needs the laser to end with at most 2 left at the frame's start.
    if (r.lazer && !o.tavsan_kani_lazer_aktif && r.cay <= 2) k.ekle(Ses::cay_bitti);
    if (!r.yogurt && o.manti_yogurt) k.ekle(Ses::yogurt_atma);
    const int manti = static_cast<int>(o.manti_surusu.size());
    // A bigger drive means mantı went out; a smaller one means one landed.
    if (manti > r.manti) k.ekle(Ses::manti_cikis);
    if (manti < r.manti) k.ekle(Ses::manti_isabet);

    // The wizard and the level's end.
    if (!r.buyucu_savasi && s.buyucu_savasi) k.ekle(Ses::buyucu_geldi);
    if (r.buyucu_savasi && !s.buyucu_savasi) k.ekle(Ses::buyucu_yenildi);
    if (!r.kazandi && s.kazandi) k.ekle(Ses::bolum_kazanildi);
    if (!r.kaybetti && s.kaybetti) k.ekle(Ses::bolum_kaybedildi);

    // Set before the return below, so an ended level still tells the music where play is.
    k.bolum = s.bolum;
    k.boss = s.boss() != nullptr;
    k.buyucu = s.buyucu_savasi;

    // Loops sound while what they belong to is there, and never past the level's end.
    if (s.kazandi || s.kaybetti) return;
    if (o.jetpack_aktif) k.ekle(Ses::dongu_jetpack);
    if (o.nukleer_bomba && !o.nukleer_bomba->patladi) k.ekle(Ses::dongu_fitil);
    if (!o.nukleer_bomba_alevler.empty()) k.ekle(Ses::dongu_alev);
    if (o.kunefe_cekilen_dusman) k.ekle(Ses::dongu_kunefe_cekme);
    if (o.tavsan_kani_lazer_aktif) k.ekle(Ses::dongu_lazer);
}
