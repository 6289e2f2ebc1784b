// SPDX-License-Identifier: GPL-3.0-or-later
// One level: set-up, the frame in its fixed order, the key bindings of play, the enemy
// pass with its phase switch, win and loss, and the arena.
#include "level/seviye.h"

#include <algorithm>

#include "enemies/dusmanlar.h"
#include "level/bolum_sonu.h"
#include "level/hud.h"
#include "level/saldirilar.h"

namespace {
// Keys whose character matters: SDL gives a non-ASCII key its Unicode code point.
constexpr SDL_Keycode TUS_KUCUK_S_CEDILLA = 0x15F;  // ş
constexpr SDL_Keycode TUS_BUYUK_S_CEDILLA = 0x15E;  // Ş

// A paused level sleeps in the event queue; the timeout only bounds how long one frame
// call may take.
constexpr int DURAKLAMA_BEKLEME_MS = 100;

bool esc(const SDL_Event& olay) { return olay.type == SDL_KEYDOWN && olay.key.keysym.sym == SDLK_ESCAPE; }
bool p_tusu(const SDL_Event& olay) { return olay.type == SDL_KEYDOWN && olay.key.keysym.sym == SDLK_p; }
// Looking away from the game stops it: nobody should come back to a knight already hit.
bool odak_gitti(const SDL_Event& olay) {
    return olay.type == SDL_WINDOWEVENT &&
           (olay.window.event == SDL_WINDOWEVENT_FOCUS_LOST || olay.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

bool d_tusu(SDL_Keycode t) { return t == SDLK_d; }  // Shift+D arrives as the same key
bool s_tusu(SDL_Keycode t) { return t == SDLK_s || t == TUS_KUCUK_S_CEDILLA || t == TUS_BUYUK_S_CEDILLA; }
}  // namespace

Seviye::Seviye(int bolum_, Ortam& ortam_) : bolum(bolum_), ortam(ortam_), oyuncu(100, YUKSEKLIK - 200) {
    oyuncu.ses.bagla(sesler);
    for (int i = 0; i < 3; ++i) {
        const Nokta p = mini_baslangic(bolum, i);
        mini_bosslar.push_back(sahiplen(mini_dusman_olustur(bolum, p.x, p.y)));
    }
    yardimi_al();
    // Stop, load, loop: the first step that fails leaves the level silent.
    try {
        ortam.muzik.durdur();
        ortam.muzik.cal_dongu(ortam.muzik_yolu);
    } catch (...) {
    }
}

AdimArasi Seviye::adim_arasi() const {
    // A paused frame does not pace itself: it waits for the next event instead, which
    // spares the processor.
    if (duraklama.aktif()) return {AdimArasi::olay, DURAKLAMA_BEKLEME_MS};
    // The game's speed is the clock's: fewer steps a second, each one as it always is.
    return {AdimArasi::kare, 0, yardim.adim_hizi(FPS)};
}

std::optional<BolumSonucu> Seviye::kare() {
    ortam.sahne = kazandi || kaybetti     ? Sahne::bolum_sonu
                  : duraklama.aktif() ? Sahne::duraklama
                                      : Sahne::oyun;
    sesler.temizle();
    // Everything pending is fetched at once; a result drops the rest of the batch.
    olaylar_.clear();
    if (duraklama.aktif())
        ortam.girdi.bekle(olaylar_);
    else
        ortam.girdi.topla(olaylar_);
    siradaki_ = 0;
    return kareyi_surdur();
}

std::optional<BolumSonucu> Seviye::ayarlardan_donus(bool acik) {
    ayarlarda_ = false;
    ortam.sahne = Sahne::duraklama;
    duraklama_cizilecek = true;
    if (!acik) {
        muzigi_durdur(ortam);
        ses_sustur(ortam);
        return BolumSonucu::iptal;
    }
    return kareyi_surdur();
}

std::optional<BolumSonucu> Seviye::kareyi_surdur() {
    while (siradaki_ < olaylar_.size()) {
        if (auto sonuc = olay_isle(olaylar_[siradaki_++])) return sonuc;
        // The settings open over the pause: the rest of the batch waits for them.
        if (ayarlarda_) return std::nullopt;
    }

    if (kazandi || kaybetti) {
        ses_bildir(ortam, sesler);
        bolum_sonu_ciz(ortam.ekran, bolum, kazandi, sure_satiri);
        ortam.ekran.goster();
        return std::nullopt;
    }
    if (duraklama.aktif()) {
        ses_bildir(ortam, sesler);  // no loops: a pause is silent
        // The last play frame, drawn again without an update, under the pause box.
        // A finger came, or a key after one: the box says how to go on to the hands at it.
        if (duraklama_cizilecek || duraklama_dokunma_ != ortam.dokunma.son_girdi) {
            ciz();
            duraklama_dokunma_ = ortam.dokunma.son_girdi;
            duraklama_ciz(ortam.ekran, duraklama_dokunma_);
            ortam.ekran.goster();
            duraklama_cizilecek = false;
        }
        return std::nullopt;
    }
    oyun_adimi();
    surekli_sesler();
    ses_bildir(ortam, sesler);
    ciz();
    ortam.ekran.goster();
    return std::nullopt;
}

std::optional<BolumSonucu> Seviye::olay_isle(const SDL_Event& olay) {
    if (kazandi || kaybetti) {
        // As in play, a failing operation (a full-screen switch, say) abandons this one event.
        try {
            return bolum_sonu_olayi(olay, bolum, kazandi, ortam);
        } catch (...) {
            return std::nullopt;
        }
    }
    // ESC and a close request leave play, paused or not.
    if (olay.type == SDL_QUIT || esc(olay)) {
        muzigi_durdur(ortam);
        ses_sustur(ortam);
        return BolumSonucu::iptal;
    }
    duraklama.tus_olayi(olay);
    // A in the pause box: the settings, over the paused level, which stays paused.
    if (duraklama.aktif() && olay.type == SDL_KEYDOWN && olay.key.keysym.sym == SDLK_a && ortam.ayarlar) {
        ortam.ayarlar();
        ayarlarda_ = true;
        return std::nullopt;
    }
    if (duraklama.aktif())
        duraklama_olayi(olay);
    else
        oyun_olayi(olay);
    return std::nullopt;
}

void Seviye::oyun_olayi(const SDL_Event& olay) {
    if (p_tusu(olay) || odak_gitti(olay)) {
        duraklat();
        return;
    }
    // A failing operation abandons this one event only.
    try {
        if (olay.type == SDL_KEYDOWN) tus_basildi(olay.key.keysym.sym);
        if (olay.type == SDL_KEYUP) tus_birakildi(olay.key.keysym.sym);
    } catch (...) {
    }
}

// While paused only P and F11 act (and ESC and a close request, above); other presses are
// dropped and releases are kept for the resume.
void Seviye::duraklama_olayi(const SDL_Event& olay) {
    if (p_tusu(olay)) {
        devam_et();
    } else if (olay.type == SDL_KEYDOWN && olay.key.keysym.sym == SDLK_F11) {
        try {
            ortam.tam_ekran_toggle();
        } catch (...) {
        }
        duraklama_cizilecek = true;
    } else if (olay.type == SDL_WINDOWEVENT && olay.window.event == SDL_WINDOWEVENT_EXPOSED) {
        duraklama_cizilecek = true;
    }
}

void Seviye::duraklat() {
    duraklama.baslat();
    // Everything falls silent with the pause, what this frame raised before it too.
    sesler.sil();
    sesler.ekle(Ses::duraklat);
    try {
        ortam.muzik.duraklat();
    } catch (...) {
    }
    duraklama_cizilecek = true;
}

void Seviye::devam_et() {
    const std::vector<SDL_Event> birakmalar = duraklama.bitir();
    sesler.ekle(Ses::devam);
    try {
        ortam.muzik.devam_et();
    } catch (...) {
    }
    // Keys let go during the pause are let go now, in the first frame after it: a held
    // laser or Y hold ends, a held shield throw flies.
    for (const SDL_Event& e : birakmalar) {
        try {
            tus_birakildi(e.key.keysym.sym);
        } catch (...) {
        }
    }
}

void Seviye::tus_basildi(SDL_Keycode tus) {
    if (tus == SDLK_F11) {
        ortam.tam_ekran_toggle();
    } else if (tus == SDLK_j) {
        oyuncu.saldiri_baslat();
    } else if (tus == SDLK_k) {
        oyuncu.kalkan_ac();
    } else if (tus == SDLK_l) {
        oyuncu.hamle_baslat();
    } else if (tus == SDLK_h) {
        oyuncu.yere_vurma_baslat();
    } else if (tus == SDLK_q) {
        oyuncu.hiz_guc_baslat();
    } else if (tus == SDLK_e) {
        oyuncu.donus_saldiri_baslat();
    } else if (tus == SDLK_y) {
        oyuncu.y_saldiri_baslat();
    } else if (tus == SDLK_u) {
        oyuncu.jetpack_toggle();
    } else if (d_tusu(tus)) {
        oyuncu.nukleer_bomba_firlat();
    } else if (tus == SDLK_c) {
        oyuncu.cig_kofte_birak();
    } else if (tus == SDLK_v) {
        oyuncu.iskender_donus();
    } else if (tus == SDLK_z && !buyucu_savasi && !kazandi && !kaybetti) {
        buyucu_savasi_baslat();
    } else if (tus == SDLK_w) {
        oyuncu.iksir_ic();
    } else if (tus == SDLK_r) {
        oyuncu.kunefe_firlat();
    } else if (tus == SDLK_t) {
        oyuncu.tavsan_kani_lazer_baslat();
    } else if (tus == SDLK_m) {
        oyuncu.manti_surusu_cagir();
    }
}

void Seviye::tus_birakildi(SDL_Keycode tus) {
    // Food, the curse and the shield throw act on release.
    if (tus == SDLK_y) {
        oyuncu.y_saldiri_birak();
    } else if (tus == SDLK_t) {
        oyuncu.tavsan_kani_lazer_birak();
    } else if (tus == SDLK_x) {
        oyuncu.yemek_kullan();
    } else if (tus == SDLK_f) {
        oyuncu.lanet_baslat();
    } else if (s_tusu(tus)) {
        oyuncu.kalkan_firlat();
    }
}

void Seviye::buyucu_savasi_baslat() {
    buyucu_savasi = true;
    buyucu = std::make_unique<Buyucu>(taban_bol(GENISLIK, 2), taban_bol(YUKSEKLIK, 2));
    buyucu->ses.bagla(sesler);
    sesler.ekle(Ses::buyucu_geldi);
    buyucu_sahne_sayac = 0;
    oyuncu.buyucu_iksir_al();
}

void Seviye::dondurma_testi(Dusman& d) {
    if (d.kunefe_yavaslama && *d.kunefe_yavaslama > 0) {
        --*d.kunefe_yavaslama;
        if (*d.kunefe_yavaslama > 0) return;
    }
    d.guncelle(oyuncu);
}

void Seviye::dusman_gecisi() {
    if (buyucu_savasi) {
        // The level's own enemies are set aside: not updated, not removed, no phase switch.
        buyucu_savasi_gecisi(*this);
        return;
    }
    if (!mini_bosslar_tamamlandi) {
        const Hedefler kopya(mini_bosslar);
        for (Dusman* d : kopya) {
            dondurma_testi(*d);
            if (d->can <= 0) mini_bosslar.erase(std::find(mini_bosslar.begin(), mini_bosslar.end(), d));
        }
        if (mini_bosslar.empty()) {
            // The boss enters now: later steps of this frame already see the boss phase,
            // but its first update comes in the next frame.
            mini_bosslar_tamamlandi = true;
            dusman = sahiplen(boss_olustur(bolum));
        }
        return;
    }
    if (dusman) dondurma_testi(*dusman);
}

void Seviye::kazanma_kaybetme() {
    if (!kazandi && mini_bosslar_tamamlandi && dusman && dusman->can <= 0) {
        kazandi = true;
        sesler.ekle(Ses::bolum_kazanildi);
        BolumSuresi sure{adim_sayisi, yardim_kullanildi};
        // What cannot be kept is not shown as kept; the time still is.
        try {
            if (ortam.bolum_kazanildi) sure = ortam.bolum_kazanildi(bolum, adim_sayisi, yardim_kullanildi);
        } catch (...) {
        }
        sure_satiri = sure_satiri_metni(sure);
    }
    if (!kaybetti && oyuncu.can <= 0) {
        kaybetti = true;
        sesler.ekle(Ses::bolum_kaybedildi);
    }
}

Dusman* Seviye::sahiplen(std::unique_ptr<Dusman> d) {
    if (d) d->ses.bagla(sesler);
    dusmanlar.push_back(std::move(d));
    return dusmanlar.back().get();
}

// Read as the frame ends: what sounds on through it, and where play is, for the music.
void Seviye::surekli_sesler() {
    sesler.bolum = bolum;
    sesler.boss = boss() != nullptr;
    sesler.buyucu = buyucu_savasi;
    // Loops never sound past the level's end.
    if (!kazandi && !kaybetti) oyuncu.donguleri_cal();
}

void Seviye::yardimi_al() {
    try {
        yardim = ortam.yardim ? ortam.yardim() : Yardim{};
    } catch (...) {
    }
    oyuncu.yenilmez = yardim.yenilmez;
    oyuncu.beklemesiz = yardim.beklemesiz;
}

void Seviye::oyun_adimi() {
    yardimi_al();
    if (yardim.oyunu_degistirir()) yardim_kullanildi = true;
    ++adim_sayisi;
    // A failure in the knight's move skips its update; either is forgotten by next frame.
    try {
        const Tuslar tuslar = ortam.tuslar ? ortam.tuslar() : Tuslar{};
        oyuncu.hareket_et(tuslar);
        oyuncu.guncelle();
    } catch (...) {
    }
    dusman_gecisi();
    kilic_minilere(*this);
    kilic_boss(*this);
    yere_vurma_sersemletmesi(*this);
    kalkan_boss(*this);
    mini_mermileri(*this);
    nukleer_ates(*this);
    boss_mermileri(*this);
    donus_saldirisi(*this);
    y_aurasi(*this);
    cig_kofte_patlamasi(*this);
    iskender_temasi(*this);
    kunefe_yakalama(*this);
    kilic_cekilen_dusmana(*this);
    tavsan_kani_lazeri(*this);
    manti_surusu(*this);
    kazanma_kaybetme();
}

void Seviye::ciz() {
    Ekran& e = ortam.ekran;
    // The ground band is painted at once: only the sky around it is cleared.
    e.doldur_disinda(ACIK_MAVI, 0, YUKSEKLIK - 100, GENISLIK, 100);
    e.dikdortgen(KOYU_YESIL, 0, YUKSEKLIK - 100, GENISLIK, 100);
    e.dikdortgen(KAHVERENGI, 0, YUKSEKLIK - 100, GENISLIK, 10);
    if (buyucu_savasi && buyucu) {
        buyucu->ciz(e);
    } else if (!mini_bosslar_tamamlandi) {
        for (const Dusman* d : mini_bosslar) d->ciz(e);
    } else if (dusman) {
        dusman->ciz(e);
    }
    oyuncu.ciz(e);
    maske_goster(e, oyuncu);
    hud_ciz(e, *this);
}

Hedefler Seviye::hedefler() const {
    if (!mini_bosslar_tamamlandi) return Hedefler(mini_bosslar);
    if (dusman) return {dusman};
    return {};
}

