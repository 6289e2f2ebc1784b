/*
 * Sits between the game and its input source: every batch of events passes through `isle`, which
 * turns F5–F9 presses into volume changes, hands the new gains to the music and effect targets,
 * saves the changed lines and shows the indicator. `SesGostergesi` is drawn over the finished
 * picture and keeps, in two `KutuAlti`, what its boxes covered so `geri_al` can put it back.
 * Saving writes only what differs from `bilinen_`, plus forced keys. A write refused by another
 * copy's lock sets `bekliyor_`, and `topla`, `bekle` and `olay_bekle` retry it every 100 ms until
 * it goes through.
 */
#include "app/ses/ses_denetimi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
// The indicator is 420 by 30 pixels, 6 pixels below the window's top edge.
constexpr int GOSTERGE_G = 420, GOSTERGE_H = 30, GOSTERGE_UST = 6;
constexpr int YAZI_BOYUT = 24;
// One bar every 13 pixels, 10 wide: ten bars span 9*13+10 = 127 pixels.
constexpr int CUBUK_G = 10, CUBUK_H = 14, CUBUK_ARALIK = 13;
constexpr Renk DOLU{255, 215, 0};
constexpr Renk BOS{90, 90, 90};
// Another copy holding the settings' lock holds it for a few lines' write: a change tries
// again this often, and after this long the player hears of it.
constexpr Uint32 KILIT_DENEME_MS = 100;
// The lock is retried every KILIT_DENEME_MS; only after 2000 ms of retries is the player told.
constexpr Uint32 KILIT_UYARI_MS = 2000;

// The on-screen form of a failed save: the reason, without the path (the line on stderr
// has it); the window is not wide enough for a folder's name.
std::string ekran_uyarisi(const std::string& hata) {
    // For "reason (path): cause" the text after "): " is kept, e.g. "cause". Without that pair it
    // is the text after the first ": ", and with neither, the whole string.
    const std::size_t ac = hata.find(" ("), kapa = hata.find("): ");
    std::string neden = ac != std::string::npos && kapa != std::string::npos && kapa > ac
                            ? hata.substr(kapa + 3)
                            : hata.substr(hata.find(": ") == std::string::npos ? 0 : hata.find(": ") + 2);
    return "Ayarlar kaydedilemedi: " + neden;
}


// One volume: its name and ten bars, from x.
void satir(Ekran& e, const char* ad, int deger, int x, int y) {
    e.yazi(ad, YAZI_BOYUT, BEYAZ, x, y + 6);
    // The bars start 62 pixels right of the name's x, leaving room for the label.
    const int cx = x + 62;
    for (int i = 0; i < Ayarlar::EN_FAZLA; ++i)
        e.dikdortgen(i < deger ? DOLU : BOS, cx + i * CUBUK_ARALIK, y + 8, CUBUK_G, CUBUK_H);
}
}  // namespace

float ses_kazanci(int adim) {
    // Step 10 gives 10^0 = 1.0 and step 9 gives 10^(-4/20) ≈ 0.63. Step 1 gives -36 dB ≈ 0.016,
    // and steps above EN_FAZLA count as EN_FAZLA.
    if (adim <= 0) return 0.0f;
    adim = std::min(adim, Ayarlar::EN_FAZLA);
    return std::pow(10.0f, -static_cast<float>(ADIM_DB * (Ayarlar::EN_FAZLA - adim)) / 20.0f);
}

KutuAlti::~KutuAlti() {
    if (alti_) SDL_FreeSurface(alti_);
}

bool KutuAlti::kaydet(SDL_Surface* y, const SDL_Rect& k) {
    // Cleared first, so a failed save leaves nothing for `geri_koy` to paste back.
    dolu_ = false;
    // The kept surface is reused while it has the picture's format and is at least as large as the
    // box; otherwise it is made anew, at least 1 by 1 pixel.
    if (!alti_ || alti_->format->format != y->format->format || alti_->w < k.w || alti_->h < k.h) {
        if (alti_) SDL_FreeSurface(alti_);
        alti_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(k.w, 1), std::max(k.h, 1), y->format->BitsPerPixel,
                                               y->format->format);
        if (!alti_) return false;
    }
    SDL_Rect kaynak = k;
    if (SDL_BlitSurface(y, &kaynak, alti_, nullptr) != 0) return false;
    kutu_ = k;
    dolu_ = true;
    return true;
}

