// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: a handful of options, read once at start-up. With none, the game
// starts as it always has.
#pragma once

#include <stdexcept>
#include <string>

struct Secenekler {
    bool yardim = false;     // --help, -h
    bool surum = false;      // --version
    bool tam_ekran = false;  // --fullscreen: start in desktop full screen, as after F11
    bool sessiz = false;     // --mute: silent for this run, the settings file untouched
    std::string kayit;       // --record FILE: write the run's input to FILE
    std::string oynatma;     // --replay FILE: play a recorded run back
};

// A word the parser does not know, or an option without its value. main prints the
// message and the usage on stderr and exits with status 2.
struct KomutSatiriHatasi : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Secenekler secenekleri_oku(int argc, const char* const* argv);

// The text of --help.
std::string kullanim();
// The text of --version.
std::string surum_metni();
