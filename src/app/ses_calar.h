// The effects through SDL_mixer's channels: each cue's samples made by the synthesiser on
// first use (or ahead of it while a screen waits), a fixed set of channels shared out by
// priority, repeats merged, loops kept in step with what play reports, and a peak budget
// that keeps the sum of everything that sounds under full scale.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/ortam.h"

struct Mix_Chunk;

// What the mixer can be asked, so that the rules above can be tested without a device.
class Karistirici {
public:
    virtual ~Karistirici() = default;
    virtual bool caliyor(int kanal) = 0;
    // Starts `parca` on `kanal`, looping for ever when `dongu`.
    virtual void cal(int kanal, Mix_Chunk* parca, bool dongu) = 0;
    virtual void durdur(int kanal) = 0;
    // Every channel's volume, 0..128.
    virtual void duzey(int d) = 0;
    // A playable chunk over `bayt` bytes of 16-bit stereo samples the caller keeps; null
    // when the mixer cannot take it.
    virtual Mix_Chunk* parca_yap(std::int16_t* ornekler, std::uint32_t bayt) = 0;
    virtual void parca_birak(Mix_Chunk* parca) = 0;
};

class SesCalici final : public SesCalar {
public:
    static constexpr int KANAL_SAYISI = 12;
    // The same cue again within this many frames is the one already sounding.
    static constexpr long BIRLESTIRME_KARE = 4;

    // `karistirici` null: no audio device, and every call does nothing.
    explicit SesCalici(Karistirici* karistirici);
    ~SesCalici() override;
    SesCalici(const SesCalici&) = delete;
    SesCalici& operator=(const SesCalici&) = delete;

    void kare(const KareSesleri& sesler) override;
    void sustur() override;

    // Effects' volume, 0..128 (0 starts nothing); and the peak the music may reach now,
    // which the effects' budget leaves room for.
    void duzey(int d);
    void muzik_tepesi_bagla(std::function<int()> kaynak) { muzik_tepesi_kaynagi_ = std::move(kaynak); }
    // Makes one effect not made yet; false when all are ready. For idle moments.
    bool bir_tane_hazirla();

    // For tests: which cue a channel sounds (-1: none), and the sum of peaks sounding.
    int kanaldaki(int kanal) const { return kanallar_[static_cast<std::size_t>(kanal)].ses; }
    int toplam_tepe();
    static int butce();

private:
    struct Kanal {
        int ses = -1;
        int oncelik = 0;
        long baslangic = 0;
        int tepe = 0;
    };
    struct Parca {
        std::vector<std::int16_t> ornekler;  // stereo, as the mixer plays it
        Mix_Chunk* chunk = nullptr;
        int tepe = 0;
    };
    Parca& parca(Ses s);
    void baslat(Ses s);
    void bosalanlari_topla();
    int kurban(int oncelik, int haric) const;

    Karistirici* k_;
    std::array<Kanal, KANAL_SAYISI> kanallar_{};
    std::array<Parca, SES_SAYISI> parcalar_{};
    std::array<long, SES_SAYISI> son_baslama_{};
    long kare_no_ = 0;
    int duzey_ = 128;
    int muzik_tepesi_ = 0;
    std::function<int()> muzik_tepesi_kaynagi_;
};

// The real mixer, once SDL_mixer's audio is open.
class SdlKaristirici final : public Karistirici {
public:
    bool caliyor(int kanal) override;
    void cal(int kanal, Mix_Chunk* parca, bool dongu) override;
    void durdur(int kanal) override;
    void duzey(int d) override;
    Mix_Chunk* parca_yap(std::int16_t* ornekler, std::uint32_t bayt) override;
    void parca_birak(Mix_Chunk* parca) override;
};
