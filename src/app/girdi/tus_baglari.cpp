// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/girdi/tus_baglari.h"

#include <algorithm>

#include "app/ses/ses_denetimi.h"

namespace {
constexpr SDL_Keycode TUS_KUCUK_S_CEDILLA = 0x15F;  // ş: the thrown shield's too, by default
constexpr SDL_Keycode TUS_BUYUK_S_CEDILLA = 0x15E;  // Ş

KumandaGirisi D(SDL_GameControllerButton b) { return {KumandaGirisi::dugme, b, 0}; }
KumandaGirisi T(SDL_GameControllerAxis a) { return {KumandaGirisi::eksen, a, +1}; }
constexpr std::nullopt_t YOK = std::nullopt;

bool ayni(const KumandaGirisi& a, const KumandaGirisi& b) { return a.tur == b.tur && a.no == b.no && a.yon == b.yon; }
bool ayni(const std::optional<KumandaGirisi>& a, const std::optional<KumandaGirisi>& b) {
    return a.has_value() == b.has_value() && (!a || ayni(*a, *b));
}

// "yok" in [dugmeler]: the action was left without a button (it gave its own away).
constexpr const char* DUGME_YOK = "yok";
}  // namespace

// In the order of the title's controls list, then the actions it does not list.
const std::vector<Eylem> EYLEMLER = {
    {"sol", "Sola Hareket", SDLK_LEFT, "←", YOK, "D-pad ←"},
    {"sag", "Sağa Hareket", SDLK_RIGHT, "→", YOK, "D-pad →"},
    {"ziplama", "Zıplama", SDLK_UP, "↑", D(SDL_CONTROLLER_BUTTON_A), nullptr},
    {"asagi", "Aşağı (uçarken)", SDLK_DOWN, "↓", YOK, "D-pad ↓"},
    {"kilic", "Kılıç Saldırısı", SDLK_j, "J", D(SDL_CONTROLLER_BUTTON_X), nullptr},
    {"kalkan", "Kalkan", SDLK_k, "K", D(SDL_CONTROLLER_BUTTON_B), nullptr},
    {"hamle", "Hamle", SDLK_l, "L", D(SDL_CONTROLLER_BUTTON_Y), nullptr},
    {"yere_vurma", "Yere Vurma", SDLK_h, "H", D(SDL_CONTROLLER_BUTTON_LEFTSTICK), nullptr},
    {"kalkan_firlatma", "Kalkan Fırlatma", SDLK_s, "Ş veya S", D(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), nullptr},
    {"jetpack", "Jetpack", SDLK_u, "U", D(SDL_CONTROLLER_BUTTON_RIGHTSTICK), nullptr},
    {"hiz", "Hız Gücü", SDLK_q, "Q", YOK, nullptr},
    {"donus", "Dönüş Saldırısı", SDLK_e, "E", D(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), nullptr},
    {"basili_saldiri", "Basılı Saldırı", SDLK_y, "Y", T(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), nullptr},
    {"cig_kofte", "Çiğ Köfte Topu", SDLK_c, "C", YOK, "Sağ çubuk →"},
    {"kunefe", "Künefe Kapanı", SDLK_r, "R", YOK, "Sağ çubuk ←"},
    {"lazer", "Tavşan Kanı Lazer", SDLK_t, "T", T(SDL_CONTROLLER_AXIS_TRIGGERLEFT), nullptr},
    {"manti", "Mantı Sürüsü", SDLK_m, "M", YOK, "Sağ çubuk ↓"},
    {"iskender", "İskender Formu", SDLK_v, "V", YOK, nullptr},
    {"lanet", "Lanet", SDLK_f, "F", YOK, nullptr},
    {"yemek", "Yemek", SDLK_x, "X", YOK, nullptr},
    {"buyucu", "Büyücü İksiri", SDLK_z, "Z", YOK, nullptr},
    {"iksir", "İksir İç", SDLK_w, "W", YOK, nullptr},
    {"bomba", "Nükleer Bomba", SDLK_d, "D", YOK, "Sağ çubuk ↑"},
    {"duraklat", "Duraklat", SDLK_p, "P", YOK, "Start"},
};

std::optional<std::size_t> eylem_bul(const std::string& ad) {
    for (std::size_t i = 0; i < EYLEMLER.size(); ++i)
        if (ad == EYLEMLER[i].ad) return i;
    return std::nullopt;
}

bool ayrilmis_tus(SDL_Keycode tus) {
    return tus == SDLK_ESCAPE || tus == SDLK_F11 || tus == TUS_MUZIK_AZALT || tus == TUS_MUZIK_ARTIR ||
           tus == TUS_EFEKT_AZALT || tus == TUS_EFEKT_ARTIR || tus == TUS_SESSIZ || tus == SDLK_UNKNOWN;
}

