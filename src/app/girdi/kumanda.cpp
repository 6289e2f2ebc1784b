// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/girdi/kumanda.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr SDL_Keycode YOK = SDLK_UNKNOWN;

KumandaGirisi dugme(SDL_GameControllerButton b) { return {KumandaGirisi::dugme, b, 0}; }
KumandaGirisi eksen(SDL_GameControllerAxis a, int yon) { return {KumandaGirisi::eksen, a, yon}; }

// The title, play and the end of a level read the keys of play (the title and end screen
// take only a few of them); Start changes meaning with the screen. The question screen
// takes only its four answers and ESC, so the other inputs stand for nothing there: the
// right stick's C and D would otherwise answer. The settings screen takes only moving,
// A (Return: edit), B and Back (ESC).
KumandaEslemi oyun_tusu(KumandaGirisi g, SDL_Keycode t) { return {g, {t, t, t, YOK, t, YOK}}; }
KumandaEslemi her_yerde(KumandaGirisi g, SDL_Keycode t) { return {g, {t, t, t, t, t, t}}; }

}  // namespace

const std::vector<KumandaEslemi> KUMANDA_ESLEMLERI = {
    // Held arrows: the D-pad and the left stick.
    her_yerde(dugme(SDL_CONTROLLER_BUTTON_DPAD_LEFT), SDLK_LEFT),
    her_yerde(dugme(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), SDLK_RIGHT),
    her_yerde(dugme(SDL_CONTROLLER_BUTTON_DPAD_UP), SDLK_UP),
    her_yerde(dugme(SDL_CONTROLLER_BUTTON_DPAD_DOWN), SDLK_DOWN),
    her_yerde(eksen(SDL_CONTROLLER_AXIS_LEFTX, -1), SDLK_LEFT),
    her_yerde(eksen(SDL_CONTROLLER_AXIS_LEFTX, +1), SDLK_RIGHT),
    her_yerde(eksen(SDL_CONTROLLER_AXIS_LEFTY, -1), SDLK_UP),
    her_yerde(eksen(SDL_CONTROLLER_AXIS_LEFTY, +1), SDLK_DOWN),
    // Face buttons: on the question screen they answer A to D. On the end of a level
    // each shown button has one: A goes on (2), X plays again (1), Y goes back to the
    // start (3, after the last level). A on the title starts, as players press it to; X
    // continues where the player got to (C); Y opens the settings (A) on the title and in
    // the pause box.
    {dugme(SDL_CONTROLLER_BUTTON_A), {SDLK_RETURN, SDLK_UP, SDLK_2, SDLK_a, SDLK_UP, SDLK_RETURN}},
    {dugme(SDL_CONTROLLER_BUTTON_B), {SDLK_k, SDLK_k, SDLK_k, SDLK_b, SDLK_k, SDLK_ESCAPE}},
    {dugme(SDL_CONTROLLER_BUTTON_X), {SDLK_c, SDLK_j, SDLK_1, SDLK_c, SDLK_j, YOK}},
    {dugme(SDL_CONTROLLER_BUTTON_Y), {SDLK_a, SDLK_l, SDLK_3, SDLK_d, SDLK_a, YOK}},
    oyun_tusu(dugme(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), SDLK_s),
    oyun_tusu(dugme(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), SDLK_e),
    oyun_tusu(eksen(SDL_CONTROLLER_AXIS_TRIGGERLEFT, +1), SDLK_t),
    oyun_tusu(eksen(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, +1), SDLK_y),
    oyun_tusu(dugme(SDL_CONTROLLER_BUTTON_LEFTSTICK), SDLK_h),
    oyun_tusu(dugme(SDL_CONTROLLER_BUTTON_RIGHTSTICK), SDLK_u),
    // The right stick throws the special weapons (up is y < 0), one per push: see
    // sag_cubuklari_coz.
    oyun_tusu(eksen(SDL_CONTROLLER_AXIS_RIGHTY, -1), SDLK_d),
    // Not on the title, where C continues: only X does that.
    {eksen(SDL_CONTROLLER_AXIS_RIGHTX, +1), {YOK, SDLK_c, SDLK_c, YOK, SDLK_c, YOK}},
    oyun_tusu(eksen(SDL_CONTROLLER_AXIS_RIGHTX, -1), SDLK_r),
    oyun_tusu(eksen(SDL_CONTROLLER_AXIS_RIGHTY, +1), SDLK_m),
    {dugme(SDL_CONTROLLER_BUTTON_START), {SDLK_RETURN, SDLK_p, SDLK_1, YOK, SDLK_p, YOK}},
    her_yerde(dugme(SDL_CONTROLLER_BUTTON_BACK), SDLK_ESCAPE),
};

