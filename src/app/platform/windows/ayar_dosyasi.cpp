// The settings file on Windows: the same rules as elsewhere, in Windows' own calls.
#include <windows.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "app/ayarlar/ayar_dosyasi.h"

namespace fs = std::filesystem;

namespace {

// Another copy holds the lock only while it writes a few lines.
constexpr DWORD KILIT_MS = 2000;

std::string neden(DWORD e) {
    switch (e) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return "disk dolu";
        case ERROR_ACCESS_DENIED: return "izin yok";
        case ERROR_WRITE_PROTECT: return "disk yazmaya kapalı";
        case ERROR_PATH_NOT_FOUND: return "yol bulunamadı";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return "dosya başka bir programda açık";
        case ERROR_FILENAME_EXCED_RANGE: return "yol çok uzun";
        case ERROR_INVALID_DRIVE: return "sürücü yok";
        case ERROR_NOT_READY: return "sürücü hazır değil (içinde disk yok)";
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_NETNAME_DELETED: return "ağ yolu bulunamadı";
        case ERROR_FILE_NOT_FOUND: return "dosya bulunamadı";
        default: return "Windows hatası " + std::to_string(e);
    }
}

// The standard library reports a folder it could not make either as a Windows error or as
// an errno value, depending on the call that failed inside it.
std::string neden(const std::error_code& h) {
    if (h.category() == std::system_category()) return neden(static_cast<DWORD>(h.value()));
    switch (h.value()) {
        case ENOSPC: return "disk dolu";
        case EACCES:
        case EPERM: return "izin yok";
        case EROFS: return "disk yazmaya kapalı";
        case ENOTDIR:
        case EEXIST: return "yolda klasör yerine bir dosya var";
        case ENAMETOOLONG: return "yol çok uzun";
        case ENOENT: return "yol bulunamadı";
        default: return "hata " + std::to_string(h.value());
    }
}

