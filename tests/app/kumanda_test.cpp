// SPDX-License-Identifier: GPL-3.0-or-later
// Game controllers as the keyboard: the mapping per screen, the dead zone, triggers and
// sticks held as keys, hot-plug, and a game played from a controller that is the same,
// frame for frame, as the game played from the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/girdi/kumanda.h"
#include "app/ekranlar/oyun.h"
#include "destek/destek.h"
#include "level/durum_ozeti.h"
#include "level/seviye.h"
#include "quiz/soru_ekrani.h"

namespace {

// Instance id of the controller most tests drive; calls that pass 4 act as a second, separate
// controller.
constexpr SDL_JoystickID KUMANDA = 3;
// Full deflection of an axis, the largest Sint16; a press on an axis sends its direction times
// this value.
constexpr Sint16 TAM = 32767;

// The button event SDL would deliver. Type and state are set to agree, as they do in a real press
// or release.
SDL_Event dugme_olayi(SDL_GameControllerButton b, bool bas, SDL_JoystickID k = KUMANDA) {
    SDL_Event e{};
    e.type = bas ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = k;
    e.cbutton.button = static_cast<Uint8>(b);
    e.cbutton.state = bas ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// The value is narrowed to Sint16, so callers pass plain ints such as yon * TAM: -1 * 32767 gives
// -32767.
SDL_Event eksen_olayi(SDL_GameControllerAxis a, int deger, SDL_JoystickID k = KUMANDA) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = k;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = static_cast<Sint16>(deger);
    return e;
}

// The event SDL sends when a controller is unplugged; only its instance id is filled in.
SDL_Event cikarma_olayi(SDL_JoystickID k = KUMANDA) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = k;
    return e;
}

// A button pressed, or an axis pushed all the way in its direction; and let go again.
SDL_Event basis(const KumandaGirisi& g, bool bas) {
    // A button gives a down or up event. An axis is pressed at full travel in g.yon's direction
    // and released by returning to 0. For example, LEFTX with yon -1 gives -32767 on press and 0
    // on release.
    if (g.tur == KumandaGirisi::dugme) return dugme_olayi(static_cast<SDL_GameControllerButton>(g.no), bas);
    return eksen_olayi(static_cast<SDL_GameControllerAxis>(g.no), bas ? g.yon * TAM : 0);
}

// Buttons carry yon 0, so comparisons on (tur, no, yon) match button rows exactly; E gives the
// axis and the direction, -1 or +1.
KumandaGirisi D(SDL_GameControllerButton b) { return {KumandaGirisi::dugme, b, 0}; }
KumandaGirisi E(SDL_GameControllerAxis a, int yon) { return {KumandaGirisi::eksen, a, yon}; }

// One promised binding: this input, on this screen, must send this key and nothing else.
struct Beklenen {
    KumandaGirisi giris;
    Sahne sahne;
    SDL_Keycode tus;  // SDLK_UNKNOWN: no key at all
};

