// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/girdi/kayit.h"

#include <cstring>
#include <exception>
#include <random>

#include "quiz/soru_havuzu.h"

namespace {

// Held arrows and assists as the recording compares them.
bool ayni(const Tuslar& a, const Tuslar& b) {
    // Only the four arrows are compared, the four bits a 'T' record can hold, so a change in
    // nothing but them records nothing.
    return a.sol == b.sol && a.sag == b.sag && a.yukari == b.yukari && a.asagi == b.asagi;
}
bool ayni(const Yardim& a, const Yardim& b) { return a == b; }

// Zeroed first, so every field but the type is 0 and each replayed close request is the same
// bytes.
SDL_Event kapatma_olayi() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    return e;
}

}  // namespace

// Two separate draws from the system's random source, and the size taken from GENISLIK and
// YUKSEKLIK as they stand now.
KayitBasligi yeni_baslik() {
    std::random_device kaynak;
    KayitBasligi b;
    b.rastgele_tohum = kaynak();
    b.soru_tohumu = kaynak();
    b.genislik = GENISLIK;
    b.yukseklik = YUKSEKLIK;
    return b;
}

// Recording and replay both call this before the first frame, so both build the same pool from the
// same seed; resetting the index makes the first question asked the pool's first.
void tohumlari_uygula(const KayitBasligi& baslik) {
    rastgele_tohum(baslik.rastgele_tohum);
    std::mt19937 rast(baslik.soru_tohumu);
    URETILMIS_SORULAR = soru_havuzu_olustur(SORU_HAVUZU_ADET, rast);
    URETILMIS_INDEX = 0;
}

// --- Kaydedici -----------------------------------------------------------------------

Kaydedici::Kaydedici(Girdi& ic, const KayitBasligi& baslik) : ic_(ic), son_yardim_(baslik.yardim) {
    kayit_.baslik = baslik;
}

// Only the events past `bas` are the inner source's answer; anything already in the vector belongs
// to the caller. Empty batches merge into a trailing 'B': three empty calls in a row leave one
// item with a count of 3.
void Kaydedici::parti_ekle(const std::vector<SDL_Event>& parti, std::size_t bas) {
    auto& ogeler = kayit_.ogeler;
    if (parti.size() == bas) {
        if (!ogeler.empty() && ogeler.back().tur == KayitOgesi::bos) {
            ++ogeler.back().bos_sayisi;
        } else {
            KayitOgesi o;
            o.tur = KayitOgesi::bos;
            o.bos_sayisi = 1;
            ogeler.push_back(std::move(o));
        }
        return;
    }
    KayitOgesi o;
    o.tur = KayitOgesi::parti;
    o.olaylar.assign(parti.begin() + static_cast<std::ptrdiff_t>(bas), parti.end());
    ogeler.push_back(std::move(o));
}

// `bas` is taken before the inner call so only new events count, and parti_bitti runs after the
// item is stored so it can be handed over at once.
void Kaydedici::topla(std::vector<SDL_Event>& parti) {
    const std::size_t bas = parti.size();
    ic_.topla(parti);
    parti_ekle(parti, bas);
    parti_bitti();
}

void Kaydedici::bekle(std::vector<SDL_Event>& parti) {
    const std::size_t bas = parti.size();
    ic_.bekle(parti);
    parti_ekle(parti, bas);
    parti_bitti();
}

// The current screen and clock are taken now, so the first batch is not a screen change and the
// first timed flush comes a second later.
void Kaydedici::yaziciya_bagla(KayitYazici* yazici, const Sahne* sahne) {
    yazici_ = yazici;
    sahne_ = sahne;
    if (sahne_) son_sahne_ = *sahne_;
    son_bosaltma_ = SDL_GetTicks();
}

