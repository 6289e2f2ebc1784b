// The player's folders on Windows.
#pragma once

#include <filesystem>

// %APPDATA%\velkaran: where the game keeps what belongs to the player (music they add,
// settings). Empty when APPDATA is unset or not absolute.
std::filesystem::path windows_ayar_klasoru();

// The folder that holds velkaran.exe.
std::filesystem::path windows_program_klasoru();
