// SPDX-License-Identifier: GPL-3.0-or-later
// A level's state as one comparable text, and a drawn frame as one number: two runs that
// should be the same frame for frame are compared through these.
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "enemies/mini_dusman.h"
#include "level/seviye.h"

// Writes the knight's fields, the optional pieces that exist, the level's flags and every enemy
// into one text, so that any difference in state between two runs shows up as a difference in the
// string. Neighbouring flags and counters are written with no separator between them, so the text
// is meant for comparing runs, not for reading back.
inline std::string seviye_durumu(const Seviye& s) {
    std::ostringstream o;
    // Seventeen significant digits are enough for any two distinct doubles to print differently,
    // so a drift in the last bit of a position is caught.
    o.precision(17);
    const Sovalye& k = s.oyuncu;
    o << "sovalye " << k.x << ' ' << k.y << ' ' << k.dikey_hiz << ' ' << k.yerde << k.saga_bakiyor << k.hareket_ediyor
      << ' ' << k.yurume_animasyon << " can " << k.can << " maske";
    // One entry per mask, in container order, as y/target y/active.
    for (const Maske& m : k.maskeler) o << ' ' << m.y << '/' << m.hedef_y << '/' << m.aktif;
    o << "\nhamle " << k.saldiri_animasyonu << k.saldiri_sayac << ' ' << k.kilic_acisi << ' ' << k.hamle_aktif
      << k.hamle_mesafe << k.hamle_geri << ' ' << k.kalkan_aktif << k.kalkan_can << ' ' << k.yere_vurma_aktif
      << k.yere_vurma_sayac << ' ' << k.jetpack_aktif << ' ' << k.hiz_guc_aktif << k.hiz_guc_sayac << '/'
      << k.hiz_guc_bekleme_sayac << ' ' << k.donus_saldiri_aktif << k.donus_saldiri_sayac << ' ' << k.y_saldiri_aktif
      << k.y_saldiri_sayac << k.donusum_aktif << ' ' << k.lanet_aktif << k.lanet_bekleyen_saldiri << ' ' << k.yemek_adet
      << '/' << k.yemek_sayac << ' ' << k.iksir_var << k.iksir_hasar_artisi << k.iksir_kalkan_aktif
      << k.iksir_kalkan_sayac;
    // Optional pieces are written only while they exist, so a run where a piece is present never
    // matches one where it is absent.
    if (k.firlatilan_kalkan)
        o << "\nkalkan " << k.firlatilan_kalkan->x << ' ' << k.firlatilan_kalkan->donus_acisi << ' '
          << k.firlatilan_kalkan->geri_donuyor;
    o << "\nbomba " << k.nukleer_bomba_cooldown << ' ' << k.nukleer_bomba_hasar_sayac;
    if (k.nukleer_bomba) o << ' ' << k.nukleer_bomba->y << ' ' << k.nukleer_bomba->sayac << k.nukleer_bomba->patladi;
    for (const Alev& a : k.nukleer_bomba_alevler) o << " alev " << a.x << ',' << a.y << ',' << a.sure;
    // A missing meatball prints -1 in place of its counter.
    o << "\nkofte " << k.cig_kofte_cooldown << (k.cig_kofte_topu ? k.cig_kofte_topu->sayac : -1) << " kunefe "
      << k.kunefe_cooldown << ' ' << (k.kunefe_peynir ? k.kunefe_peynir->uzunluk : -1) << ' '
      << (k.kunefe_cekilen_dusman != nullptr) << " lazer " << k.tavsan_kani_lazer_aktif << ' '
      << k.tavsan_kani_lazer_cooldown << ' ' << k.tavsan_kani_cay_demi << ' ' << k.tavsan_kani_lazer_hasar_sayac
      << " manti " << k.manti_cooldown;
    for (const Manti& m : k.manti_surusu) o << ' ' << m.x << ',' << m.y;
    if (k.manti_yogurt) o << " yogurt " << k.manti_yogurt->y;
    o << " iskender " << k.iskender_formu << k.iskender_sayac << k.iskender_kullanildi;

    o << "\nseviye " << s.mini_bosslar.size() << s.mini_bosslar_tamamlandi << s.kazandi << s.kaybetti
      << s.buyucu_savasi << ' ' << s.buyucu_sahne_sayac;
    if (s.buyucu) o << " buyucu " << s.buyucu->x << ',' << s.buyucu->y << ',' << s.buyucu->can;
    // Enemies are listed in container order, each with its type as a number and -1 when it has no
    // künefe slowdown.
    for (const auto& d : s.dusmanlar) {
        o << "\ndusman " << static_cast<int>(d->tur()) << ' ' << d->x << ',' << d->y << " can " << d->can << ' '
          << d->kunefe_yavaslama.value_or(-1);
        // Only mini enemies have a shot counter and bullets, so the cast picks them out and other
        // enemy types print no shot data.
        if (const auto* m = dynamic_cast<const MiniDusman*>(d.get())) {
            o << " atis " << m->atis_sayac;
            for (const Mermi& mm : m->mermiler) o << " mermi " << mm.x << ',' << mm.y << ',' << mm.sure;
        }
    }
    return o.str();
}

// FNV-1a over every row of the drawn surface, a word at a time.
inline std::uint64_t piksel_ozeti(Ekran& e) {
    e.piksel(0, 0);  // let the renderer finish what it queued
    const SDL_Surface* y = e.yuzey();
    // These are the 64-bit FNV offset basis and prime.
    std::uint64_t h = 1469598103934665603ull;
    // Only the visible bytes of each row are hashed, not the full pitch, so padding at the end of
    // a row cannot change the sum.
    const int bayt = y->w * y->format->BytesPerPixel;
    for (int r = 0; r < y->h; ++r) {
        const auto* satir = static_cast<const unsigned char*>(y->pixels) + r * y->pitch;
        int i = 0;
        // Each row is hashed eight bytes at a time, with memcpy avoiding unaligned reads, and any
        // remaining bytes one at a time. At a width of 1200 and 4 bytes per pixel, a row is 4800
        // bytes, which is 600 words and no tail.
        for (; i + 8 <= bayt; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, satir + i, 8);
            h = (h ^ w) * 1099511628211ull;
        }
        for (; i < bayt; ++i) h = (h ^ satir[i]) * 1099511628211ull;
    }
    return h;
}
