// Where music is looked for in a browser: one file in the page's memory, which the page's
// "Müzik seç" button writes when the player picks an MP3 of their own.
#include "app/ses/muzik_yeri.h"

std::string muzik_yolu() { return (std::filesystem::path("/muzik") / std::filesystem::u8path(MUZIK_DOSYASI)).u8string(); }

std::string muzik_yerleri_metni() { return "  1. sayfadaki \"Müzik seç\" düğmesiyle seçilen dosya\n"; }
