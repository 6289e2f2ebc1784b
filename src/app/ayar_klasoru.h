// Where the game keeps its settings. One function, so that each platform answers in its
// own way without the settings code knowing.
#pragma once

#include <filesystem>

// Linux: $XDG_CONFIG_HOME/velkaran when that is an absolute path, else ~/.config/velkaran.
// Windows: %APPDATA%\velkaran. Empty when the platform gives no such folder (no HOME, no
// APPDATA): the settings then live only for the run.
std::filesystem::path ayar_klasoru();
