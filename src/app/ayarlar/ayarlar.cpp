#include "app/ayarlar/ayarlar.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "app/ayarlar/ayar_dosyasi.h"
#include "app/ayarlar/ayar_klasoru.h"

namespace {
constexpr const char* BOLUM = "velkaran";
constexpr const char* BASLIK = "[velkaran]";
// What Notepad put at the head of a UTF-8 file for years.
constexpr const char* BOM = "\xEF\xBB\xBF";

bool sayi_oku(const std::string& d, int en_cok, int& cikis, std::size_t basamak = 2) {
    if (d.empty() || d.size() > basamak) return false;
    int v = 0;
    for (char c : d) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > en_cok) return false;
    cikis = v;
    return true;
}

std::string kirp(const std::string& s) {
    const auto bas = s.find_first_not_of(" \t");
    if (bas == std::string::npos) return {};
    const auto son = s.find_last_not_of(" \t");
    return s.substr(bas, son - bas + 1);
}

// One line of the file as it stands, and what it is.
struct Satir {
    std::string ham;     // without its line end
    std::string bolum;   // the section it is in (a section's own line: that section)
    bool baslik = false;  // a [section] line
    bool anahtar = false;
    std::string ad, deger;
    bool silindi = false;
};

struct Metin {
    bool bizim = false;  // a settings file of ours: [velkaran] first, then lines we can read
    bool bom = false;
    bool crlf = false;
    std::vector<Satir> satirlar;
};

Metin ayir(const std::string& girdi) {
    Metin m;
    std::string metin = girdi;
    if (metin.compare(0, 3, BOM) == 0) {
        m.bom = true;
        metin.erase(0, 3);
    }
    std::istringstream in(metin);
    std::string ham, bolum;
    bool ilk = true;
    while (std::getline(in, ham)) {
        if (!ham.empty() && ham.back() == '\r') {
            ham.pop_back();
            m.crlf = true;
        }
        Satir s;
        s.ham = ham;
        const std::string t = kirp(ham);
        if (t.empty() || t[0] == '#' || t[0] == ';') {
            s.bolum = bolum;
        } else if (t.front() == '[' && t.back() == ']') {
            bolum = kirp(t.substr(1, t.size() - 2));
            s.bolum = bolum;
            s.baslik = true;
            if (ilk && bolum != BOLUM) return {};
            ilk = false;
        } else {
            const auto esit = t.find('=');
            if (ilk || esit == std::string::npos) return {};
            s.bolum = bolum;
            s.anahtar = true;
            s.ad = kirp(t.substr(0, esit));
            s.deger = kirp(t.substr(esit + 1));
            if (s.ad.empty()) return {};
        }
        m.satirlar.push_back(std::move(s));
    }
    m.bizim = !ilk;
    return m;
}

// The sections of progress, assists and best times, and their keys.
constexpr const char* ILERLEME = "ilerleme";
constexpr const char* YARDIM = "yardim";
constexpr const char* REKORLAR = "rekorlar";
constexpr std::size_t REKOR_BASAMAGI = 9;

std::string rekor_adi(int bolum, bool yardimli) {
    return "bolum" + std::to_string(bolum) + (yardimli ? "_yardimli" : "");
}

// Every (section, key, value) of progress, assists and times that differs from its default;
// the defaults are not written, so that a player who never used them has a file as before.
std::vector<std::tuple<std::string, std::string, std::string>> oyun_anahtarlari(const Ayarlar& a) {
    std::vector<std::tuple<std::string, std::string, std::string>> v;
    const Ayarlar d;
    if (a.ilerleme != d.ilerleme) v.emplace_back(ILERLEME, "bolum", std::to_string(a.ilerleme));
    if (a.yardim.hiz != d.yardim.hiz) v.emplace_back(YARDIM, "hiz", std::to_string(a.yardim.hiz));
    if (a.yardim.yenilmez) v.emplace_back(YARDIM, "yenilmez", "1");
    if (a.yardim.beklemesiz) v.emplace_back(YARDIM, "beklemesiz", "1");
    for (int b = 1; b <= BOLUM_SAYISI; ++b)
        for (bool y : {false, true})
            if (a.rekorlar.al(b, y) > 0) v.emplace_back(REKORLAR, rekor_adi(b, y), std::to_string(a.rekorlar.al(b, y)));
    return v;
}

