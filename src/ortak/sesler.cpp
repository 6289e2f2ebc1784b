/*
 * Gives each sound cue a fixed text name from a table indexed by the cue's numeric value. An
 * out-of-range value gets a placeholder instead.
 */
#include "ortak/sesler.h"

const char* ses_adi(Ses s) {
    // The names must follow the enum's declaration order, one per cue, because a cue's number is
    // its index here. More than SES_SAYISI names would not compile.
    static constexpr std::array<const char*, SES_SAYISI> ADLAR = {
        "kilic_savurma", "kilic_isabet", "hamle", "kalkan_acma", "kalkan_emme", "kalkan_firlatma",
        "kalkan_isabet", "donus", "yere_vurma", "ziplama", "hiz", "donusum", "lanet", "yemek", "iksir",
        "iskender", "can_kaybi", "olum", "bomba_birakma", "bomba_patlama", "kofte_birakma", "kofte_patlama",
        "kunefe_atma", "kunefe_yakalama", "cay_bitti", "yogurt_atma", "manti_cikis", "manti_isabet", "tukuruk",
        "ates_topu", "kum_topu", "ok", "buyu", "totem", "dusman_hasar", "mini_yenildi", "boss_yenildi",
        "buyucu_geldi", "buyucu_yenildi", "baslik_giris", "bolum_kazanildi", "bolum_kaybedildi", "soru_dogru",
        "soru_yanlis", "duraklat", "devam", "dongu_jetpack", "dongu_fitil", "dongu_alev", "dongu_kunefe_cekme",
        "dongu_lazer",
    };
    const int i = static_cast<int>(s);
    // A value outside 0..SES_SAYISI-1, which only a cast can produce, gives "?" instead of reading
    // past the table.
    return i >= 0 && i < SES_SAYISI ? ADLAR[static_cast<std::size_t>(i)] : "?";
}
