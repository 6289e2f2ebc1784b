#include <cstdio>

#include "app/baslangic/hata_kutusu.h"

// Started from a menu, the desktop keeps stderr in its journal; from a shell, it is there.
void baslatma_hatasi(const std::string& satir, const std::string& ayrinti) {
    std::fputs(hata_satiri(satir, ayrinti).c_str(), stderr);
}
