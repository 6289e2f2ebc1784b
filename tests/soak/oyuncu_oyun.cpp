// SPDX-License-Identifier: GPL-3.0-or-later
// The player in a level: a mood that lasts a few seconds (attack, defend, or anything),
// arrows that steer towards the enemy or away from it, and held keys drawn by weight.
#include <algorithm>
#include <cmath>
#include <limits>

#include "oyuncu.h"

namespace {
constexpr SDL_Keycode TUS_S_CEDILLA = 0x15F;        // ş
constexpr SDL_Keycode TUS_BUYUK_S_CEDILLA = 0x15E;  // Ş
// The sword's hand hangs this far below the knight's top edge.
constexpr double EL_YUKSEKLIGI = 61;

// One key of play: how much each mood likes it (attack, defend, anything) and how long
// it is held. `en_az` 0: sometimes pressed and released in the same batch.
struct Eylem {
    SDL_Keycode tus;
    const char* ad;
    double agirlik[3];
    int en_az, en_cok;
};

// The bomb ends a phase at once, and the curse leaves one life: both are rare, so that
// levels last long enough for every boss to show its worst.
const Eylem EYLEMLER[] = {
    {SDLK_j, "J kılıç", {30, 4, 5}, 0, 8},
    {SDLK_l, "L hamle", {12, 2, 5}, 0, 8},
    {SDLK_k, "K kalkan", {4, 40, 5}, 0, 30},
    {SDLK_h, "H yere vurma", {3, 1, 3}, 0, 8},
    {SDLK_q, "Q hız gücü", {3, 2, 3}, 0, 8},
    {SDLK_e, "E dönüş", {8, 2, 3}, 0, 8},
    {SDLK_y, "Y basılı saldırı", {4, 1, 3}, 10, 150},
    {SDLK_u, "U jetpack", {1, 2, 3}, 0, 6},
    {SDLK_d, "D nükleer bomba", {0.03, 0, 0.05}, 0, 6},
    {SDLK_c, "C çiğ köfte", {4, 1, 3}, 0, 6},
    {SDLK_v, "V İskender", {0.3, 1, 2}, 0, 6},
    {SDLK_z, "Z büyücü", {0.12, 0.05, 0.15}, 0, 10},
    {SDLK_w, "W iksir", {0.5, 0.5, 2}, 0, 6},
    {SDLK_r, "R künefe", {4, 1, 3}, 0, 6},
    {SDLK_t, "T lazer", {4, 1, 3}, 20, 400},
    {SDLK_m, "M mantı", {3, 1, 3}, 0, 6},
    {SDLK_x, "X yemek", {1, 1, 3}, 0, 10},
    {SDLK_f, "F lanet", {0.25, 0, 0.6}, 0, 10},
    {SDLK_s, "S kalkan fırlatma", {6, 3, 3}, 0, 40},
    {TUS_S_CEDILLA, "ş kalkan fırlatma", {1, 0.5, 1}, 0, 20},
    {TUS_BUYUK_S_CEDILLA, "Ş kalkan fırlatma", {0.3, 0.2, 0.5}, 0, 20},
    {SDLK_p, "P duraklatma", {0.05, 0.05, 0.1}, 0, 4},
    {SDLK_a, "oyunda bağsız tuş", {0.3, 0.3, 2}, 0, 5},
    {SDLK_KP_ENTER, "oyunda tuş takımı Enter", {0.1, 0.1, 0.5}, 0, 5},
};
constexpr std::size_t EYLEM_SAYISI = std::size(EYLEMLER);

// Per batch of play, the chance that some key of the mood is pressed.
constexpr double BASMA_OLASILIGI[3] = {0.22, 0.12, 0.30};
}  // namespace

const Dusman* UretilmisOyuncu::hedef() const {
    const Seviye& s = *seviye_;
    if (s.buyucu) return s.buyucu.get();
    const Dusman* en_iyi = nullptr;
    double en_yakin = std::numeric_limits<double>::infinity();
    for (const Dusman* d : s.hedefler()) {
        if (d->can <= 0) continue;
        const double m = std::hypot(d->merkez_x() - s.oyuncu.merkez_x(), d->merkez_y() - s.oyuncu.merkez_y());
        if (m < en_yakin) {
            en_yakin = m;
            en_iyi = d;
        }
    }
    return en_iyi;
}

