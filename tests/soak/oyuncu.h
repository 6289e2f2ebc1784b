// SPDX-License-Identifier: GPL-3.0-or-later
// The generated player of the soak. Every batch of events the game takes comes from
// here, chosen by what is on screen: the title, a level in play, its end screen or a
// question. Keys are held for a while and released in pairs, arrows steer the knight,
// and the whole run follows from one seed.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "gfx/ortam.h"
#include "level/seviye.h"

// How the session ended, as the player asked for it.
enum class Cikis { yok, baslik_esc, baslik_kapat, bitis_kapat };

class UretilmisOyuncu final : public Girdi {
public:
    // After `butce` batches the player heads for the door: ESC on every screen.
    UretilmisOyuncu(std::uint32_t tohum, long butce);

    void topla(std::vector<SDL_Event>& parti) override;
    void bekle(std::vector<SDL_Event>& parti) override;

    // What is on screen, told by the soak's wrappers of the level and the quiz.
    void seviye_basladi(const Seviye* s);
    void seviye_bitti() { seviye_ = nullptr; }
    void soru(bool acik) { soruda_ = acik; }

    // A new run of the program: nothing is held any more.
    void yeni_oturum();

    Tuslar tuslar() const { return oklar_; }
    // A fingerprint of every event handed out: two runs with one seed must agree on it.
    std::uint64_t iz() const { return iz_; }
    // The last batch of a level frame held a Z press.
    bool z_basildi() const { return z_basildi_; }
    long parti_sayisi() const { return parti_; }
    // The exit the player asked for, if any; the soak checks that the game took it.
    Cikis cikis() const { return cikis_; }
    void cikis_alindi() { cikis_ = Cikis::yok; }

    // What it did, by name, for the report.
    std::map<std::string, long> yapilan;
    // Called every `ilerleme_araligi` batches, for a sign of life in long runs.
    std::function<void(long)> ilerleme;
    long ilerleme_araligi = 100000;

private:
    enum class Tavir { saldiri, savunma, serbest };
    // What the player means to do with this level: win it, lose it, or hold the boss off
    // for a while (so that it shows its worst) and then win.
    enum class Amac { kazan, kaybet, uzat };
    struct Basili {
        SDL_Keycode tus;
        int kalan;  // batches until release
    };

    void parti_ac(std::vector<SDL_Event>& p);
    void parti_kapat(const std::vector<SDL_Event>& p, std::size_t bas);
    void oyun(std::vector<SDL_Event>& p);
    void duraklamada(std::vector<SDL_Event>& p);
    void bitis(std::vector<SDL_Event>& p);
    void soru_partisi(std::vector<SDL_Event>& p);
    void baslik(std::vector<SDL_Event>& p);

    void oklari_sec(std::vector<SDL_Event>& p);
    void eylem_sec(std::vector<SDL_Event>& p);
    void nadir_olaylar(std::vector<SDL_Event>& p);
    const Dusman* hedef() const;
    std::array<double, 3> tavir_agirligi() const;
    bool boss_tutuluyor() const {
        return amac_ == Amac::uzat && seviye_->mini_bosslar_tamamlandi && boss_karesi_ < uzatma_;
    }

    // Press `tus` and hold it for `sure` batches (0: released in the same batch).
    void bas(std::vector<SDL_Event>& p, SDL_Keycode tus, int sure, const char* ad);
    void tek(std::vector<SDL_Event>& p, SDL_Keycode tus, const char* ad);  // press and release at once
    void ses_tusu(std::vector<SDL_Event>& p);
    void birakmalar(std::vector<SDL_Event>& p);
    void oklari_ayarla(std::vector<SDL_Event>& p, Tuslar yeni);
    void tikla(std::vector<SDL_Event>& p, int x, int y, Uint8 dugme, const char* ad);
    void fare_gezdir(std::vector<SDL_Event>& p);
    void kapat(std::vector<SDL_Event>& p, const char* ad);

    double zar();  // [0, 1)
    int aralik(int a, int b);
    // An index drawn with the given weights.
    template <class Agirliklar>
    std::size_t agirlikli(const Agirliklar& agirlik) {
        double toplam = 0;
        for (double a : agirlik) toplam += a;
        double r = zar() * toplam;
        const std::size_t n = std::size(agirlik);
        for (std::size_t i = 0; i < n; ++i) {
            if (r < agirlik[i]) return i;
            r -= agirlik[i];
        }
        return n - 1;
    }

    // Draws without repeats until every card has come, then shuffles again: whatever
    // is in the deck comes round, however the dice fall.
    template <class T>
    struct Deste {
        std::vector<T> kartlar;
        std::size_t sira = 0;
        T cek(std::mt19937& zar) {
            if (sira == 0) std::shuffle(kartlar.begin(), kartlar.end(), zar);
            const T t = kartlar[sira];
            sira = (sira + 1) % kartlar.size();
            return t;
        }
    };

    // The run's budget is spent, or this session's: the player makes for its exit.
    bool ayriliyor() const { return parti_ >= butce_ || parti_ >= oturum_sonu_; }
    // The exit of this moment: ESC at the end of the run, the session's planned one before.
    Cikis cikis_yolu() const { return parti_ >= butce_ ? Cikis::baslik_esc : plan_; }

    std::mt19937 zar_;
    // The volume keys draw from their own generator: they change nothing of play, so a
    // seed's run goes where it went before they were pressed.
    std::mt19937 ses_zari_;
    long butce_;
    long oturum_sonu_ = 0;
    Cikis plan_ = Cikis::baslik_esc;
    Deste<Cikis> cikis_destesi_{{Cikis::baslik_esc, Cikis::baslik_kapat, Cikis::bitis_kapat}};
    long parti_ = 0;
    const Seviye* seviye_ = nullptr;
    bool soruda_ = false;
    bool z_basildi_ = false;
    Cikis cikis_ = Cikis::yok;
    std::uint64_t iz_ = 14695981039346656037ull;

    std::vector<Basili> basili_;
    Tuslar oklar_;
    int yatay_kalan_ = 0, dikey_kalan_ = 0;
    Amac amac_ = Amac::kazan;
    std::array<Deste<Amac>, 5> amac_destesi_;  // by level
    long boss_karesi_ = 0;  // frames of play since the boss entered
    int uzatma_ = 0;        // Amac::uzat: boss frames to defend before attacking
    Tavir tavir_ = Tavir::saldiri;
    int tavir_kalan_ = 0;
    int dusunme_ = -1;  // end screen: batches before the choice; -1 until the screen is first seen
};
