// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/girdi/kayit.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string_view>

#include "app/girdi/dosya_ac.h"

namespace {

constexpr char SIHIR[8] = {'V', 'E', 'L', 'K', 'A', 'Y', 'I', 'T'};
constexpr char SON = 'S';
// SDL's queue holds at most 65535 events, so no batch can be larger.
constexpr std::uint32_t MAX_PARTI_OLAY = 65536;
// About a year of play at 60 frames per second; anything beyond is a damaged count, and
// a replay that long would look like a hang.
constexpr std::uint64_t MAX_PARTI_SAYISI = std::uint64_t{1} << 31;
constexpr int MAX_BOYUT = 1 << 15;
// Minutes of play record a few kilobytes; a file this large is not one of ours.
constexpr std::size_t MAX_KAYIT_BAYT = std::size_t{16} << 20;
// All the memory reading one recording may take, whatever its counts say: the file's bytes
// and everything they become. A record of two bytes becomes an entry of about fifty, so a
// file well under the size limit could otherwise ask for gigabytes.
constexpr std::size_t KAYIT_BELLEK_BUTCESI = std::size_t{64} << 20;
constexpr std::size_t EN_KISA_OLAY = 4;  // an event is at least its type
constexpr std::uint8_t OK_BITLERI = 0x0F;

// --- writing -------------------------------------------------------------------------

void yaz8(std::string& b, std::uint8_t v) { b.push_back(static_cast<char>(v)); }
void yaz16(std::string& b, std::uint16_t v) {
    for (int i = 0; i < 2; ++i) yaz8(b, static_cast<std::uint8_t>(v >> (8 * i)));
}
void yaz32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) yaz8(b, static_cast<std::uint8_t>(v >> (8 * i)));
}
void yaz_int(std::string& b, int v) { yaz32(b, static_cast<std::uint32_t>(v)); }
void yaz64(std::string& b, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) yaz8(b, static_cast<std::uint8_t>(v >> (8 * i)));
}

void olay_yaz(std::string& b, const SDL_Event& e) {
    yaz32(b, e.type);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            yaz8(b, e.key.state);
            yaz8(b, e.key.repeat);
            yaz32(b, static_cast<std::uint32_t>(e.key.keysym.scancode));
            yaz_int(b, e.key.keysym.sym);
            yaz16(b, e.key.keysym.mod);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            yaz8(b, e.button.button);
            yaz8(b, e.button.state);
            yaz8(b, e.button.clicks);
            yaz_int(b, e.button.x);
            yaz_int(b, e.button.y);
            break;
        case SDL_WINDOWEVENT:
            yaz8(b, e.window.event);
            yaz_int(b, e.window.data1);
            yaz_int(b, e.window.data2);
            break;
        case SDL_MOUSEWHEEL:
            yaz_int(b, e.wheel.x);
            yaz_int(b, e.wheel.y);
            yaz32(b, e.wheel.direction);
            break;
        case SDL_MOUSEMOTION:
            yaz32(b, e.motion.state);
            yaz_int(b, e.motion.x);
            yaz_int(b, e.motion.y);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            yaz8(b, e.cbutton.button);
            yaz8(b, e.cbutton.state);
            break;
        case SDL_CONTROLLERAXISMOTION:
            yaz8(b, e.caxis.axis);
            yaz16(b, static_cast<std::uint16_t>(e.caxis.value));
            break;
        default: break;
    }
}

void yardim_yaz(std::string& b, const Yardim& y) {
    yaz8(b, static_cast<std::uint8_t>(y.hiz));
    yaz8(b, y.yenilmez);
    yaz8(b, y.beklemesiz);
}

std::uint8_t ok_bitleri(const Tuslar& t) {
    return static_cast<std::uint8_t>((t.sol ? 1 : 0) | (t.sag ? 2 : 0) | (t.yukari ? 4 : 0) | (t.asagi ? 8 : 0));
}

// --- reading -------------------------------------------------------------------------

