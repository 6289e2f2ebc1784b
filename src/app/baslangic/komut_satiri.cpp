// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/baslangic/komut_satiri.h"

#include <cstring>

#include "app/ayarlar/ayar_klasoru.h"
#include "app/ses/muzik_yeri.h"

#ifndef VELKARAN_SURUM
#error "VELKARAN_SURUM comes from the build (the CMake project version)"
#endif

namespace {
// "--opt VALUE" or "--opt=VALUE"; `i` moves past the value.
bool degerli(const char* ad, int argc, const char* const* argv, int& i, std::string& deger) {
    // The option must be a prefix of argv[i]; the character after it decides the form. '=' means
    // the value is attached, '\0' means the value is the next word, and anything else (as in
    // "--recording") is not this option, so false lets the caller try others.
    const std::size_t n = std::strlen(ad);
    const char* a = argv[i];
    if (std::strncmp(a, ad, n) != 0) return false;
    // For example, "--record=run" gives deger "run", and `i` stays where it is.
    if (a[n] == '=') {
        deger = a + n + 1;
    } else if (a[n] == '\0') {
        // A bare "--record" as the last word throws. Otherwise the next word is taken and `i` is
        // advanced, so the caller's loop skips that value.
        if (i + 1 >= argc) throw KomutSatiriHatasi(std::string(ad) + " bir dosya adı ister");
        deger = argv[++i];
    } else {
        return false;
    }
    // An empty value ("--record=" or "--record" followed by "") is refused like a missing one.
    if (deger.empty()) throw KomutSatiriHatasi(std::string(ad) + " bir dosya adı ister");
    return true;
}
}  // namespace

// Starts at 1 to skip the program's name. A repeated flag is harmless, and a repeated --record or
// --replay keeps the last value. --help and --version do not stop the loop, so an unknown word
// later on still throws.
Secenekler secenekleri_oku(int argc, const char* const* argv) {
    Secenekler s;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            s.yardim = true;
        } else if (a == "--version") {
            s.surum = true;
        } else if (a == "--fullscreen") {
            s.tam_ekran = true;
        } else if (a == "--mute") {
            s.sessiz = true;
        } else if (degerli("--record", argc, argv, i, s.kayit) || degerli("--replay", argc, argv, i, s.oynatma)) {
        } else {
            throw KomutSatiriHatasi("bilinmeyen seçenek: " + a);
        }
    }
    // Checked after the whole loop, so the order of the two options does not matter.
    if (!s.kayit.empty() && !s.oynatma.empty())
        throw KomutSatiriHatasi("--record ve --replay birlikte kullanılamaz");
    return s;
}

// VELKARAN_SURUM is pasted in as a literal.
std::string surum_metni() { return std::string("velkaran ") + VELKARAN_SURUM + "\n"; }

std::string kullanim() {
    // The adjacent literals join at compile time. From MUZIK_DOSYASI onward the text is
    // std::string concatenation, so the music and settings locations are built at each call.
    return "Kullanım: velkaran [SEÇENEK]...\n"
           "Velkaran: dört bölümlük, Türkçe bir 2D aksiyon oyunu.\n"
           "\n"
           "  -h, --help          bu yardımı gösterir ve çıkar\n"
           "      --version       sürümü gösterir ve çıkar\n"
           "      --fullscreen    tam ekranda başlar (F11 gibi)\n"
           "      --mute          sessiz başlar; ayar dosyasına dokunmaz\n"
           "      --record DOSYA  oyunun girdisini DOSYA'ya kaydeder\n"
           "      --replay DOSYA  DOSYA'daki kaydı yeniden oynatır; klavye okunmaz,\n"
           "                      ESC ya da pencereyi kapatmak oynatmayı bitirir\n"
           "\n"
           "Kontroller başlık ekranında listelenir; D (nükleer bomba) ve ESC (başlığa dönüş) de çalışır.\n"
           "\n"
           "Müzik: \"" + MUZIK_DOSYASI + "\" adlı MP3\n"
           "(\"Müzikler\" ile \"Gaza\" arasında iki boşluk) sırayla şu klasörlerde aranır; ilk bulunan\n"
           "oyun boyunca çalar, hiçbirinde yoksa oyunun kendi müziği çalar:\n" +
           muzik_yerleri_metni() +
           "\n"
           "Ses: oyunun kendi müziği ve efektleri çalar (MP3 bulunursa oyunda o çalar).\n"
           "  F5 / F6   müziği kısar / açar      F7 / F8   efektleri kısar / açar\n"
           "  F9        sesi kapatır / açar\n"
           "Ses düzeyleri, sessizlik ve tam ekran şu dosyada saklanır:\n" +
           ayar_yeri_metni() +
           "\n"
           "Oyunda P duraklatır, yine P sürdürür; pencere odağı kaybedince ya da simge\n"
           "durumuna küçülünce oyun kendiliğinden duraklar.\n"
           "\n"
           "Başlıkta ve duraklamada A (kumandada Y) AYARLAR ekranını açar: ses, tam ekran ve\n"
           "her eylemin tuşu ve kumanda düğmesi orada değiştirilir ve ayarlar.ini'de saklanır.\n"
           "\n"
           "Oyun kumandası:\n"
           "  yön pedi, sol çubuk        ok tuşları\n"
           "  A                          ↑ (zıplama)\n"
           "  X / B / Y                  J (kılıç) / K (kalkan) / L (hamle)\n"
           "  sol / sağ omuz             S (kalkan fırlatma) / E (dönüş saldırısı)\n"
           "  sol / sağ tetik, basılı    T (lazer) / Y (basılı saldırı)\n"
           "  sol / sağ çubuğa basma     H (yere vurma) / U (jetpack)\n"
           "  sağ çubuk yukarı / sağa /  D (nükleer bomba) / C (çiğ köfte) /\n"
           "    sola / aşağı               R (künefe) / M (mantı)\n"
           "  Start                      başlıkta ENTER, oyunda P, bölüm sonunda 1\n"
           "  Back                       ESC\n"
           "  Soru ekranında A, B, X, Y sırasıyla A, B, C, D cevabını verir.\n";
}
