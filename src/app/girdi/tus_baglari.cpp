// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/girdi/tus_baglari.h"

#include <algorithm>
#include <cstring>

#include "app/ses/ses_denetimi.h"

namespace {
constexpr SDL_Keycode TUS_KUCUK_S_CEDILLA = 0x15F;  // ş: the thrown shield's too, by default
constexpr SDL_Keycode TUS_BUYUK_S_CEDILLA = 0x15E;  // Ş
// The pause box's key for the settings (the level's, untranslated).
constexpr SDL_Keycode TUS_AYARLAR = SDLK_a;

KumandaGirisi D(SDL_GameControllerButton b) { return {KumandaGirisi::dugme, b, 0}; }
KumandaGirisi T(SDL_GameControllerAxis a) { return {KumandaGirisi::eksen, a, +1}; }
constexpr std::nullopt_t YOK = std::nullopt;

bool ayni(SDL_Keycode a, SDL_Keycode b) { return a == b; }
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
           tus == TUS_EFEKT_AZALT || tus == TUS_EFEKT_ARTIR || tus == TUS_SESSIZ || tus == SDLK_UNKNOWN ||
           // the code of every key SDL cannot tell apart: binding one would bind them all
           tus == SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN);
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

namespace {
struct TusAdi {
    SDL_Keycode tus;
    const char* ad;
};
// What Turkish keyboards print on the keys that are not letters, or what Turkish players
// call them where the cap has a symbol.
const TusAdi TURKCE_ADLAR[] = {
    {SDLK_LEFT, "←"},
    {SDLK_RIGHT, "→"},
    {SDLK_UP, "↑"},
    {SDLK_DOWN, "↓"},
    {SDLK_SPACE, "Boşluk"},
    {SDLK_RETURN, "Enter"},
    {SDLK_RETURN2, "Enter"},
    {SDLK_KP_ENTER, "Tuş takımı Enter"},
    {SDLK_ESCAPE, "Esc"},
    {SDLK_BACKSPACE, "Geri Silme"},
    {SDLK_TAB, "Tab"},
    {SDLK_CAPSLOCK, "Caps Lock"},
    {SDLK_LSHIFT, "Sol Shift"},
    {SDLK_RSHIFT, "Sağ Shift"},
    {SDLK_LCTRL, "Sol Ctrl"},
    {SDLK_RCTRL, "Sağ Ctrl"},
    {SDLK_LALT, "Alt"},
    {SDLK_RALT, "Alt Gr"},
    {SDLK_MODE, "Alt Gr"},
    {SDLK_LGUI, "Sol Windows"},
    {SDLK_RGUI, "Sağ Windows"},
    {SDLK_APPLICATION, "Menü"},
    {SDLK_MENU, "Menü"},
    {SDLK_INSERT, "Insert"},
    {SDLK_DELETE, "Delete"},
    {SDLK_HOME, "Home"},
    {SDLK_END, "End"},
    {SDLK_PAGEUP, "Page Up"},
    {SDLK_PAGEDOWN, "Page Down"},
    {SDLK_PRINTSCREEN, "Print Screen"},
    {SDLK_SCROLLLOCK, "Scroll Lock"},
    {SDLK_PAUSE, "Pause"},
    {SDLK_NUMLOCKCLEAR, "Num Lock"},
    {SDLK_KP_DIVIDE, "Tuş takımı /"},
    {SDLK_KP_MULTIPLY, "Tuş takımı *"},
    {SDLK_KP_MINUS, "Tuş takımı -"},
    {SDLK_KP_PLUS, "Tuş takımı +"},
    {SDLK_KP_PERIOD, "Tuş takımı ,"},
    {SDLK_KP_0, "Tuş takımı 0"},
    {SDLK_KP_1, "Tuş takımı 1"},
    {SDLK_KP_2, "Tuş takımı 2"},
    {SDLK_KP_3, "Tuş takımı 3"},
    {SDLK_KP_4, "Tuş takımı 4"},
    {SDLK_KP_5, "Tuş takımı 5"},
    {SDLK_KP_6, "Tuş takımı 6"},
    {SDLK_KP_7, "Tuş takımı 7"},
    {SDLK_KP_8, "Tuş takımı 8"},
    {SDLK_KP_9, "Tuş takımı 9"},
};

constexpr SDL_Keycode TUS_NOKTASIZ_I = 0x131;  // ı, the key I of a Turkish layout
constexpr const char* KOD_ON_EKI = "Kod ";

// Latin Extended-A pairs its letters upper case first (ğ 0x11F, ş 0x15F), but for two
// runs that go the other way round.
bool ters_cift(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }
bool duz_cift(char32_t c) { return (c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14A && c <= 0x177); }

// A key code's letter in upper case. Key codes are the unshifted character, so lower
// case; Turkish i is the layout's business, and the caller's.
char32_t buyuk_harf(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à … þ
    if (c == TUS_NOKTASIZ_I) return 'I';
    if (c == 0xFF) return 0x178;
    if (duz_cift(c) && (c & 1)) return c - 1;
    if (ters_cift(c) && !(c & 1)) return c - 1;
    return c;
}

char32_t kucuk_harf(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x130) return 'i';  // İ
    if (c == 0x178) return 0xFF;
    if (duz_cift(c) && !(c & 1)) return c + 1;
    if (ters_cift(c) && (c & 1)) return c + 1;
    return c;
}