// Reads one key of [ilerleme], [yardim] or [rekorlar] into `a`; false for a value out of
// its range. A key of another version is passed over.
bool oyun_anahtari_oku(const std::string& bolum, const std::string& ad, const std::string& deger, Ayarlar& a) {
    int v = 0;
    if (bolum == ILERLEME) {
        if (ad != "bolum") return true;
        if (!sayi_oku(deger, BOLUM_SAYISI, v) || v < 1) return false;
        a.ilerleme = v;
    } else if (bolum == YARDIM) {
        if (ad == "hiz") {
            if (!sayi_oku(deger, Yardim::NORMAL, v, 3) || !gecerli_hiz(v)) return false;
            a.yardim.hiz = v;
        } else if (ad == "yenilmez" || ad == "beklemesiz") {
            if (!sayi_oku(deger, 1, v)) return false;
            (ad == "yenilmez" ? a.yardim.yenilmez : a.yardim.beklemesiz) = v == 1;
        }
    } else {
        for (int b = 1; b <= BOLUM_SAYISI; ++b)
            for (bool y : {false, true}) {
                if (ad != rekor_adi(b, y)) continue;
                if (!sayi_oku(deger, EN_UZUN_REKOR, v, REKOR_BASAMAGI)) return false;
                a.rekorlar.yer(b, y) = v;  // 0: none, as a player may clear one
            }
    }
    return true;
}

bool oyun_bolumu(const std::string& b) { return b == ILERLEME || b == YARDIM || b == REKORLAR; }

struct Degisiklik {
    std::string bolum, ad;
    std::optional<std::string> deger;  // nothing: the key goes
};

std::vector<Degisiklik> farklar(const Ayarlar& once, const Ayarlar& simdi) {
    std::vector<Degisiklik> f;
    const auto sayi = [&](const char* ad, int a, int b) {
        if (a != b) f.push_back({BOLUM, ad, std::to_string(b)});
    };
    sayi("muzik", once.muzik, simdi.muzik);
    sayi("efekt", once.efekt, simdi.efekt);
    sayi("sessiz", once.sessiz, simdi.sessiz);
    sayi("tam_ekran", once.tam_ekran, simdi.tam_ekran);
    for (const auto& [bolum, a, b] : {std::tuple{"tuslar", &once.tuslar, &simdi.tuslar},
                                      std::tuple{"dugmeler", &once.dugmeler, &simdi.dugmeler}}) {
        for (const auto& [ad, deger] : *b) {
            const auto o = a->find(ad);
            if (o == a->end() || o->second != deger) f.push_back({bolum, ad, deger});
        }
        for (const auto& [ad, deger] : *a)
            if (!b->count(ad)) f.push_back({bolum, ad, std::nullopt});
    }
    // A key back at its default goes from the file.
    const auto once_o = oyun_anahtarlari(once), simdi_o = oyun_anahtarlari(simdi);
    const auto bul = [](const auto& v, const std::string& bolum, const std::string& ad) {
        return std::find_if(v.begin(), v.end(),
                            [&](const auto& t) { return std::get<0>(t) == bolum && std::get<1>(t) == ad; });
    };
    for (const auto& [bolum, ad, deger] : simdi_o) {
        const auto o = bul(once_o, bolum, ad);
        if (o == once_o.end() || std::get<2>(*o) != deger) f.push_back({bolum, ad, deger});
    }
    for (const auto& [bolum, ad, deger] : once_o)
        if (bul(simdi_o, bolum, ad) == simdi_o.end()) f.push_back({bolum, ad, std::nullopt});
    return f;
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
    for (const auto& [bolum, satirlar] : {std::pair{"[tuslar]", &a.tuslar}, std::pair{"[dugmeler]", &a.dugmeler}}) {
        if (satirlar->empty()) continue;
        o << "\n" << bolum << "\n";
        for (const auto& [ad, deger] : *satirlar) o << ad << "=" << deger << "\n";
    }
    std::string son_bolum;
    for (const auto& [bolum, ad, deger] : oyun_anahtarlari(a)) {
        if (bolum != son_bolum) o << "\n[" << bolum << "]\n";
        son_bolum = bolum;
        o << ad << "=" << deger << "\n";
    }
    return o.str();
}

