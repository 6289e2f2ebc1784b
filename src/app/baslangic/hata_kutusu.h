// An error that ends the start (no font, no display, a recording that cannot be used):
// one line on stderr, and where a player has no console to read it (a double-click on
// Windows) a message box with the same words.
#pragma once

#include <string>

// `satir` without the program's name; app/platform/<platform>/hata_kutusu.cpp. `ayrinti`,
// what a system library said, follows the line on stderr in brackets and never enters the box.
void baslatma_hatasi(const std::string& satir, const std::string& ayrinti = {});

// The stderr line for both: "velkaran: satir" and, when there is one, " [ayrinti]".
std::string hata_satiri(const std::string& satir, const std::string& ayrinti);
