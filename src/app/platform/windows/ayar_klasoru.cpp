#include "app/ayarlar/ayar_klasoru.h"
#include "app/platform/windows/klasorler.h"

// %APPDATA%\velkaran, beside the music folder the player may keep there.
std::filesystem::path ayar_klasoru() { return windows_ayar_klasoru(); }

void ayarlar_yazildi() {}

std::string ayar_klasoru_yok_nedeni() { return "APPDATA tanımlı değil"; }

std::string ayar_yeri_metni() { return "  %APPDATA%\\velkaran\\ayarlar.ini\n"; }