AyarCozumu ayar_coz_ayrintili(const std::string& metin) {
    AyarCozumu c;
    const Metin m = ayir(metin);
    if (!m.bizim) return c;
    Ayarlar a;
    std::map<std::string, int> kac_kez;
    for (const Satir& s : m.satirlar)
        if (s.anahtar) ++kac_kez[s.bolum + "\n" + s.ad];
    std::string sorunlu;
    std::vector<std::string> soylenen;
    const auto sorun = [&](const std::string& ad) {
        if (std::find(soylenen.begin(), soylenen.end(), ad) != soylenen.end()) return;
        soylenen.push_back(ad);
        sorunlu += (sorunlu.empty() ? "" : ", ") + ad;
    };
    for (const Satir& s : m.satirlar) {
        if (!s.anahtar) continue;
        // A key given twice is the file's mistake: neither value is more the player's than
        // the other.
        if (kac_kez[s.bolum + "\n" + s.ad] > 1) {
            if (s.bolum == BOLUM || s.bolum == "tuslar" || s.bolum == "dugmeler") sorun(s.ad);
            if (oyun_bolumu(s.bolum)) sorun(s.bolum + "." + s.ad);
            continue;
        }
        if (oyun_bolumu(s.bolum)) {
            if (!oyun_anahtari_oku(s.bolum, s.ad, s.deger, a)) sorun(s.bolum + "." + s.ad);
        } else if (s.bolum == "tuslar") {
            a.tuslar[s.ad] = s.deger;
        } else if (s.bolum == "dugmeler") {
            a.dugmeler[s.ad] = s.deger;
        } else if (s.bolum == BOLUM) {
            int v = 0;
            const bool muzik = s.ad == "muzik", efekt = s.ad == "efekt";
            const bool sessiz = s.ad == "sessiz", tam = s.ad == "tam_ekran";
            if (!muzik && !efekt && !sessiz && !tam) continue;  // another version's key
            if (!sayi_oku(s.deger, muzik || efekt ? Ayarlar::EN_FAZLA : 1, v)) {
                sorun(s.ad);
                continue;
            }
            if (muzik) a.muzik = v;
            if (efekt) a.efekt = v;
            if (sessiz) a.sessiz = v == 1;
            if (tam) a.tam_ekran = v == 1;
        }
    }
    c.ayarlar = a;
    if (!sorunlu.empty()) c.sorun = sorunlu;
    return c;
}

std::optional<Ayarlar> ayar_coz(const std::string& metin) { return ayar_coz_ayrintili(metin).ayarlar; }