namespace {
// Moving stays on the D-pad and the left stick, pausing on Start; every other action may
// take a button (the right stick's weapons one beside their push).
bool dugme_alabilir(const Eylem& e) {
    return e.tus != SDLK_LEFT && e.tus != SDLK_RIGHT && e.tus != SDLK_DOWN && e.tus != SDLK_p;
}
}  // namespace

bool atanabilir_dugme(const KumandaGirisi& g) {
    if (g.tur == KumandaGirisi::eksen)
        return g.yon == +1 && (g.no == SDL_CONTROLLER_AXIS_TRIGGERLEFT || g.no == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    switch (g.no) {
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return true;
        default: return false;
    }
}

std::string dugme_adi(const KumandaGirisi& g) {
    const char* ad = g.tur == KumandaGirisi::eksen
                         ? SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(g.no))
                         : SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(g.no));
    return ad ? ad : "";
}

std::optional<KumandaGirisi> dugme_coz(const std::string& ad) {
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(ad.c_str());
    if (b != SDL_CONTROLLER_BUTTON_INVALID) {
        const KumandaGirisi g = D(b);
        if (atanabilir_dugme(g)) return g;
        return std::nullopt;
    }
    const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(ad.c_str());
    if (a != SDL_CONTROLLER_AXIS_INVALID && atanabilir_dugme(T(a))) return T(a);
    return std::nullopt;
}

std::string dugme_ekran_adi(const KumandaGirisi& g) {
    if (g.tur == KumandaGirisi::eksen) return g.no == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "LT" : "RT";
    switch (g.no) {
        case SDL_CONTROLLER_BUTTON_A: return "A";
        case SDL_CONTROLLER_BUTTON_B: return "B";
        case SDL_CONTROLLER_BUTTON_X: return "X";
        case SDL_CONTROLLER_BUTTON_Y: return "Y";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Sol çubuk (bas)";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Sağ çubuk (bas)";
        default: return dugme_adi(g);
    }
}

std::string tus_ekran_adi(SDL_Keycode tus) {
    switch (tus) {
        case SDLK_LEFT: return "←";
        case SDLK_RIGHT: return "→";
        case SDLK_UP: return "↑";
        case SDLK_DOWN: return "↓";
        default: break;
    }
    const char* ad = SDL_GetKeyName(tus);
    return ad && *ad ? ad : "?";
}

TusBaglari::TusBaglari() {
    for (const Eylem& e : EYLEMLER) {
        tuslar_.push_back(e.tus);
        dugmeler_.push_back(e.dugme);
    }
}

namespace {
// Of two actions on one key, the one to send back to its default: the one whose line
// asked for it, or of two lines the later (the file's sections are kept by name).
std::size_t sonraki(bool i_istedi, std::size_t i, bool j_istedi, std::size_t j) {
    if (i_istedi && j_istedi) return std::string(EYLEMLER[i].ad) < EYLEMLER[j].ad ? j : i;
    return j_istedi ? j : i;
}

// SDL's own name of a key ("G", "Space", "Left Shift", "ş"), any case. SDL reads only
// the first letter of a name that begins with a non-ASCII one, so the name must also be
// the one SDL gives back.
SDL_Keycode tus_coz(const std::string& ad) {
    if (ad.empty()) return SDLK_UNKNOWN;
    const SDL_Keycode t = SDL_GetKeyFromName(ad.c_str());
    if (t == SDLK_UNKNOWN || SDL_strcasecmp(SDL_GetKeyName(t), ad.c_str()) != 0) return SDLK_UNKNOWN;
    return t;
}
}  // namespace

