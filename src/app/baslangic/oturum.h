// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the game, from its command line to its exit status. It lives on the heap: a
// page's loop steps it from animation frames long after main has handed it over.
#pragma once

#include <memory>

#include "gfx/ortam.h"

class OyunAkisi;

class Oturum {
public:
    // Everything before the first step: the command line, the settings, a recording to
    // replay or to write, SDL, the window, the sound, the input chain and the title. Null
    // when the run ends before that (help, the version, a bad command line or recording, no
    // display, no font: one message says why), with the exit status in `kod`.
    static std::unique_ptr<Oturum> ac(int argc, char** argv, int& kod);
    ~Oturum();
    Oturum(const Oturum&) = delete;
    Oturum& operator=(const Oturum&) = delete;

    // One step of the game. An exception ends the run, in one line and status 1.
    AdimArasi adim();
    AdimArasi adim_arasi() const;
    // Where the desktop waits between the steps.
    Saat& saat();
    Girdi& girdi();
    // After the last step: the game's objects gone (the audio device first), the recording
    // finished, a replay's last word said, SDL shut down. Returns the exit status.
    int bitir();

private:
    struct Oyun;
    Oturum();
    struct On;
    std::unique_ptr<On> on_;
    std::unique_ptr<Oyun> oyun_;
    int kod_ = 0;
};