std::string ayar_birlestir(const std::string& eski, const Ayarlar& onceki, const Ayarlar& simdi) {
    Metin m = ayir(eski);
    if (!m.bizim) return ayar_metni(simdi);
    for (const Degisiklik& d : farklar(onceki, simdi)) {
        bool yazildi = false;
        std::size_t bolum_sonu = m.satirlar.size(), son_anahtar = m.satirlar.size();
        for (std::size_t i = 0; i < m.satirlar.size(); ++i) {
            Satir& s = m.satirlar[i];
            if (s.silindi || s.bolum != d.bolum) continue;
            bolum_sonu = i;
            if (!s.anahtar) continue;
            son_anahtar = i;
            if (s.ad != d.ad) continue;
            // The first line of the key takes the value; a second one (the file's mistake)
            // goes with it.
            if (d.deger && !yazildi) {
                s.ham = d.ad + "=" + *d.deger;
                s.deger = *d.deger;
                yazildi = true;
            } else {
                s.silindi = true;
            }
        }
        if (!d.deger || yazildi) continue;
        Satir yeni;
        yeni.bolum = d.bolum;
        yeni.anahtar = true;
        yeni.ad = d.ad;
        yeni.deger = *d.deger;
        yeni.ham = d.ad + "=" + *d.deger;
        if (bolum_sonu == m.satirlar.size()) {
            // A section the file does not have yet: at the end, after a blank line.
            if (!m.satirlar.empty() && !kirp(m.satirlar.back().ham).empty()) m.satirlar.push_back(Satir{});
            Satir baslik;
            baslik.ham = "[" + d.bolum + "]";
            baslik.bolum = d.bolum;
            baslik.baslik = true;
            m.satirlar.push_back(baslik);
            m.satirlar.push_back(yeni);
        } else {
            const std::size_t yer = son_anahtar != m.satirlar.size() ? son_anahtar : bolum_sonu;
            // Right after the section's last key, or its heading when it has none.
            std::size_t konum = yer + 1;
            if (son_anahtar == m.satirlar.size()) {
                for (std::size_t i = 0; i < m.satirlar.size(); ++i)
                    if (m.satirlar[i].baslik && m.satirlar[i].bolum == d.bolum) konum = i + 1;
            }
            m.satirlar.insert(m.satirlar.begin() + static_cast<std::ptrdiff_t>(konum), yeni);
        }
    }
    std::string cikis = m.bom ? BOM : "";
    const char* son = m.crlf ? "\r\n" : "\n";
    for (const Satir& s : m.satirlar)
        if (!s.silindi) cikis += s.ham + son;
    return cikis;
}

AyarOkuma ayarlari_oku(const std::filesystem::path& dosya) {
    AyarOkuma s;
    if (dosya.empty()) return s;
    const std::string ad = dosya.u8string();
    const DosyaIcerigi d = ayar_dosyasini_oku(dosya, AYAR_SINIRI);
    if (!d.var) return s;
    if (!d.hata.empty()) {
        s.uyari = "ayarlar okunamadı (" + ad + ": " + d.hata + "); varsayılanlar kullanılıyor";
        return s;
    }
    const AyarCozumu c = ayar_coz_ayrintili(d.metin);
    if (!c.ayarlar) {
        s.uyari = "ayar dosyası tanınmadı (" + ad + "); varsayılanlar kullanılıyor";
    } else {
        s.ayarlar = *c.ayarlar;
        if (!c.sorun.empty())
            s.uyari = "ayar dosyasında (" + ad + ") iki kez ya da geçersiz yazılmış: " + c.sorun +
                      "; bunlar için varsayılanlar kullanılıyor";
    }
    return s;
}

namespace {
std::string yaz(const std::filesystem::path& dosya, const std::optional<Ayarlar>& onceki, const Ayarlar& simdi) {
    if (dosya.empty()) return "ayarlar kaydedilemedi: " + ayar_klasoru_yok_nedeni();
    const std::string hata =
        ayar_dosyasini_guncelle(dosya, AYAR_SINIRI, [&](const DosyaIcerigi& d) -> std::optional<std::string> {
            const Ayarlar taban = onceki ? *onceki : ayar_coz(d.metin).value_or(Ayarlar{});
            std::string yeni = d.var ? ayar_birlestir(d.metin, taban, simdi) : ayar_metni(simdi);
            if (d.var && yeni == d.metin) return std::nullopt;
            return yeni;
        });
    if (!hata.empty()) return "ayarlar kaydedilemedi (" + dosya.u8string() + "): " + hata;
    ayarlar_yazildi();
    return {};
}
}  // namespace

std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& onceki, const Ayarlar& simdi) {
    return yaz(dosya, onceki, simdi);
}

std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& a) { return yaz(dosya, std::nullopt, a); }