TusBaglari TusBaglari::coz(const std::map<std::string, std::string>& tuslar,
                           const std::map<std::string, std::string>& dugmeler, std::vector<std::string>& uyarilar) {
    TusBaglari b;
    // What each line asks for, once its names are known; clashes are settled after.
    std::map<std::size_t, SDL_Keycode> istenen_tus;
    for (const auto& [ad, deger] : tuslar) {
        const auto e = eylem_bul(ad);
        if (!e) {
            uyarilar.push_back("[tuslar] " + ad + ": böyle bir eylem yok");
            continue;
        }
        const SDL_Keycode t = tus_coz(deger);
        if (t == SDLK_UNKNOWN) {
            uyarilar.push_back("[tuslar] " + ad + "=" + deger + ": tanınmayan tuş, varsayılan kullanılıyor");
            continue;
        }
        if (ayrilmis_tus(t)) {
            uyarilar.push_back("[tuslar] " + ad + "=" + deger + ": bu tuş bir eyleme verilemez, varsayılan kullanılıyor");
            continue;
        }
        istenen_tus[*e] = t;
    }
    // A key held by two actions: the line that asked for it goes back to its default (the
    // later one in the file's order of names when both asked), until no key is shared.
    for (;;) {
        std::vector<SDL_Keycode> son = b.tuslar_;
        for (const auto& [e, t] : istenen_tus) son[e] = t;
        std::optional<std::size_t> geri;
        for (std::size_t i = 0; i < son.size() && !geri; ++i)
            for (std::size_t j = i + 1; j < son.size() && !geri; ++j)
                if (son[i] == son[j]) geri = sonraki(istenen_tus.count(i) > 0, i, istenen_tus.count(j) > 0, j);
        if (!geri) {
            b.tuslar_ = son;
            break;
        }
        uyarilar.push_back(std::string("[tuslar] ") + EYLEMLER[*geri].ad + "=" + SDL_GetKeyName(son[*geri]) +
                           ": bu tuş başka bir eylemin, varsayılan kullanılıyor");
        istenen_tus.erase(*geri);
    }

    std::map<std::size_t, std::optional<KumandaGirisi>> istenen_dugme;
    for (const auto& [ad, deger] : dugmeler) {
        const auto e = eylem_bul(ad);
        if (!e || !dugme_alabilir(EYLEMLER[*e])) {
            uyarilar.push_back("[dugmeler] " + ad + ": böyle bir eylem yok ya da düğmesi değişmez");
            continue;
        }
        if (deger == DUGME_YOK) {
            istenen_dugme[*e] = std::nullopt;
            continue;
        }
        const auto g = dugme_coz(deger);
        if (!g) {
            uyarilar.push_back("[dugmeler] " + ad + "=" + deger + ": tanınmayan düğme, varsayılan kullanılıyor");
            continue;
        }
        istenen_dugme[*e] = g;
    }
    for (;;) {
        std::vector<std::optional<KumandaGirisi>> son = b.dugmeler_;
        for (const auto& [e, g] : istenen_dugme) son[e] = g;
        std::optional<std::size_t> geri;
        for (std::size_t i = 0; i < son.size() && !geri; ++i)
            for (std::size_t j = i + 1; j < son.size() && !geri; ++j)
                if (son[i] && son[j] && ayni(*son[i], *son[j]))
                    geri = sonraki(istenen_dugme.count(i) > 0, i, istenen_dugme.count(j) > 0, j);
        if (!geri) {
            b.dugmeler_ = son;
            break;
        }
        uyarilar.push_back(std::string("[dugmeler] ") + EYLEMLER[*geri].ad + "=" + dugme_adi(*son[*geri]) +
                           ": bu düğme başka bir eylemin, varsayılan kullanılıyor");
        istenen_dugme.erase(*geri);
    }
    return b;
}

std::map<std::string, std::string> TusBaglari::tus_satirlari() const {
    std::map<std::string, std::string> m;
    for (std::size_t i = 0; i < EYLEMLER.size(); ++i)
        if (tuslar_[i] != EYLEMLER[i].tus) m[EYLEMLER[i].ad] = SDL_GetKeyName(tuslar_[i]);
    return m;
}

std::map<std::string, std::string> TusBaglari::dugme_satirlari() const {
    std::map<std::string, std::string> m;
    for (std::size_t i = 0; i < EYLEMLER.size(); ++i)
        if (!ayni(dugmeler_[i], EYLEMLER[i].dugme)) m[EYLEMLER[i].ad] = dugmeler_[i] ? dugme_adi(*dugmeler_[i]) : DUGME_YOK;
    return m;
}

std::optional<std::size_t> TusBaglari::tus_ata(std::size_t eylem, SDL_Keycode tus) {
    if (ayrilmis_tus(tus) || tuslar_[eylem] == tus) return std::nullopt;
    std::optional<std::size_t> takas;
    for (std::size_t i = 0; i < tuslar_.size(); ++i)
        if (i != eylem && tuslar_[i] == tus) takas = i;
    if (takas) tuslar_[*takas] = tuslar_[eylem];
    tuslar_[eylem] = tus;
    return takas;
}

std::optional<std::size_t> TusBaglari::dugme_ata(std::size_t eylem, const KumandaGirisi& g) {
    if (!atanabilir_dugme(g) || !dugme_alabilir(EYLEMLER[eylem]) || (dugmeler_[eylem] && ayni(*dugmeler_[eylem], g)))
        return std::nullopt;
    const auto takas = dugme_eylemi(g);
    if (takas) dugmeler_[*takas] = dugmeler_[eylem];
    dugmeler_[eylem] = g;
    return takas;
}

