// Where the game keeps its settings. One function, so that each platform answers in its
// own way without the settings code knowing.
#pragma once

#include <filesystem>
#include <string>

// Linux: $XDG_CONFIG_HOME/velkaran when that is an absolute path, else ~/.config/velkaran.
// Windows: %APPDATA%\velkaran. The browser: a folder kept in the page's storage. Empty when the platform gives no such folder (no HOME, no
// APPDATA): the settings then live only for the run.
std::filesystem::path ayar_klasoru();

// Where the settings file is, as this platform's player writes it: one indented line for
// the usage.
std::string ayar_yeri_metni();

// Why ayar_klasoru() gave nothing, in this platform's words.
std::string ayar_klasoru_yok_nedeni();

// Called after each settings file written into that folder: the browser's folder is copied
// back to its storage; on the desktop the file is already where it stays.
void ayarlar_yazildi();