// Written out from the controls we promise the player, apart from the table in the code.
const std::vector<Beklenen> BEKLENENLER = {
    {D(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Sahne::oyun, SDLK_LEFT},
    {D(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Sahne::oyun, SDLK_RIGHT},
    {D(SDL_CONTROLLER_BUTTON_DPAD_UP), Sahne::oyun, SDLK_UP},
    {D(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Sahne::oyun, SDLK_DOWN},
    {E(SDL_CONTROLLER_AXIS_LEFTX, -1), Sahne::oyun, SDLK_LEFT},
    {E(SDL_CONTROLLER_AXIS_LEFTX, +1), Sahne::oyun, SDLK_RIGHT},
    {E(SDL_CONTROLLER_AXIS_LEFTY, -1), Sahne::oyun, SDLK_UP},
    {E(SDL_CONTROLLER_AXIS_LEFTY, +1), Sahne::oyun, SDLK_DOWN},
    {D(SDL_CONTROLLER_BUTTON_A), Sahne::oyun, SDLK_UP},
    {D(SDL_CONTROLLER_BUTTON_X), Sahne::oyun, SDLK_j},
    {D(SDL_CONTROLLER_BUTTON_B), Sahne::oyun, SDLK_k},
    {D(SDL_CONTROLLER_BUTTON_Y), Sahne::oyun, SDLK_l},
    {D(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), Sahne::oyun, SDLK_s},
    {D(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), Sahne::oyun, SDLK_e},
    {E(SDL_CONTROLLER_AXIS_TRIGGERLEFT, +1), Sahne::oyun, SDLK_t},
    {E(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, +1), Sahne::oyun, SDLK_y},
    {D(SDL_CONTROLLER_BUTTON_LEFTSTICK), Sahne::oyun, SDLK_h},
    {D(SDL_CONTROLLER_BUTTON_RIGHTSTICK), Sahne::oyun, SDLK_u},
    {E(SDL_CONTROLLER_AXIS_RIGHTY, -1), Sahne::oyun, SDLK_d},
    {E(SDL_CONTROLLER_AXIS_RIGHTX, +1), Sahne::oyun, SDLK_c},
    {E(SDL_CONTROLLER_AXIS_RIGHTX, -1), Sahne::oyun, SDLK_r},
    {E(SDL_CONTROLLER_AXIS_RIGHTY, +1), Sahne::oyun, SDLK_m},
    {D(SDL_CONTROLLER_BUTTON_START), Sahne::oyun, SDLK_p},
    {D(SDL_CONTROLLER_BUTTON_BACK), Sahne::oyun, SDLK_ESCAPE},
    {D(SDL_CONTROLLER_BUTTON_GUIDE), Sahne::oyun, SDLK_UNKNOWN},

    {D(SDL_CONTROLLER_BUTTON_START), Sahne::baslik, SDLK_RETURN},
    {D(SDL_CONTROLLER_BUTTON_A), Sahne::baslik, SDLK_RETURN},
    {D(SDL_CONTROLLER_BUTTON_BACK), Sahne::baslik, SDLK_ESCAPE},
    // X continues where the player got to; the right stick's çiğ köfte push does not.
    {D(SDL_CONTROLLER_BUTTON_X), Sahne::baslik, SDLK_c},
    {E(SDL_CONTROLLER_AXIS_RIGHTX, +1), Sahne::baslik, SDLK_UNKNOWN},
    {D(SDL_CONTROLLER_BUTTON_START), Sahne::bolum_sonu, SDLK_1},
    {D(SDL_CONTROLLER_BUTTON_BACK), Sahne::bolum_sonu, SDLK_ESCAPE},
    // Every button the end screen shows: on (2), again (1), back to the start (3).
    {D(SDL_CONTROLLER_BUTTON_A), Sahne::bolum_sonu, SDLK_2},
    {D(SDL_CONTROLLER_BUTTON_X), Sahne::bolum_sonu, SDLK_1},
    {D(SDL_CONTROLLER_BUTTON_Y), Sahne::bolum_sonu, SDLK_3},

    {D(SDL_CONTROLLER_BUTTON_A), Sahne::soru, SDLK_a},
    {D(SDL_CONTROLLER_BUTTON_B), Sahne::soru, SDLK_b},
    {D(SDL_CONTROLLER_BUTTON_X), Sahne::soru, SDLK_c},
    {D(SDL_CONTROLLER_BUTTON_Y), Sahne::soru, SDLK_d},
    {D(SDL_CONTROLLER_BUTTON_BACK), Sahne::soru, SDLK_ESCAPE},
    // Nothing else may answer a question: the right stick's C and D least of all.
    {E(SDL_CONTROLLER_AXIS_RIGHTX, +1), Sahne::soru, SDLK_UNKNOWN},
    {E(SDL_CONTROLLER_AXIS_RIGHTY, -1), Sahne::soru, SDLK_UNKNOWN},
    {D(SDL_CONTROLLER_BUTTON_START), Sahne::soru, SDLK_UNKNOWN},
    {E(SDL_CONTROLLER_AXIS_TRIGGERLEFT, +1), Sahne::soru, SDLK_UNKNOWN},

    // Y opens the settings (A) on the title and in the pause box; Start resumes.
    {D(SDL_CONTROLLER_BUTTON_Y), Sahne::baslik, SDLK_a},
    {D(SDL_CONTROLLER_BUTTON_Y), Sahne::duraklama, SDLK_a},
    {D(SDL_CONTROLLER_BUTTON_START), Sahne::duraklama, SDLK_p},
    // The settings screen: the D-pad moves, A edits, B and Back go back; nothing else.
    {D(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Sahne::ayarlar, SDLK_DOWN},
    {D(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Sahne::ayarlar, SDLK_RIGHT},
    {D(SDL_CONTROLLER_BUTTON_A), Sahne::ayarlar, SDLK_RETURN},
    {D(SDL_CONTROLLER_BUTTON_B), Sahne::ayarlar, SDLK_ESCAPE},
    {D(SDL_CONTROLLER_BUTTON_BACK), Sahne::ayarlar, SDLK_ESCAPE},
    {D(SDL_CONTROLLER_BUTTON_X), Sahne::ayarlar, SDLK_UNKNOWN},
    {E(SDL_CONTROLLER_AXIS_RIGHTY, -1), Sahne::ayarlar, SDLK_UNKNOWN},
};

// Readable screen names for SCOPED_TRACE; "?" is only returned for a value outside the listed
// screens.
const char* sahne_adi(Sahne s) {
    switch (s) {
        case Sahne::baslik: return "title";
        case Sahne::oyun: return "play";
        case Sahne::bolum_sonu: return "end of level";
        case Sahne::soru: return "question";
        case Sahne::duraklama: return "paused";
        case Sahne::ayarlar: return "settings";
    }
    return "?";
}

// The controller translator reads the screen through the sahne member bound in SetUp. Assigning
// sahne inside a test therefore changes the mapping used for the next event. t is declared before
// kumanda, so t.girdi exists when kumanda is built from it.
class KumandaTest : public ::testing::Test {
protected:
    TestOrtami t;
    KumandaGirdi kumanda{t.girdi};
    Sahne sahne = Sahne::oyun;
    void SetUp() override {
        // As main does: with it, SDL announces controllers and maps them.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // Binding happens after SDL's controller subsystem is up; until then the translator has no
        // screen to map for.
        kumanda.sahne_bagla(sahne);
    }

    // Runs a single event through the translator and returns everything it emitted in response.
    // That can be nothing, one key event, or several events, such as a release followed by a
    // press.
    std::vector<SDL_Event> cevir(const SDL_Event& e) {
        std::vector<SDL_Event> parti;
        kumanda.cevir(e, parti);
        return parti;
    }
};

// Requires exactly one event, shaped like a real keyboard event: type and state agree, there is no
// repeat, and the scancode is the one SDL derives from the keycode. The ASSERT only leaves this
// helper, so the calling test carries on.
void tus_olayi_mi(const std::vector<SDL_Event>& parti, Uint32 tur, SDL_Keycode tus) {
    ASSERT_EQ(parti.size(), 1u);
    const SDL_KeyboardEvent& k = parti[0].key;
    EXPECT_EQ(k.type, tur);
    EXPECT_EQ(k.state, tur == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED);
    EXPECT_EQ(k.repeat, 0);
    EXPECT_EQ(k.keysym.sym, tus);
    EXPECT_EQ(k.keysym.scancode, SDL_GetScancodeFromKey(tus)) << "the scancode the keyboard would send";
    EXPECT_NE(k.keysym.scancode, SDL_SCANCODE_UNKNOWN);
}

// Every row is a press followed by its release, both on the same screen, so no key is left held
// into the next row.
TEST_F(KumandaTest, EachInputSendsTheKeyOfItsScreen) {
    for (const Beklenen& b : BEKLENENLER) {
        SCOPED_TRACE(std::string(sahne_adi(b.sahne)) + ", input " + std::to_string(b.giris.no) + "/" +
                     std::to_string(b.giris.yon) + " -> " + SDL_GetKeyName(b.tus));
        // This takes effect without rebinding, because the translator keeps reading this member.
        sahne = b.sahne;
        const auto bas = cevir(basis(b.giris, true));
        const auto birak = cevir(basis(b.giris, false));
        // A row with no key must stay silent both on press and on release.
        if (b.tus == SDLK_UNKNOWN) {
            EXPECT_TRUE(bas.empty());
            EXPECT_TRUE(birak.empty());
            continue;
        }
        tus_olayi_mi(bas, SDL_KEYDOWN, b.tus);
        tus_olayi_mi(birak, SDL_KEYUP, b.tus);
    }
}

// Compares (tur, no, yon) and the key sent in play. A table row with an input or key not written
// in BEKLENENLER fails here, even when the first test passes.
TEST_F(KumandaTest, ARowOfTheTableCoversEveryPromise) {
    // The other way round: every key the table sends in play is one we promised.
    for (const KumandaEslemi& e : KUMANDA_ESLEMLERI) {
        const SDL_Keycode tus = e.tus(Sahne::oyun);
        const bool var = std::any_of(BEKLENENLER.begin(), BEKLENENLER.end(), [&](const Beklenen& b) {
            return b.sahne == Sahne::oyun && b.giris.tur == e.giris.tur && b.giris.no == e.giris.no &&
                   b.giris.yon == e.giris.yon && b.tus == tus;
        });
        EXPECT_TRUE(var) << "input " << e.giris.no << "/" << e.giris.yon << " sends " << SDL_GetKeyName(tus);
    }
}

// The left stick has hysteresis. A press needs a value strictly beyond KUMANDA_OLU_BOLGE, and a
// release needs a value strictly below KUMANDA_BIRAKMA_ESIGI; in between, the key keeps its state.
TEST_F(KumandaTest, SticksCountOnlyBeyondTheDeadZoneAndLetGoWellInsideIt) {
    struct Adim {
        int deger;
        std::vector<std::pair<Uint32, SDL_Keycode>> olaylar;
        bool sag, sol;
    };
    // Traced: the dead-zone value itself presses nothing, one above it presses RIGHT, and TAM adds
    // no second press. At the release threshold the key is still held; one below it, RIGHT is
    // released. Going from -TAM straight to TAM in one event gives KEYUP LEFT first, then KEYDOWN
    // RIGHT.
    const std::vector<Adim> adimlar = {
        {KUMANDA_OLU_BOLGE, {}, false, false},  // at the edge: still at rest
        {-KUMANDA_OLU_BOLGE, {}, false, false},
        {KUMANDA_OLU_BOLGE + 1, {{SDL_KEYDOWN, SDLK_RIGHT}}, true, false},
        {TAM, {}, true, false},  // further: no second press
        {KUMANDA_BIRAKMA_ESIGI, {}, true, false},  // back towards rest, not yet let go
        {KUMANDA_BIRAKMA_ESIGI - 1, {{SDL_KEYUP, SDLK_RIGHT}}, false, false},
        {-TAM, {{SDL_KEYDOWN, SDLK_LEFT}}, false, true},
        // Across in one step: the old side lets go before the new one is pressed.
        {TAM, {{SDL_KEYUP, SDLK_LEFT}, {SDL_KEYDOWN, SDLK_RIGHT}}, true, false},
        {0, {{SDL_KEYUP, SDLK_RIGHT}}, false, false},
    };
    for (std::size_t i = 0; i < adimlar.size(); ++i) {
        const Adim& a = adimlar[i];
        const auto parti = cevir(eksen_olayi(SDL_CONTROLLER_AXIS_LEFTX, a.deger));
        ASSERT_EQ(parti.size(), a.olaylar.size()) << "step " << i << ", value " << a.deger;
        for (std::size_t j = 0; j < parti.size(); ++j) {
            EXPECT_EQ(parti[j].type, a.olaylar[j].first) << "step " << i;
            EXPECT_EQ(parti[j].key.keysym.sym, a.olaylar[j].second) << "step " << i;
        }
        // oklar() tracks the arrow keys the controller currently holds, step for step with the
        // events it sends.
        EXPECT_EQ(kumanda.oklar().sag, a.sag) << "step " << i;
        EXPECT_EQ(kumanda.oklar().sol, a.sol) << "step " << i;
    }
}

// The right stick, a batch at a time: one weapon per push, the leading direction's, and
// the next only after the stick has been back at rest.
TEST_F(KumandaTest, TheRightStickThrowsOneWeaponPerPush) {
    // Plain ints, so the axis ids fit the (axis, value) pairs and are cast back when building
    // events.
    const int X = SDL_CONTROLLER_AXIS_RIGHTX, Y = SDL_CONTROLLER_AXIS_RIGHTY;
    struct Adim {
        const char* ad;
        std::vector<std::pair<int, int>> eksenler;  // (axis, value), in the order they come
        std::vector<std::pair<Uint32, SDL_Keycode>> olaylar;
    };
    // Each step is judged on where the stick ends after its whole batch, and the larger axis picks
    // the weapon. X 20000 with Y -30000 is mostly up, which gives d; an exact tie at 20000/20000
    // goes to the vertical, which gives m. A batch that goes out to TAM and back to 0 sends
    // nothing. No new key is pressed until the stick has returned below the release threshold.
    const std::vector<Adim> adimlar = {
        {"up-right, mostly up, x first", {{X, 20000}, {Y, -30000}}, {{SDL_KEYDOWN, SDLK_d}}},
        {"turned to the right, never at rest", {{X, TAM}, {Y, -2000}}, {}},
        {"nearly back, not yet at rest", {{X, KUMANDA_BIRAKMA_ESIGI}, {Y, 0}}, {}},
        {"at rest", {{X, 0}}, {{SDL_KEYUP, SDLK_d}}},
        {"up-right, mostly right, y first", {{Y, -25000}, {X, 26000}}, {{SDL_KEYDOWN, SDLK_c}}},
        {"at rest", {{Y, 0}, {X, 0}}, {{SDL_KEYUP, SDLK_c}}},
        {"down-left, mostly left", {{Y, 12000}, {X, -TAM}}, {{SDL_KEYDOWN, SDLK_r}}},
        {"at rest", {{Y, 0}, {X, 0}}, {{SDL_KEYUP, SDLK_r}}},
        {"exactly diagonal down-right: the vertical", {{X, 20000}, {Y, 20000}}, {{SDL_KEYDOWN, SDLK_m}}},
        {"at rest", {{Y, 0}, {X, 0}}, {{SDL_KEYUP, SDLK_m}}},
        {"inside the dead zone on both axes", {{X, KUMANDA_OLU_BOLGE}, {Y, -KUMANDA_OLU_BOLGE}}, {}},
        {"out and back within one batch", {{X, TAM}, {X, 0}}, {}},
    };
    // The events go through SDL's queue, and topla drains the whole batch in one call. That is
    // what allows the order of axis events within a batch not to change the result.
    for (const Adim& a : adimlar) {
        for (const auto& [eksen, deger] : a.eksenler) {
            SDL_Event e = eksen_olayi(static_cast<SDL_GameControllerAxis>(eksen), deger);
            SDL_PushEvent(&e);
        }
        std::vector<SDL_Event> parti;
        kumanda.topla(parti);
        ASSERT_EQ(parti.size(), a.olaylar.size()) << a.ad;
        for (std::size_t j = 0; j < parti.size(); ++j) {
            EXPECT_EQ(parti[j].type, a.olaylar[j].first) << a.ad;
            EXPECT_EQ(parti[j].key.keysym.sym, a.olaylar[j].second) << a.ad;
        }
    }
    // A second controller's stick is its own: one held up does not hold back the other.
    tus_olayi_mi(cevir(eksen_olayi(SDL_CONTROLLER_AXIS_RIGHTY, -TAM)), SDL_KEYDOWN, SDLK_d);
    // Controller 3's right stick is still pushed up from the line before, holding d. Controller
    // 4's push to the right still fires c, so the at-rest rule is kept per controller.
    tus_olayi_mi(cevir(eksen_olayi(SDL_CONTROLLER_AXIS_RIGHTX, TAM, 4)), SDL_KEYDOWN, SDLK_c);
}

// A trigger is a held key. It presses once at 20000, stays silent through 25000, TAM, 12000 and
// the release threshold itself, and releases only at 0.
TEST_F(KumandaTest, TriggersAreHeldKeys) {
    const auto bas = cevir(eksen_olayi(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000));
    tus_olayi_mi(bas, SDL_KEYDOWN, SDLK_y);
    for (int v : {25000, int{TAM}, 12000, KUMANDA_BIRAKMA_ESIGI})
        EXPECT_TRUE(cevir(eksen_olayi(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, v)).empty()) << v;
    tus_olayi_mi(cevir(eksen_olayi(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)), SDL_KEYUP, SDLK_y);
}

// In play, DPAD_UP, A and the left stick pushed up all send UP. Only the first holder sends
// KEYDOWN, and KEYUP waits for the last one, here controller 4's stick. An extra release of
// something no longer held sends nothing.
TEST_F(KumandaTest, TwoInputsOnOneKeyPressItOnceAndReleaseItWithTheLast) {
    tus_olayi_mi(cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_DPAD_UP, true)), SDL_KEYDOWN, SDLK_UP);
    EXPECT_TRUE(cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_A, true)).empty());
    EXPECT_TRUE(cevir(eksen_olayi(SDL_CONTROLLER_AXIS_LEFTY, -TAM, 4)).empty()) << "a second controller too";
    EXPECT_TRUE(cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_DPAD_UP, false)).empty());
    EXPECT_TRUE(cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_A, false)).empty());
    EXPECT_TRUE(kumanda.oklar().yukari);
    tus_olayi_mi(cevir(eksen_olayi(SDL_CONTROLLER_AXIS_LEFTY, 0, 4)), SDL_KEYUP, SDLK_UP);
    EXPECT_FALSE(kumanda.oklar().yukari);
    EXPECT_TRUE(cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_A, false)).empty()) << "a release of nothing held";
}

