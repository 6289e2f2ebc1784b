// SPDX-License-Identifier: GPL-3.0-or-later
// Where the music file is looked for. No music is shipped: the player adds it beside a
// build, into an installed game's data folder, or into their own data folder without root.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

inline const std::string MUZIK_DOSYASI = "Oyun Oynarken Dinlenecek Müzikler  Gaza Getiren 2023.mp3";

// The places, in the order they are tried:
//   1. assets/ beside the executable (a build tree, or a game unpacked anywhere);
//   2. ../share/velkaran/assets, relative to the executable (an install, even a relocated one);
//   3. $XDG_DATA_HOME/velkaran/assets, or ~/.local/share/velkaran/assets when it is unset.
// The environment values are only folders to look in: nothing is expanded or run, and a
// relative or empty value is ignored, as the XDG rules ask. Either pointer may be null.
std::vector<std::filesystem::path> muzik_adaylari(const std::filesystem::path& program_klasoru,
                                                  const char* xdg_data_home, const char* home);

// The first place that holds the file. When none does, the first place: loading then fails
// and the game plays silent, as it always has without the file.
std::string muzik_yolu_sec(const std::vector<std::filesystem::path>& adaylar);

// The lookup for the running program and the current environment.
std::string muzik_yolu();

// The places of this platform as the usage text lists them, one numbered line each.
std::string muzik_yerleri_metni();
