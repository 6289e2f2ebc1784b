/*
 * Plays effect cues on a fixed set of mixer channels, with one cue per channel. On each frame,
 * kare first frees channels whose sound ended by itself. It then starts the frame's cues, skipping
 * any cue that began within BIRLESTIRME_KARE frames, and turns loop cues on or off to match the
 * report. baslat picks a channel (the same cue, then a free one, then a lesser victim from kurban)
 * and stops lesser channels until the volume-scaled peaks plus the music's peak fit the budget.
 * parca makes samples on first use and keeps them for the object's life, and the destructor frees
 * their chunks.
 */
#include "app/ses_calar.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "ses/efektler.h"

namespace {
// Headroom under full scale, so that rounding in the mixer never reaches it.
constexpr int BUTCE = TAM_OLCEK * 97 / 100;
}  // namespace

// Lets tests compare toplam_tepe against the same budget baslat enforces.
int SesCalici::butce() { return BUTCE; }

SesCalici::SesCalici(Karistirici* k) : k_(k) {
    // Starting every cue far in the past keeps the merge test in kare from skipping a first play:
    // at frame 1, 1 - (-1000) = 1001 is not below BIRLESTIRME_KARE.
    son_baslama_.fill(-1000);
}

SesCalici::~SesCalici() {
    // Channels are halted before any chunk is freed, so the mixer is not left playing a freed
    // chunk.
    if (k_)
        for (int c = 0; c < KANAL_SAYISI; ++c) k_->durdur(c);
    for (Parca& p : parcalar_)
        if (p.chunk && k_) k_->parca_birak(p.chunk);
}

SesCalici::Parca& SesCalici::parca(Ses s) {
    Parca& p = parcalar_[static_cast<std::size_t>(s)];
    // Non-empty samples mark a cue already made, so synthesis happens once per cue.
    if (!p.ornekler.empty()) return p;
    const EfektBilgisi& b = efekt_bilgisi(s);
    const std::vector<std::int16_t> mono = efekt_uret(b.tarif);
    p.ornekler.resize(mono.size() * 2);
    // Each mono sample is written to both the left and right slot: mono {a, b} becomes {a, a, b,
    // b}.
    for (std::size_t i = 0; i < mono.size(); ++i) p.ornekler[2 * i] = p.ornekler[2 * i + 1] = mono[i];
    // The peak is taken as an int so that abs of -32768 fits; this peak is what the budget sums.
    for (std::int16_t x : mono) p.tepe = std::max(p.tepe, std::abs(static_cast<int>(x)));
    // The size is in bytes, two per int16: 1000 mono samples give 2000 stereo values and 4000
    // bytes. Without a mixer the chunk stays null, and baslat then plays nothing.
    if (k_) p.chunk = k_->parca_yap(p.ornekler.data(), static_cast<std::uint32_t>(p.ornekler.size() * 2));
    return p;
}

bool SesCalici::bir_tane_hazirla() {
    // Makes the first unmade cue in index order and stops, so idle time is spent one effect per
    // call.
    for (int i = 0; i < SES_SAYISI; ++i) {
        if (!parcalar_[static_cast<std::size_t>(i)].ornekler.empty()) continue;
        parca(static_cast<Ses>(i));
        return true;
    }
    return false;
}

void SesCalici::bosalanlari_topla() {
    for (int c = 0; c < KANAL_SAYISI; ++c) {
        Kanal& kn = kanallar_[static_cast<std::size_t>(c)];
        // Clearing a finished channel makes it free for the next cue and drops its peak from
        // toplam_tepe. This needs k_, which kare has already checked.
        if (kn.ses >= 0 && !k_->caliyor(c)) kn = Kanal{};
    }
}

int SesCalici::toplam_tepe() {
    int t = muzik_tepesi_;
    for (const Kanal& kn : kanallar_)
        if (kn.ses >= 0) t += kn.tepe * duzey_ / 128;
    return t;
}

// The sounding channel to give way to a cue of `oncelik`: the least important below it,
// the oldest among equals; -1 when nothing sounding is lesser.
int SesCalici::kurban(int oncelik, int haric) const {
    int secilen = -1;
    for (int c = 0; c < KANAL_SAYISI; ++c) {
        const Kanal& kn = kanallar_[static_cast<std::size_t>(c)];
        // Only strictly lower priority gives way, and `haric` keeps the channel being filled from
        // being picked as its own victim.
        if (c == haric || kn.ses < 0 || kn.oncelik >= oncelik) continue;
        const Kanal* en = secilen < 0 ? nullptr : &kanallar_[static_cast<std::size_t>(secilen)];
        if (!en || kn.oncelik < en->oncelik || (kn.oncelik == en->oncelik && kn.baslangic < en->baslangic))
            secilen = c;
    }
    return secilen;
}

