#include "app/ses/ses_motoru.h"

#include <algorithm>
#include <cmath>

#include "ses/muzik_sentezi.h"

namespace {
constexpr float OLCEK = 1.0f / 32768.0f;
// Ducking: down in 20 ms, back in 400 ms.
constexpr float BASTIR_ATAK = 1.0f / (0.020f * ORNEK_HIZI);
constexpr float BASTIR_DONUS = 1.0f / (0.400f * ORNEK_HIZI);
// The limiter lets go over about 120 ms.
constexpr float SINIR_DONUS = 1.0f / (0.120f * ORNEK_HIZI);
constexpr float SINIR_ATAK = 0.25f;
// Each voice's share before the limiter: room for several loud ones at once.
constexpr float EFEKT_PAYI = 0.8f;
constexpr float MUZIK_PAYI = 1.0f;
constexpr int BLOK = 256;

// To the nearest 16-bit sample; the value is already within the ceiling.
inline std::int16_t ornege(float x) {
    const float y = x * 32767.0f;
    return static_cast<std::int16_t>(y + std::copysign(0.5f, y));
}
}  // namespace

SesMotoru::SesMotoru() {
    for (auto& b : biten_) b.store(0, std::memory_order_relaxed);
    efekt_.deger = efekt_.hedef = 1;
    muzik_.deger = muzik_.hedef = 1;
    bekleme_.deger = bekleme_.hedef = 1;
}

SesMotoru::~SesMotoru() {
    // The audio thread is gone by now: what it held is ours.
    topla();
    delete calan_.s;
    delete giden_.s;
    delete sonraki_;
    for (std::uint32_t i = komut_oku_.load(); i != komut_yaz_.load(); ++i) {
        const Komut& k = komutlar_[i % KOMUT_SAYISI];
        if (k.tur == Komut::parca) delete k.sentez;
    }
}

// ---- The game thread. ----

void SesMotoru::komut_gonder(const Komut& k) {
    const std::uint32_t y = komut_yaz_.load(std::memory_order_relaxed);
    // Full only if the audio thread has stopped taking them (no device pulls): the command
    // is dropped, except a piece, which is freed here.
    if (y - komut_oku_.load(std::memory_order_acquire) >= KOMUT_SAYISI) {
        if (k.tur == Komut::parca) delete k.sentez;
        return;
    }
    komutlar_[y % KOMUT_SAYISI] = k;
    komut_yaz_.store(y + 1, std::memory_order_release);
}

void SesMotoru::baslat(int yer, const std::int16_t* ornekler, std::uint32_t uzunluk, bool dongu) {
    if (yer < 0 || yer >= SES_YERI || !ornekler || uzunluk == 0) return;
    const std::uint32_t n = ++nesil_[static_cast<std::size_t>(yer)];
    Komut k;
    k.tur = Komut::baslat;
    k.yer = static_cast<std::int8_t>(yer);
    k.ornekler = ornekler;
    k.uzunluk = uzunluk;
    k.dongu = dongu;
    k.nesil = n;
    komut_gonder(k);
}

bool SesMotoru::caliyor(int yer) const {
    if (yer < 0 || yer >= SES_YERI) return false;
    return biten_[static_cast<std::size_t>(yer)].load(std::memory_order_acquire) != nesil_[static_cast<std::size_t>(yer)];
}

void SesMotoru::durdur(int yer) {
    if (yer < 0 || yer >= SES_YERI) return;
    Komut k;
    k.tur = Komut::durdur;
    k.yer = static_cast<std::int8_t>(yer);
    // From the game's side it has ended now; the audio thread fades what is left.
    biten_[static_cast<std::size_t>(yer)].store(nesil_[static_cast<std::size_t>(yer)], std::memory_order_release);
    k.nesil = nesil_[static_cast<std::size_t>(yer)];
    komut_gonder(k);
}

void SesMotoru::hepsini_durdur() {
    for (int i = 0; i < SES_YERI; ++i)
        biten_[static_cast<std::size_t>(i)].store(nesil_[static_cast<std::size_t>(i)], std::memory_order_release);
    Komut k;
    k.tur = Komut::hepsini_durdur;
    komut_gonder(k);
}

