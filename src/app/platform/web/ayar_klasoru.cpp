#include <emscripten.h>

#include "app/ayarlar/ayar_klasoru.h"
#include "app/ayarlar/web_ayar.h"

namespace {
constexpr const char* AYAR_KLASORU = "/ayarlar";

// An empty or unreachable storage (a private window, storage turned off) leaves an empty
// folder in memory: the settings then last as long as the page.
EM_ASYNC_JS(void, ayar_klasorunu_bagla, (const char* klasor), {
    const yol = UTF8ToString(klasor);
    try {
        FS.mkdir(yol);
        FS.mount(IDBFS, {}, yol);
        await new Promise((bitti) => FS.syncfs(true, () => bitti()));
    } catch (e) {
    }
});

EM_JS(void, ayar_klasorunu_yaz, (), {
    FS.syncfs(false, () => {});
});
}  // namespace

std::string web_ayar_klasoru() {
    static bool bagli = false;
    if (!bagli) {
        ayar_klasorunu_bagla(AYAR_KLASORU);
        bagli = true;
    }
    return AYAR_KLASORU;
}

void web_ayar_kaydet() { ayar_klasorunu_yaz(); }

std::filesystem::path ayar_klasoru() { return std::filesystem::u8path(web_ayar_klasoru()); }

void ayarlar_yazildi() { web_ayar_kaydet(); }

std::string ayar_klasoru_yok_nedeni() { return "tarayıcı bir depolama alanı vermedi"; }

std::string ayar_yeri_metni() { return "  tarayıcının bu sayfa için ayırdığı depoda (IndexedDB)\n"; }
