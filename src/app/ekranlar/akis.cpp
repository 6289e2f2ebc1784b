// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ekranlar/akis.h"

// The callbacks only raise flags, because they fire from inside a screen's own step; adim() acts
// on them once that step returns. Without `ayarlar` the flag is never set, so ayar_ never opens
// and *ayarlar_ is never used.
OyunAkisi::OyunAkisi(Ortam& ortam, AyarBaglami* ayarlar, bool sorular) : ortam_(ortam), ayarlar_(ayarlar) {
    if (ayarlar_) ortam_.ayarlar = [this] { ayar_istendi_ = true; };
    if (sorular) ortam_.soru_sor = [this] { soru_istendi_ = true; };
    baslik_ac();
}

// Open settings decide the wait, whatever the phase. A level run by a scenario has no Seviye, so
// it asks for a frame at rate 0, and the next adim() plays the whole level in one go.
AdimArasi OyunAkisi::adim_arasi() const {
    if (ayar_) return ayar_->adim_arasi();
    switch (asama_) {
        case Asama::baslik: return baslik_->adim_arasi();
        case Asama::seviye: return seviye_ ? seviye_->adim_arasi() : AdimArasi{AdimArasi::kare, 0};
        case Asama::gecis: return {AdimArasi::sure, GECIS_MS};
        case Asama::soru: return soru_->adim_arasi();
        case Asama::bitti: break;
    }
    return {AdimArasi::bitti, 0};
}

// Requests raised during this step are served at its end. A settings request opens AyarEkrani over
// the screen that made it. That screen keeps its phase and gets the answer back in ayar_adimi().
AdimArasi OyunAkisi::adim() {
    if (ayar_) {
        ayar_adimi();
    } else {
        switch (asama_) {
            case Asama::baslik: baslik_sonucu(baslik_->adim()); break;
            case Asama::seviye:
                if (senaryo_) {
                    sonuca_git(senaryo_(bolum_, ortam_));
                } else {
                    const std::optional<BolumSonucu> sonuc = seviye_->kare();
                    if (gozlemci) gozlemci->seviye_karesi(*seviye_, sonuc);
                    seviye_sonucu(sonuc);
                }
                break;
            case Asama::gecis:
                // However the question ends, the level starts.
                if (ortam_.soru_sor) ortam_.soru_sor();
                // With `sorular`, the call above set soru_istendi_, so the question screen opens
                // and soru_sonucu() starts level bolum_ after it. Without it, the level starts at
                // once.
                if (soru_istendi_)
                    soru_ac();
                else
                    seviye_ac(bolum_);
                break;
            case Asama::soru: soru_sonucu(soru_->adim()); break;
            case Asama::bitti: break;
        }
    }
    if (ayar_istendi_) {
        ayar_istendi_ = false;
        ayar_.emplace(ortam_, *ayarlar_);
        ayar_->ac();
    }
    return adim_arasi();
}

// nullopt means the settings are still up. Their answer goes to the screen below, the title or the
// paused level. A result from that level is handled as a normal frame's would be.
void OyunAkisi::ayar_adimi() {
    const std::optional<bool> acik = ayar_->adim();
    if (!acik) return;
    ayar_.reset();
    if (asama_ == Asama::baslik) {
        baslik_sonucu(baslik_->ayarlardan_donus(*acik));
    } else if (asama_ == Asama::seviye && seviye_) {
        const std::optional<BolumSonucu> sonuc = seviye_->ayarlardan_donus(*acik);
        if (gozlemci) gozlemci->seviye_karesi(*seviye_, sonuc);
        seviye_sonucu(sonuc);
    }
}

void OyunAkisi::baslik_ac() {
    seviye_.reset();
    asama_ = Asama::baslik;
    baslik_.emplace(ortam_);
}

// Both screens are dropped before the new level is built, so the title and a level never exist
// together. With a scenario no Seviye is made; the next step plays bolum_ through senaryo_.
void OyunAkisi::seviye_ac(int bolum) {
    baslik_.reset();
    seviye_.reset();
    asama_ = Asama::seviye;
    bolum_ = bolum;
    if (senaryo_) return;
    seviye_ = std::make_unique<Seviye>(bolum, ortam_);
    if (gozlemci) gozlemci->seviye_basladi(*seviye_);
}