// Items other than 'B' are complete when pushed and go out as they are. The last 'B' may still
// grow: without `hepsi` it waits; with it only the part not yet written goes, e.g. a run at 5 with
// 3 written becomes a 'B' of 2 and yazilan_bos_ becomes 5. The loop then stops on that item
// without moving past it, so later growth is counted from 5.
void Kaydedici::aktar(bool hepsi) {
    const auto& ogeler = kayit_.ogeler;
    while (yazilan_oge_ < ogeler.size()) {
        const KayitOgesi& o = ogeler[yazilan_oge_];
        const bool sonuncu = yazilan_oge_ + 1 == ogeler.size();
        if (o.tur != KayitOgesi::bos) {
            yazici_->ekle(kayit_ogesi_bayt(o));
        } else {
            // A run of empty batches still going is handed over in parts when it must be:
            // the reader adds them up.
            if (sonuncu && !hepsi) break;
            if (o.bos_sayisi > yazilan_bos_) {
                KayitOgesi parca;
                parca.tur = KayitOgesi::bos;
                parca.bos_sayisi = o.bos_sayisi - yazilan_bos_;
                yazici_->ekle(kayit_ogesi_bayt(parca));
                yazilan_bos_ = o.bos_sayisi;
            }
            if (sonuncu) break;
        }
        ++yazilan_oge_;
        yazilan_bos_ = 0;
    }
    if (hepsi) yazici_->bosalt();
}

// Uint32 subtraction stays right when SDL's tick counter wraps. A flush happens when 1000 ms have
// passed since the last one or the screen changed; otherwise only finished items are handed over.
void Kaydedici::parti_bitti() {
    if (!yazici_) return;
    const Uint32 simdi = SDL_GetTicks();
    const bool sahne_degisti = sahne_ && *sahne_ != son_sahne_;
    if (sahne_) son_sahne_ = *sahne_;
    const bool vakit = simdi - son_bosaltma_ >= 1000;
    if (vakit || sahne_degisti) son_bosaltma_ = simdi;
    aktar(vakit || sahne_degisti);
}

// Clearing yazici_ makes a second call do nothing; the count written includes every empty batch.
void Kaydedici::bitir() {
    if (!yazici_) return;
    aktar(true);
    yazici_->bitir(kayit_.parti_sayisi());
    yazici_ = nullptr;
}

// The lambda keeps `this` and `son` by reference, so it must not outlive this Kaydedici. An empty
// `ic` yields T{}. The record is pushed between batches, right where the replay's degisim looks
// for it.
template <class T>
std::function<T()> Kaydedici::degisimi_kaydet(std::function<T()> ic, KayitOgesi::Tur tur, T KayitOgesi::*alan,
                                              T& son) {
    return [this, ic = std::move(ic), tur, alan, &son] {
        const T deger = ic ? ic() : T{};
        if (!ayni(deger, son)) {
            KayitOgesi o;
            o.tur = tur;
            o.*alan = deger;
            kayit_.ogeler.push_back(std::move(o));
            son = deger;
        }
        return deger;
    };
}

std::function<Tuslar()> Kaydedici::tuslari_sar(std::function<Tuslar()> ic) {
    return degisimi_kaydet(std::move(ic), KayitOgesi::tuslar, &KayitOgesi::oklar, son_oklar_);
}

std::function<Yardim()> Kaydedici::yardimi_sar(std::function<Yardim()> ic) {
    return degisimi_kaydet(std::move(ic), KayitOgesi::yardim, &KayitOgesi::yardimlar, son_yardim_);
}

// An 'E' is pushed whether the switch returns or throws, with the globals as the switch left them;
// the exception is rethrown so the game takes the same path.
std::function<void()> Kaydedici::tam_ekran_sar(std::function<void()> ic) {
    return [this, ic = std::move(ic)] {
        auto kaydet = [this](bool hata) {
            KayitOgesi o;
            o.tur = KayitOgesi::boyut;
            o.ekran = KayitliBoyut{GENISLIK, YUKSEKLIK, tam_ekran, hata};
            kayit_.ogeler.push_back(std::move(o));
        };
        try {
            if (ic) ic();
        } catch (...) {
            kaydet(true);
            throw;
        }
        kaydet(false);
    };
}

// --- Oynatici ------------------------------------------------------------------------

Oynatici::Oynatici(Kayit kayit, Girdi& gercek)
    : kayit_(std::move(kayit)), gercek_(gercek), yardim_(kayit_.baslik.yardim) {}