void UretilmisOyuncu::oyun(std::vector<SDL_Event>& p) {
    // Leaving: ESC to the title, or play on to the end screen if that is the way out.
    if (ayriliyor() && cikis_yolu() != Cikis::bitis_kapat) {
        tek(p, SDLK_ESCAPE, "oyun ESC (çıkış yolunda)");
        return;
    }
    if (seviye_->mini_bosslar_tamamlandi) ++boss_karesi_;
    // Holding the boss off ends on time: from then on the mood is chosen afresh.
    if (amac_ == Amac::uzat && boss_karesi_ == uzatma_) tavir_kalan_ = 0;
    if (--tavir_kalan_ <= 0) {
        tavir_ = static_cast<Tavir>(agirlikli(tavir_agirligi()));
        tavir_kalan_ = aralik(120, 900);
        static const char* const ADLAR[] = {"tavır saldırı", "tavır savunma", "tavır serbest"};
        ++yapilan[ADLAR[static_cast<int>(tavir_)]];
    }
    oklari_sec(p);
    eylem_sec(p);
    nadir_olaylar(p);
}

// A paused level waits for events: the player lets go of keys (the level keeps the releases
// for the resume), presses others (dropped), switches the screen now and then, and after a
// while presses P.
void UretilmisOyuncu::duraklamada(std::vector<SDL_Event>& p) {
    oklari_sec(p);
    eylem_sec(p);
    nadir_olaylar(p);
    if (zar() < 0.08) tek(p, SDLK_p, "duraklamada P");
}

std::array<double, 3> UretilmisOyuncu::tavir_agirligi() const {
    // A wizard battle holds the level until the wizard falls: attack it.
    if (seviye_->buyucu_savasi) return {80, 10, 10};
    switch (amac_) {
        case Amac::kaybet: return {30, 0, 70};
        case Amac::uzat:
            if (boss_tutuluyor()) return {0, 1, 0};
            return {65, 15, 20};
        case Amac::kazan: break;
    }
    return {55, 25, 20};
}

void UretilmisOyuncu::oklari_sec(std::vector<SDL_Event>& p) {
    const Sovalye& o = seviye_->oyuncu;
    const Dusman* h = hedef();
    const double dx = h ? h->merkez_x() - o.merkez_x() : 0;
    const double dy = h ? h->merkez_y() - (o.y + EL_YUKSEKLIGI) : 0;
    Tuslar t = oklar_;

    if (--yatay_kalan_ <= 0) {
        double yaklas = 1, uzaklas = 1, dur = 1;
        if (h && tavir_ == Tavir::saldiri) {
            const double erisim = h->genislik / 2.0 + o.genislik / 2.0 + 15;
            if (std::fabs(dx) > erisim) {
                yaklas = 8, uzaklas = 0.5, dur = 1;
            } else {
                yaklas = 2, uzaklas = 1.5, dur = 5;  // a short step turns the knight to face it
            }
        } else if (h && tavir_ == Tavir::savunma) {
            if (std::fabs(dx) < 300)
                yaklas = 0.5, uzaklas = 6, dur = 2;
            else
                yaklas = 1, uzaklas = 1, dur = 5;
        }
        const bool sagda = dx > 0;
        const double agirlik[] = {sagda ? uzaklas : yaklas, sagda ? yaklas : uzaklas, 0.2, dur};
        switch (agirlikli(agirlik)) {
            case 0: t.sol = true, t.sag = false; break;
            case 1: t.sol = false, t.sag = true; break;
            case 2: t.sol = true, t.sag = true; break;  // the steps cancel
            default: t.sol = false, t.sag = false; break;
        }
        yatay_kalan_ = aralik(3, 40);
    }

    if (--dikey_kalan_ <= 0) {
        const bool ucuyor = o.jetpack_aktif || o.iskender_formu;
        double yukari = 1, asagi = 1, ikisi = 0.1, hic = 3;
        if (h && tavir_ == Tavir::saldiri) {
            if (ucuyor) {
                yukari = dy < -15 ? 8 : 0.3;
                asagi = dy > 15 ? 8 : 0.3;
                hic = std::fabs(dy) <= 15 ? 8 : 0.5;
            } else {
                yukari = dy < -60 ? 3 : 0.5;  // a jump towards a high enemy
                asagi = 0.2;
                hic = 4;
            }
        }
        const double agirlik[] = {yukari, asagi, ikisi, hic};
        switch (agirlikli(agirlik)) {
            case 0: t.yukari = true, t.asagi = false; break;
            case 1: t.yukari = false, t.asagi = true; break;
            case 2: t.yukari = true, t.asagi = true; break;
            default: t.yukari = false, t.asagi = false; break;
        }
        dikey_kalan_ = ucuyor ? aralik(2, 15) : aralik(3, 30);
    }
    oklari_ayarla(p, t);
}

