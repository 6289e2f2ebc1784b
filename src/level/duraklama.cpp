// SPDX-License-Identifier: GPL-3.0-or-later
#include "level/duraklama.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "gfx/ortam.h"
#include "gfx/simgeli_yazi.h"

#include "level/hud.h"

namespace {
// This is a linear search over a short list of held keys.
bool iceriyor(const std::vector<SDL_Keycode>& v, SDL_Keycode tus) {
    return std::find(v.begin(), v.end(), tus) != v.end();
}
}  // namespace

bool Duraklama::basili(SDL_Keycode tus) const { return iceriyor(basili_, tus); }

void Duraklama::tus_olayi(const SDL_Event& olay) {
    if (olay.type == SDL_KEYDOWN) {
        // Repeated key-down events are not added twice, so each held key appears only once.
        if (!basili(olay.key.keysym.sym)) basili_.push_back(olay.key.keysym.sym);
    } else if (olay.type == SDL_KEYUP) {
        // A release always removes the key from the held list. While paused, the release is also
        // kept for bitir().
        basili_.erase(std::remove(basili_.begin(), basili_.end(), olay.key.keysym.sym), basili_.end());
        if (aktif_) birakmalar_.push_back(olay);
    }
}

void Duraklama::baslat() {
    aktif_ = true;
    // The held keys are copied at this moment. Keys pressed later during the pause never produce a
    // release.
    baslangicta_basili_ = basili_;
    birakmalar_.clear();
}

std::vector<SDL_Event> Duraklama::bitir() {
    aktif_ = false;
    std::vector<SDL_Event> sonuc;
    std::vector<SDL_Keycode> verilen;
    // From the last release backwards, so that each key keeps its last one.
    for (auto it = birakmalar_.rbegin(); it != birakmalar_.rend(); ++it) {
        const SDL_Keycode tus = it->key.keysym.sym;
        // A release is skipped when its key was not held at the start, is held again now, or was
        // already given. For example, if A is held at the start, then released, pressed and
        // released again, the walk keeps only the second release.
        if (!iceriyor(baslangicta_basili_, tus) || basili(tus) || iceriyor(verilen, tus)) continue;
        verilen.push_back(tus);
        sonuc.push_back(*it);
    }
    // The walk collected releases newest first, so this reversal restores the order they were let
    // go.
    std::reverse(sonuc.begin(), sonuc.end());
    birakmalar_.clear();
    baslangicta_basili_.clear();
    return sonuc;
}

void duraklama_ciz(Ekran& e, bool dokunma) {
    const char* p = tus_adi(SDLK_p, "P");
    // When the pause key still reads "P", the fixed hint is used. Otherwise the hint is built from
    // the bound key's name.
    const std::string ipucu_metni = dokunma                     ? DURAKLAMA_IPUCU_DOKUNMA
                                    : p == std::string_view("P") ? DURAKLAMA_IPUCU
                                                                 : std::string("Devam etmek için ") + p;
    const char* ayar_metni = dokunma ? DURAKLAMA_AYAR_IPUCU_DOKUNMA : DURAKLAMA_AYAR_IPUCU;
    const Boyut baslik = e.yazi_boyutu(DURAKLAMA_BASLIGI, HUD_AFIS_BOYUTU);
    const Boyut ipucu = simgeli_yazi_boyutu(e, ipucu_metni, HUD_YAZI_BOYUTU);
    const Boyut ayar = simgeli_yazi_boyutu(e, ayar_metni, HUD_YAZI_BOYUTU);
    const int orta_x = taban_bol(GENISLIK, 2);
    // The box is as wide as the widest of the three lines.
    const int g = std::max({baslik.g, ipucu.g, ayar.g});
    // The title and the way back stand where they always stood; the settings hint is a line
    // added below them, and the box grows down to hold it.
    const int h = baslik.h + ipucu.h;
    // With a title 50 high and a hint 30 high, h is 80, and the box's top is 50 px above the
    // middle (40 plus the 10-px padding).
    const int ust = taban_bol(YUKSEKLIK, 2) - h / 2;
    e.dikdortgen(SIYAH, orta_x - g / 2 - DURAKLAMA_KUTU_PAYI, ust - DURAKLAMA_KUTU_PAYI, g + 2 * DURAKLAMA_KUTU_PAYI,
                 h + ayar.h + 2 * DURAKLAMA_KUTU_PAYI);
    e.yazi(DURAKLAMA_BASLIGI, HUD_AFIS_BOYUTU, BEYAZ, orta_x - baslik.g / 2, ust);
    simgeli_yazi(e, ipucu_metni, HUD_YAZI_BOYUTU, BEYAZ, orta_x - ipucu.g / 2, ust + baslik.h);
    simgeli_yazi(e, ayar_metni, HUD_YAZI_BOYUTU, BEYAZ, orta_x - ayar.g / 2, ust + baslik.h + ipucu.h);
}
