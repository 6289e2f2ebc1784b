// SPDX-License-Identifier: GPL-3.0-or-later
// One level from its first frame to its result. Seviye owns everything of the level;
// kare() runs one frame in a fixed order and returns a result once the player chose one.
// It never waits: the loop that calls it waits as adim_arasi() says, between frames.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enemies/buyucu.h"
#include "enemies/dusman.h"
#include "gfx/ortam.h"
#include "knight/sovalye.h"
#include "level/duraklama.h"
#include "ortak/sabit_liste.h"

// The three minis of a level, or its boss: never more.
using Hedefler = SabitListe<Dusman*, 3>;

class Seviye {
public:
    // Set-up: a fresh knight, the level's three minis, the music, the phase flags.
    Seviye(int bolum, Ortam& ortam);
    Seviye(const Seviye&) = delete;
    Seviye& operator=(const Seviye&) = delete;

    // One frame: event pass, then either the end-of-level screen or the knight, the
    // enemies, the attack passes, the win/loss test and the drawing. While paused, a frame
    // only takes the events it waited for and redraws the paused picture when asked.
    std::optional<BolumSonucu> kare();
    // Before the next frame: the frame clock, or, while paused, the next event.
    AdimArasi adim_arasi() const;
    // A paused frame asked for the settings (ortam.ayarlar) and stopped in its batch; once
    // they are left (`acik` false: the window was closed there), the frame goes on with the
    // rest of its batch.
    bool ayarlarda() const { return ayarlarda_; }
    std::optional<BolumSonucu> ayarlardan_donus(bool acik);

    // The frame's parts, also driven directly by tests and benchmarks.
    std::optional<BolumSonucu> olay_isle(const SDL_Event& olay);
    void oyun_adimi();  // steps 4 to 21: everything of a play frame but events and drawing
    void ciz();         // the arena, the enemies, the knight, masks and HUD (not shown)

    // Enemies of the phase (mini phase: the live minis in order; boss phase: the boss).
    Hedefler hedefler() const;
    Dusman* boss() const { return dusman; }
    bool duraklatildi() const { return duraklama.aktif(); }

    int bolum;
    Ortam& ortam;
    Sovalye oyuncu;
    // NOTE: every enemy this level ever creates lives here until the level ends.
    // mini_bosslar and dusman are views into it; removing a dead mini from mini_bosslar
    // never frees it, so the knight's künefe pull and each mantı's target stay valid
    // for the level's life.
    std::vector<std::unique_ptr<Dusman>> dusmanlar;
    std::vector<Dusman*> mini_bosslar;
    Dusman* dusman = nullptr;
    bool mini_bosslar_tamamlandi = false;
    bool kazandi = false;
    bool kaybetti = false;
    bool buyucu_savasi = false;
    std::unique_ptr<Buyucu> buyucu;
    int buyucu_sahne_sayac = 0;
    // What the last frame sounded: its cues in order and its loops. The knight and every
    // enemy of the level raise theirs into it as they happen.
    KareSesleri sesler;
    // The assists of the last step (its pace also sets the next frame's).
    Yardim yardim;
    // Steps played so far: the level's time, at 60 a second whatever the pace.
    int adim_sayisi = 0;
    // An assist that changes play was on in one of them.
    bool yardim_kullanildi = false;
    // The winning time's line of the end screen; empty until the level is won.
    std::string sure_satiri;

private:
    std::optional<BolumSonucu> kareyi_surdur();
    void oyun_olayi(const SDL_Event& olay);
    void duraklama_olayi(const SDL_Event& olay);
    void duraklat();
    void devam_et();
    void tus_basildi(SDL_Keycode tus);
    void tus_birakildi(SDL_Keycode tus);
    void dusman_gecisi();
    void dondurma_testi(Dusman& d);
    void buyucu_savasi_baslat();
    void kazanma_kaybetme();
    void yardimi_al();
    Dusman* sahiplen(std::unique_ptr<Dusman> d);
    void surekli_sesler();

    Duraklama duraklama;
    bool duraklama_cizilecek = false;
    bool duraklama_dokunma_ = false;  // the box drawn was the one for a finger
    // The frame's batch, and how far it has been handled.
    std::vector<SDL_Event> olaylar_;
    std::size_t siradaki_ = 0;
    bool ayarlarda_ = false;
};