void UretilmisOyuncu::eylem_sec(std::vector<SDL_Event>& p) {
    const Seviye& s = *seviye_;
    const Sovalye& o = s.oyuncu;
    const int tavir = static_cast<int>(tavir_);
    const bool kaybet = amac_ == Amac::kaybet;

    // In attack an enemy up in the air calls for the jetpack, one on the ground for landing.
    if (tavir_ == Tavir::saldiri) {
        if (const Dusman* h = hedef()) {
            const bool yuksekte = h->merkez_y() - (o.y + EL_YUKSEKLIGI) < -80;
            if (yuksekte != o.jetpack_aktif && zar() < 0.05) bas(p, SDLK_u, aralik(0, 4), "U jetpack");
        }
    }
    if (zar() >= BASMA_OLASILIGI[tavir]) return;

    double agirlik[EYLEM_SAYISI];
    for (std::size_t i = 0; i < EYLEM_SAYISI; ++i) {
        const Eylem& e = EYLEMLER[i];
        double a = e.agirlik[tavir];
        switch (e.tus) {
            case SDLK_k: a *= o.kalkan_aktif ? 0.05 : kaybet ? 0.1 : 1; break;  // K again once it broke
            case SDLK_x: a *= kaybet ? 0.1 : o.can < 7 ? 8 : o.can == o.max_can ? 0.2 : 1; break;
            case SDLK_w: a *= o.iksir_var ? 6 : 1; break;
            case SDLK_v: a *= kaybet ? 0.1 : o.can <= 3 && !o.iskender_kullanildi ? 10 : 1; break;
            case SDLK_f: a *= kaybet ? 20 : 1; break;
            case SDLK_h: a *= s.bolum == 1 && s.mini_bosslar_tamamlandi ? 4 : 1; break;
            case SDLK_z: a *= s.buyucu_savasi ? 0.3 : 1; break;
            default: break;
        }
        // Holding the boss off: nothing that would hurt it, stop it or end the level.
        if (boss_tutuluyor()) switch (e.tus) {
            case SDLK_v:
            case SDLK_z:
            case SDLK_h:
            case SDLK_d:
            case SDLK_f:
            case SDLK_m:
            case SDLK_t:
            case SDLK_c:
            case SDLK_r:
            case SDLK_j:
            case SDLK_l:
            case SDLK_e:
            case SDLK_y:
            case SDLK_s:
            case TUS_S_CEDILLA:
            case TUS_BUYUK_S_CEDILLA: a = 0; break;
            default: break;
        }
        agirlik[i] = a;
    }
    const Eylem& e = EYLEMLER[agirlikli(agirlik)];
    const int sure = e.en_az == 0 && zar() < 0.15 ? 0 : aralik(std::max(1, e.en_az), e.en_cok);
    bas(p, e.tus, sure, e.ad);
}

void UretilmisOyuncu::nadir_olaylar(std::vector<SDL_Event>& p) {
    // The larger the desktop, the sooner back to the window: a 4K frame costs eleven of
    // the window's under the sanitizers.
    const double piksel = static_cast<double>(GENISLIK) * YUKSEKLIK / (PENCERE_GENISLIK * PENCERE_YUKSEKLIK);
    if (zar() < (tam_ekran ? 0.002 * piksel : 0.0008)) tek(p, SDLK_F11, "oyun F11");
    // Leaving a level for the title is rare: a run should also walk on to level 4.
    if (zar() < 1.0 / 30000) tek(p, SDLK_ESCAPE, "oyun ESC");
    if (zar() < 1.0 / 25000) kapat(p, "oyun kapatma");
    if (zar() < 0.004)
        tikla(p, aralik(0, GENISLIK - 1), aralik(0, YUKSEKLIK - 1), zar() < 0.7 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT,
              "oyun tıklama");
    if (zar() < 0.002) tek(p, static_cast<SDL_Keycode>(SDLK_1 + aralik(0, 2)), "oyun rakam");
    if (zar() < 0.01) fare_gezdir(p);
    if (zar() < 0.001) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = 1;
        e.window.event = zar() < 0.5 ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
        p.push_back(e);
        ++yapilan["oyun pencere olayı"];
    }
}
