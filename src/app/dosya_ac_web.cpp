#include "app/dosya_ac.h"

// The page's file system takes UTF-8 names as they are.
std::FILE* dosya_ac(const std::string& yol, const char* kip) { return std::fopen(yol.c_str(), kip); }