void SesMotoru::kazanc_gonder(Komut::Tur tur, float d) {
    Komut k;
    k.tur = tur;
    k.deger = std::clamp(d, 0.0f, 1.0f);
    komut_gonder(k);
}

void SesMotoru::efekt_kazanci(float d) { kazanc_gonder(Komut::efekt, d); }

void SesMotoru::muzik_kazanci(float d) { kazanc_gonder(Komut::muzik, d); }

void SesMotoru::bastir(std::uint32_t ornek) {
    Komut k;
    k.tur = Komut::bastir;
    k.uzunluk = ornek;
    komut_gonder(k);
}

void SesMotoru::parca(std::unique_ptr<MuzikSentezi> sentez, const void* kimlik) {
    topla();
    Komut k;
    k.tur = Komut::parca;
    k.sentez = sentez.release();
    k.kimlik = k.sentez ? kimlik : nullptr;
    komut_gonder(k);
}

// The on/off commands carry their value in `dongu`.
void SesMotoru::acik_gonder(Komut::Tur tur, bool acik) {
    Komut k;
    k.tur = tur;
    k.dongu = acik;
    komut_gonder(k);
}

void SesMotoru::boss_katmani(bool acik) { acik_gonder(Komut::katman, acik); }

void SesMotoru::disaridan_muzik(bool acik) { acik_gonder(Komut::disaridan, acik); }

void SesMotoru::muzik_bekle(bool bekle) { acik_gonder(Komut::bekle, bekle); }

void SesMotoru::topla() {
    std::uint32_t o = cop_oku_.load(std::memory_order_relaxed);
    const std::uint32_t y = cop_yaz_.load(std::memory_order_acquire);
    for (; o != y; ++o) delete cop_[o % COP_SAYISI];
    cop_oku_.store(o, std::memory_order_release);
}

// ---- The audio thread. ----

void SesMotoru::birak(MuzikSentezi* s) {
    if (!s) return;
    const std::uint32_t y = cop_yaz_.load(std::memory_order_relaxed);
    // Sixteen pieces waiting to be freed means the game thread is not collecting: keep the
    // piece rather than free memory on this thread.
    if (y - cop_oku_.load(std::memory_order_acquire) >= COP_SAYISI) return;
    cop_[y % COP_SAYISI] = s;
    cop_yaz_.store(y + 1, std::memory_order_release);
}

void SesMotoru::kuyruga_al(Ses& s) {
    if (s.bos()) return;
    // The quietest tail gives way when all fade at once.
    std::size_t secilen = 0;
    for (std::size_t i = 0; i < kuyruk_.size(); ++i) {
        if (kuyruk_[i].bos()) {
            secilen = i;
            break;
        }
        if (kuyruk_[i].kazanc.deger < kuyruk_[secilen].kazanc.deger) secilen = i;
    }
    kuyruk_[secilen] = s;
    kuyruk_[secilen].kazanc.git(0, CIKIS_RAMPASI);
    s = Ses{};
}

void SesMotoru::bitti(Ses& s, int yer) {
    if (yer >= 0) {
        // The game may already have marked a newer voice at this place as ended (durdur)
        // while this older one ran out: the older one must not bring back a voice that is
        // stopped, so the mark only moves forward.
        std::atomic<std::uint32_t>& b = biten_[static_cast<std::size_t>(yer)];
        std::uint32_t simdiki = b.load(std::memory_order_relaxed);
        while (static_cast<std::int32_t>(s.nesil - simdiki) > 0 &&
               !b.compare_exchange_weak(simdiki, s.nesil, std::memory_order_release, std::memory_order_relaxed)) {
        }
    }
    s = Ses{};
}