void KutuAlti::geri_koy(SDL_Surface* y) {
    if (!dolu_) return;
    dolu_ = false;
    // The saved pixels sit at the kept surface's top-left and go back to where the box was.
    SDL_Rect kaynak{0, 0, kutu_.w, kutu_.h}, hedef = kutu_;
    SDL_BlitSurface(alti_, &kaynak, y, &hedef);
}

// Centred horizontally, so a window narrower than 420 pixels gives a negative x.
SDL_Rect SesGostergesi::kutu(int genislik) { return SDL_Rect{(genislik - GOSTERGE_G) / 2, GOSTERGE_UST, GOSTERGE_G, GOSTERGE_H}; }

void SesGostergesi::goster(const Ayarlar& a, bool sessiz, Uint32 simdi) {
    acik_ = true;
    son_ = simdi + GOSTERGE_MS;
    ayarlar_ = a;
    sessiz_ = sessiz;
}

void SesGostergesi::uyar(std::string metin, Uint32 simdi) {
    uyari_ = std::move(metin);
    uyari_son_ = simdi + UYARI_MS;
}

void SesGostergesi::kapat(Uint32 simdi) {
    // SDL_TICKS_PASSED compares through the difference, so the deadlines still hold when the
    // millisecond counter wraps.
    if (acik_ && SDL_TICKS_PASSED(simdi, son_)) acik_ = false;
    if (!uyari_.empty() && SDL_TICKS_PASSED(simdi, uyari_son_)) uyari_.clear();
}

Uint32 SesGostergesi::kalan_ms(Uint32 simdi) const {
    Uint32 k = 0;
    if (acik(simdi)) k = son_ - simdi;
    // The nearer of the two deadlines, or 0 when neither box is up: with 300 ms left on the
    // indicator and 2500 on the warning, 300.
    if (uyari_acik(simdi)) k = k ? std::min(k, uyari_son_ - simdi) : uyari_son_ - simdi;
    return k;
}

void SesGostergesi::ustune_ciz(Ekran& e) {
    const Uint32 simdi = SDL_GetTicks();
    SDL_Surface* y = e.yuzey();
    // The warning is drawn first, at y = 6+30+4 = 40, so `geri_al` restores it last.
    if (uyari_acik(simdi)) {
        // Below the volumes' place, as wide as its line, and kept inside the window.
        const Ekran::YaziKutusu m = e.yazi_kutusu(uyari_, YAZI_BOYUT, BEYAZ);
        // The text's width plus 20 pixels of margin, capped at the window's width.
        const int g = std::min(m.g + 20, y->w);
        const SDL_Rect k{(y->w - g) / 2, GOSTERGE_UST + GOSTERGE_H + 4, g, GOSTERGE_H};
        // A box is drawn only when its background was kept, so every drawn box can be undone.
        if (uyari_alti_.kaydet(y, k)) {
            e.dikdortgen(KOYU_KIRMIZI, k.x, k.y, k.w, k.h);
            e.dikdortgen(BEYAZ, k.x, k.y, k.w, k.h, 2);
            e.yazi_ortala(uyari_, YAZI_BOYUT, BEYAZ, k.x + k.w / 2, k.y + k.h / 2);
        }
    }
    if (!acik(simdi)) return;
    const SDL_Rect k = kutu(y->w);
    if (!alti_.kaydet(y, k)) return;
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
    // In the reverse order of drawing: where the two overlap, the picture comes back last.
    alti_.geri_koy(e.yuzey());
    uyari_alti_.geri_koy(e.yuzey());
}

SesDenetimi::SesDenetimi(Girdi& ic, Ayarlar ayarlar, bool gecici_sessiz, std::filesystem::path dosya,
                         SesHedefleri hedefler, bool yer_yok)
    : ic_(ic),
      ayarlar_(ayarlar),
      gecici_sessiz_(gecici_sessiz),
      dosya_(std::move(dosya)),
      yer_yok_(yer_yok),
      bilinen_(ayarlar),
      hedefler_(std::move(hedefler)),
      saat_([] { return SDL_GetTicks(); }) {
    // The targets get the starting gains at once, --mute included.
    uygula();
}

