#include <cstdio>

#include "app/baslangic/hata_kutusu.h"

// Started from a menu, the desktop keeps stderr in its journal; from a shell, it is there.
void baslatma_hatasi(const std::string& satir) { std::fprintf(stderr, "velkaran: %s\n", satir.c_str()); }
