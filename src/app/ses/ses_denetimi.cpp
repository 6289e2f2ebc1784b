#include "app/ses/ses_denetimi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
constexpr int GOSTERGE_G = 420, GOSTERGE_H = 30, GOSTERGE_UST = 6;
constexpr int YAZI_BOYUT = 24;
constexpr int CUBUK_G = 10, CUBUK_H = 14, CUBUK_ARALIK = 13;
constexpr Renk DOLU{255, 215, 0};
constexpr Renk BOS{90, 90, 90};


// One volume: its name and ten bars, from x.
void satir(Ekran& e, const char* ad, int deger, int x, int y) {
    e.yazi(ad, YAZI_BOYUT, BEYAZ, x, y + 6);
    const int cx = x + 62;
    for (int i = 0; i < Ayarlar::EN_FAZLA; ++i)
        e.dikdortgen(i < deger ? DOLU : BOS, cx + i * CUBUK_ARALIK, y + 8, CUBUK_G, CUBUK_H);
}
}  // namespace

float ses_kazanci(int adim) {
    if (adim <= 0) return 0.0f;
    adim = std::min(adim, Ayarlar::EN_FAZLA);
    return std::pow(10.0f, -static_cast<float>(ADIM_DB * (Ayarlar::EN_FAZLA - adim)) / 20.0f);
}

SesGostergesi::~SesGostergesi() {
    if (alti_) SDL_FreeSurface(alti_);
}

SDL_Rect SesGostergesi::kutu(int genislik) { return SDL_Rect{(genislik - GOSTERGE_G) / 2, GOSTERGE_UST, GOSTERGE_G, GOSTERGE_H}; }

void SesGostergesi::goster(const Ayarlar& a, bool sessiz, Uint32 simdi) {
    acik_ = true;
    son_ = simdi + GOSTERGE_MS;
    ayarlar_ = a;
    sessiz_ = sessiz;
}

void SesGostergesi::ustune_ciz(Ekran& e) {
    cizili_ = false;
    if (!acik(SDL_GetTicks())) return;
    SDL_Surface* y = e.yuzey();
    const SDL_Rect k = kutu(y->w);
    if (!alti_ || alti_->format->format != y->format->format) {
        if (alti_) SDL_FreeSurface(alti_);
        alti_ = SDL_CreateRGBSurfaceWithFormat(0, k.w, k.h, y->format->BitsPerPixel, y->format->format);
        if (!alti_) return;
    }
    SDL_Rect kaynak = k;
    if (SDL_BlitSurface(y, &kaynak, alti_, nullptr) != 0) return;
    cizili_ = true;
    e.dikdortgen(SIYAH, k.x, k.y, k.w, k.h);
    e.dikdortgen(BEYAZ, k.x, k.y, k.w, k.h, 2);
    if (sessiz_) {
        e.yazi_ortala("SESSİZ (F9)", YAZI_BOYUT, BEYAZ, k.x + k.w / 2, k.y + k.h / 2);
    } else {
        satir(e, "Müzik", ayarlar_.muzik, k.x + 10, k.y);
        satir(e, "Efekt", ayarlar_.efekt, k.x + 10 + k.w / 2, k.y);
    }
}

void SesGostergesi::geri_al(Ekran& e) {
    if (!cizili_) return;
    cizili_ = false;
    SDL_Rect hedef = kutu(e.yuzey()->w);
    SDL_BlitSurface(alti_, nullptr, e.yuzey(), &hedef);
}

SesDenetimi::SesDenetimi(Girdi& ic, Ayarlar ayarlar, bool gecici_sessiz, std::filesystem::path dosya,
                         SesHedefleri hedefler, bool yer_yok)
    : ic_(ic),
      ayarlar_(ayarlar),
      gecici_sessiz_(gecici_sessiz),
      dosya_(std::move(dosya)),
      yer_yok_(yer_yok),
      bilinen_(ayarlar),
      hedefler_(std::move(hedefler)) {
    uygula();
}

void SesDenetimi::ekran_bagla(Ekran* ekran) {
    if (ekran_) ekran_->kaplama_bagla(nullptr);
    ekran_ = ekran;
    if (ekran_) ekran_->kaplama_bagla(&gosterge_);
}

void SesDenetimi::topla(std::vector<SDL_Event>& parti) {
    const std::size_t bas = parti.size();
    ic_.topla(parti);
    isle(parti, bas);
}

