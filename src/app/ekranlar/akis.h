// SPDX-License-Identifier: GPL-3.0-or-later
// The game's flow as one loop every port shares: each screen (the title, a level with its
// pause and end screen, the transition, a question, the settings over the title or the
// pause) is a state, and adim() advances the one that is up by one step — a frame of play,
// or one batch of a screen that waits for keys — and says what to wait for before the
// next. Nothing in it waits: the desktop waits between steps on its frame clock and in
// its event queue, a page until its next animation frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/ekranlar/ayar_ekrani.h"
#include "app/ekranlar/oyun.h"
#include "gfx/ortam.h"
#include "level/seviye.h"
#include "quiz/soru_ekrani.h"

// What the soak and the tests see of the flow as it goes.
class AkisGozlemcisi {
public:
    virtual ~AkisGozlemcisi() = default;
    virtual void seviye_basladi(Seviye&) {}
    // After each frame of a level, with the result when it gave one.
    virtual void seviye_karesi(Seviye&, const std::optional<BolumSonucu>&) {}
    // Before the round's first question is picked, and after its last answer.
    virtual void soru_basladi() {}
    virtual void soru_bitti(bool dogru) { (void)dogru; }
};

// A level played in one step, for tests that script the results.
using SeviyeOynatici = std::function<BolumSonucu(int bolum, Ortam& ortam)>;

class OyunAkisi {
public:
    // Opens the title. With `ayarlar`, A on the title and in the pause box opens the
    // settings; with `sorular`, a question asked through ortam.soru_sor is the question
    // screen (without, whatever ortam.soru_sor does is all: tests count them).
    explicit OyunAkisi(Ortam& ortam, AyarBaglami* ayarlar = nullptr, bool sorular = false);
    OyunAkisi(const OyunAkisi&) = delete;
    OyunAkisi& operator=(const OyunAkisi&) = delete;

    // One step of the screen that is up; returns adim_arasi().
    AdimArasi adim();
    // What the loop waits for before the next step; AdimArasi::bitti once the program ends.
    AdimArasi adim_arasi() const;

    // Levels played by `oyna` instead of real ones.
    void seviye_senaryosu(SeviyeOynatici oyna) { senaryo_ = std::move(oyna); }
    AkisGozlemcisi* gozlemci = nullptr;
    Ortam& ortam() { return ortam_; }
    // The level being played, if any.
    Seviye* seviye() { return seviye_.get(); }

private:
    enum class Asama { baslik, seviye, gecis, soru, bitti };

    void baslik_ac();
    void seviye_ac(int bolum);
    void gecis_ac(int bolum);
    void soru_ac();
    void ayar_adimi();
    void baslik_sonucu(std::optional<bool> sonuc);
    void seviye_sonucu(std::optional<BolumSonucu> sonuc);
    void soru_sonucu(std::optional<bool> dogru);
    void sonuca_git(BolumSonucu sonuc);

    Ortam& ortam_;
    AyarBaglami* ayarlar_;
    SeviyeOynatici senaryo_;
    Asama asama_ = Asama::baslik;
    std::optional<BaslikEkrani> baslik_;
    std::unique_ptr<Seviye> seviye_;
    std::optional<SoruEkrani> soru_;
    // Over the title or the paused level, which wait for it.
    std::optional<AyarEkrani> ayar_;
    int bolum_ = 1;        // the level being played, or the one after the transition
    // A level's result waits for the question its end screen asked.
    std::optional<BolumSonucu> bekleyen_;
    bool soru_istendi_ = false, ayar_istendi_ = false;
};

// Steps until the program ends (`ilk`: what comes before the first step), waiting between
// the steps on `saat` and `girdi`, as a thread that may block does: the desktop, the tests,
// the soak.
void bekleyerek_calistir(const std::function<AdimArasi()>& adim, AdimArasi ilk, Saat& saat, Girdi& girdi);
// The same, on the clock and the queue of the flow's Ortam.
void bekleyerek_calistir(OyunAkisi& akis);
