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

// Nothing the two threads share may hide a lock.
static_assert(std::atomic<std::uint64_t>::is_always_lock_free && std::atomic<std::uint32_t>::is_always_lock_free &&
              std::atomic<float>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

SesMotoru::SesMotoru() {
    efekt_.deger = efekt_.hedef = 1;
    muzik_.deger = muzik_.hedef = 1;
    bekleme_.deger = bekleme_.hedef = 1;
}

SesMotoru::~SesMotoru() {
    // The audio thread is gone by now: what it held is ours.
    topla();
    delete gelen_parca_.load();
    delete sonraki_;
    delete calan_.p;
    delete giden_.p;
}

// ---- The game thread. ----

void SesMotoru::baslat(int yer, const std::int16_t* ornekler, std::uint32_t uzunluk, bool dongu) {
    topla();
    if (yer < 0 || yer >= SES_YERI || !ornekler || uzunluk == 0) return;
    int k = 0;
    while (k < kaynak_sayisi_ && (kaynaklar_[static_cast<std::size_t>(k)].o != ornekler ||
                                  kaynaklar_[static_cast<std::size_t>(k)].n != uzunluk))
        ++k;
    if (k == KAYNAK_SAYISI) return;
    if (k == kaynak_sayisi_) {
        // Written before the word that names it is stored (released), and never again.
        kaynaklar_[static_cast<std::size_t>(k)] = Kaynak{ornekler, uzunluk};
        ++kaynak_sayisi_;
    }
    const std::size_t i = static_cast<std::size_t>(yer);
    yazilan_[i] = std::uint64_t{++nesil_[i]} << NESIL_KAYMASI | std::uint64_t(k) << KAYNAK_KAYMASI |
                  (dongu ? DONGU : 0);
    yer_istegi_[i].store(yazilan_[i], std::memory_order_release);
}

bool SesMotoru::caliyor(int yer) const {
    if (yer < 0 || yer >= SES_YERI) return false;
    return biten_[static_cast<std::size_t>(yer)].load(std::memory_order_acquire) != nesil_[static_cast<std::size_t>(yer)];
}

void SesMotoru::durdur(int yer) {
    topla();
    if (yer < 0 || yer >= SES_YERI) return;
    const std::size_t i = static_cast<std::size_t>(yer);
    yazilan_[i] |= DURDU;
    yer_istegi_[i].store(yazilan_[i], std::memory_order_release);
}

void SesMotoru::hepsini_durdur() {
    for (int y = 0; y < SES_YERI; ++y) durdur(y);
}

void SesMotoru::efekt_kazanci(float d) {
    topla();
    efekt_istegi_.store(std::clamp(d, 0.0f, 1.0f), std::memory_order_relaxed);
}

void SesMotoru::muzik_kazanci(float d) {
    topla();
    muzik_istegi_.store(std::clamp(d, 0.0f, 1.0f), std::memory_order_relaxed);
}

// The longest asked for since the audio thread last took it.
void SesMotoru::bastir(std::uint32_t ornek) {
    topla();
    std::uint32_t e = bastir_istegi_.load(std::memory_order_relaxed);
    while (e < ornek && !bastir_istegi_.compare_exchange_weak(e, ornek, std::memory_order_relaxed)) {
    }
}

void SesMotoru::parca(std::unique_ptr<MuzikSentezi> sentez, const void* kimlik) {
    topla();
    auto* p = new ParcaIstegi{std::move(sentez), kimlik};
    if (!p->sentez) p->kimlik = nullptr;
    // One still in the box was never taken: the audio thread has not seen it, and never will.
    delete gelen_parca_.exchange(p, std::memory_order_acq_rel);
}

void SesMotoru::boss_katmani(bool acik) {
    topla();
    katman_istegi_.store(acik, std::memory_order_relaxed);
}

// Only this thread writes the count: a change moves it on by one, so odd is on.
void SesMotoru::degisim_yaz(std::atomic<std::uint32_t>& sayac, bool acik) {
    topla();
    const std::uint32_t d = sayac.load(std::memory_order_relaxed);
    if (acik != ((d & 1) != 0)) sayac.store(d + 1, std::memory_order_relaxed);
}

void SesMotoru::disaridan_muzik(bool acik) { degisim_yaz(disari_degisimi_, acik); }

void SesMotoru::muzik_bekle(bool bekle) { degisim_yaz(bekleme_degisimi_, bekle); }

void SesMotoru::topla() {
    std::uint32_t o = cop_oku_.load(std::memory_order_relaxed);
    const std::uint32_t y = cop_yaz_.load(std::memory_order_acquire);
    for (; o != y; ++o) delete cop_[o % COP_SAYISI];
    cop_oku_.store(o, std::memory_order_release);
}

// ---- The audio thread. ----

void SesMotoru::birak(ParcaIstegi* p) {
    if (!p) return;
    const std::uint32_t y = cop_yaz_.load(std::memory_order_relaxed);
    // Cannot be full (see COP_SAYISI); were it ever, the piece is kept rather than freed on
    // this thread.
    if (y - cop_oku_.load(std::memory_order_acquire) >= COP_SAYISI) return;
    cop_[y % COP_SAYISI] = p;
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

// Only this thread marks a voice ended, and only the newest it has started at that place
// (one replaced fades in the tail, unmarked): the mark never goes back.
void SesMotoru::bitti(Ses& s, int yer) {
    if (yer >= 0) biten_[static_cast<std::size_t>(yer)].store(s.nesil, std::memory_order_release);
    s = Ses{};
}

// What the game wants now, against what was last taken. Between two buffers only the end
// of a stretch of wishes is seen; where what came between matters (an off and on of the
// outside music, a pause and its end), the counts tell it.
void SesMotoru::istekleri_al() {
    sesleri_al();
    parcayi_al();
    const float e = efekt_istegi_.load(std::memory_order_relaxed);
    if (e != efekt_.hedef) efekt_.git(e, CIKIS_RAMPASI);
    const float m = muzik_istegi_.load(std::memory_order_relaxed);
    if (m != muzik_.hedef) muzik_.git(m, CIKIS_RAMPASI);
    bastir_kalan_ = std::max(bastir_kalan_, bastir_istegi_.exchange(0, std::memory_order_relaxed));
    const bool katman = katman_istegi_.load(std::memory_order_relaxed);
    if (katman != katman_) {
        katman_ = katman;
        if (MuzikSentezi* c = calan_.s()) c->boss_katmani(katman_);
    }
    const std::uint32_t b = bekleme_degisimi_.load(std::memory_order_relaxed);
    if (b != bekleme_gorulen_) {
        const bool bekle = (b & 1) != 0;
        // A pause came in (and may have ended since): a paused MP3 stops dead in SDL, so
        // its last sample fades out instead.
        if ((bekle || b - bekleme_gorulen_ >= 2) && disari_acik_) kayma_ = son_muzik_;
        bekliyor_ = bekle;
        bekleme_.git(bekle ? 0.0f : 1.0f, bekle ? CIKIS_RAMPASI : GIRIS_RAMPASI);
        bekleme_gorulen_ = b;
    }
    const std::uint32_t d = disari_degisimi_.load(std::memory_order_relaxed);
    if (d != disari_gorulen_) {
        if (disari_acik_) {
            // What SDL hands in may already be silent: the last sample out fades instead of
            // stopping dead.
            kayma_ = son_muzik_;
            disari_ = Rampa{};
        }
        disari_acik_ = (d & 1) != 0;
        if (disari_acik_) {
            disari_ = Rampa{};
            disari_.git(1, GIRIS_RAMPASI);
        }
        disari_gorulen_ = d;
    }
}

void SesMotoru::sesleri_al() {
    for (int y = 0; y < SES_YERI; ++y) {
        const std::size_t i = static_cast<std::size_t>(y);
        const std::uint64_t w = yer_istegi_[i].load(std::memory_order_acquire);
        if (w == gorulen_[i]) continue;
        Ses& s = sesler_[i];
        const std::uint32_t n = nesli(w);
        // A new start, or a stop: whatever sounded here fades in the tail.
        kuyruga_al(s);
        if (n != nesli(gorulen_[i]) && !(w & DURDU)) {
            const Kaynak& k = kaynaklar_[static_cast<std::size_t>((w >> KAYNAK_KAYMASI) % KAYNAK_SAYISI)];
            s.o = k.o;
            s.n = k.n;
            s.konum = 0;
            s.nesil = n;
            s.dongu = (w & DONGU) != 0;
            s.kazanc = Rampa{};
            s.kazanc.git(1, GIRIS_RAMPASI);
        }
        // Stopped (perhaps started and stopped between two looks): ended, as far as the
        // game need know; the fade is the tail's.
        if (w & DURDU) biten_[i].store(n, std::memory_order_release);
        gorulen_[i] = w;
    }
}

void SesMotoru::parcayi_al() {
    ParcaIstegi* p = gelen_parca_.exchange(nullptr, std::memory_order_acq_rel);
    if (!p) return;
    // Only the last of several asked for before the 8th note where it comes in counts.
    birak(sonraki_);
    sonraki_ = p;
    // The piece playing asked for again (a level started over): it plays on.
    if (p->sentez && calan_.p && p->kimlik == calan_.p->kimlik) {
        birak(sonraki_);
        sonraki_ = nullptr;
    }
}

void SesMotoru::sentez_uret(Calan& c, float* cikis, int n) {
    std::int16_t tampon[BLOK];
    c.s()->uret(tampon, n);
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
    istekleri_al();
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
            if (sonraki_) {
                const long kalan = calan_.p && sonraki_->sentez ? calan_.s()->sekizlige_kalan() : 0;
                if (kalan == 0) {
                    birak(giden_.p);
                    giden_ = calan_;
                    giden_.kazanc.git(0, PARCA_GECISI);
                    calan_ = Calan{};
                    if (sonraki_->sentez) {
                        calan_.p = sonraki_;
                        calan_.kazanc.git(1, GIRIS_RAMPASI);
                        calan_.s()->boss_katmani(katman_);
                    } else {
                        birak(sonraki_);
                    }
                    sonraki_ = nullptr;
                } else {
                    m = static_cast<int>(std::min<long>(m, kalan));
                }
            }
            if (calan_.p) {
                sentez_uret(calan_, muzik + i, m);
                calan_olcu_.store(calan_.s()->olcu_no(), std::memory_order_relaxed);
            }
            if (giden_.p) {
                sentez_uret(giden_, muzik + i, m);
                if (giden_.kazanc.deger == 0.0f) {
                    birak(giden_.p);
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
