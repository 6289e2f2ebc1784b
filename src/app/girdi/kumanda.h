// SPDX-License-Identifier: GPL-3.0-or-later
// Game controllers, played as the keyboard they stand in for. Each press or push becomes
// the key event the keyboard would have sent for the key the mapping gives on the screen
// that asks, so no loop can tell a controller from the keyboard, and a recording of what
// reached the game replays without one.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "gfx/ortam.h"

// One controller input: a button, or one direction of an axis.
struct KumandaGirisi {
    enum Tur { dugme, eksen } tur;
    int no;       // SDL_GameControllerButton or SDL_GameControllerAxis
    int yon = 0;  // axes only: -1 or +1 (a trigger only pulls towards +1)
};

// One row of the mapping: the key an input stands for on each screen, SDLK_UNKNOWN where
// it stands for none.
struct KumandaEslemi {
    KumandaGirisi giris;
    // By Sahne: title, play, end of level, question, paused, settings.
    std::array<SDL_Keycode, 6> tuslar;

    SDL_Keycode tus(Sahne sahne) const { return tuslar[static_cast<std::size_t>(sahne)]; }
};

// The one mapping from controller to keyboard.
extern const std::vector<KumandaEslemi> KUMANDA_ESLEMLERI;

// Axes run from -32768 to 32767 (triggers from 0). A stick at rest never sits at exactly
// 0, so a direction counts only beyond the dead zone; and it lets go only well inside it,
// so that a stick held near the edge does not chatter presses (a chattering right stick
// would throw weapon after weapon).
inline constexpr int KUMANDA_OLU_BOLGE = 8000;
inline constexpr int KUMANDA_BIRAKMA_ESIGI = 6000;

class KumandaGirdi final : public Girdi {
public:
    // Reads `ic` (the platform's queue) and opens controllers as they are plugged in,
    // also those plugged in before start.
    explicit KumandaGirdi(Girdi& ic);
    ~KumandaGirdi() override;
    KumandaGirdi(const KumandaGirdi&) = delete;
    KumandaGirdi& operator=(const KumandaGirdi&) = delete;

    // The screen whose loop takes the batches (Ortam::sahne). Unbound, play is assumed.
    void sahne_bagla(const Sahne& sahne) { sahne_ = &sahne; }

    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override;
    bool olay_bekle(int ms) override { return ic_.olay_bekle(ms); }

    // One event from the platform, appended to `parti` as the game should see it:
    // controller events as the key events they stand for (or nothing), anything else as
    // it came. A batch of one: the right stick is judged after it.
    void cevir(const SDL_Event& olay, std::vector<SDL_Event>& parti);

    // The arrow keys that controllers hold down now.
    Tuslar oklar() const;

    // The buttons the player moved: mapping row -> the key it stands for in play, in
    // place of the table's (SDLK_UNKNOWN: nothing).
    void oyun_tuslari_ayarla(std::map<std::size_t, SDL_Keycode> tuslar) { oyun_tuslari_ = std::move(tuslar); }
    // While on, the next button pressed or trigger pulled (Back aside) reaches the game
    // as itself, a SDL_CONTROLLERBUTTONDOWN or a trigger's SDL_CONTROLLERAXISMOTION, instead
    // of standing for a key: the settings screen asks for a button. It comes in the batch,
    // so a recording holds it and a replay gives the same button.
    void yakala(bool acik) { yakala_ = acik; }

private:
    void ac(int cihaz);
    void cikarildi(SDL_JoystickID kumanda, Uint32 zaman, std::vector<SDL_Event>& parti);
    void bas(SDL_JoystickID kumanda, std::size_t satir, Uint32 zaman, std::vector<SDL_Event>& parti);
    void birak(SDL_JoystickID kumanda, std::size_t satir, Uint32 zaman, std::vector<SDL_Event>& parti);
    void eksen(const SDL_ControllerAxisEvent& e, std::vector<SDL_Event>& parti);
    void olay_cevir(const SDL_Event& olay, std::vector<SDL_Event>& parti);
    void sag_cubuklari_coz(std::vector<SDL_Event>& parti);
    bool basili(SDL_Keycode tus) const;

    // Where each controller's right stick stands, judged once per batch.
    struct SagCubuk {
        int x = 0, y = 0;
        Uint32 zaman = 0;
        bool degisti = false;
    };

    Girdi& ic_;
    const Sahne* sahne_ = nullptr;
    bool hazir_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> acik_;
    // (controller, mapping row) held now -> the key its press sent. The release lets go
    // of that key, even if the screen has changed in between.
    std::map<std::pair<SDL_JoystickID, std::size_t>, SDL_Keycode> basili_;
    // How many held inputs hold each key: the stick and the D-pad both hold the arrows,
    // and the keyboard sends one press and one release however many fingers are on it.
    std::map<SDL_Keycode, int> tutan_;
    std::map<SDL_JoystickID, SagCubuk> sag_cubuk_;
    std::vector<SDL_Event> ham_;  // the platform's batch, kept for its storage
    std::map<std::size_t, SDL_Keycode> oyun_tuslari_;
    bool yakala_ = false;
};

// Both sets of held arrows at once: the keyboard's and the controllers'.
Tuslar tuslari_birlestir(const Tuslar& a, const Tuslar& b);