void SesCalici::baslat(Ses s) {
    const EfektBilgisi& b = efekt_bilgisi(s);
    Parca& p = parca(s);
    if (!p.chunk) return;
    int kanal = -1;
    // The same effect still sounding starts again where it is: one cue, one channel.
    for (int c = 0; c < KANAL_SAYISI && kanal < 0; ++c)
        if (kanallar_[static_cast<std::size_t>(c)].ses == static_cast<int>(s)) kanal = c;
    // A free channel is used only if this cue is not already sounding.
    for (int c = 0; c < KANAL_SAYISI && kanal < 0; ++c)
        if (kanallar_[static_cast<std::size_t>(c)].ses < 0) kanal = c;
    // The victim's channel is taken over directly by the cal below.
    if (kanal < 0) kanal = kurban(b.oncelik, -1);
    if (kanal < 0) return;
    // Everything sounding, this one included, stays under full scale; lesser effects make
    // room, or this one is not heard.
    const int yeni = p.tepe * duzey_ / 128;
    for (;;) {
        int t = toplam_tepe();
        if (kanallar_[static_cast<std::size_t>(kanal)].ses >= 0)
            t -= kanallar_[static_cast<std::size_t>(kanal)].tepe * duzey_ / 128;
        if (t + yeni <= BUTCE) break;
        const int c = kurban(b.oncelik, kanal);
        // When no lesser channel is left, the cue is dropped, and any channels already stopped in
        // this loop stay stopped.
        if (c < 0) return;
        k_->durdur(c);
        kanallar_[static_cast<std::size_t>(c)] = Kanal{};
    }
    k_->cal(kanal, p.chunk, dongu_mu(s));
    // The start frame is the age that kurban uses to evict the oldest among equal priorities.
    kanallar_[static_cast<std::size_t>(kanal)] = Kanal{static_cast<int>(s), b.oncelik, kare_no_, p.tepe};
    son_baslama_[static_cast<std::size_t>(s)] = kare_no_;
}

void SesCalici::kare(const KareSesleri& k) {
    if (!k_) return;
    ++kare_no_;
    // The music peak is refreshed before any budget check in this frame.
    muzik_tepesi_ = muzik_tepesi_kaynagi_ ? muzik_tepesi_kaynagi_() : 0;
    bosalanlari_topla();
    // The pause cue silences everything before this frame's cues start.
    if (k.var(Ses::duraklat)) sustur();
    for (int i = 0; i < k.adet; ++i) {
        const Ses s = k.liste[static_cast<std::size_t>(i)];
        if (duzey_ == 0) break;
        // If a cue started at frame 10, a report at frame 13 gives 3 < 4 and is skipped, while a
        // report at frame 14 plays it.
        if (kare_no_ - son_baslama_[static_cast<std::size_t>(s)] < BIRLESTIRME_KARE) continue;
        baslat(s);
    }
    // Loops follow the report: on while reported, off as soon as not.
    for (int i = ILK_DONGU; i < SES_SAYISI; ++i) {
        const Ses s = static_cast<Ses>(i);
        const bool isteniyor = k.var(s) && duzey_ > 0;
        int kanal = -1;
        for (int c = 0; c < KANAL_SAYISI; ++c)
            if (kanallar_[static_cast<std::size_t>(c)].ses == i) kanal = c;
        // If the budget refuses it, the loop is still absent next frame and is tried again.
        if (isteniyor && kanal < 0) {
            baslat(s);
        } else if (!isteniyor && kanal >= 0) {
            k_->durdur(kanal);
            kanallar_[static_cast<std::size_t>(kanal)] = Kanal{};
        }
    }
}

void SesCalici::sustur() {
    if (!k_) return;
    for (int c = 0; c < KANAL_SAYISI; ++c) {
        if (kanallar_[static_cast<std::size_t>(c)].ses >= 0) k_->durdur(c);
        // Every channel record is reset, including channels that were empty.
        kanallar_[static_cast<std::size_t>(c)] = Kanal{};
    }
}

void SesCalici::duzey(int d) {
    // A value of 200 becomes 128 and -5 becomes 0, and 0 stops kare from starting anything.
    duzey_ = std::clamp(d, 0, 128);
    if (k_) k_->duzey(duzey_);
}

bool SdlKaristirici::caliyor(int kanal) { return Mix_Playing(kanal) != 0; }

// In SDL_mixer, a loop count of -1 repeats for ever and 0 plays once.
void SdlKaristirici::cal(int kanal, Mix_Chunk* parca, bool dongu) { Mix_PlayChannel(kanal, parca, dongu ? -1 : 0); }

void SdlKaristirici::durdur(int kanal) { Mix_HaltChannel(kanal); }

// Channel -1 sets the volume of every channel at once.
void SdlKaristirici::duzey(int d) { Mix_Volume(-1, d); }

// The chunk points into our samples; freeing it leaves them to us.
Mix_Chunk* SdlKaristirici::parca_yap(std::int16_t* ornekler, std::uint32_t bayt) {
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(ornekler), bayt);
}

void SdlKaristirici::parca_birak(Mix_Chunk* parca) { Mix_FreeChunk(parca); }
