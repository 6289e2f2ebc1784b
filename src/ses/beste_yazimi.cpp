/*
 * Turns phrase text, chord names and patterns into bars of space-separated step tokens, where a
 * note token starts a note, "." holds the previous step and "-" is silence. cumle parses lengths
 * into steps and cuts them into bars. desen spells chord patterns with nota_adi, and aktar shifts
 * notes already written. kisim builds one section's voices from these, and kisimlari_ekle appends
 * sections to a Beste after checking that every voice has the same number of bars. Malformed input
 * throws BesteHatasi.
 */
#include "ses/beste_yazimi.h"

#include <sstream>

namespace {
// Indexed by pitch class 0 to 11, so sharps are spelled C#, F# and flats Eb, Ab, Bb.
const char* const ADLAR[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// A pitch class from the front of `t` ("C", "F#", "Bb"); `i` is left after it.
int derece_oku(const std::string& t, std::size_t& i) {
    // Indexed by letter minus 'A'.
    static const int DERECE[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (t.empty() || t[0] < 'A' || t[0] > 'G') throw BesteHatasi{"nota değil: " + t};
    int d = DERECE[t[0] - 'A'];
    i = 1;
    // A sharp or flat can push the class outside 0..11: "Cb" gives -1 and "B#" gives 12. Callers
    // either add an octave or wrap the value.
    if (i < t.size() && t[i] == '#') {
        ++d;
        ++i;
    } else if (i < t.size() && t[i] == 'b') {
        --d;
        ++i;
    }
    return d;
}

// Groups every `uzunluk` tokens into one bar. If the step count is not a multiple of `uzunluk`,
// the last bar is short.
void olculere_bol(const std::vector<std::string>& adimlar, std::size_t uzunluk, Olculer& cikis) {
    for (std::size_t i = 0; i < adimlar.size(); i += uzunluk) {
        std::string olcu;
        for (std::size_t j = i; j < i + uzunluk && j < adimlar.size(); ++j) olcu += (j > i ? " " : "") + adimlar[j];
        cikis.push_back(olcu);
    }
}

// A note token written back, its notes moved by `yarim_ton`.
std::string nota_yaz(const NotaYazisi& n, int yarim_ton) {
    // Builds the token as an optional "~", then an optional note and "/", then the note, then the
    // emphasis character if it is nonzero. Both notes are shifted, and nota_adi throws if either
    // leaves 12..119.
    std::string t = n.kay ? "~" : "";
    if (n.sus >= 0) t += nota_adi(n.sus + yarim_ton) + "/";
    t += nota_adi(n.nota + yarim_ton);
    if (n.vurgu) t += n.vurgu;
    return t;
}
}  // namespace

int nota_no(const std::string& ad) {
    std::size_t i = 0;
    const int d = derece_oku(ad, i);
    // Exactly one octave digit 0 to 8 must end the name. For "F#4" that gives (4 + 1) * 12 + 6 =
    // 66, and "A4" gives 69.
    if (i + 1 != ad.size() || ad[i] < '0' || ad[i] > '8') throw BesteHatasi{"nota değil: " + ad};
    return (ad[i] - '0' + 1) * 12 + d;
}

std::string nota_adi(int no) {
    // The valid range is C0 (12) to B8 (119). For example, 66 gives ADLAR[6] = "F#" with octave 66
    // / 12 - 1 = 4, so "F#4".
    if (no < 12 || no > 119) throw BesteHatasi{"notanın yüksekliği yok: " + std::to_string(no)};
    return std::string(ADLAR[no % 12]) + std::to_string(no / 12 - 1);
}

Olculer cumle(const std::string& yazi, int olcu) {
    // A bar line stands apart even where two string literals glue it to the next note.
    std::string ayrik;
    for (char c : yazi) {
        if (c == '|')
            ayrik += " | ";
        else
            ayrik += c;
    }
    std::istringstream in(ayrik);
    std::vector<std::string> adimlar;
    std::string t;
    while (in >> t) {
        // A bar line, where one is written, must fall where a bar ends.
        if (t == "|") {
            // The check counts steps so far. "E5:4 F5:2 r:2 ~E5!:8 |" has 16 steps, and 16 % 16 =
            // 0, so the bar line is accepted.
            if (adimlar.size() % static_cast<std::size_t>(olcu)) throw BesteHatasi{"ölçü çizgisi ölçünün ortasında: " + yazi};
            continue;
        }
        const std::size_t iki = t.find(':');
        if (iki == std::string::npos) throw BesteHatasi{"uzunluğu yok: " + t};
        const std::string ad = t.substr(0, iki);
        int uzunluk = 0;
        for (std::size_t i = iki + 1; i < t.size(); ++i) {
            // Checking the value before multiplying keeps the parsed length small, so the int
            // cannot overflow.
            if (t[i] < '0' || t[i] > '9' || uzunluk > 256) throw BesteHatasi{"uzunluğu yok: " + t};
            uzunluk = uzunluk * 10 + (t[i] - '0');
        }
        if (uzunluk < 1) throw BesteHatasi{"uzunluğu yok: " + t};
        // A note is rewritten through nota_yazisi_coz and nota_yaz, so it is validated and
        // normalised. "D5:4" becomes "D5 . . .", and "r:2" becomes "- .".
        adimlar.push_back(ad == "r" ? "-" : nota_yaz(nota_yazisi_coz(ad), 0));
        for (int i = 1; i < uzunluk; ++i) adimlar.push_back(".");
    }
    Olculer cikis;
    olculere_bol(adimlar, static_cast<std::size_t>(olcu), cikis);
    return cikis;
}

Olculer aktar(const Olculer& olculer, int yarim_ton) {
    Olculer cikis;
    for (const std::string& olcu : olculer) {
        std::istringstream in(olcu);
        std::string t, yeni;
        while (in >> t) {
            if (!yeni.empty()) yeni += ' ';
            // Only note tokens are re-parsed. Holds and rests carry over unchanged.
            yeni += (t == "." || t == "-") ? t : nota_yaz(nota_yazisi_coz(t), yarim_ton);
        }
        cikis.push_back(yeni);
    }
    return cikis;
}

Olculer sus(int n, int olcu) {
    std::string bos = "-";
    // A silent bar has one "-" and then olcu - 1 holds.
    for (int i = 1; i < olcu; ++i) bos += " .";
    return Olculer(static_cast<std::size_t>(n), bos);
}

Olculer cevapla(const Olculer& eslik, const Olculer& cevap) {
    if (cevap.size() != eslik.size())
        throw BesteHatasi{"cevap " + std::to_string(cevap.size()) + " ölçü, eşlik " + std::to_string(eslik.size())};
    Olculer cikis = eslik;
    for (std::size_t i = 0; i < cevap.size(); ++i)
        if (cevap[i].find_first_of("ABCDEFG") != std::string::npos) cikis[i] = cevap[i];
    return cikis;
}

Olculer tekrar(const Olculer& olculer, int kez) {
    Olculer cikis;
    // Zero or negative `kez` gives no bars.
    for (int i = 0; i < kez; ++i) cikis.insert(cikis.end(), olculer.begin(), olculer.end());
    return cikis;
}

Olculer dongule(const Olculer& olculer, std::size_t n) {
    if (olculer.empty()) throw BesteHatasi{"boş ostinato"};
    Olculer cikis;
    // Bars cycle through the source. For example, two bars filling five gives indices 0, 1, 0, 1,
    // 0.
    for (std::size_t i = 0; i < n; ++i) cikis.push_back(olculer[i % olculer.size()]);
    return cikis;
}

Olculer operator+(Olculer a, const Olculer& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string motif(const std::string& notalar, int olcu) {
    // The same shape in every bar: in 4/4 2 2 6 2 4 sixteenths; in the aksak bars the long
    // note lands on a beat of the usul.
    static const struct {
        int olcu;
        int uzunluk[5];
    } RITIM[] = {{16, {2, 2, 6, 2, 4}}, {10, {1, 1, 4, 1, 3}}, {12, {2, 2, 4, 1, 3}},
                 {14, {2, 2, 4, 2, 4}}, {18, {2, 2, 6, 2, 6}}, {20, {3, 3, 8, 2, 4}}};
    for (const auto& r : RITIM) {
        if (r.olcu != olcu) continue;
        std::istringstream in(notalar);
        std::string yazi, n;
        // Only the first five notes are read, and any further ones are ignored. The third note
        // gets "!" before its length, so "A4 B4 E5 D5 C5" at 16 gives "A4:2 B4:2 E5!:6 D5:2 C5:4
        // |".
        for (int i = 0; i < 5; ++i) {
            if (!(in >> n)) throw BesteHatasi{"motifin beş notası yok: " + notalar};
            yazi += n + (i == 2 ? "!:" : ":") + std::to_string(r.uzunluk[i]) + " ";
        }
        return yazi + "|";
    }
    throw BesteHatasi{"motifin " + std::to_string(olcu) + " adımlık ölçüsü yok"};
}

std::vector<Akor> akorlar(const std::string& adlar) {
    std::istringstream in(adlar);
    std::vector<Akor> cikis;
    std::string t;
    while (in >> t) {
        std::size_t i = 0;
        // Adding 12 and taking the remainder wraps -1 or 12 into 0..11. The root then sits from 48
        // (C3) to 59 (B3). For example, "Em" gives 52 and the triad {52, 55, 59}.
        const int kok = 48 + (derece_oku(t, i) + 12) % 12;
        const std::string tur = t.substr(i);
        // No suffix means a major triad. "m" lowers the third, "d" lowers both the third and the
        // fifth, and "+" raises the fifth.
        int ucuncu = 4, besinci = 7;
        if (tur == "m") {
            ucuncu = 3;
        } else if (tur == "d") {
            ucuncu = 3;
            besinci = 6;
        } else if (tur == "+") {
            besinci = 8;
        } else if (!tur.empty()) {
            throw BesteHatasi{"akor değil: " + t};
        }
        cikis.push_back({kok, kok + ucuncu, kok + besinci});
    }
    return cikis;
}

Olculer desen(const std::vector<Akor>& akorlar, const std::string& sablon, int oktav) {
    Olculer cikis;
    for (const Akor& a : akorlar) {
        std::istringstream in(sablon);
        std::string t, olcu;
        while (in >> t) {
            int no = -1;
            // Only the token's first character is read. Holds and rests are copied as written.
            switch (t[0]) {
                case 'R': no = a[0]; break;
                case 'T': no = a[1]; break;
                case 'F': no = a[2]; break;
                case 'O': no = a[0] + 12; break;
                case 'U': no = a[1] + 12; break;
                case 'V': no = a[2] + 12; break;
                case 'L': no = a[0] - 12; break;
                case 'M': no = a[1] - 12; break;
                case 'K': no = a[2] - 12; break;
                case '.':
                case '-': break;
                default: throw BesteHatasi{"desende bilinmeyen: " + t};
            }
            if (!olcu.empty()) olcu += ' ';
            // The octave shift is applied last. nota_adi throws if R, T, F and their octave
            // variants leave 12..119.
            olcu += no < 0 ? t : nota_adi(no + 12 * oktav);
        }
        cikis.push_back(olcu);
    }
    return cikis;
}

Olculer davul(const std::string& olcu, int n, const std::string& son) {
    // The fill replaces the last of the n bars.
    Olculer cikis(static_cast<std::size_t>(n - 1), olcu);
    cikis.push_back(son);
    return cikis;
}

Kisim kisim(const Olculer& melodi, const std::string& akor_adlari, const Doku& doku, const UstKatman& ust,
            const Olculer& cevap, const Olculer& bas_yolu) {
    const std::vector<Akor> a = akorlar(akor_adlari);
    if (a.size() != melodi.size())
        throw BesteHatasi{"ezgi " + std::to_string(melodi.size()) + " ölçü, akorlar " + std::to_string(a.size())};
    const int n = static_cast<int>(a.size());
    Kisim k;
    k.melodi = melodi;
    k.ikinci = desen(a, doku.ikinci, doku.ikinci_oktav);
    if (!cevap.empty()) k.ikinci = cevapla(k.ikinci, cevap);
    // The bass pattern is spelled at octave 0. A given bass line is looped to the section's length
    // instead.
    k.bas = bas_yolu.empty() ? desen(a, doku.bas) : dongule(bas_yolu, a.size());
    k.davul = davul(doku.davul, n, doku.dolgu);
    if (!ust.sablon.empty()) {
        k.ust = desen(a, ust.sablon, ust.oktav);
        if (!ust.ezgi.empty()) {
            Olculer ezgi;
            // The counter-melody is cycled to the section's length, so cevapla's size check always
            // passes here.
            for (std::size_t i = 0; i < a.size(); ++i) ezgi.push_back(ust.ezgi[i % ust.ezgi.size()]);
            k.ust = cevapla(k.ust, ezgi);
        }
        k.ust_davul = Olculer(static_cast<std::size_t>(n), ust.davul);
    }
    return k;
}

void kisimlari_ekle(Beste& b, const std::vector<Kisim>& kisimlar) {
    for (const Kisim& k : kisimlar) {
        const std::size_t n = k.melodi.size();
        // The upper voices may be empty, but any voice that is present must match the melody's bar
        // count.
        if (k.ikinci.size() != n || k.bas.size() != n || k.davul.size() != n ||
            (!k.ust.empty() && k.ust.size() != n) || (!k.ust_davul.empty() && k.ust_davul.size() != n))
            throw BesteHatasi{b.ad + ": bir kısmın partileri aynı uzunlukta değil"};
        b.melodi.insert(b.melodi.end(), k.melodi.begin(), k.melodi.end());
        b.ikinci.insert(b.ikinci.end(), k.ikinci.begin(), k.ikinci.end());
        b.bas.insert(b.bas.end(), k.bas.begin(), k.bas.end());
        b.davul.insert(b.davul.end(), k.davul.begin(), k.davul.end());
        const Olculer ust = k.ust.empty() ? sus(static_cast<int>(n), b.olcu) : k.ust;
        const Olculer ust_davul =
            k.ust_davul.empty() ? Olculer(n, std::string(static_cast<std::size_t>(b.olcu), '.')) : k.ust_davul;
        b.ust.insert(b.ust.end(), ust.begin(), ust.end());
        b.ust_davul.insert(b.ust_davul.end(), ust_davul.begin(), ust_davul.end());
    }
}
