/*
 * Picks the Linux settings folder, from XDG_CONFIG_HOME or else HOME/.config with a velkaran
 * subfolder, and gives the texts that name it or say why there is none.
 */
#include "app/ayarlar/ayar_klasoru.h"

#include <cstdlib>

std::filesystem::path ayar_klasoru() {
    // As the XDG rules ask, a relative value is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return std::filesystem::u8path(xdg) / "velkaran";
    const char* ev = std::getenv("HOME");
    if (ev && *ev == '/') return std::filesystem::u8path(ev) / ".config" / "velkaran";
    // An empty path means neither variable held an absolute path; ayar_klasoru_yok_nedeni gives
    // the reason.
    return {};
}

void ayarlar_yazildi() {}

std::string ayar_klasoru_yok_nedeni() { return "ne XDG_CONFIG_HOME ne HOME tanımlı"; }

std::string ayar_yeri_metni() { return "  $XDG_CONFIG_HOME/velkaran/ayarlar.ini (tanımsızsa ~/.config/velkaran/ayarlar.ini)\n"; }
