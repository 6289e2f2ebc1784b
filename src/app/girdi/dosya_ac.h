// Opening a file by a UTF-8 name. The names come from the command line (--record,
// --replay), which the game takes in UTF-8 on every platform.
#pragma once

#include <cstdio>
#include <string>

// std::fopen's contract: null with errno set when the file cannot be opened.
std::FILE* dosya_ac(const std::string& yol, const char* kip);

// Puts what the stream handed to the system on the disk itself (fsync); false on failure.
bool dosyayi_diske_yaz(std::FILE* dosya);
// Removes a file by its UTF-8 name; nothing if it cannot.
void dosya_sil(const std::string& yol);
