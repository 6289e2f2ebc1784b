// Settings in a browser: a folder the page keeps in the browser's own storage
// (IndexedDB), so that what the player set is there on the next visit.
#pragma once

#include <string>

// The folder, mounted and filled from the browser's storage on the first call (which waits
// for that); later calls only return it.
std::string web_ayar_klasoru();

// Writes what the folder holds now back to the browser's storage; called after each write
// of a settings file. The write finishes in the background: nothing waits on it.
void web_ayar_kaydet();
