// The effects on the voices of our own mix (app/ses/ses_motoru.h): each cue's samples made by
// the synthesiser on first use (or ahead of it while a screen waits), the voices shared
// out by priority only when every one is busy, repeats merged, loops kept in step with
// what play reports, and the music ducked under the big moments. Loudness never turns a
// cue away: the mix has a limiter.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/ortam.h"

class SesMotoru;

class Karistirici {
public:
    virtual ~Karistirici() = default;
    virtual bool caliyor(int yer) = 0;
    // Starts `uzunluk` mono samples (kept by the caller) on voice `yer`, looping for ever
    // when `dongu`; whatever sounded there fades out.
    virtual void cal(int yer, const std::int16_t* ornekler, std::uint32_t uzunluk, bool dongu) = 0;
    // Fades the voice out in a few milliseconds.
    virtual void durdur(int yer) = 0;
    // The effects' gain, 0..1.
    virtual void duzey(float kazanc) = 0;
    // The music goes down for this many samples.
    virtual void bastir(std::uint32_t ornek) = 0;
};

// Where play is, for the music: the level (1..4), and whether its boss or the wizard is there.
struct MuzikBaglami {
    int bolum = 0;
    bool boss = false, buyucu = false;
    bool operator==(const MuzikBaglami& o) const { return bolum == o.bolum && boss == o.boss && buyucu == o.buyucu; }
};

class SesCalici final : public SesCalar {
public:
    // Enough for the densest scene (bomb, fuse and fire, laser, spits, sword, mantı, spin)
    // with room to spare.
    static constexpr int KANAL_SAYISI = 24;
    // The same cue again within this many frames is the one already sounding.
    static constexpr long BIRLESTIRME_KARE = 4;

    // `karistirici` null: no audio device, and every call does nothing.
    explicit SesCalici(Karistirici* karistirici);
    ~SesCalici() override;
    SesCalici(const SesCalici&) = delete;
    SesCalici& operator=(const SesCalici&) = delete;

    void kare(const KareSesleri& sesler) override;
    void sustur() override;

    // Effects' gain, 0..1 (0 starts nothing).
    void duzey(float kazanc);
    // Told by every level frame where play is.
    void muzik_baglami_bagla(std::function<void(const MuzikBaglami&)> f) { baglam_ = std::move(f); }
    // Makes one effect not made yet; false when all are ready. For idle moments.
    bool bir_tane_hazirla();

    // For tests: which cue a voice sounds (-1: none); cues that found no voice so far.
    int kanaldaki(int kanal) const { return kanallar_[static_cast<std::size_t>(kanal)].ses; }
    long reddedilen() const { return reddedilen_; }
    // The samples held for the effects made so far, in bytes.
    std::size_t pcm_bayt() const;

private:
    struct Kanal {
        int ses = -1;
        int oncelik = 0;
        long baslangic = 0;
    };
    struct Parca {
        std::vector<std::int16_t> ornekler;  // mono
    };
    Parca& parca(Ses s);
    // What a cue plays: its effect, or for a level's stingers the stinger of the level
    // played last, in its piece's key and on its instruments (made on first use).
    const std::vector<std::int16_t>& ornekler(Ses s);
    void baslat(Ses s);
    void bosalanlari_topla();
    int kurban(int oncelik, int haric) const;

    Karistirici* k_;
    std::array<Kanal, KANAL_SAYISI> kanallar_{};
    std::array<Parca, SES_SAYISI> parcalar_{};
    std::array<std::array<Parca, 3>, 4> vurgular_{};  // per level: won, lost, death
    int bolum_ = 0;               // the level the last level frame was in
    bool boss_yenildi_ = false;   // its boss beaten: the boss's layer is out
    std::array<long, SES_SAYISI> son_baslama_{};
    long kare_no_ = 0;
    float duzey_ = 1;
    long reddedilen_ = 0;
    std::function<void(const MuzikBaglami&)> baglam_;
};

// The real mixer: our own mix, fed from SDL_mixer's post-mix hook.
class SdlKaristirici final : public Karistirici {
public:
    explicit SdlKaristirici(SesMotoru& m) : m_(m) {}
    bool caliyor(int yer) override;
    void cal(int yer, const std::int16_t* ornekler, std::uint32_t uzunluk, bool dongu) override;
    void durdur(int yer) override;
    void duzey(float kazanc) override;
    void bastir(std::uint32_t ornek) override;

private:
    SesMotoru& m_;
};
