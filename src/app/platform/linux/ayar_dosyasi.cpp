// The settings file on a POSIX file system (Linux, and the browser's, which Emscripten
// gives the same calls).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

#include "app/ayarlar/ayar_dosyasi.h"

namespace fs = std::filesystem;

namespace {

// Another copy holds the lock only while it writes a few lines; waiting longer means it is
// stuck, and this copy says so rather than hanging the game.
constexpr auto KILIT_SURESI = std::chrono::seconds(2);

std::string neden(int e) {
    switch (e) {
        case ENOSPC: return "disk dolu";
        case EDQUOT: return "disk kotası dolu";
        case EACCES:
        case EPERM: return "izin yok";
        case EROFS: return "salt okunur bir dosya sistemi";
        case ENOTDIR:
        case EEXIST: return "yolda klasör yerine bir dosya var";
        case ELOOP: return "bir bağlantı, dosya değil";
        case EISDIR: return "bir klasör, dosya değil";
        case ENAMETOOLONG: return "yol çok uzun";
        case EIO: return "disk okunup yazılamıyor";
        default: return std::strerror(e);
    }
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int birak() {
        const int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

bool hepsini_yaz(int fd, const std::string& metin) {
    std::size_t yazilan = 0;
    while (yazilan < metin.size()) {
        const ssize_t n = ::write(fd, metin.data() + yazilan, metin.size() - yazilan);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        yazilan += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

DosyaIcerigi ayar_dosyasini_oku(const fs::path& dosya, std::size_t sinir) {
    DosyaIcerigi c;
    // O_NONBLOCK: a FIFO at the name would otherwise hold the open until someone writes.
    Fd fd(::open(dosya.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return c;
        c.var = true;
        c.hata = neden(errno);
        return c;
    }
    c.var = true;
    struct stat durum {};
    if (::fstat(fd.get(), &durum) != 0) {
        c.hata = neden(errno);
        return c;
    }
    if (!S_ISREG(durum.st_mode)) {
        c.hata = S_ISDIR(durum.st_mode) ? "bir klasör, dosya değil" : "düzenli bir dosya değil";
        return c;
    }
    std::string metin(sinir + 1, '\0');
    std::size_t okunan = 0;
    while (okunan < metin.size()) {
        const ssize_t n = ::read(fd.get(), metin.data() + okunan, metin.size() - okunan);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            c.hata = neden(errno);
            return c;
        }
        if (n == 0) break;
        okunan += static_cast<std::size_t>(n);
    }
    if (okunan > sinir) {
        c.hata = "ayar dosyası için fazla büyük";
        return c;
    }
    metin.resize(okunan);
    c.metin = std::move(metin);
    return c;
}

namespace {
// What mkstemp made of our template: the name, a dot and six letters or digits.
bool gecici_adi_mi(const std::string& ad, const std::string& dosya_adi) {
    const std::string on = "." + dosya_adi + ".";
    if (ad.size() != on.size() + 6 || ad.compare(0, on.size(), on) != 0) return false;
    for (std::size_t i = on.size(); i < ad.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(ad[i]))) return false;
    return true;
}

// A write killed between mkstemp and rename leaves its temporary behind; with the lock
// held no other copy is between the two, so every one still there is such a leftover.
void artiklari_sil(const fs::path& klasor, const std::string& dosya_adi) {
    std::error_code h;
    for (fs::directory_iterator it(klasor, h), son; !h && it != son; it.increment(h)) {
        const std::string ad = it->path().filename().string();
        if (!gecici_adi_mi(ad, dosya_adi)) continue;
        struct stat d {};
        if (::lstat(it->path().c_str(), &d) == 0 && S_ISREG(d.st_mode)) ::unlink(it->path().c_str());
    }
}
}  // namespace

DosyaGuncellemesi ayar_dosyasini_guncelle(
    const fs::path& dosya, std::size_t sinir, bool bekleme_yok,
    const std::function<std::optional<std::string>(const DosyaIcerigi&)>& yeni_metin) {
    DosyaGuncellemesi g;
    const auto hata = [&](std::string n) {
        g.hata = std::move(n);
        return g;
    };
    const fs::path klasor = dosya.parent_path();
    std::error_code h;
    fs::create_directories(klasor, h);
    if (h) return hata("klasör oluşturulamadı: " + neden(h.value()));
    // The lock is on the folder itself: no lock file that someone could plant or leave
    // behind, and it goes with the process however the process ends.
    Fd kilit(::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (kilit.get() < 0) return hata("klasör açılamadı: " + neden(errno));
    const auto son = std::chrono::steady_clock::now() + KILIT_SURESI;
    while (::flock(kilit.get(), LOCK_EX | LOCK_NB) != 0) {
        // A file system without locks (some network ones): one writer at a time is then
        // the player's to keep.
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (errno == EWOULDBLOCK && bekleme_yok) {
            g.kilitli = true;
            return g;
        }
        if (std::chrono::steady_clock::now() > son) return hata("dosya başka bir Velkaran'da kilitli kaldı");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    const DosyaIcerigi simdiki = ayar_dosyasini_oku(dosya, sinir);
    // A link or anything else that is not a small regular file may be the player's own
    // arrangement: it stays, and this copy keeps its settings for the run.
    if (!simdiki.hata.empty()) return hata(simdiki.hata);
    artiklari_sil(klasor, dosya.filename().string());
    const std::optional<std::string> metin = yeni_metin(simdiki);
    if (!metin) return g;

    // mkstemp makes the name and the file in one exclusive step: nothing planted at a
    // name can be followed or opened in its place.
    std::string sablon = (klasor / ("." + dosya.filename().string() + ".XXXXXX")).string();
    Fd gecici(::mkostemp(sablon.data(), O_CLOEXEC));
    if (gecici.get() < 0) return hata("geçici dosya oluşturulamadı: " + neden(errno));
    struct stat eski {};
    const mode_t kip = ::stat(dosya.c_str(), &eski) == 0 ? (eski.st_mode & 0666) : 0644;
    const auto vazgec = [&](const std::string& ne) {
        const std::string n = ne + ": " + neden(errno);
        ::close(gecici.birak());
        ::unlink(sablon.c_str());
        return hata(n);
    };
    if (::fchmod(gecici.get(), kip) != 0) return vazgec("yazılamadı");
    if (!hepsini_yaz(gecici.get(), *metin)) return vazgec("yazılamadı");
    if (::fsync(gecici.get()) != 0) return vazgec("diske yazılamadı");
    if (::close(gecici.birak()) != 0) {
        const std::string n = "yazılamadı: " + neden(errno);
        ::unlink(sablon.c_str());
        return hata(n);
    }
    if (::rename(sablon.c_str(), dosya.c_str()) != 0) {
        const std::string n = "yerine konamadı: " + neden(errno);
        ::unlink(sablon.c_str());
        return hata(n);
    }
    // The rename itself reaches the disk with the folder.
    ::fsync(kilit.get());
    return g;
}
