#include "app/ses/ses_calar.h"

#include <algorithm>

#include "app/ses/ses_motoru.h"
#include "ses/efektler.h"
#include "ses/muzik_sentezi.h"
#include "ses/vurgular.h"

namespace {
// The moments the music makes room for, as long as their sound lasts.
bool buyuk_an(Ses s) {
    return s == Ses::bomba_patlama || s == Ses::bolum_kazanildi || s == Ses::bolum_kaybedildi || s == Ses::olum;
}
}  // namespace

SesCalici::SesCalici(Karistirici* k) : k_(k) {
    son_baslama_.fill(-1000);
}

SesCalici::~SesCalici() {
    if (k_)
        for (int c = 0; c < KANAL_SAYISI; ++c) k_->durdur(c);
}

SesCalici::Parca& SesCalici::parca(Ses s) {
    Parca& p = parcalar_[static_cast<std::size_t>(s)];
    if (!p.ornekler.empty()) return p;
    const EfektBilgisi& b = efekt_bilgisi(s);
    p.ornekler = efekt_uret(b.tarif);
    return p;
}

const std::vector<std::int16_t>& SesCalici::ornekler(Ses s) {
    int v = -1;
    if (s == Ses::bolum_kazanildi) v = static_cast<int>(Vurgu::kazanma);
    if (s == Ses::bolum_kaybedildi) v = static_cast<int>(Vurgu::kaybetme);
    if (s == Ses::olum) v = static_cast<int>(Vurgu::olum);
    if (v < 0 || bolum_ < 1 || bolum_ > 4) return parca(s).ornekler;
    Parca& p = vurgular_[static_cast<std::size_t>(bolum_ - 1)][static_cast<std::size_t>(v)];
    if (p.ornekler.empty()) p.ornekler = vurgu_uret(beste(seviye_parcasi(bolum_)), static_cast<Vurgu>(v));
    // A piece that could not be made has no stinger: the table's effect plays instead.
    return p.ornekler.empty() ? parca(s).ornekler : p.ornekler;
}

bool SesCalici::bir_tane_hazirla() {
    for (int i = 0; i < SES_SAYISI; ++i) {
        if (!parcalar_[static_cast<std::size_t>(i)].ornekler.empty()) continue;
        parca(static_cast<Ses>(i));
        return true;
    }
    return false;
}

void SesCalici::bosalanlari_topla() {
    for (int c = 0; c < KANAL_SAYISI; ++c) {
        Kanal& kn = kanallar_[static_cast<std::size_t>(c)];
        if (kn.ses >= 0 && !k_->caliyor(c)) kn = Kanal{};
    }
}

std::size_t SesCalici::pcm_bayt() const {
    std::size_t t = 0;
    for (const Parca& p : parcalar_) t += p.ornekler.size() * sizeof(std::int16_t);
    for (const auto& seviye : vurgular_)
        for (const Parca& p : seviye) t += p.ornekler.size() * sizeof(std::int16_t);
    return t;
}

// The sounding channel to give way to a cue of `oncelik`: the least important below it,
// the oldest among equals; -1 when nothing sounding is lesser.
int SesCalici::kurban(int oncelik, int haric) const {
    int secilen = -1;
    for (int c = 0; c < KANAL_SAYISI; ++c) {
        const Kanal& kn = kanallar_[static_cast<std::size_t>(c)];
        if (c == haric || kn.ses < 0 || kn.oncelik >= oncelik) continue;
        const Kanal* en = secilen < 0 ? nullptr : &kanallar_[static_cast<std::size_t>(secilen)];
        if (!en || kn.oncelik < en->oncelik || (kn.oncelik == en->oncelik && kn.baslangic < en->baslangic))
            secilen = c;
    }
    return secilen;
}