void SesMotoru::komutlari_al() {
    std::uint32_t o = komut_oku_.load(std::memory_order_relaxed);
    const std::uint32_t y = komut_yaz_.load(std::memory_order_acquire);
    for (; o != y; ++o) {
        const Komut& k = komutlar_[o % KOMUT_SAYISI];
        switch (k.tur) {
            case Komut::baslat: {
                Ses& s = sesler_[static_cast<std::size_t>(k.yer)];
                kuyruga_al(s);
                s.o = k.ornekler;
                s.n = k.uzunluk;
                s.konum = 0;
                s.nesil = k.nesil;
                s.dongu = k.dongu;
                s.kazanc = Rampa{};
                s.kazanc.git(1, GIRIS_RAMPASI);
                break;
            }
            case Komut::durdur: {
                Ses& s = sesler_[static_cast<std::size_t>(k.yer)];
                if (s.nesil == k.nesil) kuyruga_al(s);
                break;
            }
            case Komut::hepsini_durdur:
                for (Ses& s : sesler_) kuyruga_al(s);
                break;
            case Komut::efekt: efekt_.git(k.deger, CIKIS_RAMPASI); break;
            case Komut::muzik: muzik_.git(k.deger, CIKIS_RAMPASI); break;
            case Komut::bastir: bastir_kalan_ = std::max(bastir_kalan_, k.uzunluk); break;
            case Komut::parca:
                // Only the last of several asked for at once counts.
                if (sonraki_var_) birak(sonraki_);
                sonraki_ = k.sentez;
                sonraki_kimlik_ = k.kimlik;
                sonraki_var_ = true;
                break;
            case Komut::disaridan:
                if (k.dongu != disari_acik_) {
                    disari_acik_ = k.dongu;
                    if (disari_acik_) {
                        disari_ = Rampa{};
                        disari_.git(1, GIRIS_RAMPASI);
                    } else {
                        // What SDL hands in may already be silent: the last sample out fades
                        // instead of stopping dead.
                        kayma_ = son_muzik_;
                        disari_ = Rampa{};
                    }
                }
                break;
            case Komut::katman:
                katman_ = k.dongu;
                if (calan_.s) calan_.s->boss_katmani(katman_);
                break;
            case Komut::bekle:
                bekliyor_ = k.dongu;
                bekleme_.git(bekliyor_ ? 0.0f : 1.0f, bekliyor_ ? CIKIS_RAMPASI : GIRIS_RAMPASI);
                // A paused MP3 stops dead in SDL; the last sample fades out instead.
                if (bekliyor_ && disari_acik_) kayma_ = son_muzik_;
                break;
        }
    }
    komut_oku_.store(o, std::memory_order_release);
    // The piece playing asked for again (a level started over): it plays on.
    if (sonraki_var_ && sonraki_ && calan_.s && sonraki_kimlik_ == calan_.kimlik) {
        birak(sonraki_);
        sonraki_ = nullptr;
        sonraki_var_ = false;
    }
}

void SesMotoru::sentez_uret(Calan& c, float* cikis, int n) {
    std::int16_t tampon[BLOK];
    c.s->uret(tampon, n);
    if (c.kazanc.deger == c.kazanc.hedef) {
        const float g = c.kazanc.deger;
        for (int i = 0; i < n; ++i) cikis[i] += static_cast<float>(tampon[i]) * OLCEK * g;
    } else {
        for (int i = 0; i < n; ++i) cikis[i] += static_cast<float>(tampon[i]) * OLCEK * c.kazanc.ilerle();
    }
}

// Adds `n` samples of the voice into `cikis`; true when it has ended (run out, or faded out).
bool SesMotoru::ses_ekle(Ses& s, float* cikis, int n) {
    int i = 0;
    while (i < n) {
        const int m = static_cast<int>(std::min<std::uint32_t>(static_cast<std::uint32_t>(n - i), s.n - s.konum));
        const std::int16_t* o = s.o + s.konum;
        float* c = cikis + i;
        if (s.kazanc.deger == s.kazanc.hedef) {
            const float g = s.kazanc.deger;
            for (int j = 0; j < m; ++j) c[j] += static_cast<float>(o[j]) * g;
        } else {
            for (int j = 0; j < m; ++j) c[j] += static_cast<float>(o[j]) * s.kazanc.ilerle();
        }
        i += m;
        s.konum += static_cast<std::uint32_t>(m);
        if (s.kazanc.deger == 0.0f && s.kazanc.hedef == 0.0f) return true;
        if (s.konum >= s.n) {
            if (!s.dongu) return true;
            s.konum = 0;
        }
    }
    return false;
}

