// Where the game keeps its settings. One function, so that each platform answers in its
// own way without the settings code knowing.
#pragma once

#include <filesystem>

// $XDG_CONFIG_HOME/velkaran when that is an absolute path, else ~/.config/velkaran; empty
// when neither can be known (no HOME): the settings then live only for the run.
std::filesystem::path ayar_klasoru();
