/*
 * Turns Ayarlar into a small INI-style text and back, and moves that text to and from disk.
 * ayar_metni writes the header, a comment, the four main keys and then any non-empty binding
 * sections, and ayar_coz accepts only that shape: the header first, then main keys, then sections.
 * Reading falls back to defaults with a one-line warning. Writing goes through a ".yeni" file that
 * is renamed over the target and then reported through ayarlar_yazildi.
 */
#include "app/ayarlar.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/ayar_klasoru.h"

namespace {
constexpr const char* BASLIK = "[velkaran]";

// Takes only one or two plain digits, so "007", "-1" and "+5" fail; on failure cikis is left as it
// was. With en_cok 10, "10" gives 10 and "11" fails.
bool sayi_oku(const std::string& d, int en_cok, int& cikis) {
    if (d.empty() || d.size() > 2) return false;
    int v = 0;
    for (char c : d) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > en_cok) return false;
    cikis = v;
    return true;
}
}  // namespace

std::string ayar_metni(const Ayarlar& a) {
    std::ostringstream o;
    o << BASLIK << "\n"
      << "# Velkaran'ın ayarları; oyun değiştikçe yeniden yazar.\n"
      << "muzik=" << a.muzik << "\n"
      << "efekt=" << a.efekt << "\n"
      << "sessiz=" << (a.sessiz ? 1 : 0) << "\n"
      << "tam_ekran=" << (a.tam_ekran ? 1 : 0) << "\n";
    // Each binding section is skipped when its map is empty, so a player who never rebound
    // anything gets only the four main keys.
    for (const auto& [bolum, satirlar] : {std::pair{"[tuslar]", &a.tuslar}, std::pair{"[dugmeler]", &a.dugmeler}}) {
        if (satirlar->empty()) continue;
        o << "\n" << bolum << "\n";
        for (const auto& [ad, deger] : *satirlar) o << ad << "=" << deger << "\n";
    }
    return o.str();
}

std::optional<Ayarlar> ayar_coz(const std::string& metin) {
    std::istringstream in(metin);
    std::string satir;
    bool baslik = false;
    int bulunan = 0;
    Ayarlar a;
    // Lines after [tuslar] or [dugmeler] go there as they stand.
    std::map<std::string, std::string>* bolum = nullptr;
    while (std::getline(in, satir)) {
        // Drops a trailing CR so that files with CRLF line ends parse the same.
        if (!satir.empty() && satir.back() == '\r') satir.pop_back();
        if (satir.empty() || satir[0] == '#') continue;
        if (!baslik) {
            if (satir != BASLIK) return std::nullopt;
            baslik = true;
            continue;
        }
        // Once a heading is seen, every later key=value line goes into that map, so the main keys
        // must come before any section.
        if (satir == "[tuslar]" || satir == "[dugmeler]") {
            bolum = satir == "[tuslar]" ? &a.tuslar : &a.dugmeler;
            continue;
        }
        const auto esit = satir.find('=');
        if (esit == std::string::npos) return std::nullopt;
        const std::string ad = satir.substr(0, esit), deger = satir.substr(esit + 1);
        if (bolum) {
            (*bolum)[ad] = deger;
            continue;
        }
        int v = 0;
        // An unknown main key or an out-of-range value rejects the whole text, not just that line.
        if (ad == "muzik" && sayi_oku(deger, Ayarlar::EN_FAZLA, v)) {
            a.muzik = v;
        } else if (ad == "efekt" && sayi_oku(deger, Ayarlar::EN_FAZLA, v)) {
            a.efekt = v;
        } else if (ad == "sessiz" && sayi_oku(deger, 1, v)) {
            a.sessiz = v == 1;
        } else if (ad == "tam_ekran" && sayi_oku(deger, 1, v)) {
            a.tam_ekran = v == 1;
        } else {
            return std::nullopt;
        }
        ++bulunan;
    }
    // bulunan counts main-key lines, not distinct keys: muzik given twice and tam_ekran missing
    // still makes four.
    if (!baslik || bulunan != 4) return std::nullopt;
    return a;
}

AyarOkuma ayarlari_oku(const std::filesystem::path& dosya) {
    AyarOkuma s;
    std::error_code h;
    // No path or no file is not a fault: the defaults come back with an empty warning.
    if (dosya.empty() || !std::filesystem::exists(dosya, h)) return s;
    const std::string ad = dosya.u8string();
    std::ifstream in(dosya, std::ios::binary);
    std::ostringstream metin;
    // A settings file is a few lines; anything much longer is not ours.
    if (in) metin << in.rdbuf();
    if (!in || in.bad()) {
        s.uyari = "ayarlar okunamadı (" + ad + "); varsayılanlar kullanılıyor";
    } else if (metin.str().size() > 4096) {
        s.uyari = "ayar dosyası tanınmadı (" + ad + "); varsayılanlar kullanılıyor";
    } else if (auto a = ayar_coz(metin.str())) {
        s.ayarlar = *a;
    } else {
        s.uyari = "ayar dosyası tanınmadı (" + ad + "); varsayılanlar kullanılıyor";
    }
    return s;
}

std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& a) {
    const std::string ad = dosya.u8string();
    if (dosya.empty()) return "ayarlar kaydedilemedi: ayar klasörü bilinmiyor (HOME tanımsız)";
    std::error_code h;
    // Its error is ignored here; a folder that could not be made shows up when the temporary file
    // fails to open.
    std::filesystem::create_directories(dosya.parent_path(), h);
    std::filesystem::path gecici = dosya;
    gecici += ".yeni";
    {
        std::ofstream out(gecici, std::ios::binary | std::ios::trunc);
        out << ayar_metni(a);
        out.flush();
        if (!out) {
            std::filesystem::remove(gecici, h);
            return "ayarlar kaydedilemedi (" + ad + ")";
        }
    }
    // The rename replaces the file in one step; if it fails, the temporary file is removed and the
    // old file stays.
    std::filesystem::rename(gecici, dosya, h);
    if (h) {
        std::filesystem::remove(gecici, h);
        return "ayarlar kaydedilemedi (" + ad + ")";
    }
    ayarlar_yazildi();
    return {};
}