const KayitOgesi* Oynatici::siradaki() const {
    return sira_ < kayit_.ogeler.size() ? &kayit_.ogeler[sira_] : nullptr;
}

bool Oynatici::bitti() const { return bos_kalan_ == 0 && sira_ >= kayit_.ogeler.size(); }

// cikiliyor_ never goes back to false, so once ESC or a close is seen every later batch is a close
// request.
bool Oynatici::cikis_istendi() {
    // The real queue is emptied every time, so it never fills up behind the replay.
    std::vector<SDL_Event> gercek;
    gercek_.topla(gercek);
    for (const SDL_Event& e : gercek)
        if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE))
            cikiliyor_ = gercek_cikis_ = true;
    return cikiliyor_;
}

void Oynatici::topla(std::vector<SDL_Event>& parti) {
    if (cikis_istendi()) {
        parti.push_back(kapatma_olayi());
        return;
    }
    // A 'B' is loaded once and then used up one call at a time: for a 'B' of 3, the first call
    // loads it and uses one, the next two return nothing, and the fourth moves on.
    if (bos_kalan_ == 0) {
        const KayitOgesi* o = siradaki();
        if (o && o->tur == KayitOgesi::bos) {
            bos_kalan_ = o->bos_sayisi;
            ++sira_;
        }
    }
    if (bos_kalan_ > 0) {
        --bos_kalan_;
        return;
    }
    const KayitOgesi* o = siradaki();
    if (o && o->tur == KayitOgesi::parti) {
        parti.insert(parti.end(), o->olaylar.begin(), o->olaylar.end());
        ++sira_;
        return;
    }
    // Out of batches, or something else stands where a batch should: either way the
    // replay is over. A whole recording ends with the batch that ended its run; a replay
    // that asks for one more is in another state than the recorded run was.
    if (o || kayit_.son == KayitSonu::tam) sapti_ = true;
    cikiliyor_ = true;
    parti.push_back(kapatma_olayi());
}


// Consumes only a matching record that stands next; otherwise the last value repeats, so arrows
// held still across many frames need one record.
template <class T>
const T& Oynatici::degisim(KayitOgesi::Tur tur, T KayitOgesi::*alan, T& son) {
    // A change stands only between batches, never inside a run of empty ones: where the
    // recorded step took it.
    const KayitOgesi* o = bos_kalan_ == 0 ? siradaki() : nullptr;
    if (o && o->tur == tur) {
        son = o->*alan;
        ++sira_;
    }
    return son;
}

std::function<Tuslar()> Oynatici::tuslar() {
    return [this] { return degisim(KayitOgesi::tuslar, &KayitOgesi::oklar, oklar_); };
}

std::function<Yardim()> Oynatici::yardim() {
    return [this] { return degisim(KayitOgesi::yardim, &KayitOgesi::yardimlar, yardim_); };
}

// The real switch's exception is held until the recording has been consulted, so sira_ advances
// either way. A missing 'E' marks divergence and ends the replay, and a real failure is thrown
// ahead of a recorded one.
std::function<void()> Oynatici::tam_ekran_sar(std::function<void()> gercek) {
    return [this, gercek = std::move(gercek)] {
        std::exception_ptr gercek_hata;
        try {
            if (gercek) gercek();
        } catch (...) {
            gercek_hata = std::current_exception();
        }
        const KayitOgesi* o = bos_kalan_ == 0 ? siradaki() : nullptr;
        if (!o || o->tur != KayitOgesi::boyut) {
            sapti_ = true;
            cikiliyor_ = true;
        } else {
            ++sira_;
            GENISLIK = o->ekran.genislik;
            YUKSEKLIK = o->ekran.yukseklik;
            tam_ekran = o->ekran.tam_ekran;
        }
        // A switch that fails here fails here, whatever the recording says; one that
        // failed in the recorded run fails again, so the run takes the same way.
        if (gercek_hata) std::rethrow_exception(gercek_hata);
        if (o && o->tur == KayitOgesi::boyut && o->ekran.hata)
            throw std::runtime_error("kayıtlı tam ekran geçişi başarısız olmuştu");
    };
}