// Keeps the count of what reading holds against KAYIT_BELLEK_BUTCESI. Every growth asks
// first, so a recording beyond the budget is refused before the memory is taken.
class Butce {
public:
    explicit Butce(const std::string& ad) : ad_(ad) {}
    bool sigar(std::size_t n) const { return n <= KAYIT_BELLEK_BUTCESI - kullanilan_; }
    void al(std::size_t n) {
        if (!sigar(n)) asti();
        kullanilan_ += n;
    }
    void birak(std::size_t n) { kullanilan_ -= n; }
    std::size_t bos() const { return KAYIT_BELLEK_BUTCESI - kullanilan_; }
    [[noreturn]] void asti() const {
        throw KayitHatasi(ad_ + ": kayıt, okumaya ayrılan " + std::to_string(KAYIT_BELLEK_BUTCESI >> 20) +
                          " MB belleğe sığmıyor");
    }

    // Room for one more element: the capacity doubles as far as the budget allows. While
    // the elements move, old and new storage are both held.
    template <typename T>
    void yer_ac(std::vector<T>& v) {
        if (v.size() < v.capacity()) return;
        const std::size_t eski = v.capacity();
        const std::size_t yeni = std::min(std::max<std::size_t>(2 * eski, 64), bos() / sizeof(T));
        if (yeni <= eski) asti();
        al(yeni * sizeof(T));
        v.reserve(yeni);
        birak(eski * sizeof(T));
    }

private:
    const std::string& ad_;
    std::size_t kullanilan_ = 0;
};

class Okuyucu {
public:
    Okuyucu(std::string_view b, const std::string& ad) : b_(b), ad_(ad) {}

    std::size_t kalan() const { return b_.size() - i_; }
    bool bitti() const { return i_ == b_.size(); }

    // Thrown instead of the error while the records are read, where a cut is a run
    // that ended uncleanly rather than a damaged file.
    struct Kesik {};
    void kesik_firlat(bool b) { kesik_firlat_ = b; }
    [[noreturn]] void kesik() const {
        if (kesik_firlat_) throw Kesik{};
        throw KayitHatasi(ad_ + ": kayıt yarıda kesilmiş (" + std::to_string(b_.size()) + " bayt)");
    }
    [[noreturn]] void bozuk(const std::string& neden) const {
        throw KayitHatasi(ad_ + ": kayıt bozuk (bayt " + std::to_string(i_) + ": " + neden + ")");
    }