// libstdc++ walks up a path whose drive is not there (a USB stick pulled out, a network
// drive not connected) until its own limit, and then calls the path too long: the drive is
// looked at first.
void klasoru_olustur(const fs::path& klasor, std::error_code& h) {
    const fs::path kok = klasor.root_path();
    if (!kok.empty() && GetFileAttributesW(kok.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = GetLastError();
        // A drive letter with nothing behind it answers "path not found".
        h.assign(static_cast<int>(e == ERROR_PATH_NOT_FOUND || e == ERROR_FILE_NOT_FOUND ? ERROR_INVALID_DRIVE : e),
                 std::system_category());
        return;
    }
    fs::create_directories(klasor, h);
}

struct Tutamak {
    HANDLE h;
    explicit Tutamak(HANDLE t) : h(t) {}
    ~Tutamak() {
        if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    Tutamak(const Tutamak&) = delete;
    Tutamak& operator=(const Tutamak&) = delete;
    bool gecerli() const { return h && h != INVALID_HANDLE_VALUE; }
};

}  // namespace

DosyaIcerigi ayar_dosyasini_oku(const fs::path& dosya, std::size_t sinir) {
    DosyaIcerigi c;
    // FILE_FLAG_OPEN_REPARSE_POINT: a link (or junction) is opened as itself and refused
    // below, never followed.
    Tutamak t(CreateFileW(dosya.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!t.gecerli()) {
        const DWORD e = GetLastError();
        if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND) return c;
        c.var = true;
        c.hata = neden(e);
        return c;
    }
    c.var = true;
    BY_HANDLE_FILE_INFORMATION bilgi{};
    if (!GetFileInformationByHandle(t.h, &bilgi)) {
        c.hata = neden(GetLastError());
        return c;
    }
    if (bilgi.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        c.hata = "bir klasör, dosya değil";
        return c;
    }
    if ((bilgi.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || GetFileType(t.h) != FILE_TYPE_DISK) {
        c.hata = "düzenli bir dosya değil";
        return c;
    }
    std::string metin(sinir + 1, '\0');
    std::size_t okunan = 0;
    while (okunan < metin.size()) {
        DWORD n = 0;
        if (!ReadFile(t.h, metin.data() + okunan, static_cast<DWORD>(metin.size() - okunan), &n, nullptr)) {
            c.hata = neden(GetLastError());
            return c;
        }
        if (n == 0) break;
        okunan += n;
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
// What a write of ours names its temporary: the name, a dot, the process, a dot, a tick
// count and ".yeni".
bool gecici_adi_mi(const std::wstring& ad, const std::wstring& dosya_adi) {
    const std::wstring on = L"." + dosya_adi + L".", son = L".yeni";
    if (ad.size() <= on.size() + son.size() || ad.compare(0, on.size(), on) != 0 ||
        ad.compare(ad.size() - son.size(), son.size(), son) != 0)
        return false;
    for (std::size_t i = on.size(); i < ad.size() - son.size(); ++i)
        if (!(ad[i] == L'.' || (ad[i] >= L'0' && ad[i] <= L'9'))) return false;
    return true;
}

// A write killed between making its temporary and the move leaves it behind; with the
// mutex held no other copy is between the two, so every one still there is a leftover.
void artiklari_sil(const fs::path& klasor, const std::wstring& dosya_adi) {
    std::error_code h;
    for (fs::directory_iterator it(klasor, h), son; !h && it != son; it.increment(h)) {
        if (!gecici_adi_mi(it->path().filename().wstring(), dosya_adi)) continue;
        const DWORD ozellik = GetFileAttributesW(it->path().c_str());
        if (ozellik != INVALID_FILE_ATTRIBUTES &&
            !(ozellik & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            DeleteFileW(it->path().c_str());
    }
}
}  // namespace

DosyaGuncellemesi ayar_dosyasini_guncelle(
    const fs::path& dosya, std::size_t sinir, bool bekleme_yok,
    const std::function<std::optional<std::string>(const DosyaIcerigi&)>& yeni_metin) {
    DosyaGuncellemesi sonuc;
    const auto hata = [&](std::string n) {
        sonuc.hata = std::move(n);
        return sonuc;
    };
    const fs::path klasor = dosya.parent_path();
    std::error_code h;
    klasoru_olustur(klasor, h);
    if (h) return hata("klasör oluşturulamadı: " + neden(h));
    // One writer among this user's copies of the game at a time; the mutex goes with the
    // process however it ends.
    Tutamak kilit(CreateMutexW(nullptr, FALSE, L"Local\\velkaran-ayarlar"));
    bool tutuldu = false;
    if (kilit.gecerli()) {
        const DWORD s = WaitForSingleObject(kilit.h, bekleme_yok ? 0 : KILIT_MS);
        if (s == WAIT_TIMEOUT && bekleme_yok) {
            sonuc.kilitli = true;
            return sonuc;
        }
        if (s == WAIT_TIMEOUT) return hata("dosya başka bir Velkaran'da kilitli kaldı");
        tutuldu = s == WAIT_OBJECT_0 || s == WAIT_ABANDONED;
    }
    struct Birak {
        HANDLE h;
        bool tutuldu;
        ~Birak() {
            if (tutuldu) ReleaseMutex(h);
        }
    } birak{kilit.h, tutuldu};

    const DosyaIcerigi simdiki = ayar_dosyasini_oku(dosya, sinir);
    if (!simdiki.hata.empty()) return hata(simdiki.hata);
    artiklari_sil(klasor, dosya.filename().wstring());
    const std::optional<std::string> metin = yeni_metin(simdiki);
    if (!metin) return sonuc;

    // CREATE_NEW is exclusive: a name someone planted is skipped, never opened.
    fs::path gecici;
    HANDLE g = INVALID_HANDLE_VALUE;
    for (unsigned deneme = 0; deneme < 100 && g == INVALID_HANDLE_VALUE; ++deneme) {
        gecici = klasor / (L"." + dosya.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                           std::to_wstring(GetTickCount() + deneme) + L".yeni");
        g = CreateFileW(gecici.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (g == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            return hata("geçici dosya oluşturulamadı: " + neden(GetLastError()));
    }
    if (g == INVALID_HANDLE_VALUE) return hata("geçici dosya oluşturulamadı");
    DWORD yazilan = 0;
    const bool tamam = WriteFile(g, metin->data(), static_cast<DWORD>(metin->size()), &yazilan, nullptr) &&
                       yazilan == metin->size() && FlushFileBuffers(g);
    const DWORD e = GetLastError();
    CloseHandle(g);
    if (!tamam) {
        DeleteFileW(gecici.c_str());
        return hata("yazılamadı: " + neden(e));
    }
    if (!MoveFileExW(gecici.c_str(), dosya.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD m = GetLastError();
        DeleteFileW(gecici.c_str());
        return hata("yerine konamadı: " + neden(m));
    }
    return sonuc;
}
