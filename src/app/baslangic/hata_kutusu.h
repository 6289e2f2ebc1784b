// An error that ends the start (no font, no display, a recording that cannot be used):
// one line on stderr, and where a player has no console to read it (a double-click on
// Windows) a message box with the same words.
#pragma once

#include <string>

// `satir` without the program's name; app/platform/<platform>/hata_kutusu.cpp.
void baslatma_hatasi(const std::string& satir);
