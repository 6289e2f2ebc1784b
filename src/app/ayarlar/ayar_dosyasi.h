// The settings file on this platform's disk: read without trusting what stands at its
// name, replaced without ever showing a half-written file, and changed by one copy of the
// game at a time. What the file means is ayarlar.cpp's business; this is only the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct DosyaIcerigi {
    bool var = false;    // something stands at the name
    std::string metin;   // its bytes, when it could be read
    std::string hata;    // why it could not be read (a link, a FIFO, too large...); empty if it could
};

// Opens without following a link and without blocking, takes regular files only and reads
// at most `sinir` + 1 bytes, so a FIFO, a device or a huge file costs nothing.
DosyaIcerigi ayar_dosyasini_oku(const std::filesystem::path& dosya, std::size_t sinir);

struct DosyaGuncellemesi {
    std::string hata;      // why the file could not be replaced, in a few words; empty if it was
    bool kilitli = false;  // another copy held the lock and we were asked not to wait: nothing done
};

// Makes the folder if needed and, holding the folder's lock against other copies of the
// game, reads the file as it is now and hands it to `yeni_metin`. What that returns (if
// anything) goes into a temporary file made for this write alone in the same folder,
// reaches the disk, and takes the file's name in one rename. A file that cannot be read
// is not replaced. Temporaries that a write killed half-way left in the folder are
// removed first (under the lock, no other copy is writing one). `bekleme_yok`: a lock
// held elsewhere is `kilitli` at once; otherwise it is waited on for a couple of seconds.
DosyaGuncellemesi ayar_dosyasini_guncelle(
    const std::filesystem::path& dosya, std::size_t sinir, bool bekleme_yok,
    const std::function<std::optional<std::string>(const DosyaIcerigi&)>& yeni_metin);
