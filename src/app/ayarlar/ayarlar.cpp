#include "app/ayarlar/ayarlar.h"

#include <algorithm>
#include <map>
#include <sstream>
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

// One section of the file: how its lines are read into Ayarlar and written out of it.
struct Bolum {
    const char* ad;
    // One key=value line of the section into `a`: false when the value cannot stand (the
    // key keeps its default and the player hears of it). A key the section does not know
    // is passed over with true.
    bool (*oku)(Ayarlar& a, const std::string& ad, const std::string& deger);
    // The section's lines for `a`; none: the section is not written.
    void (*yaz)(const Ayarlar& a, std::vector<AyarSatiri>& satirlar);
};

bool velkaran_oku(Ayarlar& a, const std::string& ad, const std::string& deger) {
    int* sayi = ad == "muzik" ? &a.muzik : ad == "efekt" ? &a.efekt : nullptr;
    bool* bayrak = ad == "sessiz" ? &a.sessiz : ad == "tam_ekran" ? &a.tam_ekran : nullptr;
    int v = 0;
    if (sayi) {
        if (!sayi_oku(deger, Ayarlar::EN_FAZLA, v)) return false;
        *sayi = v;
    } else if (bayrak) {
        if (!sayi_oku(deger, 1, v)) return false;
        *bayrak = v == 1;
    }
    return true;  // another version's key
}

void velkaran_yaz(const Ayarlar& a, std::vector<AyarSatiri>& s) {
    s.push_back({BOLUM, "muzik", std::to_string(a.muzik)});
    s.push_back({BOLUM, "efekt", std::to_string(a.efekt)});
    s.push_back({BOLUM, "sessiz", a.sessiz ? "1" : "0"});
    s.push_back({BOLUM, "tam_ekran", a.tam_ekran ? "1" : "0"});
}

// The bindings' sections hold the player's lines as written; what they mean is the input
// chain's business.
template <std::map<std::string, std::string> Ayarlar::*Alan>
bool harita_oku(Ayarlar& a, const std::string& ad, const std::string& deger) {
    (a.*Alan)[ad] = deger;
    return true;
}
template <std::map<std::string, std::string> Ayarlar::*Alan, const char* Ad>
void harita_yaz(const Ayarlar& a, std::vector<AyarSatiri>& s) {
    for (const auto& [ad, deger] : a.*Alan) s.push_back({Ad, ad, deger});
}

constexpr char TUSLAR[] = "tuslar";
constexpr char DUGMELER[] = "dugmeler";

// Progress, assists and best times: each key only when it is not its default, so that a
// player who never used them has the file of before.
constexpr char ILERLEME[] = "ilerleme";
constexpr char YARDIM[] = "yardim";
constexpr char REKORLAR[] = "rekorlar";
constexpr std::size_t HIZ_BASAMAGI = 3, REKOR_BASAMAGI = 9;

bool ilerleme_oku(Ayarlar& a, const std::string& ad, const std::string& deger) {
    if (ad != "bolum") return true;
    int v = 0;
    if (!sayi_oku(deger, BOLUM_SAYISI, v) || v < 1) return false;
    a.ilerleme = v;
    return true;
}

void ilerleme_yaz(const Ayarlar& a, std::vector<AyarSatiri>& s) {
    if (a.ilerleme > 1) s.push_back({ILERLEME, "bolum", std::to_string(a.ilerleme)});
}

bool yardim_oku(Ayarlar& a, const std::string& ad, const std::string& deger) {
    int v = 0;
    if (ad == "hiz") {
        if (!sayi_oku(deger, Yardim::NORMAL, v, HIZ_BASAMAGI) || !gecerli_hiz(v)) return false;
        a.yardim.hiz = v;
    } else if (ad == "yenilmez" || ad == "beklemesiz") {
        if (!sayi_oku(deger, 1, v)) return false;
        (ad == "yenilmez" ? a.yardim.yenilmez : a.yardim.beklemesiz) = v == 1;
    }
    return true;
}

void yardim_yaz(const Ayarlar& a, std::vector<AyarSatiri>& s) {
    if (a.yardim.hiz != Yardim::NORMAL) s.push_back({YARDIM, "hiz", std::to_string(a.yardim.hiz)});
    if (a.yardim.yenilmez) s.push_back({YARDIM, "yenilmez", "1"});
    if (a.yardim.beklemesiz) s.push_back({YARDIM, "beklemesiz", "1"});
}

std::string rekor_adi(int bolum, bool yardimli) {
    return "bolum" + std::to_string(bolum) + (yardimli ? "_yardimli" : "");
}