// The release sends the key its own press sent (a, from the question screen), not the play mapping
// of A. That is why UP never becomes held.
TEST_F(KumandaTest, AReleaseLetsGoOfTheKeyItsPressSentEvenOnAnotherScreen) {
    sahne = Sahne::soru;
    tus_olayi_mi(cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_A, true)), SDL_KEYDOWN, SDLK_a);
    sahne = Sahne::oyun;
    tus_olayi_mi(cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_A, false)), SDL_KEYUP, SDLK_a);
    EXPECT_FALSE(kumanda.oklar().yukari);
}

// Controller 3 holds LEFT, t and y, while controller 4 holds RIGHT.
TEST_F(KumandaTest, AControllerPulledOutLetsGoOfEverythingItHeld) {
    cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    cevir(eksen_olayi(SDL_CONTROLLER_AXIS_TRIGGERLEFT, TAM));
    cevir(eksen_olayi(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TAM));
    cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true, 4));  // another controller
    ASSERT_TRUE(kumanda.oklar().sol);

    // Unplugging controller 3 releases exactly its own keys, in any order, so the result is sorted
    // before comparing.
    const auto parti = cevir(cikarma_olayi());
    std::vector<SDL_Keycode> birakilan;
    for (const SDL_Event& e : parti) {
        EXPECT_EQ(e.type, SDL_KEYUP);
        birakilan.push_back(e.key.keysym.sym);
    }
    std::sort(birakilan.begin(), birakilan.end());
    // Sorted by keycode value: SDL arrow keycodes carry the scancode bit, so they sort after the
    // letters t and y.
    EXPECT_EQ(birakilan, (std::vector<SDL_Keycode>{SDLK_t, SDLK_y, SDLK_LEFT}));  // sorted
    EXPECT_FALSE(kumanda.oklar().sol);
    EXPECT_TRUE(kumanda.oklar().sag) << "the other controller still holds its key";
    // A late release from the removed controller finds nothing held and must send nothing.
    EXPECT_TRUE(cevir(dugme_olayi(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false)).empty());
}