KumandaGirdi::KumandaGirdi(Girdi& ic) : ic_(ic) {
    // Without the subsystem there are simply no controllers; the keyboard still plays.
    hazir_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

KumandaGirdi::~KumandaGirdi() {
    for (auto& [id, k] : acik_) SDL_GameControllerClose(k);
    if (hazir_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void KumandaGirdi::topla(std::vector<SDL_Event>& parti) {
    ham_.clear();
    ic_.topla(ham_);
    for (const SDL_Event& e : ham_) olay_cevir(e, parti);
    sag_cubuklari_coz(parti);
}

void KumandaGirdi::bekle(std::vector<SDL_Event>& parti) {
    ham_.clear();
    ic_.bekle(ham_);
    for (const SDL_Event& e : ham_) olay_cevir(e, parti);
    sag_cubuklari_coz(parti);
}

void KumandaGirdi::cevir(const SDL_Event& olay, std::vector<SDL_Event>& parti) {
    olay_cevir(olay, parti);
    sag_cubuklari_coz(parti);
}

namespace {
bool sag_cubuk(int eksen) { return eksen == SDL_CONTROLLER_AXIS_RIGHTX || eksen == SDL_CONTROLLER_AXIS_RIGHTY; }
}  // namespace

void KumandaGirdi::olay_cevir(const SDL_Event& olay, std::vector<SDL_Event>& parti) {
    switch (olay.type) {
        case SDL_CONTROLLERDEVICEADDED: ac(olay.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: cikarildi(olay.cdevice.which, olay.cdevice.timestamp, parti); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (yakala_ && olay.type == SDL_CONTROLLERBUTTONDOWN && olay.cbutton.button != SDL_CONTROLLER_BUTTON_BACK) {
                parti.push_back(olay);
                yakala_ = false;
                return;
            }
            for (std::size_t i = 0; i < KUMANDA_ESLEMLERI.size(); ++i) {
                const KumandaGirisi& g = KUMANDA_ESLEMLERI[i].giris;
                if (g.tur != KumandaGirisi::dugme || g.no != olay.cbutton.button) continue;
                if (olay.type == SDL_CONTROLLERBUTTONDOWN)
                    bas(olay.cbutton.which, i, olay.cbutton.timestamp, parti);
                else
                    birak(olay.cbutton.which, i, olay.cbutton.timestamp, parti);
            }
            return;
        case SDL_CONTROLLERAXISMOTION:
            if (sag_cubuk(olay.caxis.axis)) {
                SagCubuk& c = sag_cubuk_[olay.caxis.which];
                (olay.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX ? c.x : c.y) = olay.caxis.value;
                c.zaman = olay.caxis.timestamp;
                c.degisti = true;
            } else {
                eksen(olay.caxis, parti);
            }
            return;
        default: break;
    }
    // Raw joystick events and the rest of the controller family (touchpads, sensors,
    // remaps) mean nothing to the game; the controller events above already said it all.
    if (olay.type >= SDL_JOYAXISMOTION && olay.type < SDL_FINGERDOWN) return;
    parti.push_back(olay);
}

void KumandaGirdi::ac(int cihaz) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(cihaz);
    if (id < 0 || acik_.count(id)) return;
    // SDL's own mapping database knows the common controllers; one it does not know
    // never announces itself as a game controller.
    if (SDL_GameController* k = SDL_GameControllerOpen(cihaz)) acik_[id] = k;
}

void KumandaGirdi::cikarildi(SDL_JoystickID kumanda, Uint32 zaman, std::vector<SDL_Event>& parti) {
    // Whatever it held is let go, or a pulled plug would leave the knight running.
    for (std::size_t i = 0; i < KUMANDA_ESLEMLERI.size(); ++i) birak(kumanda, i, zaman, parti);
    sag_cubuk_.erase(kumanda);
    if (auto it = acik_.find(kumanda); it != acik_.end()) {
        SDL_GameControllerClose(it->second);
        acik_.erase(it);
    }
}

void KumandaGirdi::eksen(const SDL_ControllerAxisEvent& e, std::vector<SDL_Event>& parti) {
    if (yakala_ && (e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || e.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) &&
        e.value > KUMANDA_OLU_BOLGE) {
        SDL_Event olay{};
        olay.type = SDL_CONTROLLERAXISMOTION;
        olay.caxis = e;
        parti.push_back(olay);
        yakala_ = false;
        return;
    }
    for (std::size_t i = 0; i < KUMANDA_ESLEMLERI.size(); ++i) {
        const KumandaGirisi& g = KUMANDA_ESLEMLERI[i].giris;
        if (g.tur != KumandaGirisi::eksen || g.no != e.axis) continue;
        const int itis = e.value * g.yon;  // how far towards this row's direction
        const bool tutuluyor = basili_.count({e.which, i}) > 0;
        if (!tutuluyor && itis > KUMANDA_OLU_BOLGE) bas(e.which, i, e.timestamp, parti);
        if (tutuluyor && itis < KUMANDA_BIRAKMA_ESIGI) birak(e.which, i, e.timestamp, parti);
    }
}

// A diagonal push moves both axes, in two events that may come in either order: judged
// axis by axis it threw two weapons at once. The whole batch is seen first; then the
// direction that leads throws its weapon, and nothing more is thrown until the stick
// has come back to rest.
void KumandaGirdi::sag_cubuklari_coz(std::vector<SDL_Event>& parti) {
    for (auto& [id, c] : sag_cubuk_) {
        if (!c.degisti) continue;
        c.degisti = false;
        std::optional<std::size_t> tutulan;
        for (std::size_t i = 0; i < KUMANDA_ESLEMLERI.size(); ++i) {
            const KumandaGirisi& g = KUMANDA_ESLEMLERI[i].giris;
            if (g.tur == KumandaGirisi::eksen && sag_cubuk(g.no) && basili_.count({id, i})) tutulan = i;
        }
        const int en_uzak = std::max(std::abs(c.x), std::abs(c.y));
        if (tutulan) {
            if (en_uzak < KUMANDA_BIRAKMA_ESIGI) birak(id, *tutulan, c.zaman, parti);
            continue;
        }
        if (en_uzak <= KUMANDA_OLU_BOLGE) continue;
        // A push exactly on the diagonal goes to the vertical: up (bomb) or down (mantı).
        const bool dikey = std::abs(c.y) >= std::abs(c.x);
        const int eksen_no = dikey ? SDL_CONTROLLER_AXIS_RIGHTY : SDL_CONTROLLER_AXIS_RIGHTX;
        const int yon = (dikey ? c.y : c.x) < 0 ? -1 : +1;
        for (std::size_t i = 0; i < KUMANDA_ESLEMLERI.size(); ++i) {
            const KumandaGirisi& g = KUMANDA_ESLEMLERI[i].giris;
            if (g.tur == KumandaGirisi::eksen && g.no == eksen_no && g.yon == yon) bas(id, i, c.zaman, parti);
        }
    }
}

namespace {
SDL_Event tus_olayi(bool asagi, SDL_Keycode tus, Uint32 zaman) {
    SDL_Event e{};
    e.type = asagi ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = zaman;
    if (SDL_Window* w = SDL_GetKeyboardFocus()) e.key.windowID = SDL_GetWindowID(w);
    e.key.state = asagi ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = 0;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(tus);
    e.key.keysym.sym = tus;
    e.key.keysym.mod = static_cast<Uint16>(SDL_GetModState());
    return e;
}
}  // namespace

void KumandaGirdi::bas(SDL_JoystickID kumanda, std::size_t satir, Uint32 zaman, std::vector<SDL_Event>& parti) {
    if (basili_.count({kumanda, satir})) return;
    const Sahne sahne = sahne_ ? *sahne_ : Sahne::oyun;
    const auto yeni = oyun_tuslari_.find(satir);
    const SDL_Keycode tus =
        sahne == Sahne::oyun && yeni != oyun_tuslari_.end() ? yeni->second : KUMANDA_ESLEMLERI[satir].tus(sahne);
    basili_[{kumanda, satir}] = tus;
    if (tus != YOK && ++tutan_[tus] == 1) parti.push_back(tus_olayi(true, tus, zaman));
}

void KumandaGirdi::birak(SDL_JoystickID kumanda, std::size_t satir, Uint32 zaman, std::vector<SDL_Event>& parti) {
    const auto it = basili_.find({kumanda, satir});
    if (it == basili_.end()) return;
    const SDL_Keycode tus = it->second;
    basili_.erase(it);
    if (tus == YOK) return;
    if (--tutan_[tus] == 0) {
        tutan_.erase(tus);
        parti.push_back(tus_olayi(false, tus, zaman));
    }
}

bool KumandaGirdi::basili(SDL_Keycode tus) const { return tutan_.count(tus) > 0; }

Tuslar KumandaGirdi::oklar() const {
    return Tuslar{basili(SDLK_LEFT), basili(SDLK_RIGHT), basili(SDLK_UP), basili(SDLK_DOWN)};
}

Tuslar tuslari_birlestir(const Tuslar& a, const Tuslar& b) {
    return Tuslar{a.sol || b.sol, a.sag || b.sag, a.yukari || b.yukari, a.asagi || b.asagi};
}