bool rekor_oku(Ayarlar& a, const std::string& ad, const std::string& deger) {
    for (int b = 1; b <= BOLUM_SAYISI; ++b)
        for (bool y : {false, true}) {
            if (ad != rekor_adi(b, y)) continue;
            int v = 0;
            if (!sayi_oku(deger, EN_UZUN_REKOR, v, REKOR_BASAMAGI)) return false;
            a.rekorlar.yer(b, y) = v;  // 0: none, as a player may clear one by hand
        }
    return true;
}

void rekor_yaz(const Ayarlar& a, std::vector<AyarSatiri>& s) {
    for (int b = 1; b <= BOLUM_SAYISI; ++b)
        for (bool y : {false, true})
            if (a.rekorlar.al(b, y) > 0) s.push_back({REKORLAR, rekor_adi(b, y), std::to_string(a.rekorlar.al(b, y))});
}

const Bolum BOLUMLER[] = {
    {BOLUM, velkaran_oku, velkaran_yaz},
    {TUSLAR, harita_oku<&Ayarlar::tuslar>, harita_yaz<&Ayarlar::tuslar, TUSLAR>},
    {DUGMELER, harita_oku<&Ayarlar::dugmeler>, harita_yaz<&Ayarlar::dugmeler, DUGMELER>},
    {ILERLEME, ilerleme_oku, ilerleme_yaz},
    {YARDIM, yardim_oku, yardim_yaz},
    {REKORLAR, rekor_oku, rekor_yaz},
};

const Bolum* bolum_bul(const std::string& ad) {
    for (const Bolum& b : BOLUMLER)
        if (ad == b.ad) return &b;
    return nullptr;
}

// One line of the file as it stands, and what it is.
struct Satir {
    std::string ham;     // without its line end
    std::string son;     // its line end as it was ("\n", "\r\n", or none on a last line)
    std::string bolum;   // the section it is in (a section's own line: that section)
    bool baslik = false;  // a [section] line
    bool anahtar = false;
    std::string ad, deger;
    bool silindi = false;
    bool bos() const { return kirp(ham).empty(); }
};

struct Metin {
    bool bizim = false;  // a settings file of ours: [velkaran] first, then lines we can read
    bool bom = false;
    std::string satir_sonu = "\n";  // for new lines: as the file's first line ends
    std::vector<Satir> satirlar;
};

