#include "app/girdi/sinyal.h"

// A page is stopped by closing its tab; nothing asks the game to stop from outside.
void durdurma_isteklerini_yakala() {}

bool durdurma_istendi() { return false; }