std::string utf8(char32_t c) {
    std::string s;
    const auto ek = [&](int kayma) { s += static_cast<char>(0x80 | ((c >> kayma) & 0x3F)); };
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        ek(0);
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        ek(6);
        ek(0);
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        ek(12);
        ek(6);
        ek(0);
    }
    return s;
}

// The one character `s` is, or nothing when it is none or more than one.
std::optional<char32_t> tek_karakter(const std::string& s) {
    if (s.empty()) return std::nullopt;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const std::size_t n = b(0) < 0x80 ? 1 : (b(0) >> 5) == 6 ? 2 : (b(0) >> 4) == 14 ? 3 : (b(0) >> 3) == 30 ? 4 : 0;
    if (n == 0 || s.size() != n) return std::nullopt;
    char32_t c = n == 1 ? b(0) : n == 2 ? (b(0) & 0x1F) : n == 3 ? (b(0) & 0x0F) : (b(0) & 0x07);
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) >> 6) != 2) return std::nullopt;
        c = (c << 6) | (b(i) & 0x3F);
    }
    return c;
}

bool maskeli(SDL_Keycode t) { return (t & SDLK_SCANCODE_MASK) != 0; }

// The keys whose code is a character: their names are that character, and a scancode's
// name never stands for them.
bool karakter_tusu(SDL_Scancode s) {
    return (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_SLASH) || s == SDL_SCANCODE_NONUSBACKSLASH;
}
}  // namespace

bool turkce_klavye() {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetScancodeFromKey(TUS_NOKTASIZ_I) != SDL_SCANCODE_UNKNOWN;
}

std::string tus_ekran_adi(SDL_Keycode tus, bool turkce) {
    for (const TusAdi& a : TURKCE_ADLAR)
        if (a.tus == tus) return a.ad;
    if (maskeli(tus)) {
        const char* ad = SDL_GetScancodeName(static_cast<SDL_Scancode>(tus & ~SDLK_SCANCODE_MASK));
        return ad && *ad ? ad : KOD_ON_EKI + std::to_string(tus & ~SDLK_SCANCODE_MASK);
    }
    if (tus < ' ' || tus == 0x7F) return SDL_GetKeyName(tus);
    if (tus == 'i') return turkce ? "İ" : "I";
    return utf8(buyuk_harf(static_cast<char32_t>(tus)));
}

std::string tus_ekran_adi(SDL_Keycode tus) { return tus_ekran_adi(tus, turkce_klavye()); }

std::string tus_dosya_adi(SDL_Keycode tus) {
    if (maskeli(tus)) {
        // Only a name that leads back to this very key: SDL calls Return2 "Return", and
        // the Lang and International keys nothing.
        const SDL_Scancode s = static_cast<SDL_Scancode>(tus & ~SDLK_SCANCODE_MASK);
        const char* ad = SDL_GetScancodeName(s);
        if (ad && *ad && SDL_GetScancodeFromName(ad) == s) return ad;
        return KOD_ON_EKI + std::to_string(s);
    }
    return SDL_GetKeyName(tus);
}