// The card is drawn once here. adim_arasi() then waits GECIS_MS, and the next adim() leaves the
// card for the question or the level.
void OyunAkisi::gecis_ac(int bolum) {
    seviye_.reset();
    asama_ = Asama::gecis;
    bolum_ = bolum;
    gecis_ciz(ortam_.ekran, bolum);
    ortam_.ekran.goster();
}

void OyunAkisi::soru_ac() {
    soru_istendi_ = false;
    asama_ = Asama::soru;
    if (gozlemci) gozlemci->soru_basladi();
    soru_.emplace(ortam_);
}

// nullopt: the title is still waiting; false: the player quit. Level 1 opens directly, any later
// level through the transition.
void OyunAkisi::baslik_sonucu(std::optional<bool> sonuc) {
    if (!sonuc) return;
    if (!*sonuc) {
        asama_ = Asama::bitti;
    } else if (baslik_->secilen_bolum() > 1) {
        // Continued: the way the game reaches that level, transition and question first.
        gecis_ac(baslik_->secilen_bolum());
    } else {
        seviye_ac(1);
    }
}

// The end screen can call ortam.soru_sor during the frame that gave the result. The result is then
// held in bekleyen_ and applied only after the answer.
void OyunAkisi::seviye_sonucu(std::optional<BolumSonucu> sonuc) {
    if (!sonuc) return;
    // The end screen asked a question on the way out: it comes first.
    if (soru_istendi_) {
        bekleyen_ = *sonuc;
        soru_ac();
        return;
    }
    sonuca_git(*sonuc);
}

// A held result takes its path now. With none, the question came from a transition, so level
// bolum_ opens.
void OyunAkisi::soru_sonucu(std::optional<bool> dogru) {
    if (!dogru) return;
    soru_.reset();
    if (gozlemci) gozlemci->soru_bitti(*dogru);
    if (bekleyen_) {
        const BolumSonucu s = *bekleyen_;
        bekleyen_.reset();
        sonuca_git(s);
    } else {
        seviye_ac(bolum_);
    }
}

// Levels 2 to 4 go through the card. For example, bolum3 sets bolum_ to 3 and draws the card;
// after the wait, the question or level 3 follows.
void OyunAkisi::sonuca_git(BolumSonucu sonuc) {
    switch (sonuc) {
        case BolumSonucu::en_basa_don: seviye_ac(1); return;
        case BolumSonucu::yeniden: seviye_ac(bolum_); return;
        case BolumSonucu::bolum2: gecis_ac(2); return;
        case BolumSonucu::bolum3: gecis_ac(3); return;
        case BolumSonucu::bolum4: gecis_ac(4); return;
        case BolumSonucu::cikis:
            seviye_.reset();
            asama_ = Asama::bitti;
            return;
        // "menu", or a level left by ESC or closing the window: back to the title.
        default: baslik_ac(); return;
    }
}

// Each pass waits as the previous step asked, then steps. A bitti ends the loop, even as `ilk`, in
// which case no step runs. An exception from the frame clock's tick is caught and dropped, so the
// loop goes on.
void bekleyerek_calistir(const std::function<AdimArasi()>& adim, AdimArasi ilk, Saat& saat, Girdi& girdi) {
    for (AdimArasi b = ilk; b.tur != AdimArasi::bitti; b = adim()) {
        switch (b.tur) {
            case AdimArasi::kare:
                try {
                    saat.tick(b.kare_hizi);
                } catch (...) {
                }
                break;
            case AdimArasi::olay: girdi.olay_bekle(b.ms); break;
            case AdimArasi::sure: saat.bekle_ms(b.ms); break;
            default: break;
        }
    }
}

// Starts from the flow's current adim_arasi(), so the title opened by the constructor is waited
// for before the first step.
void bekleyerek_calistir(OyunAkisi& akis) {
    bekleyerek_calistir([&] { return akis.adim(); }, akis.adim_arasi(), akis.ortam().saat, akis.ortam().girdi);
}
