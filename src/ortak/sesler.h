// The sounds of the game as play names them: one cue per thing that can be heard. Play
// only says which cues happened in a frame and which loops sound; the platform decides
// how (and whether) they are heard.
#pragma once

#include <array>
#include <cstdint>

enum class Ses : std::uint8_t {
    // The knight
    kilic_savurma,
    kilic_isabet,
    hamle,
    kalkan_acma,
    kalkan_emme,
    kalkan_firlatma,
    kalkan_isabet,
    donus,
    yere_vurma,
    ziplama,
    hiz,
    donusum,
    lanet,
    yemek,
    iksir,
    iskender,
    can_kaybi,
    olum,
    // Special weapons
    bomba_birakma,
    bomba_patlama,
    kofte_birakma,
    kofte_patlama,
    kunefe_atma,
    kunefe_yakalama,
    cay_bitti,
    yogurt_atma,
    manti_cikis,
    manti_isabet,
    // Enemies
    tukuruk,
    ates_topu,
    kum_topu,
    ok,
    buyu,
    totem,
    dusman_hasar,
    mini_yenildi,
    boss_yenildi,
    buyucu_geldi,
    buyucu_yenildi,
    // Screens
    baslik_giris,
    bolum_kazanildi,
    bolum_kaybedildi,
    soru_dogru,
    soru_yanlis,
    duraklat,  // everything else falls silent with it
    devam,
    // Loops: they sound for as long as a frame reports them.
    dongu_jetpack,
    dongu_fitil,
    dongu_alev,
    dongu_kunefe_cekme,
    dongu_lazer,
};

inline constexpr int SES_SAYISI = static_cast<int>(Ses::dongu_lazer) + 1;
inline constexpr int ILK_DONGU = static_cast<int>(Ses::dongu_jetpack);

inline constexpr bool dongu_mu(Ses s) { return static_cast<int>(s) >= ILK_DONGU; }

// A stable name for each cue (tests, the disk mix test, error lines).
const char* ses_adi(Ses s);

// What one frame sounds: the cues in the order they happened, the loops on, and where play
// is. Play raises its cues into it at the moment they happen (see SesCikisi). A fixed
// capacity, so a steady frame never allocates; a frame cannot really reach it, and cues
// past it are dropped.
struct KareSesleri {
    static constexpr int KAPASITE = 48;
    std::array<Ses, KAPASITE> liste{};
    // The body each cue came from, where a body keeps one voice a frame; null elsewhere.
    std::array<const void*, KAPASITE> govdeler{};
    int adet = 0;
    std::uint32_t donguler = 0;  // bit (cue - ILK_DONGU) per loop
    // Where play is, for the music: the level (0: not a level's frame), and whether its
    // boss or the wizard is on the field.
    int bolum = 0;
    bool boss = false, buyucu = false;

    void temizle() {
        sil();
        bolum = 0;
        boss = buyucu = false;
    }
    // The cues and loops raised so far, gone: a pause silences what came before it.
    void sil() {
        adet = 0;
        donguler = 0;
    }
    // With a `govde`, one voice a body and a frame: a later cue of the same body takes the
    // place of its earlier one, so a blow and the fall it brings in one frame are heard as
    // the fall, and three spits landing at once as one cry.
    void ekle(Ses s, const void* govde = nullptr) {
        if (dongu_mu(s)) {
            donguler |= 1u << (static_cast<int>(s) - ILK_DONGU);
            return;
        }
        if (govde) {
            for (int i = 0; i < adet; ++i) {
                if (govdeler[static_cast<std::size_t>(i)] != govde) continue;
                liste[static_cast<std::size_t>(i)] = s;
                return;
            }
        }
        if (adet < KAPASITE) {
            govdeler[static_cast<std::size_t>(adet)] = govde;
            liste[static_cast<std::size_t>(adet++)] = s;
        }
    }
    // Heard once in a frame however often it happens: a sword meeting three minis.
    void bir_kez(Ses s) {
        if (!var(s)) ekle(s);
    }
    bool var(Ses s) const {
        if (dongu_mu(s)) return (donguler >> (static_cast<int>(s) - ILK_DONGU)) & 1u;
        for (int i = 0; i < adet; ++i)
            if (liste[static_cast<std::size_t>(i)] == s) return true;
        return false;
    }
    bool bos() const { return adet == 0 && donguler == 0; }
};

// How a piece of play is heard: the knight, an enemy or a weapon raises each cue where it
// happens (a swing starting, a shot leaving, a blow landing), as the classic engines call
// their start-sound function from play. The level binds its knight and every enemy it
// makes to its own frame's list; one made on its own (in a test) is bound to none and
// silent.
// NOTE: the list is the level's and outlives everything bound to it.
class SesCikisi {
public:
    void bagla(KareSesleri& liste) { liste_ = &liste; }
    void cal(Ses s, const void* govde = nullptr) const {
        if (liste_) liste_->ekle(s, govde);
    }
    void bir_kez(Ses s) const {
        if (liste_) liste_->bir_kez(s);
    }

private:
    KareSesleri* liste_ = nullptr;
};
