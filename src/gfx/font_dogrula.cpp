// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/font_dogrula.h"

#include <cstdint>

namespace {
std::uint32_t oku32(const std::string& b, std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3]));
}
}  // namespace

// The file is read as the OpenType format lays it out: a table directory after a 12-byte
// header, 16 bytes a table (tag, checksum, offset, length). A table's checksum is the sum
// of its big-endian 32-bit words, the last one padded with zeros; in 'head' the word at 8
// (checkSumAdjustment, which depends on the whole file) counts as zero.
std::string font_bozuklugu(const std::string& bayt) {
    if (bayt.size() < 12) return "dosya bir yazı tipi değil";
    const std::uint32_t imza = oku32(bayt, 0);
    if (imza != 0x00010000u && imza != 0x4F54544Fu /* OTTO */ && imza != 0x74727565u /* true */)
        return "dosya bir yazı tipi değil";
    const std::size_t tablo_sayisi = static_cast<std::size_t>(static_cast<unsigned char>(bayt[4])) << 8 |
                                     static_cast<unsigned char>(bayt[5]);
    if (tablo_sayisi == 0) return "dosya bir yazı tipi değil";
    if (12 + 16 * tablo_sayisi > bayt.size()) return "dosya yarım, sonu kesik";
    for (std::size_t t = 0; t < tablo_sayisi; ++t) {
        const std::size_t kayit = 12 + 16 * t;
        const std::string etiket = bayt.substr(kayit, 4);
        const std::uint32_t beklenen = oku32(bayt, kayit + 4);
        const std::uint64_t bas = oku32(bayt, kayit + 8), uzunluk = oku32(bayt, kayit + 12);
        if (bas + uzunluk > bayt.size()) return "dosya yarım, sonu kesik";
        std::uint32_t toplam = 0;
        for (std::uint64_t i = 0; i < uzunluk; i += 4) {
            std::uint32_t kelime = 0;
            for (std::uint64_t k = 0; k < 4; ++k) {
                kelime <<= 8;
                if (i + k < uzunluk) kelime |= static_cast<unsigned char>(bayt[bas + i + k]);
            }
            if (etiket == "head" && i == 8) kelime = 0;
            toplam += kelime;
        }
        if (toplam != beklenen) return "dosya bozuk ('" + etiket + "' tablosu tutmuyor)";
    }
    return {};
}