void SesMotoru::isle(std::int16_t* akis, int kare) {
    komutlari_al();
    float muzik[BLOK], efekt_blok[BLOK], mk[BLOK], dk[BLOK], ek[BLOK];
    float sol[ILERI + BLOK], sag[ILERI + BLOK], gerek[ILERI + BLOK];
    std::copy(gecikme_sol_.begin(), gecikme_sol_.end(), sol);
    std::copy(gecikme_sag_.begin(), gecikme_sag_.end(), sag);
    std::copy(gecikme_gerek_.begin(), gecikme_gerek_.end(), gerek);
    for (int bas = 0; bas < kare; bas += BLOK) {
        const int n = std::min(BLOK, kare - bas);
        std::int16_t* a = akis + 2 * bas;

        // Our own music for this block: a change waits for the playing piece's next 8th note
        // (a third of a second at most, at our slowest tempo), then the old one fades while
        // the new one comes in on its own downbeat.
        std::fill(muzik, muzik + n, 0.0f);
        const bool duruyor = bekliyor_ && bekleme_.deger == 0.0f;
        for (int i = 0; i < n && !duruyor;) {
            int m = n - i;
            if (sonraki_var_) {
                const long kalan = calan_.s && sonraki_ ? calan_.s->sekizlige_kalan() : 0;
                if (kalan == 0) {
                    birak(giden_.s);
                    giden_ = calan_;
                    giden_.kazanc.git(0, PARCA_GECISI);
                    calan_ = Calan{};
                    calan_.s = sonraki_;
                    calan_.kimlik = sonraki_kimlik_;
                    calan_.kazanc.git(1, GIRIS_RAMPASI);
                    if (calan_.s) calan_.s->boss_katmani(katman_);
                    sonraki_ = nullptr;
                    sonraki_var_ = false;
                } else {
                    m = static_cast<int>(std::min<long>(m, kalan));
                }
            }
            if (calan_.s) {
                sentez_uret(calan_, muzik + i, m);
                calan_olcu_.store(calan_.s->olcu_no(), std::memory_order_relaxed);
            }
            if (giden_.s) {
                sentez_uret(giden_, muzik + i, m);
                if (giden_.kazanc.deger == 0.0f) {
                    birak(giden_.s);
                    giden_ = Calan{};
                }
            }
            i += m;
        }

        // The effects, voice by voice over the block: a tight loop each, ramped only while
        // a ramp runs.
        std::fill(efekt_blok, efekt_blok + n, 0.0f);
        for (int y = 0; y < SES_YERI; ++y) {
            Ses& s = sesler_[static_cast<std::size_t>(y)];
            if (!s.bos() && ses_ekle(s, efekt_blok, n)) bitti(s, y);
        }
        for (Ses& s : kuyruk_)
            if (!s.bos() && ses_ekle(s, efekt_blok, n)) s = Ses{};

        // The music bus: ours and SDL's, at the music's volume, ducked, held on a pause;
        // then the effects over it. The look-ahead's samples go first in the arrays.
        kazanclar(n, mk, dk, ek);
        float* ys = sol + ILERI;
        float* yg = sag + ILERI;
        for (int i = 0; i < n; ++i) {
            ys[i] = (muzik[i] + static_cast<float>(a[2 * i]) * OLCEK * dk[i]) * mk[i];
            yg[i] = (muzik[i] + static_cast<float>(a[2 * i + 1]) * OLCEK * dk[i]) * mk[i];
        }
        son_muzik_ = {ys[n - 1], yg[n - 1]};
        for (int i = 0; i < n && (kayma_[0] != 0.0f || kayma_[1] != 0.0f); ++i) {
            ys[i] += kayma_[0];
            yg[i] += kayma_[1];
            for (float& k : kayma_) {
                const float adim = 1.0f / CIKIS_RAMPASI;
                k = k > adim ? k - adim : (k < -adim ? k + adim : 0.0f);
            }
        }
        for (int i = 0; i < n; ++i) {
            const float efekt = efekt_blok[i] * (ek[i] * (OLCEK * EFEKT_PAYI));
            ys[i] += efekt;
            yg[i] += efekt;
        }
        sinirla(sol, sag, gerek, a, n);
        // What has not gone out yet waits for the next block.
        std::copy(sol + n, sol + n + ILERI, sol);
        std::copy(sag + n, sag + n + ILERI, sag);
        std::copy(gerek + n, gerek + n + ILERI, gerek);
    }
    std::copy(sol, sol + ILERI, gecikme_sol_.begin());
    std::copy(sag, sag + ILERI, gecikme_sag_.begin());
    std::copy(gerek, gerek + ILERI, gecikme_gerek_.begin());
}