SDL_Keycode tus_adindan(const std::string& ad) {
    if (ad.empty()) return SDLK_UNKNOWN;
    // The screen's names first: an arrow is one character, but not a key's code.
    for (const TusAdi& a : TURKCE_ADLAR)
        if (ad == a.ad) return a.tus;
    if (const auto c = tek_karakter(ad)) {
        if (*c < ' ' || *c == 0x7F) return SDLK_UNKNOWN;
        // A letter written in upper case is the key that prints it: Ş the key ş, İ and
        // (as SDL always read it) I the key i.
        return static_cast<SDL_Keycode>(kucuk_harf(*c));
    }
    const std::size_t on = std::strlen(KOD_ON_EKI);
    if (ad.compare(0, on, KOD_ON_EKI) == 0) {
        const std::string sayi = ad.substr(on);
        if (sayi.empty() || sayi.size() > 3 || sayi.find_first_not_of("0123456789") != std::string::npos)
            return SDLK_UNKNOWN;
        const int s = std::stoi(sayi);
        if (s <= 0 || s >= SDL_NUM_SCANCODES || karakter_tusu(static_cast<SDL_Scancode>(s))) return SDLK_UNKNOWN;
        return SDL_SCANCODE_TO_KEYCODE(s);
    }
    // SDL's names, which earlier versions wrote ("Space", "Left Shift", "Menu"), read
    // without SDL's keyboard map: the same key before the video starts and after.
    switch (const SDL_Scancode s = SDL_GetScancodeFromName(ad.c_str())) {
        case SDL_SCANCODE_UNKNOWN: break;
        case SDL_SCANCODE_RETURN: return SDLK_RETURN;
        case SDL_SCANCODE_ESCAPE: return SDLK_ESCAPE;
        case SDL_SCANCODE_BACKSPACE: return SDLK_BACKSPACE;
        case SDL_SCANCODE_TAB: return SDLK_TAB;
        case SDL_SCANCODE_SPACE: return SDLK_SPACE;
        case SDL_SCANCODE_DELETE: return SDLK_DELETE;
        default:
            if (!karakter_tusu(s)) return SDL_SCANCODE_TO_KEYCODE(s);
            break;
    }
    return SDLK_UNKNOWN;
}