SesDenetimi::~SesDenetimi() {
    if (!bekliyor_) return;
    // Leaving: the last change is worth the couple of seconds a held lock may take.
    try {
        // Here `false` lets the write wait for the lock, unlike the non-waiting write in `kaydet`.
        const AyarYazimi y = ayarlari_degistir(dosya_, degisiklikler(), false);
        if (!y.hata.empty()) std::fprintf(stderr, "velkaran: %s\n", y.hata.c_str());
    } catch (...) {
    }
}

void SesDenetimi::ekran_bagla(Ekran* ekran) {
    // The indicator is unhooked from the previous window before it is hooked to the new one.
    if (ekran_) ekran_->kaplama_bagla(nullptr);
    ekran_ = ekran;
    if (ekran_) ekran_->kaplama_bagla(&gosterge_);
}

void SesDenetimi::topla(std::vector<SDL_Event>& parti) {
    // `bas` marks where this call's events begin, so events already in the batch are not read
    // twice.
    const std::size_t bas = parti.size();
    bekleyeni_dene();
    ic_.topla(parti);
    isle(parti, bas);
}

void SesDenetimi::bekle(std::vector<SDL_Event>& parti) {
    const std::size_t bas = parti.size();
    bekleyeni_dene();
    ic_.bekle(parti);
    isle(parti, bas);
}

bool SesDenetimi::olay_bekle(int ms) {
    Uint32 simdi = SDL_GetTicks();
    // A screen that only redraws on events still loses the indicator on time, and tries
    // a waiting change again.
    if (const Uint32 kalan = gosterge_.kalan_ms(simdi)) ms = std::min<int>(ms, static_cast<int>(kalan) + 1);
    if (bekliyor_) ms = std::min(ms, static_cast<int>(KILIT_DENEME_MS));
    if (bos_is_) {
        // Only with nothing waiting (what the display holds is fetched first): a key is held
        // up by one effect's making at most.
        SDL_PumpEvents();
        // `bos_is_` returning true means it made something: the wait shrinks to 1 ms so the next
        // one follows soon, while pending events still end it at once.
        if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && bos_is_()) ms = std::min(ms, 1);
    }
    const bool var = ic_.olay_bekle(ms);
    simdi = SDL_GetTicks();
    // The wait ended past a deadline: the box is dropped and the window redrawn without it.
    if (gosterge_.kalkmali(simdi)) {
        gosterge_.kapat(simdi);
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
            // Unmuting clears both the saved mute and --mute's. Muting sets only the saved one, so
            // --mute never reaches the file.
            if (sessiz()) {
                ayarlar_.sessiz = false;
                gecici_sessiz_ = false;
            } else {
                ayarlar_.sessiz = true;
            }
            return true;
        // Any other key is left to the screen and changes nothing here.
        default: return false;
    }
}

void SesDenetimi::isle(const std::vector<SDL_Event>& parti, std::size_t bas) {
    bool degisti = false;
    for (std::size_t i = bas; i < parti.size(); ++i) {
        const SDL_Event& e = parti[i];
        if (e.type == SDL_KEYDOWN && degistir(e.key.keysym.sym)) degisti = true;
    }
    // However many volume keys the batch held, the gains are applied, saved and shown once.
    if (!degisti) return;
    uygula();
    kaydet();
    gosterge_.goster(ayarlar_, sessiz(), SDL_GetTicks());
    if (ekran_) ekran_->goster();
}

void SesDenetimi::tus_gibi(SDL_Keycode tus, int kez) {
    bool degisti = false;
    // `degistir` runs before `||`, so every press is counted even after one has changed something.
    for (int i = 0; i < kez; ++i) degisti = degistir(tus) || degisti;
    if (!degisti) return;
    uygula();
    kaydet();
}

void SesDenetimi::baglar_degisti(const std::map<std::string, std::string>& tuslar,
                                 const std::map<std::string, std::string>& dugmeler) {
    // Unchanged bindings cost no write.
    if (ayarlar_.tuslar == tuslar && ayarlar_.dugmeler == dugmeler) return;
    ayarlar_.tuslar = tuslar;
    ayarlar_.dugmeler = dugmeler;
    kaydet();
}