void SesDenetimi::bekle(std::vector<SDL_Event>& parti) {
    const std::size_t bas = parti.size();
    ic_.bekle(parti);
    isle(parti, bas);
}

bool SesDenetimi::olay_bekle(int ms) {
    Uint32 simdi = SDL_GetTicks();
    // A screen that only redraws on events still loses the indicator on time.
    if (gosterge_.acik(simdi)) ms = std::min<int>(ms, static_cast<int>(gosterge_.kalan_ms(simdi)) + 1);
    if (bos_is_) {
        // Only with nothing waiting (what the display holds is fetched first): a key is held
        // up by one effect's making at most.
        SDL_PumpEvents();
        if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && bos_is_()) ms = std::min(ms, 1);
    }
    const bool var = ic_.olay_bekle(ms);
    simdi = SDL_GetTicks();
    if (gosterge_.kalkmali(simdi)) {
        gosterge_.kapat();
        if (ekran_) ekran_->goster();
    }
    return var;
}

bool SesDenetimi::degistir(SDL_Keycode tus) {
    const auto adim = [&](int& d, int fark) { d = std::clamp(d + fark, 0, Ayarlar::EN_FAZLA); };
    switch (tus) {
        case TUS_MUZIK_AZALT: adim(ayarlar_.muzik, -1); return true;
        case TUS_MUZIK_ARTIR: adim(ayarlar_.muzik, +1); return true;
        case TUS_EFEKT_AZALT: adim(ayarlar_.efekt, -1); return true;
        case TUS_EFEKT_ARTIR: adim(ayarlar_.efekt, +1); return true;
        case TUS_SESSIZ:
            if (sessiz()) {
                ayarlar_.sessiz = false;
                gecici_sessiz_ = false;
            } else {
                ayarlar_.sessiz = true;
            }
            return true;
        default: return false;
    }
}

void SesDenetimi::isle(const std::vector<SDL_Event>& parti, std::size_t bas) {
    bool degisti = false;
    for (std::size_t i = bas; i < parti.size(); ++i) {
        const SDL_Event& e = parti[i];
        if (e.type == SDL_KEYDOWN && degistir(e.key.keysym.sym)) degisti = true;
    }
    if (!degisti) return;
    uygula();
    kaydet();
    gosterge_.goster(ayarlar_, sessiz(), SDL_GetTicks());
    if (ekran_) ekran_->goster();
}

void SesDenetimi::tus_gibi(SDL_Keycode tus, int kez) {
    bool degisti = false;
    for (int i = 0; i < kez; ++i) degisti = degistir(tus) || degisti;
    if (!degisti) return;
    uygula();
    kaydet();
}

void SesDenetimi::baglar_degisti(const std::map<std::string, std::string>& tuslar,
                                 const std::map<std::string, std::string>& dugmeler) {
    if (ayarlar_.tuslar == tuslar && ayarlar_.dugmeler == dugmeler) return;
    ayarlar_.tuslar = tuslar;
    ayarlar_.dugmeler = dugmeler;
    kaydet();
}

void SesDenetimi::uygula() {
    const bool s = sessiz();
    try {
        if (hedefler_.muzik) hedefler_.muzik(s ? 0.0f : ses_kazanci(ayarlar_.muzik));
        if (hedefler_.efekt) hedefler_.efekt(s ? 0.0f : ses_kazanci(ayarlar_.efekt));
    } catch (...) {
    }
}

void SesDenetimi::tam_ekran_degisti(bool tam) {
    if (ayarlar_.tam_ekran == tam) return;
    ayarlar_.tam_ekran = tam;
    kaydet();
}

void SesDenetimi::kaydet() {
    // A key at the end of its range, or F9 under --mute, changes nothing worth a write.
    if (ayarlar_ == bilinen_ || (dosya_.empty() && !yer_yok_)) return;
    const std::string hata = ayarlari_yaz(dosya_, bilinen_, ayarlar_);
    if (hata.empty()) bilinen_ = ayarlar_;
    // Once a run: the game plays on, the settings only for this run.
    if (!hata.empty() && !yazma_hatasi_soylendi_) {
        std::fprintf(stderr, "velkaran: %s\n", hata.c_str());
        yazma_hatasi_soylendi_ = true;
    }
}