Metin ayir(const std::string& girdi) {
    Metin m;
    std::size_t i = 0;
    if (girdi.compare(0, 3, BOM) == 0) {
        m.bom = true;
        i = 3;
    }
    std::string bolum;
    bool ilk = true, ilk_son = true;
    while (i < girdi.size()) {
        const std::size_t nl = girdi.find('\n', i);
        Satir s;
        s.ham = girdi.substr(i, nl == std::string::npos ? std::string::npos : nl - i);
        if (nl != std::string::npos) s.son = "\n";
        if (!s.ham.empty() && s.ham.back() == '\r') {
            s.ham.pop_back();
            s.son = "\r" + s.son;
        }
        if (ilk_son && !s.son.empty()) {
            m.satir_sonu = s.son;
            ilk_son = false;
        }
        i = nl == std::string::npos ? girdi.size() : nl + 1;
        const std::string t = kirp(s.ham);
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

// The line's value replaced, its spaces around `=` and after the value kept.
void deger_koy(Satir& s, const std::string& deger) {
    const std::size_t esit = s.ham.find('=');
    const std::size_t bas = s.ham.find_first_not_of(" \t", esit + 1);
    if (bas == std::string::npos) {
        s.ham += deger;
    } else {
        const std::size_t son = s.ham.find_last_not_of(" \t") + 1;
        s.ham.replace(bas, son - bas, deger);
    }
    s.deger = deger;
}

Satir yeni_satir(const std::string& bolum, const std::string& ham, bool baslik) {
    Satir s;
    s.ham = ham;
    s.bolum = bolum;
    s.baslik = baslik;
    s.anahtar = !baslik;
    return s;
}

void degistir(Metin& m, const AyarDegisikligi& d) {
    bool yazildi = false;
    std::optional<std::size_t> baslik, son_anahtar;
    for (std::size_t i = 0; i < m.satirlar.size(); ++i) {
        Satir& s = m.satirlar[i];
        if (s.silindi || s.bolum != d.bolum) continue;
        if (s.baslik) baslik = i;
        if (!s.anahtar) continue;
        son_anahtar = i;
        if (s.ad != d.ad) continue;
        // The first line of the key takes the value; a second one (the file's mistake)
        // goes with it.
        if (d.deger && !yazildi) {
            if (s.deger != *d.deger) deger_koy(s, *d.deger);
            yazildi = true;
        } else {
            s.silindi = true;
        }
    }
    if (!d.deger || yazildi) return;
    Satir yeni = yeni_satir(d.bolum, d.ad + "=" + *d.deger, false);
    yeni.ad = d.ad;
    yeni.deger = *d.deger;
    yeni.son = m.satir_sonu;
    if (!baslik) {
        // A section the file does not have yet: at the end, after a blank line.
        if (!m.satirlar.empty()) {
            if (m.satirlar.back().son.empty()) m.satirlar.back().son = m.satir_sonu;
            if (!m.satirlar.back().bos()) {
                Satir bos;
                bos.bolum = m.satirlar.back().bolum;
                bos.son = m.satir_sonu;
                m.satirlar.push_back(bos);
            }
        }
        m.satirlar.push_back(yeni_satir(d.bolum, "[" + d.bolum + "]", true));
        m.satirlar.back().son = m.satir_sonu;
        m.satirlar.push_back(yeni);
        return;
    }
    // Right after the section's last key, or its heading when it has none.
    const std::size_t sonra = son_anahtar ? *son_anahtar : *baslik;
    Satir& onceki = m.satirlar[sonra];
    if (onceki.son.empty()) {
        onceki.son = m.satir_sonu;
        yeni.son.clear();  // the file had no line end at its end, and still has none
    }
    m.satirlar.insert(m.satirlar.begin() + static_cast<std::ptrdiff_t>(sonra + 1), yeni);
}

// A section that the changes emptied of every line goes, heading and the blank line
// before it included: a reset leaves no empty [tuslar] behind. A comment keeps it.
void bos_bolumleri_sil(Metin& m, const std::vector<AyarDegisikligi>& degisiklikler) {
    for (const AyarDegisikligi& d : degisiklikler) {
        if (d.deger || d.bolum == BOLUM) continue;
        bool dolu = false;
        for (const Satir& s : m.satirlar)
            if (!s.silindi && !s.baslik && s.bolum == d.bolum && !s.bos()) dolu = true;
        if (dolu) continue;
        for (std::size_t i = 0; i < m.satirlar.size(); ++i) {
            Satir& s = m.satirlar[i];
            if (s.silindi || s.bolum != d.bolum) continue;
            s.silindi = true;  // its heading and blank lines
            if (!s.baslik) continue;
            for (std::size_t j = i; j-- > 0;) {
                if (m.satirlar[j].silindi) continue;
                if (m.satirlar[j].bos()) m.satirlar[j].silindi = true;
                break;
            }
        }
    }
}

std::string birlestir(Metin m, const std::vector<AyarDegisikligi>& degisiklikler) {
    for (const AyarDegisikligi& d : degisiklikler) degistir(m, d);
    bos_bolumleri_sil(m, degisiklikler);
    std::string cikis = m.bom ? BOM : "";
    for (const Satir& s : m.satirlar)
        if (!s.silindi) cikis += s.ham + s.son;
    return cikis;
}

}  // namespace

std::vector<AyarSatiri> ayar_satirlari(const Ayarlar& a) {
    std::vector<AyarSatiri> s;
    for (const Bolum& b : BOLUMLER) b.yaz(a, s);
    return s;
}

std::vector<AyarDegisikligi> ayar_farklari(const Ayarlar& once, const Ayarlar& simdi) {
    const std::vector<AyarSatiri> a = ayar_satirlari(once), b = ayar_satirlari(simdi);
    const auto bul = [](const std::vector<AyarSatiri>& v, const AyarSatiri& s) -> const AyarSatiri* {
        for (const AyarSatiri& x : v)
            if (x.bolum == s.bolum && x.ad == s.ad) return &x;
        return nullptr;
    };
    std::vector<AyarDegisikligi> f;
    for (const AyarSatiri& s : b) {
        const AyarSatiri* o = bul(a, s);
        if (!o || o->deger != s.deger) f.push_back({s.bolum, s.ad, s.deger});
    }
    for (const AyarSatiri& s : a)
        if (!bul(b, s)) f.push_back({s.bolum, s.ad, std::nullopt});
    return f;
}

std::string ayar_metni(const Ayarlar& a) {
    std::ostringstream o;
    o << BASLIK << "\n"
      << "# Velkaran'ın ayarları; oyun değiştikçe yeniden yazar.\n";
    std::string bolum = BOLUM;
    for (const AyarSatiri& s : ayar_satirlari(a)) {
        if (s.bolum != bolum) o << "\n[" << s.bolum << "]\n";
        bolum = s.bolum;
        o << s.ad << "=" << s.deger << "\n";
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
    std::vector<std::string> soylenen;  // "bolum" is not said with "bolum2"
    const auto sorun = [&](const std::string& ad) {
        if (std::find(soylenen.begin(), soylenen.end(), ad) != soylenen.end()) return;
        soylenen.push_back(ad);
        sorunlu += (sorunlu.empty() ? "" : ", ") + ad;
    };
    for (const Satir& s : m.satirlar) {
        const Bolum* b = s.anahtar ? bolum_bul(s.bolum) : nullptr;
        if (!b) continue;  // another version's section
        // A key given twice is the file's mistake: neither value is more the player's than
        // the other.
        if (kac_kez[s.bolum + "\n" + s.ad] > 1) {
            sorun(s.ad);
            continue;
        }
        if (!b->oku(a, s.ad, s.deger)) sorun(s.ad);
    }
    c.ayarlar = a;
    if (!sorunlu.empty()) c.sorun = sorunlu;
    return c;
}

std::optional<Ayarlar> ayar_coz(const std::string& metin) { return ayar_coz_ayrintili(metin).ayarlar; }

std::string ayar_birlestir(const std::string& eski, const std::vector<AyarDegisikligi>& degisiklikler) {
    Metin m = ayir(eski);
    if (!m.bizim) m = ayir(ayar_metni(Ayarlar{}));
    return birlestir(std::move(m), degisiklikler);
}

std::string ayar_birlestir(const std::string& eski, const Ayarlar& onceki, const Ayarlar& simdi) {
    const Metin m = ayir(eski);
    if (!m.bizim) return ayar_metni(simdi);
    return birlestir(m, ayar_farklari(onceki, simdi));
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
// Every change reads back from `metin` as asked: what the game writes, it reads.
bool geri_okunur(const std::string& metin, const std::vector<AyarDegisikligi>& degisiklikler) {
    const AyarCozumu c = ayar_coz_ayrintili(metin);
    if (!c.ayarlar) return false;
    const std::vector<AyarSatiri> okunan = ayar_satirlari(*c.ayarlar);
    for (const AyarDegisikligi& d : degisiklikler) {
        const auto s = std::find_if(okunan.begin(), okunan.end(),
                                    [&](const AyarSatiri& x) { return x.bolum == d.bolum && x.ad == d.ad; });
        if (d.deger ? (s == okunan.end() || s->deger != *d.deger) : s != okunan.end()) return false;
    }
    return true;
}

using Degisiklikler = std::function<std::vector<AyarDegisikligi>(const DosyaIcerigi&)>;

AyarYazimi yaz(const std::filesystem::path& dosya, const Degisiklikler& ne, bool bekleme_yok) {
    AyarYazimi y;
    if (dosya.empty()) {
        y.hata = "ayarlar kaydedilemedi: " + ayar_klasoru_yok_nedeni();
        return y;
    }
    std::string sorun;
    const DosyaGuncellemesi g = ayar_dosyasini_guncelle(
        dosya, AYAR_SINIRI, bekleme_yok, [&](const DosyaIcerigi& d) -> std::optional<std::string> {
            const std::vector<AyarDegisikligi> degisiklikler = ne(d);
            const std::string yeni = ayar_birlestir(d.var ? d.metin : ayar_metni(Ayarlar{}), degisiklikler);
            if (d.var && yeni == d.metin) return std::nullopt;
            if (yeni.size() > AYAR_SINIRI) {
                sorun = "dosya " + std::to_string(AYAR_SINIRI / 1024) +
                        " KB sınırını aşacaktı; içindeki yorumlar kısaltılırsa yeniden kaydedilir";
                return std::nullopt;
            }
            if (!geri_okunur(yeni, degisiklikler)) {
                sorun = "dosyanın yeni hâli geri okunamıyordu";
                return std::nullopt;
            }
            return yeni;
        });
    y.kilitli = g.kilitli;
    const std::string hata = !g.hata.empty() ? g.hata : sorun;
    if (!hata.empty()) {
        y.hata = "ayarlar kaydedilemedi (" + dosya.u8string() + "): " + hata;
        return y;
    }
    if (!y.kilitli) ayarlar_yazildi();
    return y;
}
}  // namespace

AyarYazimi ayarlari_degistir(const std::filesystem::path& dosya, const std::vector<AyarDegisikligi>& degisiklikler,
                             bool bekleme_yok) {
    return yaz(dosya, [&](const DosyaIcerigi&) { return degisiklikler; }, bekleme_yok);
}

std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& onceki, const Ayarlar& simdi) {
    return ayarlari_degistir(dosya, ayar_farklari(onceki, simdi)).hata;
}

std::string ayarlari_yaz(const std::filesystem::path& dosya, const Ayarlar& a) {
    return yaz(dosya,
               [&](const DosyaIcerigi& d) { return ayar_farklari(ayar_coz(d.metin).value_or(Ayarlar{}), a); }, false)
        .hata;
}
