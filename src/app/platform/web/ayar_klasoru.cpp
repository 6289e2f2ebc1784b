/*
 * Places the page's settings in a folder mounted on browser storage, and after settings are
 * written flushes the in-memory file system back to that storage.
 */
#include <emscripten.h>

#include "app/ayarlar/ayar_klasoru.h"
#include "app/ayarlar/web_ayar.h"

namespace {
// Mounted on the browser's storage and read before main starts (ayar_klasoru.js).
constexpr const char* AYAR_KLASORU = "/ayarlar";

// syncfs(false) copies memory's files out to the persistent store; the empty callback means
// nothing waits for it to finish.
EM_JS(void, ayar_klasorunu_yaz, (), {
    FS.syncfs(false, () => {});
});
}  // namespace

std::string web_ayar_klasoru() { return AYAR_KLASORU; }

void web_ayar_kaydet() { ayar_klasorunu_yaz(); }

std::filesystem::path ayar_klasoru() { return std::filesystem::u8path(web_ayar_klasoru()); }

void ayarlar_yazildi() { web_ayar_kaydet(); }

std::string ayar_klasoru_yok_nedeni() { return "tarayıcı bir depolama alanı vermedi"; }

std::string ayar_yeri_metni() { return "  tarayıcının bu sayfa için ayırdığı depoda (IndexedDB)\n"; }