bool tus_uretilebilir(SDL_Keycode tus) {
    const char* surucu = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!surucu || SDL_strcmp(surucu, "dummy") == 0 || SDL_strcmp(surucu, "offscreen") == 0 ||
        SDL_strcmp(surucu, "emscripten") == 0)
        return true;
    return SDL_GetScancodeFromKey(tus) != SDL_SCANCODE_UNKNOWN;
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
        const SDL_Keycode t = tus_adindan(deger);
        if (t == SDLK_UNKNOWN) {
            uyarilar.push_back("[tuslar] " + ad + "=" + deger + ": tanınmayan tuş, varsayılan kullanılıyor");
            continue;
        }
        if (*e == *eylem_bul("duraklat") && t == TUS_AYARLAR) {
            uyarilar.push_back("[tuslar] " + ad + "=" + deger +
                               ": duraklamada bu tuş ayarları açar, varsayılan kullanılıyor");
            continue;
        }
        if (!tus_uretilebilir(t)) {
            uyarilar.push_back("[tuslar] " + ad + "=" + deger + ": bu klavyede böyle bir tuş yok, varsayılan kullanılıyor");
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
        uyarilar.push_back(std::string("[tuslar] ") + EYLEMLER[*geri].ad + "=" + tus_dosya_adi(son[*geri]) +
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
        if (tuslar_[i] != EYLEMLER[i].tus) m[EYLEMLER[i].ad] = tus_dosya_adi(tuslar_[i]);
    return m;
}

std::map<std::string, std::string> TusBaglari::dugme_satirlari() const {
    std::map<std::string, std::string> m;
    for (std::size_t i = 0; i < EYLEMLER.size(); ++i)
        if (!ayni(dugmeler_[i], EYLEMLER[i].dugme)) m[EYLEMLER[i].ad] = dugmeler_[i] ? dugme_adi(*dugmeler_[i]) : DUGME_YOK;
    return m;
}

namespace {
// `eski` changed, action by action, until reading it gives `istenen`: an action whose line
// reads as something else gets its own line (none for its default). One pass may not do:
// a line refused for a clash stands again once the clash is gone, so it is read again.
template <typename T, typename Oku, typename Ad>
std::map<std::string, std::string> satirlar(const std::vector<T>& istenen, const std::vector<T>& varsayilan,
                                            std::map<std::string, std::string> m, Oku oku, Ad ad) {
    for (std::size_t tur = 0; tur <= EYLEMLER.size(); ++tur) {
        const std::vector<T> okunan = oku(m);
        bool degisti = false;
        for (std::size_t i = 0; i < EYLEMLER.size(); ++i) {
            if (ayni(okunan[i], istenen[i])) continue;
            degisti = true;
            if (ayni(istenen[i], varsayilan[i])) {
                m.erase(EYLEMLER[i].ad);
            } else {
                m[EYLEMLER[i].ad] = ad(istenen[i]);
            }
        }
        if (!degisti) break;
    }
    return m;
}
}  // namespace

std::map<std::string, std::string> TusBaglari::tus_satirlari(const std::map<std::string, std::string>& eski) const {
    const TusBaglari v;
    return satirlar(
        tuslar_, v.tuslar_, eski,
        [](const std::map<std::string, std::string>& m) {
            std::vector<std::string> u;
            return coz(m, {}, u).tuslar_;
        },
        [](SDL_Keycode t) { return tus_dosya_adi(t); });
}

std::map<std::string, std::string> TusBaglari::dugme_satirlari(const std::map<std::string, std::string>& eski) const {
    const TusBaglari v;
    return satirlar(
        dugmeler_, v.dugmeler_, eski,
        [](const std::map<std::string, std::string>& m) {
            std::vector<std::string> u;
            return coz({}, m, u).dugmeler_;
        },
        [](const std::optional<KumandaGirisi>& g) { return g ? dugme_adi(*g) : std::string(DUGME_YOK); });
}

std::map<std::string, std::string> TusBaglari::eylemsiz(const std::map<std::string, std::string>& eski) {
    std::map<std::string, std::string> m = eski;
    for (const Eylem& e : EYLEMLER) m.erase(e.ad);
    return m;
}

std::optional<std::string> TusBaglari::tus_engeli(std::size_t eylem, SDL_Keycode tus) const {
    if (ayrilmis_tus(tus)) return tus_ekran_adi(tus) + " bir eyleme verilemez";
    const std::size_t duraklat = *eylem_bul("duraklat");
    // Where pause would be after the swap.
    SDL_Keycode duraklatin = tuslar_[duraklat];
    if (eylem == duraklat) duraklatin = tus;
    else if (duraklatin == tus) duraklatin = tuslar_[eylem];
    if (duraklatin == TUS_AYARLAR) return std::string("Duraklat ") + tus_ekran_adi(TUS_AYARLAR) +
                                          " olamaz: duraklamada " + tus_ekran_adi(TUS_AYARLAR) + " ayarları açar";
    return std::nullopt;
}

std::optional<std::size_t> TusBaglari::tus_ata(std::size_t eylem, SDL_Keycode tus) {
    if (tus_engeli(eylem, tus) || tuslar_[eylem] == tus) return std::nullopt;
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
    // The thrown shield's "Ş veya S" holds only while no other action has ş.
    const bool s_cedilla_baska = std::any_of(tuslar_.begin(), tuslar_.end(), [](SDL_Keycode t) {
        return t == TUS_KUCUK_S_CEDILLA || t == TUS_BUYUK_S_CEDILLA;
    });
    for (std::size_t i = 0; i < EYLEMLER.size(); ++i) {
        std::string ad;
        if (tuslar_[i] != EYLEMLER[i].tus) {
            ad = tus_ekran_adi(tuslar_[i]);
        } else if (EYLEMLER[i].tus == SDLK_s && s_cedilla_baska) {
            ad = "S";
        }
        tus_adini_ayarla(EYLEMLER[i].tus, ad);
    }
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