// Events that do not come from the controller pass through unchanged. The memcmp compares the
// whole SDL_Event, which is meaningful because each event was zero-initialised with {}.
TEST_F(KumandaTest, OtherEventsPassAsTheyCameAndRawJoystickEventsNotAtAll) {
    SDL_Event tus{};
    tus.type = SDL_KEYDOWN;
    tus.key.keysym.sym = SDLK_j;
    SDL_Event pencere{};
    pencere.type = SDL_WINDOWEVENT;
    pencere.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event kapat{};
    kapat.type = SDL_QUIT;
    for (const SDL_Event& e : {tus, pencere, kapat}) {
        const auto parti = cevir(e);
        ASSERT_EQ(parti.size(), 1u);
        EXPECT_EQ(std::memcmp(&parti[0], &e, sizeof e), 0);
    }
    // Raw joystick events and controller remap and sensor events are dropped entirely, so no input
    // reaches the game twice.
    for (Uint32 tur : {SDL_JOYAXISMOTION, SDL_JOYBUTTONDOWN, SDL_JOYHATMOTION, SDL_JOYDEVICEADDED,
                       SDL_CONTROLLERDEVICEREMAPPED, SDL_CONTROLLERSENSORUPDATE}) {
        SDL_Event e{};
        e.type = tur;
        EXPECT_TRUE(cevir(e).empty()) << tur;
    }
}

