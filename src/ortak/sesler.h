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
// is. A fixed
// capacity, so a steady frame never allocates; a frame cannot really reach it, and cues
// past it are dropped.
struct KareSesleri {
    static constexpr int KAPASITE = 48;
    std::array<Ses, KAPASITE> liste{};
    int adet = 0;
    std::uint32_t donguler = 0;  // bit (cue - ILK_DONGU) per loop
    // Where play is, for the music: the level (0: not a level's frame), and whether its
    // boss or the wizard is on the field.
    int bolum = 0;
    bool boss = false, buyucu = false;

    void temizle() {
        adet = 0;
        donguler = 0;
        bolum = 0;
        boss = buyucu = false;
    }
    void ekle(Ses s) {
        if (dongu_mu(s)) {
            donguler |= 1u << (static_cast<int>(s) - ILK_DONGU);
        } else if (adet < KAPASITE) {
            liste[static_cast<std::size_t>(adet++)] = s;
        }
    }
    bool var(Ses s) const {
        if (dongu_mu(s)) return (donguler >> (static_cast<int>(s) - ILK_DONGU)) & 1u;
        for (int i = 0; i < adet; ++i)
            if (liste[static_cast<std::size_t>(i)] == s) return true;
        return false;
    }
    bool bos() const { return adet == 0 && donguler == 0; }
};
