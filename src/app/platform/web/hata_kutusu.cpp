#include <cstdio>

#include "app/baslangic/hata_kutusu.h"

// The page shows what the program writes on stderr in its own way.
void baslatma_hatasi(const std::string& satir, const std::string& ayrinti) {
    std::fputs(hata_satiri(satir, ayrinti).c_str(), stderr);
}
