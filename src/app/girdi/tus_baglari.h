// SPDX-License-Identifier: GPL-3.0-or-later
// The keys and controller buttons the player gave the actions of play. Play itself only
// knows its own default keys: the bindings translate what the player presses into those,
// low in the input chain (below the recorder), so a recording holds the game's own keys
// and replays the same under any bindings.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/girdi/kumanda.h"
#include "gfx/ortam.h"

// A key event whose keysym.unused carries this is already the game's own (the browser's
// touch controls send the default keys): it passes untranslated.
inline constexpr Uint32 OYUN_TUSU_ISARETI = 1;

// One action of play.
struct Eylem {
    const char* ad;      // its name in the settings file (ASCII, the code's style)
    const char* etiket;  // its name on the settings screen
    SDL_Keycode tus;     // the game's own key for it
    const char* tus_adi;  // that key's name on screen by default ("←", "Ş veya S")
    // The controller input that plays it by default: a button, or a trigger (an axis
    // pulled towards +1); none for the keyboard-only actions.
    std::optional<KumandaGirisi> dugme;
    // Shown in the controller column where no button can be chosen (D-pad, sticks, Start).
    const char* sabit_dugme;
};

extern const std::vector<Eylem> EYLEMLER;
std::optional<std::size_t> eylem_bul(const std::string& ad);

// Keys that belong to the game and never to an action: ESC, F11 and the sound keys.
bool ayrilmis_tus(SDL_Keycode tus);
// Controller inputs an action can be given: face buttons, shoulders, stick clicks and
// triggers. The D-pad and the sticks stay as they are (moving, the special weapons).
bool atanabilir_dugme(const KumandaGirisi& g);
// SDL's names ("a", "leftshoulder", "righttrigger") and back.
std::string dugme_adi(const KumandaGirisi& g);
std::optional<KumandaGirisi> dugme_coz(const std::string& ad);
// A button's name on screen: the Xbox letters most controllers are labelled with.
std::string dugme_ekran_adi(const KumandaGirisi& g);
// A key's name on screen, as a Turkish keyboard prints it: "Boşluk", "Sol Shift",
// "Tuş takımı Enter", arrows as ← → ↑ ↓, letters in upper case as the layout has them
// (on a Turkish layout the key i is "İ" and the key ı is "I"). `turkce_klavye`: whether
// this keyboard has the key ı; the one-argument form asks the keyboard in use.
std::string tus_ekran_adi(SDL_Keycode tus, bool turkce_klavye);
std::string tus_ekran_adi(SDL_Keycode tus);
bool turkce_klavye();
// A key's name in the settings file: the name of the key code itself, which means the same
// key before the video starts and after, on any layout ("G", "ş", "Space", "Left Shift";
// "Kod 158" for a key SDL gives no name of its own).
std::string tus_dosya_adi(SDL_Keycode tus);
// A name of the file back to its key: the names above, the ones SDL wrote in earlier
// versions, a letter in either case ("Ş" is the key ş) and the screen's Turkish names.
// SDLK_UNKNOWN for none.
SDL_Keycode tus_adindan(const std::string& ad);
// Whether the keyboard in use has a key that gives `tus` (a file may name ş on a keyboard
// without one). Where SDL knows no keyboard (no video yet, a window in memory, the
// browser's own names) every key is taken to exist.
bool tus_uretilebilir(SDL_Keycode tus);

class TusBaglari {
public:
    TusBaglari();  // the defaults

    // The [tuslar] and [dugmeler] lines as written. A line that names no action, no key
    // (or button) we know, a key that may not be bound, or a key another action holds,
    // leaves its action on the default and adds one line to `uyarilar`.
    static TusBaglari coz(const std::map<std::string, std::string>& tuslar,
                          const std::map<std::string, std::string>& dugmeler, std::vector<std::string>& uyarilar);
    // The lines to store: one per action that differs from its default.
    std::map<std::string, std::string> tus_satirlari() const;
    std::map<std::string, std::string> dugme_satirlari() const;
    // The same, changing in `eski` (the lines as the file has them) only the actions whose
    // line no longer says what is bound: the player's own spelling (`kilic=g`), lines
    // that name no action and lines that already mean the binding stay as they are.
    std::map<std::string, std::string> tus_satirlari(const std::map<std::string, std::string>& eski) const;
    std::map<std::string, std::string> dugme_satirlari(const std::map<std::string, std::string>& eski) const;
    // `eski` without a line for any action: what a reset leaves (lines of another version
    // stay).
    static std::map<std::string, std::string> eylemsiz(const std::map<std::string, std::string>& eski);

    SDL_Keycode tus(std::size_t eylem) const { return tuslar_[eylem]; }
    const std::optional<KumandaGirisi>& dugme(std::size_t eylem) const { return dugmeler_[eylem]; }

    // Gives `tus` to `eylem`. The action that held it takes `eylem`'s old key; its index
    // is returned. Nothing happens for a reserved key.
    std::optional<std::size_t> tus_ata(std::size_t eylem, SDL_Keycode tus);
    // Why `tus` cannot go to `eylem` (the swap it brings included), as one line for the
    // screen, or nothing when it can: a reserved key, or pause on A, which the pause box
    // keeps for the settings.
    std::optional<std::string> tus_engeli(std::size_t eylem, SDL_Keycode tus) const;
    std::optional<std::size_t> dugme_ata(std::size_t eylem, const KumandaGirisi& g);
    void varsayilana_don() { *this = TusBaglari(); }

    // What a key pressed in play stands for: the game's key of the action bound to it,
    // SDLK_UNKNOWN for a default key whose action has moved away (it does nothing), the
    // key itself otherwise.
    SDL_Keycode cevir(SDL_Keycode ham) const;
    // The action playing on controller input `g`, if any.
    std::optional<std::size_t> dugme_eylemi(const KumandaGirisi& g) const;

    // Hints and the controls list name the keys as bound (see tus_adi).
    void ekrana_yay() const;
    // The controller plays the bound buttons.
    void kumandaya_yay(KumandaGirdi& kumanda) const;

private:
    std::vector<SDL_Keycode> tuslar_;
    std::vector<std::optional<KumandaGirisi>> dugmeler_;
};

// The keyboard half of the input chain: below the controllers and the recorder, it turns
// the player's keys into the game's, in play only (the title's, end screen's, question's
// and settings' keys are not actions). A release goes as its press went.
class TusCevirici final : public Girdi {
public:
    TusCevirici(Girdi& ic, const TusBaglari& baglar) : ic_(ic), baglar_(baglar) {}

    void sahne_bagla(const Sahne& sahne) { sahne_ = &sahne; }
    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override;
    bool olay_bekle(int ms) override { return ic_.olay_bekle(ms); }

    // One event as the game should see it (nothing when it stands for nothing).
    void cevir(const SDL_Event& olay, std::vector<SDL_Event>& parti);
    // The arrows held now, read from the keys bound to them.
    Tuslar oklar() const;

private:
    Girdi& ic_;
    const TusBaglari& baglar_;
    const Sahne* sahne_ = nullptr;
    std::map<SDL_Keycode, SDL_Keycode> basili_;  // key held -> what its press became
    std::vector<SDL_Event> ham_;
};