void SesDenetimi::uygula() {
    const bool s = sessiz();
    // A target that throws leaves the volumes unapplied rather than ending the game.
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

void SesDenetimi::varsayilana_don(const std::map<std::string, std::string>& tuslar,
                                  const std::map<std::string, std::string>& dugmeler,
                                  const std::vector<std::pair<std::string, std::string>>& zorla) {
    // A default-built Ayarlar supplies the default volumes and mute.
    const Ayarlar varsayilan;
    ayarlar_.muzik = varsayilan.muzik;
    ayarlar_.efekt = varsayilan.efekt;
    ayarlar_.sessiz = varsayilan.sessiz;
    gecici_sessiz_ = false;
    ayarlar_.tuslar = tuslar;
    ayarlar_.dugmeler = dugmeler;
    // The three sound keys are forced in the "velkaran" section, so the next write sets them even
    // where they match `bilinen_`.
    for (const char* ad : {"muzik", "efekt", "sessiz"}) zorla_.emplace_back("velkaran", ad);
    zorla_.insert(zorla_.end(), zorla.begin(), zorla.end());
    uygula();
    kaydet();
}

void SesDenetimi::yazma_hatasi(const std::string& hata) {
    // On stderr once a run; on screen each time, for a player who started from a menu.
    if (!yazma_hatasi_soylendi_) std::fprintf(stderr, "velkaran: %s\n", hata.c_str());
    yazma_hatasi_soylendi_ = true;
    gosterge_.uyar(ekran_uyarisi(hata), SDL_GetTicks());
    if (ekran_) ekran_->goster();
}

void SesDenetimi::bekleyeni_dene() {
    // Only once the retry time has come, so a held lock is tried at most every 100 ms.
    if (bekliyor_ && SDL_TICKS_PASSED(saat_(), sonraki_deneme_)) kaydet();
}

std::vector<AyarDegisikligi> SesDenetimi::degisiklikler() const {
    // Forced keys already among the differences are skipped. The others take this copy's current
    // line, or nullopt when this copy has no such line.
    std::vector<AyarDegisikligi> d = ayar_farklari(bilinen_, ayarlar_);
    const std::vector<AyarSatiri> simdiki = ayar_satirlari(ayarlar_);
    for (const auto& [bolum, ad] : zorla_) {
        const auto ayni = [&, &bolum = bolum, &ad = ad](const auto& x) { return x.bolum == bolum && x.ad == ad; };
        if (std::any_of(d.begin(), d.end(), ayni)) continue;
        const auto s = std::find_if(simdiki.begin(), simdiki.end(), ayni);
        d.push_back({bolum, ad, s == simdiki.end() ? std::nullopt : std::optional<std::string>(s->deger)});
    }
    return d;
}

void SesDenetimi::kaydet() {
    // A key at the end of its range, or F9 under --mute, changes nothing worth a write.
    if (dosya_.empty() && !yer_yok_) return;
    const std::vector<AyarDegisikligi> degisiklikler = this->degisiklikler();
    if (degisiklikler.empty()) {
        bekliyor_ = false;
        return;
    }
    const Uint32 simdi = saat_();
    // The write does not wait for the lock: a locked file comes back as `kilitli` and is retried
    // from later batches.
    const AyarYazimi y = ayarlari_degistir(dosya_, degisiklikler, /*bekleme_yok=*/true);
    if (y.kilitli) {
        // The start of a locked spell is taken once, so the 2000 ms warning counts from the first
        // refusal.
        if (!bekliyor_) kilit_ilk_ = simdi;
        bekliyor_ = true;
        sonraki_deneme_ = simdi + KILIT_DENEME_MS;
        if (!kilit_soylendi_ && SDL_TICKS_PASSED(simdi, kilit_ilk_ + KILIT_UYARI_MS)) {
            kilit_soylendi_ = true;
            yazma_hatasi("ayarlar kaydedilemedi (" + dosya_.u8string() +
                         "): dosya başka bir Velkaran'da kilitli; yeniden denenecek");
        }
        return;
    }
    // The lock was had, so the spell is over and a later one may warn again.
    bekliyor_ = false;
    kilit_soylendi_ = false;
    if (!y.hata.empty()) {
        yazma_hatasi(y.hata);
        return;
    }
    // The file now holds this copy's settings: later writes compare against them, and the forced
    // keys are done.
    bilinen_ = ayarlar_;
    zorla_.clear();
}