// A controller plugged in while the game runs, through SDL's own queue: SDL's virtual
// joystick stands in for the hardware and SDL's mapping makes it a game controller.
TEST_F(KumandaTest, AControllerPluggedInAfterStartPlaysAndUnpluggingLetsGo) {
    // Attaches a virtual game controller with every axis and every button up to the D-pad. A
    // negative return means no device was made.
    const int cihaz = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
    if (cihaz < 0) GTEST_SKIP() << "this SDL has no virtual joysticks: " << SDL_GetError();
    std::vector<SDL_Event> parti;
    // Draining the queue handles the device-added event, which is where the controller gets
    // opened; this must come before looking it up below.
    kumanda.topla(parti);
    EXPECT_TRUE(parti.empty()) << "plugging in sends no key";
    // Goes from device index to instance id to the open controller; a null here means nothing
    // opened it.
    SDL_GameController* k = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(cihaz));
    ASSERT_NE(k, nullptr) << "the game opened the controller";
    SDL_Joystick* j = SDL_GameControllerGetJoystick(k);

    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, -TAM);
    // SDL turns the virtual button and axis changes into controller events on the next drain. In
    // play, X gives j and LEFTX at -TAM gives LEFT.
    kumanda.topla(parti);
    std::vector<SDL_Keycode> basilan;
    for (const SDL_Event& e : parti)
        if (e.type == SDL_KEYDOWN) basilan.push_back(e.key.keysym.sym);
    std::sort(basilan.begin(), basilan.end());
    EXPECT_EQ(basilan, (std::vector<SDL_Keycode>{SDLK_j, SDLK_LEFT}));  // sorted
    EXPECT_TRUE(kumanda.oklar().sol);

    parti.clear();
    // Detaching queues the removal event, and the next drain must release both held keys.
    SDL_JoystickDetachVirtual(cihaz);
    kumanda.topla(parti);
    std::vector<SDL_Keycode> birakilan;
    for (const SDL_Event& e : parti)
        if (e.type == SDL_KEYUP) birakilan.push_back(e.key.keysym.sym);
    std::sort(birakilan.begin(), birakilan.end());
    EXPECT_EQ(birakilan, (std::vector<SDL_Keycode>{SDLK_j, SDLK_LEFT}));  // sorted
    EXPECT_FALSE(kumanda.oklar().sol);
}