std::optional<std::size_t> TusBaglari::dugme_eylemi(const KumandaGirisi& g) const {
    for (std::size_t i = 0; i < dugmeler_.size(); ++i)
        if (dugmeler_[i] && ayni(*dugmeler_[i], g)) return i;
    return std::nullopt;
}

SDL_Keycode TusBaglari::cevir(SDL_Keycode ham) const {
    for (std::size_t i = 0; i < tuslar_.size(); ++i)
        if (tuslar_[i] == ham) return EYLEMLER[i].tus;
    // The thrown shield also takes ş and Ş while it is on S.
    const bool s_ailesi = ham == TUS_KUCUK_S_CEDILLA || ham == TUS_BUYUK_S_CEDILLA;
    for (std::size_t i = 0; i < tuslar_.size(); ++i) {
        if (tuslar_[i] == EYLEMLER[i].tus) continue;
        if (ham == EYLEMLER[i].tus || (s_ailesi && EYLEMLER[i].tus == SDLK_s)) return SDLK_UNKNOWN;
    }
    return ham;
}

void TusBaglari::ekrana_yay() const {
    for (std::size_t i = 0; i < EYLEMLER.size(); ++i)
        tus_adini_ayarla(EYLEMLER[i].tus, tuslar_[i] == EYLEMLER[i].tus ? std::string() : tus_ekran_adi(tuslar_[i]));
}

void TusBaglari::kumandaya_yay(KumandaGirdi& kumanda) const {
    std::map<std::size_t, SDL_Keycode> oyun;
    for (std::size_t satir = 0; satir < KUMANDA_ESLEMLERI.size(); ++satir) {
        const KumandaGirisi& g = KUMANDA_ESLEMLERI[satir].giris;
        if (!atanabilir_dugme(g)) continue;
        const auto e = dugme_eylemi(g);
        oyun[satir] = e ? EYLEMLER[*e].tus : SDLK_UNKNOWN;
    }
    kumanda.oyun_tuslari_ayarla(std::move(oyun));
}

void TusCevirici::topla(std::vector<SDL_Event>& parti) {
    ham_.clear();
    ic_.topla(ham_);
    for (const SDL_Event& e : ham_) cevir(e, parti);
}

void TusCevirici::bekle(std::vector<SDL_Event>& parti) {
    ham_.clear();
    ic_.bekle(ham_);
    for (const SDL_Event& e : ham_) cevir(e, parti);
}

void TusCevirici::cevir(const SDL_Event& olay, std::vector<SDL_Event>& parti) {
    if ((olay.type != SDL_KEYDOWN && olay.type != SDL_KEYUP) || olay.key.keysym.unused == OYUN_TUSU_ISARETI) {
        parti.push_back(olay);
        return;
    }
    const SDL_Keycode ham = olay.key.keysym.sym;
    SDL_Keycode hedef = ham;
    if (olay.type == SDL_KEYUP) {
        const auto it = basili_.find(ham);
        if (it != basili_.end()) {
            hedef = it->second;
            basili_.erase(it);
        }
    } else {
        const Sahne sahne = sahne_ ? *sahne_ : Sahne::oyun;
        if (sahne == Sahne::oyun) {
            hedef = baglar_.cevir(ham);
        } else if (sahne == Sahne::duraklama) {
            // Paused, only the pause key is play's; A (the settings) and the rest are the box's.
            const SDL_Keycode c = baglar_.cevir(ham);
            if (c == SDLK_p || (ham == SDLK_p && c != SDLK_p)) hedef = c;
        }
        basili_[ham] = hedef;
    }
    if (hedef == SDLK_UNKNOWN) return;
    if (hedef == ham) {
        parti.push_back(olay);
        return;
    }
    SDL_Event e = olay;
    e.key.keysym.sym = hedef;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(hedef);
    parti.push_back(e);
}

Tuslar TusCevirici::oklar() const {
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    const auto basili = [&](SDL_Keycode varsayilan) {
        for (std::size_t i = 0; i < EYLEMLER.size(); ++i)
            if (EYLEMLER[i].tus == varsayilan) {
                const SDL_Scancode s = SDL_GetScancodeFromKey(baglar_.tus(i));
                return s != SDL_SCANCODE_UNKNOWN && k[s] != 0;
            }
        return false;
    };
    return Tuslar{basili(SDLK_LEFT), basili(SDLK_RIGHT), basili(SDLK_UP), basili(SDLK_DOWN)};
}