    std::uint64_t sayi(int bayt) {
        if (kalan() < static_cast<std::size_t>(bayt)) kesik();
        std::uint64_t v = 0;
        for (int k = 0; k < bayt; ++k) v |= std::uint64_t{static_cast<unsigned char>(b_[i_++])} << (8 * k);
        return v;
    }
    std::uint8_t u8() { return static_cast<std::uint8_t>(sayi(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(sayi(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(sayi(4)); }
    int i32() { return static_cast<int>(static_cast<std::int32_t>(u32())); }
    std::uint64_t u64() { return sayi(8); }
    bool mantik() {
        const std::uint8_t v = u8();
        if (v > 1) bozuk("0 ya da 1 beklenirken " + std::to_string(v));
        return v == 1;
    }
    Yardim yardim() {
        Yardim y;
        y.hiz = u8();
        if (!gecerli_hiz(y.hiz)) bozuk("geçersiz oyun hızı " + std::to_string(y.hiz));
        y.yenilmez = mantik();
        y.beklemesiz = mantik();
        return y;
    }
    int boyut() {
        const int v = i32();
        if (v < 1 || v > MAX_BOYUT) bozuk("geçersiz pencere boyutu " + std::to_string(v));
        return v;
    }

private:
    std::string_view b_;
    const std::string& ad_;
    std::size_t i_ = 0;
    bool kesik_firlat_ = false;
};

// Version 1 kept the wheel, the mouse's motion and controller events by their type alone.
SDL_Event olay_oku(Okuyucu& o, std::uint16_t surum) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = o.u32();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.key.state = o.u8();
            e.key.repeat = o.u8();
            e.key.keysym.scancode = static_cast<SDL_Scancode>(o.u32());
            e.key.keysym.sym = o.i32();
            e.key.keysym.mod = o.u16();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.button.button = o.u8();
            e.button.state = o.u8();
            e.button.clicks = o.u8();
            e.button.x = o.i32();
            e.button.y = o.i32();
            break;
        case SDL_WINDOWEVENT:
            e.window.event = o.u8();
            e.window.data1 = o.i32();
            e.window.data2 = o.i32();
            break;
        default: break;
    }
    if (surum < KAYIT_OLAYLAR_TAM) return e;
    switch (e.type) {
        case SDL_MOUSEWHEEL:
            e.wheel.x = o.i32();
            e.wheel.y = o.i32();
            e.wheel.direction = o.u32();
            break;
        case SDL_MOUSEMOTION:
            e.motion.state = o.u32();
            e.motion.x = o.i32();
            e.motion.y = o.i32();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.cbutton.button = o.u8();
            e.cbutton.state = o.u8();
            break;
        case SDL_CONTROLLERAXISMOTION:
            e.caxis.axis = o.u8();
            e.caxis.value = static_cast<Sint16>(o.u16());
            break;
        default: break;
    }
    return e;
}

struct DosyaKapat {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Dosya = std::unique_ptr<std::FILE, DosyaKapat>;

// The system's own words (strerror, the standard library's messages) are English, and on
// Windows they end a Turkish message box: the reason is said here in the player's words.
std::string hata_nedeni(int e) {
    switch (e) {
        case ENOENT: return "dosya ya da klasör bulunamadı";
        case EACCES:
        case EPERM: return "izin yok";
        case EISDIR: return "bir klasör, dosya değil";
        case ENOTDIR: return "yolda klasör yerine bir dosya var";
        case ENOSPC: return "disk dolu";
        case EROFS: return "disk yazmaya kapalı";
        case ENAMETOOLONG: return "yol çok uzun";
        case EINVAL: return "geçersiz dosya adı";
        case EMFILE:
        case ENFILE: return "açık dosya sınırı doldu";
        case EBUSY: return "dosya başka bir programda açık";
        case EIO: return "disk okunamadı ya da yazılamadı";
        case ELOOP: return "yol kendi içine dönen bağlantılardan oluşuyor";
        case EFBIG: return "dosya çok büyük";
        default: return "sistem hatası " + std::to_string(e);
    }
}

std::string hata_metni() { return hata_nedeni(errno); }

}  // namespace

std::uint64_t Kayit::parti_sayisi() const {
    std::uint64_t n = 0;
    for (const KayitOgesi& o : ogeler) {
        if (o.tur == KayitOgesi::parti) ++n;
        if (o.tur == KayitOgesi::bos) n += o.bos_sayisi;
    }
    return n;
}

std::string kayit_basligi_bayt(const KayitBasligi& baslik) {
    std::string b(SIHIR, sizeof SIHIR);
    yaz16(b, KAYIT_SURUMU);
    yaz32(b, baslik.rastgele_tohum);
    yaz32(b, baslik.soru_tohumu);
    yaz_int(b, baslik.genislik);
    yaz_int(b, baslik.yukseklik);
    yaz8(b, baslik.tam_ekran);
    yaz8(b, static_cast<std::uint8_t>(baslik.ilerleme));
    yardim_yaz(b, baslik.yardim);
    for (const auto* liste : {&baslik.rekorlar.normal, &baslik.rekorlar.yardimli})
        for (int r : *liste) yaz32(b, static_cast<std::uint32_t>(r));
    return b;
}

std::string kayit_ogesi_bayt(const KayitOgesi& o) {
    std::string b;
    yaz8(b, o.tur);
    switch (o.tur) {
        case KayitOgesi::parti:
            yaz32(b, static_cast<std::uint32_t>(o.olaylar.size()));
            for (const SDL_Event& e : o.olaylar) olay_yaz(b, e);
            break;
        case KayitOgesi::bos: yaz32(b, o.bos_sayisi); break;
        case KayitOgesi::tuslar: yaz8(b, ok_bitleri(o.oklar)); break;
        case KayitOgesi::boyut:
            yaz_int(b, o.ekran.genislik);
            yaz_int(b, o.ekran.yukseklik);
            yaz8(b, o.ekran.tam_ekran);
            yaz8(b, o.ekran.hata);
            break;
        case KayitOgesi::yardim: yardim_yaz(b, o.yardimlar); break;
    }
    return b;
}

namespace {
std::string son_bayt(std::uint64_t parti_sayisi) {
    std::string b;
    yaz8(b, SON);
    yaz64(b, parti_sayisi);
    return b;
}
}  // namespace

std::string kayit_bayt(const Kayit& k) {
    std::string b = kayit_basligi_bayt(k.baslik);
    for (const KayitOgesi& o : k.ogeler) b += kayit_ogesi_bayt(o);
    return b + son_bayt(k.parti_sayisi());
}

namespace {

Kayit coz(std::string_view bayt, const std::string& ad, Butce& butce) {
    if (bayt.empty()) throw KayitHatasi(ad + ": kayıt dosyası boş");
    Okuyucu o(bayt, ad);
    const std::size_t sihir = std::min(bayt.size(), sizeof SIHIR);
    if (bayt.compare(0, sihir, SIHIR, sihir) != 0) throw KayitHatasi(ad + ": bir Velkaran kaydı değil");
    for (std::size_t i = 0; i < sizeof SIHIR; ++i) o.u8();

    Kayit k;
    const std::uint16_t surum = o.u16();
    if (surum < KAYIT_ILK_SURUM || surum > KAYIT_SURUMU)
        throw KayitHatasi(ad + ": kayıt sürümü " + std::to_string(surum) + "; bu oyun " +
                          std::to_string(KAYIT_ILK_SURUM) + "–" + std::to_string(KAYIT_SURUMU) +
                          " sürümlerini okur");
    k.baslik.rastgele_tohum = o.u32();
    k.baslik.soru_tohumu = o.u32();
    k.baslik.genislik = o.boyut();
    k.baslik.yukseklik = o.boyut();
    k.baslik.tam_ekran = o.mantik();
    if (surum >= KAYIT_YARDIMLI) {
        k.baslik.ilerleme = o.u8();
        if (k.baslik.ilerleme < 1 || k.baslik.ilerleme > BOLUM_SAYISI)
            o.bozuk("geçersiz bölüm " + std::to_string(k.baslik.ilerleme));
        k.baslik.yardim = o.yardim();
        for (auto* liste : {&k.baslik.rekorlar.normal, &k.baslik.rekorlar.yardimli})
            for (int& r : *liste) {
                const std::uint32_t v = o.u32();
                if (v > static_cast<std::uint32_t>(EN_UZUN_REKOR)) o.bozuk("geçersiz rekor " + std::to_string(v));
                r = static_cast<int>(v);
            }
    }

    std::uint64_t partiler = 0;
    // A file that stops between records is a run that never ended cleanly: whatever it
    // holds whole plays. One that stops inside a record plays up to the record before.
    o.kesik_firlat(true);
    try {
        for (;;) {
            if (o.bitti()) {
                k.son = KayitSonu::kesik;
                return k;
            }
            const std::uint8_t tur = o.u8();
            if (tur == SON) break;
            KayitOgesi oge;
            switch (tur) {
                case KayitOgesi::parti: {
                    const std::uint32_t n = o.u32();
                    if (n == 0 || n > MAX_PARTI_OLAY) o.bozuk("bir partide " + std::to_string(n) + " olay");
                    if (n > o.kalan() / EN_KISA_OLAY) o.kesik();
                    butce.al(n * sizeof(SDL_Event));
                    oge.olaylar.reserve(n);
                    for (std::uint32_t i = 0; i < n; ++i) oge.olaylar.push_back(olay_oku(o, surum));
                    ++partiler;
                    break;
                }
                case KayitOgesi::bos:
                    oge.bos_sayisi = o.u32();
                    if (oge.bos_sayisi == 0) o.bozuk("0 boş parti");
                    partiler += oge.bos_sayisi;
                    break;
                case KayitOgesi::tuslar: {
                    const std::uint8_t bit = o.u8();
                    if (bit & ~OK_BITLERI) o.bozuk("bilinmeyen ok tuşu bitleri");
                    oge.oklar = Tuslar{(bit & 1) != 0, (bit & 2) != 0, (bit & 4) != 0, (bit & 8) != 0};
                    break;
                }
                case KayitOgesi::boyut:
                    oge.ekran.genislik = o.boyut();
                    oge.ekran.yukseklik = o.boyut();
                    oge.ekran.tam_ekran = o.mantik();
                    oge.ekran.hata = o.mantik();
                    break;
                case KayitOgesi::yardim:
                    if (surum < KAYIT_YARDIMLI) o.bozuk("bilinmeyen kayıt türü " + std::to_string(tur));
                    oge.yardimlar = o.yardim();
                    break;
                default: o.bozuk("bilinmeyen kayıt türü " + std::to_string(tur));
            }
            if (partiler > MAX_PARTI_SAYISI) o.bozuk(std::to_string(partiler) + " parti");
            oge.tur = static_cast<KayitOgesi::Tur>(tur);
            butce.yer_ac(k.ogeler);
            k.ogeler.push_back(std::move(oge));
        }
    } catch (const Okuyucu::Kesik&) {
        k.son = KayitSonu::yarim;
        return k;
    }
    if (o.kalan() < 8) {
        // The end record's tag made it, its count did not: every batch is still whole.
        k.son = KayitSonu::kesik;
        return k;
    }
    const std::uint64_t beyan = o.u64();
    if (beyan != partiler) o.bozuk(std::to_string(beyan) + " parti denmiş, " + std::to_string(partiler) + " var");
    if (!o.bitti()) o.bozuk("sondan sonra " + std::to_string(o.kalan()) + " bayt daha");
    return k;
}

}  // namespace

Kayit kayit_coz(const std::string& bayt, const std::string& ad) {
    Butce butce(ad);
    butce.al(bayt.size());
    return coz(bayt, ad, butce);
}

Kayit kayit_oku(const std::string& yol) {
    // Running out of memory is one more way a file can be wrong for us: one line, as the
    // others, and never an abort.
    try {
        // Only a regular file has an end: /dev/zero never stops giving, and a FIFO would
        // block the open until someone writes into it.
        // The name is UTF-8 on every platform; a narrow path would be the code page on Windows.
        const std::filesystem::path dosya_yolu = std::filesystem::u8path(yol);
        std::error_code hata;
        const std::filesystem::file_status durum = std::filesystem::status(dosya_yolu, hata);
        if (hata && durum.type() != std::filesystem::file_type::not_found)
            throw KayitHatasi(yol + ": kayıt dosyası açılamadı (" +
                              (hata.category() == std::generic_category() ? hata_nedeni(hata.value())
                                                                         : "sistem hatası " + std::to_string(hata.value())) +
                              ")");
        if (std::filesystem::exists(durum) && !std::filesystem::is_regular_file(durum))
            throw KayitHatasi(yol + ": kayıt dosyası düzenli bir dosya değil");
        Dosya f(dosya_ac(yol, "rb"));
        if (!f) throw KayitHatasi(yol + ": kayıt dosyası açılamadı (" + hata_metni() + ")");

        Butce butce(yol);
        const auto boyut = std::filesystem::file_size(dosya_yolu, hata);
        // The size is a hint: the file may grow while we read, and the read stops one byte
        // past the limit whatever it said.
        const std::size_t ilk = hata ? std::size_t{1} << 16 : std::min<std::size_t>(boyut, MAX_KAYIT_BAYT) + 1;
        // A vector, not a string: its reserve takes exactly what the budget was asked for.
        std::vector<char> bayt;
        butce.al(ilk);
        bayt.reserve(ilk);
        while (bayt.size() <= MAX_KAYIT_BAYT) {
            if (bayt.size() == bayt.capacity()) {
                const std::size_t eski = bayt.capacity();
                const std::size_t yeni = std::min(2 * eski, MAX_KAYIT_BAYT + 1);
                butce.al(yeni);
                bayt.reserve(yeni);
                butce.birak(eski);
            }
            const std::size_t once = bayt.size();
            bayt.resize(bayt.capacity());
            const std::size_t n = std::fread(bayt.data() + once, 1, bayt.size() - once, f.get());
            bayt.resize(once + n);
            if (n == 0) break;
        }
        if (std::ferror(f.get())) throw KayitHatasi(yol + ": kayıt dosyası okunamadı (" + hata_metni() + ")");
        if (bayt.size() > MAX_KAYIT_BAYT) throw KayitHatasi(yol + ": bir Velkaran kaydı için fazla büyük");
        f.reset();
        return coz(std::string_view(bayt.data(), bayt.size()), yol, butce);
    } catch (const std::bad_alloc&) {
        throw KayitHatasi(yol + ": kayıt okunurken bellek yetmedi");
    }
}

void kayit_yaz(const std::string& yol, const Kayit& kayit) {
    Dosya f(dosya_ac(yol, "wb"));
    if (!f) throw KayitHatasi(yol + ": kayıt dosyası yazılamıyor (" + hata_metni() + ")");
    const std::string bayt = kayit_bayt(kayit);
    const bool yazildi = std::fwrite(bayt.data(), 1, bayt.size(), f.get()) == bayt.size();
    if (!yazildi || std::fclose(f.release()) != 0)
        throw KayitHatasi(yol + ": kayıt dosyası yazılamadı (" + hata_metni() + ")");
}


std::string kayit_sonu_metni(const Kayit& kayit, const std::string& ad) {
    if (kayit.son == KayitSonu::tam) return {};
    const std::string partiler = std::to_string(kayit.parti_sayisi());
    if (kayit.son == KayitSonu::kesik)
        return ad + ": kayıt " + partiler + " partiden sonra bitiyor (oyun kapanmadan kesilmiş); oynatma orada durdu";
    return ad + ": kaydın sonu yarım kalmış; oynatma son tam partide (" + partiler + ". parti) durdu";
}

// --- writing as the run goes ---------------------------------------------------------

KayitYazici::KayitYazici(const std::string& yol, const KayitBasligi& baslik) : yol_(yol) {
    // Only a file this start made is taken away again: never one that was there (a
    // device, someone's file).
    std::error_code h;
    const bool vardi = std::filesystem::symlink_status(std::filesystem::u8path(yol), h).type() !=
                       std::filesystem::file_type::not_found;
    dosya_ = dosya_ac(yol, "wb");
    if (!dosya_) throw KayitHatasi(yol + ": kayıt dosyası yazılamıyor (" + hata_metni() + ")");
    const std::string b = kayit_basligi_bayt(baslik);
    // The header is on the disk before the window opens: a start that cannot write it
    // (a full disk) stops here and leaves no empty file behind.
    if (std::fwrite(b.data(), 1, b.size(), dosya_) != b.size() || std::fflush(dosya_) != 0 ||
        !dosyayi_diske_yaz(dosya_)) {
        const std::string neden = hata_metni();
        std::fclose(dosya_);
        dosya_ = nullptr;
        if (!vardi) dosya_sil(yol);
        throw KayitHatasi(yol + ": kayıt dosyası yazılamadı (" + neden + ")");
    }
}

KayitYazici::~KayitYazici() {
    if (!dosya_) return;
    if (!hata_ && !tampon_.empty()) std::fwrite(tampon_.data(), 1, tampon_.size(), dosya_);
    std::fclose(dosya_);
}

void KayitYazici::ekle(const std::string& bayt) {
    if (dosya_ && !hata_) tampon_ += bayt;
}

void KayitYazici::bosalt() {
    if (!dosya_ || hata_) return;
    const bool tamam =
        std::fwrite(tampon_.data(), 1, tampon_.size(), dosya_) == tampon_.size() && std::fflush(dosya_) == 0;
    tampon_.clear();
    // The game plays on; the file keeps what reached it, and the end says so.
    if (!tamam) {
        hata_ = true;
        neden_ = hata_metni();
    }
}

void KayitYazici::bitir(std::uint64_t parti_sayisi) {
    if (!dosya_) return;
    std::string neden = neden_;
    if (!hata_) {
        ekle(son_bayt(parti_sayisi));
        const bool tamam = std::fwrite(tampon_.data(), 1, tampon_.size(), dosya_) == tampon_.size() &&
                           std::fflush(dosya_) == 0 && dosyayi_diske_yaz(dosya_);
        if (!tamam) neden = hata_metni();
        tampon_.clear();
    }
    const bool kapandi = std::fclose(dosya_) == 0;
    if (kapandi == false && neden.empty() && !hata_) neden = hata_metni();
    dosya_ = nullptr;
    if (hata_)
        throw KayitHatasi(yol_ + ": kayıt dosyası yazılamadı (" + neden + "); kayıt, yazılabildiği yere kadar oynar");
    if (!neden.empty()) throw KayitHatasi(yol_ + ": kayıt dosyası yazılamadı (" + neden + ")");
}