// The gains of the music bus (mk), of the music SDL hands in (dk) and of the effects (ek)
// for each of the block's samples; worked out once when none of them moves in it.
void SesMotoru::kazanclar(int n, float* mk, float* dk, float* ek) {
    const auto sabit = [](const Rampa& r) { return r.deger == r.hedef; };
    const std::uint32_t un = static_cast<std::uint32_t>(n);
    bool duruyor = (bastir_kalan_ == 0 || bastir_kalan_ > un) && sabit(muzik_) && sabit(bekleme_) &&
                   sabit(disari_) && sabit(efekt_);
    if (duruyor) {
        // The ducking settles where one more step no longer changes it.
        const float b_hedef = bastir_kalan_ > 0 ? BASTIRMA : 1.0f;
        duruyor = bastirma_ + (b_hedef - bastirma_) * (b_hedef < bastirma_ ? BASTIR_ATAK : BASTIR_DONUS) == bastirma_;
    }
    if (duruyor) {
        bastir_kalan_ -= std::min(bastir_kalan_, un);
        std::fill(mk, mk + n, muzik_.deger * bastirma_ * bekleme_.deger * MUZIK_PAYI);
        std::fill(dk, dk + n, disari_.deger);
        std::fill(ek, ek + n, efekt_.deger);
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (bastir_kalan_ > 0) --bastir_kalan_;
        const float b_hedef = bastir_kalan_ > 0 ? BASTIRMA : 1.0f;
        bastirma_ += (b_hedef - bastirma_) * (b_hedef < bastirma_ ? BASTIR_ATAK : BASTIR_DONUS);
        mk[i] = muzik_.ilerle() * bastirma_ * bekleme_.ilerle() * MUZIK_PAYI;
        dk[i] = disari_.ilerle();
        ek[i] = efekt_.ilerle();
    }
}

// The limiter over one block: `sol`, `sag` and `gerek` hold ILERI samples still to go out,
// then the block's own (`gerek` of those is filled here). The gain each sample needs is
// known as it comes in; the sample goes out ILERI samples later, by which time the gain
// has come down to it.
void SesMotoru::sinirla(const float* sol, const float* sag, float* gerek, std::int16_t* a, int n) {
    float* yeni = gerek + ILERI;
    bool hepsi_sigiyor = true;
    for (int i = 0; i < n; ++i) {
        const float tepe = std::max(std::fabs(sol[ILERI + i]), std::fabs(sag[ILERI + i]));
        yeni[i] = tepe > TAVAN ? TAVAN / tepe : 1.0f;
        hepsi_sigiyor &= tepe <= TAVAN;
    }
    // Nothing to hold down and the gain back where it rests: each sample goes out at the
    // lesser of that gain and the one it came in needing.
    const bool dinleniyor = hepsi_sigiyor && sinir_hedef_ == 1.0f &&
                            sinir_ + (1.0f - sinir_) * (1.0f < sinir_ ? SINIR_ATAK : SINIR_DONUS) == sinir_;
    if (dinleniyor) {
        if (n > 0) sinir_tutma_ = ILERI;
        for (int i = 0; i < n; ++i) {
            const float kazanc = std::min(sinir_, gerek[i]);
            a[2 * i] = ornege(std::clamp(sol[i] * kazanc, -TAVAN, TAVAN));
            a[2 * i + 1] = ornege(std::clamp(sag[i] * kazanc, -TAVAN, TAVAN));
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (yeni[i] <= sinir_hedef_) {
            sinir_hedef_ = yeni[i];
            sinir_tutma_ = ILERI;
        } else if (sinir_tutma_ > 0) {
            --sinir_tutma_;
        } else {
            sinir_hedef_ = 1.0f;
        }
        sinir_ += (sinir_hedef_ - sinir_) * (sinir_hedef_ < sinir_ ? SINIR_ATAK : SINIR_DONUS);
        const float kazanc = std::min(sinir_, gerek[i]);
        a[2 * i] = ornege(std::clamp(sol[i] * kazanc, -TAVAN, TAVAN));
        a[2 * i + 1] = ornege(std::clamp(sag[i] * kazanc, -TAVAN, TAVAN));
    }
}
