#include "app/girdi/dosya_ac.h"

#include <unistd.h>

#include <cstdio>

// Linux file names are bytes, and UTF-8 is what the desktop writes them in.
std::FILE* dosya_ac(const std::string& yol, const char* kip) { return std::fopen(yol.c_str(), kip); }

bool dosyayi_diske_yaz(std::FILE* dosya) { return ::fsync(fileno(dosya)) == 0; }

void dosya_sil(const std::string& yol) { std::remove(yol.c_str()); }