void SesCalici::baslat(Ses s) {
    const EfektBilgisi& b = efekt_bilgisi(s);
    const std::vector<std::int16_t>& o = ornekler(s);
    if (o.empty()) return;
    int kanal = -1;
    // The same effect still sounding starts again where it is: one cue, one voice.
    for (int c = 0; c < KANAL_SAYISI && kanal < 0; ++c)
        if (kanallar_[static_cast<std::size_t>(c)].ses == static_cast<int>(s)) kanal = c;
    for (int c = 0; c < KANAL_SAYISI && kanal < 0; ++c)
        if (kanallar_[static_cast<std::size_t>(c)].ses < 0) kanal = c;
    // Every voice busy: a lesser one fades out for it.
    if (kanal < 0) kanal = kurban(b.oncelik, -1);
    if (kanal < 0) {
        ++reddedilen_;
        return;
    }
    k_->cal(kanal, o.data(), static_cast<std::uint32_t>(o.size()), dongu_mu(s));
    if (buyuk_an(s)) k_->bastir(static_cast<std::uint32_t>(o.size()));
    kanallar_[static_cast<std::size_t>(kanal)] = Kanal{static_cast<int>(s), b.oncelik, kare_no_};
    son_baslama_[static_cast<std::size_t>(s)] = kare_no_;
}

void SesCalici::kare(const KareSesleri& k) {
    if (!k_) return;
    ++kare_no_;
    if (k.bolum > 0) bolum_ = k.bolum;
    // The boss's layer goes out with the boss: it is beaten, though its body lies on the
    // field until the level is over.
    if (k.var(Ses::boss_yenildi)) boss_yenildi_ = true;
    if (!k.boss) boss_yenildi_ = false;
    if (k.bolum > 0 && baglam_) baglam_(MuzikBaglami{k.bolum, k.boss && !boss_yenildi_, k.buyucu});
    bosalanlari_topla();
    if (k.var(Ses::duraklat)) sustur();
    for (int i = 0; i < k.adet; ++i) {
        const Ses s = k.liste[static_cast<std::size_t>(i)];
        if (duzey_ <= 0) break;
        if (kare_no_ - son_baslama_[static_cast<std::size_t>(s)] < BIRLESTIRME_KARE) continue;
        // A death that loses the level is one stinger, the level's, not two in two keys.
        if (s == Ses::olum && k.var(Ses::bolum_kaybedildi)) continue;
        baslat(s);
    }
    // Loops follow the report: on while reported, off as soon as not.
    for (int i = ILK_DONGU; i < SES_SAYISI; ++i) {
        const Ses s = static_cast<Ses>(i);
        const bool isteniyor = k.var(s) && duzey_ > 0;
        int kanal = -1;
        for (int c = 0; c < KANAL_SAYISI; ++c)
            if (kanallar_[static_cast<std::size_t>(c)].ses == i) kanal = c;
        if (isteniyor && kanal < 0) {
            baslat(s);
        } else if (!isteniyor && kanal >= 0) {
            k_->durdur(kanal);
            kanallar_[static_cast<std::size_t>(kanal)] = Kanal{};
        }
    }
}

void SesCalici::sustur() {
    if (!k_) return;
    for (int c = 0; c < KANAL_SAYISI; ++c) {
        if (kanallar_[static_cast<std::size_t>(c)].ses >= 0) k_->durdur(c);
        kanallar_[static_cast<std::size_t>(c)] = Kanal{};
    }
}

void SesCalici::duzey(float d) {
    duzey_ = std::clamp(d, 0.0f, 1.0f);
    if (k_) k_->duzey(duzey_);
}

bool SdlKaristirici::caliyor(int yer) { return m_.caliyor(yer); }

void SdlKaristirici::cal(int yer, const std::int16_t* o, std::uint32_t n, bool dongu) { m_.baslat(yer, o, n, dongu); }

void SdlKaristirici::durdur(int yer) { m_.durdur(yer); }

void SdlKaristirici::duzey(float kazanc) { m_.efekt_kazanci(kazanc); }

void SdlKaristirici::bastir(std::uint32_t ornek) { m_.bastir(ornek); }
