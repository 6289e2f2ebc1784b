#include "ses/muzik_sentezi.h"

#include <algorithm>
#include <sstream>

#include "ses/sentez.h"

namespace {
constexpr int YOK = -1, BIRAK = -2;

// Voice levels in full-scale units: each voice's loudest sample, before its instrument's
// own level and its notes' weights.
constexpr int MELODI_SEVIYE = 7000;
constexpr int IKINCI_SEVIYE = 4200;
constexpr int BAS_SEVIYE = 5200;
constexpr int UST_SEVIYE = 7500;
// The layer's drums, per mille of the piece's own: more strokes, not harder ones, so that
// the boss's arrival lifts the loudness without piling peaks on the downbeats.
constexpr int UST_DAVUL = 650;
// A note's weight, per mille: plain, accented ("!"), soft ("'").
constexpr int HIZ_DUZ = 780, HIZ_VURGU = 1000, HIZ_HAFIF = 520;
// Every kit's level, per mille of what its drums are written at: the drums lead the peaks,
// and the tunes carry the loudness.
constexpr int DAVUL_DUZEY = 750;
// A drum in small letters, per mille of its accented stroke.
constexpr int DAVUL_HAFIF = 600;
// The layer comes in and goes out over this long: a swell, not a switch.
constexpr int KATMAN_GECIS_ORNEK = ORNEK_HIZI * 2 / 5;
// Pitch, vibrato and slides move every TIK samples: a few hundred times a second is more
// than the ear follows, and the sine is not worked out per sample.
constexpr int TIK = 32;

constexpr std::int32_t ms(int m) { return m * ORNEK_HIZI / 1000; }
// A slide takes 70 ms; a grace note sounds for 45 ms before its note.
constexpr int KAYMA_TIK = ms(70) / TIK;
constexpr int SUS_ORNEK = ms(45);

// C4 to B4 in thousandths of a hertz; other octaves are halvings and doublings.
constexpr std::int64_t DORDUNCU_OKTAV[12] = {261626, 277183, 293665, 311127, 329628, 349228,
                                             369994, 391995, 415305, 440000, 466164, 493883};
// 2^(-k/53) in 1/2^20: a pitch k commas lower. Integers, so every machine hears the same.
constexpr std::int32_t KOMA[10] = {1048576, 1034952, 1021505, 1008232, 995132,
                                   982202,  969440,  956844,  944412,  932141};

std::int64_t nota_milli_hz(int nota) {
    const int oktav = nota / 12 - 1, derece = nota % 12;
    const std::int64_t f = DORDUNCU_OKTAV[derece];
    return oktav >= 4 ? f << (oktav - 4) : f >> (4 - oktav);
}

int nota_coz(const std::string& t) {
    static const int DERECE[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') throw BesteHatasi{"nota değil: " + t};
    int d = DERECE[t[0] - 'A'];
    std::size_t i = 1;
    if (t[i] == '#') {
        ++d;
        ++i;
    } else if (t[i] == 'b') {
        --d;
        ++i;
    }
    if (i + 1 != t.size() || t[i] < '0' || t[i] > '8') throw BesteHatasi{"nota değil: " + t};
    return (t[i] - '0' + 1) * 12 + d;
}
}  // namespace

NotaYazisi nota_yazisi_coz(const std::string& t) {
    NotaYazisi n;
    std::string govde = t;
    if (!govde.empty() && govde[0] == '~') {
        n.kay = true;
        govde.erase(0, 1);
    }
    if (!govde.empty() && (govde.back() == '!' || govde.back() == '\'')) {
        n.vurgu = govde.back();
        govde.pop_back();
    }
    const std::size_t egik = govde.find('/');
    if (egik != std::string::npos) {
        if (n.kay) throw BesteHatasi{"hem kayan hem süslü: " + t};
        n.sus = nota_coz(govde.substr(0, egik));
        govde.erase(0, egik + 1);
    }
    n.nota = nota_coz(govde);
    return n;
}

namespace {
void parca_coz(const std::vector<std::string>& olcular, int olcu_adim, std::vector<MuzikSentezi::Adim>& cikis) {
    for (const std::string& olcu : olcular) {
        std::istringstream in(olcu);
        std::string t;
        int adet = 0;
        while (in >> t) {
            ++adet;
            MuzikSentezi::Adim a;
            if (t == ".") {
                a.nota = YOK;
            } else if (t == "-") {
                a.nota = BIRAK;
            } else {
                const NotaYazisi n = nota_yazisi_coz(t);
                a.nota = static_cast<std::int16_t>(n.nota);
                a.sus = static_cast<std::int16_t>(n.sus);
                a.kay = n.kay;
                a.hiz = n.vurgu == '!' ? HIZ_VURGU : n.vurgu == '\'' ? HIZ_HAFIF : HIZ_DUZ;
            }
            cikis.push_back(a);
        }
        if (adet != olcu_adim) throw BesteHatasi{std::to_string(olcu_adim) + " adım olmayan ölçü: " + olcu};
    }
}

void davul_coz(const std::vector<std::string>& olcular, int olcu_adim, std::vector<char>& cikis) {
    for (const std::string& olcu : olcular) {
        if (static_cast<int>(olcu.size()) != olcu_adim)
            throw BesteHatasi{std::to_string(olcu_adim) + " adım olmayan davul ölçüsü: " + olcu};
        cikis.insert(cikis.end(), olcu.begin(), olcu.end());
    }
}

// The kit a piece without one plays: the drums the game's music always had.
std::vector<Vurmali> varsayilan_takim() {
    return {
        {'k', 150, 45, 140, 4400, 0, 0, 0},      {'s', 190, 160, 60, 700, 130, 2800, 700},
        {'h', 0, 0, 0, 0, 35, 1200, 1900},       {'o', 0, 0, 0, 0, 160, 1200, 1900},
        {'x', 150, 45, 140, 4400, 35, 1200, 1900}, {'t', 220, 90, 180, 2200, 0, 0, 0},
    };
}

MuzikSentezi::Calgisi calgisi(const Calgi& c, int ses_seviyesi) {
    MuzikSentezi::Calgisi k;
    k.dalga = c.dalga;
    k.gorev = c.gorev;
    k.alfa = 65536 - std::clamp(c.suzgec, 0, 990) * 65536 / 1000;
    k.titresim = std::clamp(c.titresim, 0, 60);
    k.titresim_adimi = faz_adimi(std::int64_t{std::clamp(c.titresim_hz, 0, 20)} * 1000);
    k.tutma = std::clamp(c.tutma, 0, 1000) * 65536 / 1000;
    k.atak = 65536 / std::max(1, ms(c.atak_ms));
    k.dusus = std::max(1, (65536 - k.tutma) / std::max(1, ms(c.dusus_ms)));
    k.birakma = std::max(1, 65536 / std::max(1, ms(c.birakma_ms)));
    k.seviye = ses_seviyesi * std::clamp(c.seviye, 0, 1500) / 1000;
    return k;
}
}  // namespace

MuzikSentezi::MuzikSentezi(const Beste& b, int bas_olcu) {
    olcu_ = b.olcu;
    if (olcu_ < 4 || olcu_ > 32) throw BesteHatasi{b.ad + ": ölçü " + std::to_string(olcu_) + " adım olamaz"};
    parca_coz(b.melodi, olcu_, melodi_);
    parca_coz(b.ikinci, olcu_, ikinci_);
    parca_coz(b.bas, olcu_, bas_);
    davul_coz(b.davul, olcu_, davul_);
    adim_sayisi_ = static_cast<int>(melodi_.size());
    if (adim_sayisi_ == 0 || ikinci_.size() != melodi_.size() || bas_.size() != melodi_.size() ||
        davul_.size() != melodi_.size())
        throw BesteHatasi{b.ad + ": partiler aynı uzunlukta değil"};
    // A piece without the boss's layer plays one of silence.
    if (b.ust.empty())
        ust_.assign(melodi_.size(), Adim{});
    else
        parca_coz(b.ust, olcu_, ust_);
    if (b.ust_davul.empty())
        ust_davul_.assign(melodi_.size(), '.');
    else
        davul_coz(b.ust_davul, olcu_, ust_davul_);
    if (ust_.size() != melodi_.size() || ust_davul_.size() != melodi_.size())
        throw BesteHatasi{b.ad + ": boss katmanı parçayla aynı uzunlukta değil"};

    takim_ = b.davullar.empty() ? varsayilan_takim() : b.davullar;
    if (takim_.size() > DAVUL_SAYISI) throw BesteHatasi{b.ad + ": takımda çok davul var"};
    harf_davul_.fill(-1);
    for (std::size_t i = 0; i < takim_.size(); ++i) {
        const char h = takim_[i].harf;
        if (h < 'a' || h > 'z') throw BesteHatasi{b.ad + ": davulun harfi küçük harf olmalı"};
        harf_davul_[static_cast<std::size_t>(h)] = static_cast<std::int8_t>(i);
        harf_davul_[static_cast<std::size_t>(h - 'a' + 'A')] = static_cast<std::int8_t>(i);
    }
    for (const std::vector<char>* cizgi : {&davul_, &ust_davul_})
        for (char c : *cizgi)
            if (c != '.' && (c < 0 || harf_davul_[static_cast<std::size_t>(c)] < 0))
                throw BesteHatasi{b.ad + ": takımda olmayan davul: " + std::string(1, c)};

    adim_ornek_ = ORNEK_HIZI * 60 / (std::max(20, b.tempo) * 4);
    duzey_ = std::clamp(b.duzey, 0, 2000) * 65536 / 1000;
    for (std::size_t i = 0; i < 12; ++i) koma_carpani_[i] = KOMA[std::clamp(b.koma[i], 0, 9)];
    mc_ = calgisi(b.melodi_calgisi, MELODI_SEVIYE);
    ic_ = calgisi(b.ikinci_calgisi, IKINCI_SEVIYE);
    bc_ = calgisi(b.bas_calgisi, BAS_SEVIYE);
    uc_ = calgisi(b.ust_calgisi, UST_SEVIYE);
    adim_ = static_cast<int>(std::int64_t{std::max(0, bas_olcu)} * olcu_ % adim_sayisi_);
    verilen_ = static_cast<long>(adim_) * adim_ornek_;
    testere_tablosu(0);  // the tables are made here, not on the audio thread
    sinus_ = sinus_tablosu();
}

int MuzikSentezi::tepe() {
    // The game's pieces, each rendered whole with the boss's layer in and out, stay under this
    // (tests/ses holds them to it): the sum of every voice's level would be half as high again,
    // and would keep that much headroom from the effects for nothing.
    return 21500;
}

long MuzikSentezi::olcuye_kalan() const {
    // A pass of the piece is whole bars, so the bar line is counted from what was given.
    const long olcu = olcu_uzunlugu();
    return (olcu - verilen_ % olcu) % olcu;
}

long MuzikSentezi::sekizlige_kalan() const {
    const long sekizlik = 2L * adim_ornek_;
    return (sekizlik - verilen_ % sekizlik) % sekizlik;
}

std::uint32_t MuzikSentezi::perde_adimi(int nota) const {
    const std::int64_t f = nota_milli_hz(nota) * koma_carpani_[static_cast<std::size_t>(nota % 12)] >> 20;
    return faz_adimi(f);
}

void MuzikSentezi::nota_ver(Ses& s, const Calgisi& c, const Adim& a) const {
    (void)c;
    if (a.nota == BIRAK) {
        if (s.asama != 0) s.asama = 3;
        return;
    }
    if (a.nota < 0) return;
    const std::uint32_t hedef = perde_adimi(a.nota);
    s.kazanc = a.hiz * 65536 / 1000;
    // Chosen for the top of a vibrato's swing (and of a slide), so that it folds nothing back.
    if (a.kay && (s.asama == 1 || s.asama == 2)) {
        // Slid into: the voice carries on, its pitch moving to the new note.
        const std::uint32_t en = std::max(hedef, s.taban_adim);
        s.tablo = testere_tablosu(en + en / 16);
        s.hedef_adim = hedef;
        s.kayma = KAYMA_TIK;
        s.kayma_adimi = static_cast<std::int32_t>((std::int64_t{hedef} - s.taban_adim) / KAYMA_TIK);
        s.sus = 0;
        return;
    }
    s.hedef_adim = hedef;
    s.kayma = 0;
    if (a.sus >= 0) {
        const std::uint32_t sus = perde_adimi(a.sus);
        const std::uint32_t en = std::max(hedef, sus);
        s.tablo = testere_tablosu(en + en / 16);
        s.adim = s.taban_adim = sus;
        s.sus = SUS_ORNEK;
    } else {
        s.tablo = testere_tablosu(hedef + hedef / 16);
        s.adim = s.taban_adim = hedef;
        s.sus = 0;
    }
    s.asama = 1;  // from the level it is at: a new note never jumps to zero
}

void MuzikSentezi::davul_vur(char harf, std::array<Davul, DAVUL_SAYISI>& davullar, int duzey) {
    if (harf == '.') return;
    const int i = harf_davul_[static_cast<std::size_t>(harf)];
    const Vurmali& v = takim_[static_cast<std::size_t>(i)];
    Davul& d = davullar[static_cast<std::size_t>(i)];
    const int hiz = (harf >= 'a' ? DAVUL_HAFIF : 1000) * duzey / 1000 * DAVUL_DUZEY / 1000;
    // Its phase starts afresh only from silence: a stroke on a stroke carries on, no jump.
    if (d.ton_kalan == 0) d.faz = 0;
    d.ton_kalan = ms(v.ton_ms);
    d.gurultu_kalan = ms(v.gurultu_ms);
    d.ton_seviye = v.ton_seviye * hiz / 1000;
    d.gurultu_seviye = v.gurultu_seviye * hiz / 1000;
}

void MuzikSentezi::adim_baslat() {
    const std::size_t a = static_cast<std::size_t>(adim_);
    nota_ver(m_, mc_, melodi_[a]);
    nota_ver(i_, ic_, ikinci_[a]);
    nota_ver(b_, bc_, bas_[a]);
    nota_ver(u_, uc_, ust_[a]);
    davul_vur(davul_[a], davul_sesi_, 1000);
    davul_vur(ust_davul_[a], ust_davul_sesi_, UST_DAVUL);
}

// The envelope rises to the note's weight and falls to the instrument's hold level times
// that weight: a soft note after an accented one falls to it, it never jumps.
std::int32_t MuzikSentezi::zarf_ilerlet(Ses& s, const Calgisi& c) {
    switch (s.asama) {
        case 1:
            if (s.zarf < s.kazanc) {
                s.zarf += c.atak;
                if (s.zarf < s.kazanc) break;
                s.zarf = s.kazanc;
            }
            s.asama = 2;
            break;
        case 2: {
            const std::int32_t tut = static_cast<std::int32_t>(std::int64_t{c.tutma} * s.kazanc / 65536);
            if (s.zarf > tut) s.zarf = std::max(tut, s.zarf - c.dusus);
            break;
        }
        case 3:
            s.zarf -= c.birakma;
            if (s.zarf <= 0) s.zarf = 0, s.asama = 0;
            break;
        default: break;
    }
    return s.zarf;
}

void MuzikSentezi::uret(std::int16_t* cikis, int n) {
    std::int32_t ana[PARCA], katman[PARCA];
    for (int k = 0; k < n;) {
        const int m = std::min(n - k, PARCA);
        hazirla(ana, katman, m);
        karistir(ana, katman, cikis + k, m);
        k += m;
    }
}

// The samples come in runs within one step (no note starts inside a run), each voice over
// the whole run in a loop of its own: its state stays in registers, and a voice at rest
// costs next to nothing. The voices are summed in integers, so the order they are added in
// changes nothing. The boss's layer is always played, so that it comes in mid-phrase.
void MuzikSentezi::hazirla(std::int32_t* ana, std::int32_t* katman, int n) {
    std::int32_t gurultu[PARCA];  // +-16384
    for (int k = 0; k < n;) {
        if (ornek_ == 0) adim_baslat();
        const int m = std::min({n - k, adim_ornek_ - ornek_, PARCA});
        std::fill(ana + k, ana + k + m, 0);
        std::fill(katman + k, katman + k + m, 0);
        sesi_ekle(m_, mc_, ana + k, m);
        sesi_ekle(i_, ic_, ana + k, m);
        sesi_ekle(b_, bc_, ana + k, m);
        // One noise for both kits, drawn whether a drum sounds or not, so that it is the same
        // however the samples are sliced.
        for (int j = 0; j < m; ++j) gurultu[j] = static_cast<std::int32_t>(xorshift(gurultu_) >> 17) - 16384;
        davullari_ekle(davul_sesi_, gurultu, ana + k, m);
        sesi_ekle(u_, uc_, katman + k, m);
        davullari_ekle(ust_davul_sesi_, gurultu, katman + k, m);
        k += m;
        ornek_ += m;
        if (ornek_ >= adim_ornek_) {
            ornek_ = 0;
            if (++adim_ >= adim_sayisi_) adim_ = 0;
        }
    }
}

// The layer is heard by its gain, which moves towards in or out a little each sample.
void MuzikSentezi::karistir(const std::int32_t* ana, const std::int32_t* katman, std::int16_t* cikis, int n) {
    const std::int32_t hedef = katman_acik_ ? 65536 : 0;
    for (int j = 0; j < n; ++j) {
        if (katman_kazanc_ < hedef)
            katman_kazanc_ = std::min(hedef, katman_kazanc_ + 65536 / KATMAN_GECIS_ORNEK + 1);
        else if (katman_kazanc_ > hedef)
            katman_kazanc_ = std::max(hedef, katman_kazanc_ - 65536 / KATMAN_GECIS_ORNEK - 1);
        const std::int64_t toplam = (ana[j] + std::int64_t{katman[j]} * katman_kazanc_ / 65536) * duzey_ / 65536;
        // A DC blocker (a pole at about 7 Hz): a pulse's uneven halves and a bass held on
        // one side would otherwise lean the whole mix off centre.
        const std::int64_t x = toplam * 256;
        dc_y_ = x - dc_x_ + dc_y_ - dc_y_ / 1024;
        dc_x_ = x;
        cikis[j] = static_cast<std::int16_t>(std::clamp<std::int64_t>(dc_y_ / 256, -TAM_OLCEK, TAM_OLCEK));
    }
    verilen_ = (verilen_ + n) % dongu_uzunlugu();
}

// A voice's pitch at a tick: a grace note giving way, a slide moving on, the vibrato.
void MuzikSentezi::tik(Ses& s, Calgisi& c) const {
    if (s.sus > 0) {
        s.sus -= TIK;
        if (s.sus <= 0) s.taban_adim = s.hedef_adim;
    } else if (s.kayma > 0) {
        s.taban_adim = static_cast<std::uint32_t>(static_cast<std::int64_t>(s.taban_adim) + s.kayma_adimi);
        if (--s.kayma == 0) s.taban_adim = s.hedef_adim;
    }
    s.adim = s.taban_adim;
    if (c.titresim) {
        c.titresim_faz += c.titresim_adimi * TIK;
        const std::int64_t sapma =
            std::int64_t{s.taban_adim} * c.titresim * sinus_ornegi(sinus_, c.titresim_faz) / (1000 * std::int64_t{TAM_OLCEK});
        s.adim = static_cast<std::uint32_t>(s.taban_adim + sapma);
    }
}

// One melodic voice over a run: its pitch moved every TIK samples, its wave, its low-pass,
// its envelope.
void MuzikSentezi::sesi_ekle(Ses& ses, Calgisi& c, std::int32_t* toplam, int m) const {
    Ses s = ses;
    if (s.asama == 0) {
        // A silent voice keeps its phase and its ticks and nothing else: a rest costs next to
        // nothing, and is the same whichever way the samples are sliced.
        for (int j = 0; j < m;) {
            if (((ornek_ + j) & (TIK - 1)) == 0) tik(s, c);
            const int sonraki = std::min(m, j + TIK - ((ornek_ + j) & (TIK - 1)));
            s.faz += s.adim * static_cast<std::uint32_t>(sonraki - j);
            j = sonraki;
        }
        ses = s;
        return;
    }
    std::int32_t bos = 0;
    std::uint32_t bos_durum = 0;
    for (int j = 0; j < m; ++j) {
        if (((ornek_ + j) & (TIK - 1)) == 0) tik(s, c);
        s.faz += s.adim;
        const std::int32_t z = zarf_ilerlet(s, c);
        if (s.asama == 0) continue;
        std::int32_t ham;
        switch (c.dalga) {
            case Dalga::kare: ham = kare_ornegi(s.tablo, s.faz, c.gorev); break;
            case Dalga::testere: ham = testere_ornegi(s.tablo, s.faz); break;
            case Dalga::ucgen: ham = ucgen_ornegi(s.faz); break;
            case Dalga::sinus: ham = sinus_ornegi(sinus_, s.faz); break;
            default: ham = dalga_ornegi(c.dalga, s.faz, s.adim, 50, bos_durum, bos, false); break;
        }
        if (c.alfa < 65536) {
            s.suzulmus += static_cast<std::int32_t>(std::int64_t{ham - s.suzulmus} * c.alfa / 65536);
            ham = s.suzulmus;
        }
        toplam[j] += ham * c.seviye / TAM_OLCEK * z / 65536;
    }
    ses = s;
}

// Every drum of a kit sounding over a run: the skin a sine falling in pitch, fading in a
// straight line; the noise darkened by a low-pass (or, brighter than white, only what a
// low-pass leaves out), fading faster, as the square of what is left.
void MuzikSentezi::davullari_ekle(std::array<Davul, DAVUL_SAYISI>& davullar, const std::int32_t* g,
                                  std::int32_t* toplam, int m) {
    for (std::size_t i = 0; i < takim_.size(); ++i) {
        Davul& d = davullar[i];
        const Vurmali& v = takim_[i];
        if (d.ton_kalan > 0) {
            const std::int32_t sure = ms(v.ton_ms);
            const std::int64_t bas = std::int64_t{v.ton_bas_hz} * 1000, son = std::int64_t{v.ton_son_hz} * 1000;
            for (int j = 0; j < m && d.ton_kalan > 0; ++j, --d.ton_kalan) {
                d.faz += faz_adimi(son + (bas - son) * d.ton_kalan / sure);
                toplam[j] += static_cast<std::int32_t>(std::int64_t{sinus_ornegi(sinus_, d.faz)} * d.ton_seviye /
                                                       TAM_OLCEK * d.ton_kalan / sure);
            }
        }
        if (d.gurultu_kalan > 0) {
            const std::int32_t sure = ms(v.gurultu_ms);
            const bool parlak = v.parlaklik > 1000;
            const std::int32_t a = 2000 + std::clamp(parlak ? v.parlaklik - 1000 : v.parlaklik, 0, 1000) * 60;
            for (int j = 0; j < m && d.gurultu_kalan > 0; ++j, --d.gurultu_kalan) {
                d.alcak += (g[j] - d.alcak) * a / 65536;
                const std::int32_t x = parlak ? g[j] - d.alcak : d.alcak;
                const std::int64_t kalan = std::int64_t{d.gurultu_kalan} * 65536 / sure;
                toplam[j] += static_cast<std::int32_t>(std::int64_t{x} * d.gurultu_seviye / 16384 * kalan / 65536 *
                                                       kalan / 65536);
            }
        }
    }
}
