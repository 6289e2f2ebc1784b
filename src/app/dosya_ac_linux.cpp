#include "app/dosya_ac.h"

// Linux file names are bytes, and UTF-8 is what the desktop writes them in.
std::FILE* dosya_ac(const std::string& yol, const char* kip) { return std::fopen(yol.c_str(), kip); }