// The loops through a controller: Start and Back mean what the screen's keys mean.
class KumandaDonguTest : public KumandaTest {
protected:
    // Builds an environment like the test's own, but with kumanda as the input. Its key-state
    // function merges the test's arrow state with the controller's arrows. The translator is
    // rebound to this environment's screen field, so the screens running on it decide the mapping.
    // Each call replaces the previous environment.
    Ortam& ortam() {
        Ortam& o = t.ortam();
        kumlu_ = std::make_unique<Ortam>(
            Ortam{o.ekran, o.saat, o.muzik, kumanda, o.muzik_yolu, o.tam_ekran_toggle,
                  [this] { return tuslari_birlestir(t.tuslar, kumanda.oklar()); }, o.soru_sor});
        kumanda.sahne_bagla(kumlu_->sahne);
        return *kumlu_;
    }
    // Queues a full press and release, so the screen sees one tap when it next drains the queue.
    static void it(SDL_GameControllerButton b) {
        SDL_Event e = dugme_olayi(b, true);
        SDL_PushEvent(&e);
        e = dugme_olayi(b, false);
        SDL_PushEvent(&e);
    }
    std::unique_ptr<Ortam> kumlu_;
};

// Events are consumed in queue order. B comes first and does nothing on the title; the title then
// ends on Start, which is RETURN, and so yields true. A also means RETURN; Back means ESCAPE, and
// that run yields false.
TEST_F(KumandaDonguTest, StartAndBackOnTheTitle) {
    Ortam& o = ortam();
    it(SDL_CONTROLLER_BUTTON_B);  // the shield: nothing here
    const auto baslikta = [&o] {
        BaslikEkrani b(o);
        return sonuna_kadar(b);
    };
    it(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(baslikta());
    it(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(baslikta());
    it(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(baslikta());
}

// One quiet frame first, then each tap is read by the following frame. Start pauses, with one
// music pause counted, and a second Start resumes, with one resume counted. Back makes the next
// frame return iptal.
TEST_F(KumandaDonguTest, StartPausesAndResumesPlayAndBackLeaves) {
    Ortam& o = ortam();
    Seviye s(1, o);
    s.kare();
    it(SDL_CONTROLLER_BUTTON_START);
    s.kare();
    EXPECT_TRUE(s.duraklatildi());
    EXPECT_EQ(t.muzik.duraklatma, 1);
    it(SDL_CONTROLLER_BUTTON_START);
    s.kare();
    EXPECT_FALSE(s.duraklatildi());
    EXPECT_EQ(t.muzik.devam, 1);
    it(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(s.kare(), BolumSonucu::iptal);
}

// Every button of every end screen has a controller button that chooses it.
TEST_F(KumandaDonguTest, EveryChoiceOfTheEndScreenFromTheController) {
    struct Satir {
        int bolum;
        bool kazandi;
        SDL_GameControllerButton dugme;
        BolumSonucu beklenen;
    };
    const Satir tablo[] = {
        {1, false, SDL_CONTROLLER_BUTTON_START, BolumSonucu::yeniden},
        {1, false, SDL_CONTROLLER_BUTTON_X, BolumSonucu::yeniden},
        {1, true, SDL_CONTROLLER_BUTTON_X, BolumSonucu::yeniden},
        {1, true, SDL_CONTROLLER_BUTTON_A, BolumSonucu::bolum2},
        {3, true, SDL_CONTROLLER_BUTTON_A, BolumSonucu::bolum4},
        {4, true, SDL_CONTROLLER_BUTTON_A, BolumSonucu::menu},
        {4, true, SDL_CONTROLLER_BUTTON_Y, BolumSonucu::en_basa_don},
        {2, true, SDL_CONTROLLER_BUTTON_BACK, BolumSonucu::menu},
    };
    // Each row gets a fresh environment and level. The first frame reaches the end screen, and the
    // frame after the tap returns the choice. A won level 4 has no next level, so A leads to menu,
    // while won levels 1 and 3 go on to 2 and 4.
    for (const Satir& r : tablo) {
        Ortam& o = ortam();
        Seviye s(r.bolum, o);
        (r.kazandi ? s.kazandi : s.kaybetti) = true;
        s.kare();
        it(r.dugme);
        EXPECT_EQ(s.kare(), r.beklenen) << "level " << r.bolum << (r.kazandi ? " won" : " lost") << ", button "
                                        << r.dugme;
    }
}

TEST_F(KumandaDonguTest, FaceButtonsAnswerAQuestionAndBackLeavesIt) {
    Ortam& o = ortam();
    // The global question list is replaced with two known questions, and restored at the end so
    // later tests see the original list.
    const std::vector<Soru> eski = URETILMIS_SORULAR;
    URETILMIS_SORULAR = {Soru{"2 + 2 = ?", {"A) 3", "B) 5", "C) 4", "D) 6"}, "C"},
                         Soru{"3 + 3 = ?", {"A) 6", "B) 5", "C) 4", "D) 7"}, "A"}};
    URETILMIS_INDEX = 0;
    const auto sor = [&o] {
        SoruEkrani s(o);
        return sonuna_kadar(s);
    };
    it(SDL_CONTROLLER_BUTTON_X);
    // X answers C, which is correct for the first question. With two questions, the index then
    // goes from 0 to 1, and after the second answer back to 0.
    EXPECT_TRUE(sor()) << "X answers C";
    EXPECT_EQ(URETILMIS_INDEX, 1);
    it(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(sor()) << "A answers A";
    EXPECT_EQ(URETILMIS_INDEX, 0);
    // Back is ESCAPE, so the question screen ends with false.
    it(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(sor());
    URETILMIS_SORULAR = eski;
}

// The same scripted game twice: from the keyboard, and from a controller with every move
// on its button, stick or trigger. The level cannot tell them apart.
TEST_F(KumandaDonguTest, AGameFromTheControllerIsTheGameFromTheKeyboard) {
    // At frame kare, the input is pressed or released; several moves can share a frame and run in
    // list order.
    struct Hamle {
        int kare;
        KumandaGirisi giris;
        bool bas;
    };
    // Moving right uses the stick and moving left the D-pad, so both kinds of input drive the same
    // arrows.
    const KumandaGirisi SOL = D(SDL_CONTROLLER_BUTTON_DPAD_LEFT), SAG = E(SDL_CONTROLLER_AXIS_LEFTX, +1),
                        ZIPLA = D(SDL_CONTROLLER_BUTTON_A), LAZER = E(SDL_CONTROLLER_AXIS_TRIGGERLEFT, +1),
                        Y_TUT = E(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, +1);
    const std::vector<Hamle> senaryo = {
        {2, SAG, true},
        {5, D(SDL_CONTROLLER_BUTTON_X), true},
        {6, D(SDL_CONTROLLER_BUTTON_X), false},
        {10, ZIPLA, true},
        {14, ZIPLA, false},
        {20, E(SDL_CONTROLLER_AXIS_RIGHTY, -1), true},
        {21, E(SDL_CONTROLLER_AXIS_RIGHTY, -1), false},
        {30, D(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), true},
        {40, D(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), false},
        {45, SAG, false},
        {45, SOL, true},
        {50, LAZER, true},
        {90, LAZER, false},
        {95, D(SDL_CONTROLLER_BUTTON_B), true},
        {100, D(SDL_CONTROLLER_BUTTON_Y), true},
        {101, D(SDL_CONTROLLER_BUTTON_Y), false},
        {110, D(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), true},
        {111, D(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), false},
        {120, SOL, false},
        {120, Y_TUT, true},
        {180, Y_TUT, false},
        {200, E(SDL_CONTROLLER_AXIS_RIGHTX, +1), true},
        {201, E(SDL_CONTROLLER_AXIS_RIGHTX, +1), false},
        {210, E(SDL_CONTROLLER_AXIS_RIGHTX, -1), true},
        {211, E(SDL_CONTROLLER_AXIS_RIGHTX, -1), false},
        {220, E(SDL_CONTROLLER_AXIS_RIGHTY, +1), true},
        {221, E(SDL_CONTROLLER_AXIS_RIGHTY, +1), false},
        {230, D(SDL_CONTROLLER_BUTTON_LEFTSTICK), true},
        {231, D(SDL_CONTROLLER_BUTTON_LEFTSTICK), false},
        {240, D(SDL_CONTROLLER_BUTTON_RIGHTSTICK), true},
        {241, D(SDL_CONTROLLER_BUTTON_RIGHTSTICK), false},
        {260, D(SDL_CONTROLLER_BUTTON_DPAD_UP), true},
        {290, D(SDL_CONTROLLER_BUTTON_DPAD_UP), false},
    };
    const int KARE = 320;

    // Both runs use the same seed and level. The keyboard run presses keys and keeps its arrows in
    // klavye_oklari. The controller run only queues SDL events, so its arrows can reach the level
    // only through kumanda.oklar().
    auto oyna = [&](bool kumandayla) {
        rastgele_tohum(5);
        Ortam& o = kumandayla ? ortam() : t.ortam();
        Seviye s(1, o);
        std::vector<std::pair<std::string, std::uint64_t>> kareler;
        Tuslar klavye_oklari;
        for (int i = 0; i < KARE; ++i) {
            for (const Hamle& h : senaryo) {
                if (h.kare != i) continue;
                if (kumandayla) {
                    SDL_Event e = basis(h.giris, h.bas);
                    SDL_PushEvent(&e);
                    continue;
                }
                // What a keyboard player does for the same move, from the promises above
                // rather than from the table the code uses.
                const SDL_Keycode tus = [&]() -> SDL_Keycode {
                    // A keyboard move is looked up in the promises rather than KUMANDA_ESLEMLERI,
                    // so a wrong row in the code's table shows as a difference between the runs.
                    for (const Beklenen& b : BEKLENENLER)
                        if (b.sahne == Sahne::oyun && b.giris.tur == h.giris.tur && b.giris.no == h.giris.no &&
                            b.giris.yon == h.giris.yon)
                            return b.tus;
                    return SDLK_UNKNOWN;
                }();
                EXPECT_NE(tus, SDLK_UNKNOWN) << "frame " << i;
                h.bas ? tus_bas(tus) : tus_birak(tus);
                if (tus == SDLK_LEFT) klavye_oklari.sol = h.bas;
                if (tus == SDLK_RIGHT) klavye_oklari.sag = h.bas;
                if (tus == SDLK_UP) klavye_oklari.yukari = h.bas;
            }
            // Cleared for the controller run, so the merged key state holds only what the
            // controller sends.
            t.tuslar = kumandayla ? Tuslar{} : klavye_oklari;
            s.kare();
            // Level state and a pixel hash are recorded for every frame; a difference in either
            // fails the test.
            kareler.emplace_back(seviye_durumu(s), piksel_ozeti(t.ekran()));
        }
        return kareler;
    };
    const auto klavye = oyna(false);
    const auto kumandali = oyna(true);
    // ASSERT stops at the first frame that differs, which is the frame to investigate.
    for (int i = 0; i < KARE; ++i) {
        ASSERT_EQ(klavye[i].first, kumandali[i].first) << "frame " << i;
        ASSERT_EQ(klavye[i].second, kumandali[i].second) << "frame " << i;
    }
    // And the script did play: the knight moved, jumped, fired, threw and held.
    EXPECT_NE(klavye.front().first, klavye.back().first);
}

// No controller: the translator in the chain changes nothing of a game.
TEST_F(KumandaDonguTest, WithoutAControllerTheGameIsUntouched) {
    // Ten keys, each held for part of its 13-frame slot.
    const SDL_Keycode TUSLAR[] = {SDLK_j, SDLK_k, SDLK_l, SDLK_h, SDLK_e, SDLK_y, SDLK_d, SDLK_c, SDLK_t, SDLK_s};
    auto oyna = [&](bool kumandayla) {
        rastgele_tohum(9);
        Ortam& o = kumandayla ? ortam() : t.ortam();
        Seviye s(3, o);
        std::vector<std::pair<std::string, std::uint64_t>> kareler;
        for (int i = 0; i < 400; ++i) {
            // The key changes every 13 frames: frames 0 to 12 use j, 13 to 25 use k. Each is
            // pressed at offset 0 of its slot and released at offset 7.
            const SDL_Keycode tus = TUSLAR[(i / 13) % std::size(TUSLAR)];
            if (i % 13 == 0) tus_bas(tus);
            if (i % 13 == 7) tus_birak(tus);
            // Over each 90 frames, left is held for the first 30 and right for the last 30, with
            // up on every 45th frame.
            t.tuslar = Tuslar{i % 90 < 30, i % 90 >= 60, i % 45 == 0, false};
            s.kare();
            kareler.emplace_back(seviye_durumu(s), piksel_ozeti(t.ekran()));
        }
        return kareler;
    };
    // With no controller events, running through the translator must give the same frames as not
    // using it.
    EXPECT_EQ(oyna(false), oyna(true));
}

}  // namespace
