#include <cstdio>

#include "app/baslangic/hata_kutusu.h"

// The page shows what the program writes on stderr in its own way.
void baslatma_hatasi(const std::string& satir) { std::fprintf(stderr, "velkaran: %s\n", satir.c_str()); }
