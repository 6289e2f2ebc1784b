#include "ses/muzik_sentezi.h"

#include <algorithm>
#include <sstream>

#include "ses/sentez.h"

namespace {
constexpr int YOK = -1, BIRAK = -2;

// Voice levels in full-scale units: each voice's loudest sample.
constexpr int MELODI_SEVIYE = 6600;
constexpr int IKINCI_SEVIYE = 3100;
constexpr int BAS_SEVIYE = 4800;
constexpr int KICK_SEVIYE = 4400;
constexpr int SNARE_SEVIYE = 2800;
constexpr int HAT_SEVIYE = 1200;
// The boss's layer: a filtered saw over the lead, toms and a busier hat.
constexpr int UST_SEVIYE = 2600;
constexpr int TOM_SEVIYE = 2200;
constexpr int UST_HAT_SEVIYE = 700;
// The layer comes in and goes out over this long: a swell, not a switch.
constexpr int KATMAN_GECIS_ORNEK = ORNEK_HIZI * 2 / 5;

constexpr std::int32_t ms(int m) { return m * ORNEK_HIZI / 1000; }

// A voice's sample (within full scale) at its level and envelope (1/65536). For a level
// under full scale every product stays inside 32 bits: the value is the one 64 bits give,
// only cheaper.
template <std::int32_t SEVIYE>
constexpr std::int32_t duzeyle(std::int32_t x, std::int32_t zarf) {
    static_assert(SEVIYE > 0 && SEVIYE <= TAM_OLCEK);
    return x * SEVIYE / TAM_OLCEK * zarf / 65536;
}
// How long each drum sounds (a hat closed or open); constants, so that the per-sample
// divisions by them are multiplications.
constexpr std::int32_t KICK_SURE = ms(140), SNARE_SURE = ms(130), HAT_SURE = ms(35), ACIK_HAT_SURE = ms(160),
                       TOM_SURE = ms(180), UST_HAT_SURE = ms(25);

// C4 to B4 in thousandths of a hertz; other octaves are halvings and doublings.
constexpr std::int64_t DORDUNCU_OKTAV[12] = {261626, 277183, 293665, 311127, 329628, 349228,
                                             369994, 391995, 415305, 440000, 466164, 493883};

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

void parca_coz(const std::vector<std::string>& olcular, std::vector<std::int8_t>& cikis) {
    for (const std::string& olcu : olcular) {
        std::istringstream in(olcu);
        std::string t;
        int adet = 0;
        while (in >> t) {
            ++adet;
            if (t == ".")
                cikis.push_back(YOK);
            else if (t == "-")
                cikis.push_back(BIRAK);
            else
                cikis.push_back(static_cast<std::int8_t>(nota_coz(t)));
        }
        if (adet != 16) throw BesteHatasi{"16 adım olmayan ölçü: " + olcu};
    }
}
}  // namespace

MuzikSentezi::MuzikSentezi(const Beste& b) {
    parca_coz(b.melodi, melodi_);
    parca_coz(b.ikinci, ikinci_);
    parca_coz(b.bas, bas_);
    for (const std::string& olcu : b.davul) {
        if (olcu.size() != 16) throw BesteHatasi{"16 adım olmayan davul ölçüsü: " + olcu};
        davul_.insert(davul_.end(), olcu.begin(), olcu.end());
    }
    adim_sayisi_ = static_cast<int>(melodi_.size());
    if (adim_sayisi_ == 0 || ikinci_.size() != melodi_.size() || bas_.size() != melodi_.size() ||
        davul_.size() != melodi_.size())
        throw BesteHatasi{b.ad + ": partiler aynı uzunlukta değil"};
    // A piece without the boss's layer plays one of silence.
    if (b.ust.empty())
        ust_.assign(melodi_.size(), YOK);
    else
        parca_coz(b.ust, ust_);
    if (b.ust_davul.empty()) {
        ust_davul_.assign(melodi_.size(), '.');
    } else {
        for (const std::string& olcu : b.ust_davul) {
            if (olcu.size() != 16) throw BesteHatasi{"16 adım olmayan davul ölçüsü: " + olcu};
            ust_davul_.insert(ust_davul_.end(), olcu.begin(), olcu.end());
        }
    }
    if (ust_.size() != melodi_.size() || ust_davul_.size() != melodi_.size())
        throw BesteHatasi{b.ad + ": boss katmanı parçayla aynı uzunlukta değil"};
    adim_ornek_ = ORNEK_HIZI * 60 / (b.tempo * 4);
    melodi_dalgasi_ = b.melodi_dalgasi;
    gorev_ = b.gorev;
    melodi_alfa_ = 65536 - std::clamp(b.suzgec, 0, 990) * 65536 / 1000;
    titresim_ = std::clamp(b.titresim, 0, 60);
    titresim_adimi_ = faz_adimi(std::int64_t{b.titresim_hz} * 1000);
    testere_tablosu(0);  // the tables are made here, not on the audio thread
    sinus_ = sinus_tablosu();
}

int MuzikSentezi::tepe() {
    // The game's pieces, each rendered whole with the boss's layer in and out, stay under this
    // (tests/ses holds them to it): the sum of every voice's level would be half as high again,
    // and would keep that much headroom from the effects for nothing.
    return 19500;
}

long MuzikSentezi::olcuye_kalan() const {
    // A pass of the piece is whole bars, so the bar line is counted from what was given.
    const long olcu = olcu_uzunlugu();
    return (olcu - verilen_ % olcu) % olcu;
}

void MuzikSentezi::nota_ver(Ses& s, int nota) {
    if (nota == BIRAK) {
        if (s.asama != 0) s.asama = 3;
    } else if (nota >= 0) {
        s.adim = s.taban_adim = faz_adimi(nota_milli_hz(nota));
        // Chosen for the top of a vibrato's swing, so that it folds nothing back either.
        s.tablo = testere_tablosu(s.adim + s.adim / 16);
        s.asama = 1;  // from the level it is at: a new note never jumps to zero
    }
}

void MuzikSentezi::adim_baslat() {
    const std::size_t a = static_cast<std::size_t>(adim_);
    nota_ver(m_, melodi_[a]);
    nota_ver(i_, ikinci_[a]);
    nota_ver(b_, bas_[a]);
    const char d = davul_[a];
    if (d == 'k' || d == 'x') {
        // Its phase starts afresh only from silence: a kick on a kick carries on, no jump.
        if (kick_.kalan == 0) kick_faz_ = 0;
        kick_ = {KICK_SURE, KICK_SURE};
    }
    if (d == 's') snare_ = {SNARE_SURE, SNARE_SURE};
    if (d == 'h' || d == 'x') hat_ = {HAT_SURE, HAT_SURE};
    if (d == 'o') hat_ = {ACIK_HAT_SURE, ACIK_HAT_SURE};
    nota_ver(u_, ust_[a]);
    const char ud = ust_davul_[a];
    if (ud == 't' || ud == 'x') {
        if (tom_.kalan == 0) tom_faz_ = 0;
        tom_ = {TOM_SURE, TOM_SURE};
    }
    if (ud == 'h' || ud == 'x') ust_hat_ = {UST_HAT_SURE, UST_HAT_SURE};
}

std::int32_t MuzikSentezi::zarf_ilerlet(Ses& s, std::int32_t atak, std::int32_t dusus, std::int32_t tutma,
                                        std::int32_t birakma) {
    switch (s.asama) {
        case 1:
            s.zarf += 65536 / atak;
            if (s.zarf >= 65536) s.zarf = 65536, s.asama = 2;
            break;
        case 2:
            if (s.zarf > tutma) s.zarf = std::max(tutma, s.zarf - (65536 - tutma) / dusus);
            break;
        case 3:
            s.zarf -= 65536 / birakma;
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
    std::int32_t parlak[PARCA];
    for (int k = 0; k < n;) {
        if (ornek_ == 0) adim_baslat();
        const int m = std::min({n - k, adim_ornek_ - ornek_, PARCA});
        std::fill(ana + k, ana + k + m, 0);
        std::fill(katman + k, katman + k + m, 0);
        melodi_ekle(ana + k, m);
        ikinci_ve_bas_ekle(ana + k, m);
        davullari_ekle(ana + k, parlak, m);
        katmani_ekle(katman + k, parlak, m);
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
        const std::int64_t toplam = ana[j] + std::int64_t{katman[j]} * katman_kazanc_ / 65536;
        // A DC blocker (a pole at about 7 Hz): a pulse's uneven halves and a bass held on
        // one side would otherwise lean the whole mix off centre.
        const std::int64_t x = toplam * 256;
        dc_y_ = x - dc_x_ + dc_y_ - dc_y_ / 1024;
        dc_x_ = x;
        cikis[j] = static_cast<std::int16_t>(std::clamp<std::int64_t>(dc_y_ / 256, -TAM_OLCEK, TAM_OLCEK));
    }
    verilen_ = (verilen_ + n) % dongu_uzunlugu();
}

// Lead: the piece's own colour, its vibrato moved every 32 samples (a vibrato is a few
// hertz: no one hears the steps, and the sine is not worked out per sample).
void MuzikSentezi::melodi_ekle(std::int32_t* toplam, int m) {
    Ses s = m_;
    std::int32_t bos = 0;
    std::uint32_t bos_durum = 0;
    for (int j = 0; j < m; ++j) {
        if (titresim_ && ((ornek_ + j) & 31) == 0) {
            titresim_faz_ += titresim_adimi_ * 32;
            const std::int64_t sapma = std::int64_t{s.taban_adim} * titresim_ * sinus_ornegi(sinus_, titresim_faz_) /
                                       (1000 * std::int64_t{TAM_OLCEK});
            s.adim = static_cast<std::uint32_t>(s.taban_adim + sapma);
        }
        s.faz += s.adim;
        const std::int32_t z = zarf_ilerlet(s, ms(4), ms(120), 43000, ms(40));
        // A silent voice keeps its phase and nothing else: a rest costs next to nothing.
        if (s.asama == 0) continue;
        std::int32_t ham;
        if (melodi_dalgasi_ == Dalga::kare)
            ham = kare_ornegi(s.tablo, s.faz, gorev_);
        else if (melodi_dalgasi_ == Dalga::testere)
            ham = testere_ornegi(s.tablo, s.faz);
        else
            ham = dalga_ornegi(melodi_dalgasi_, s.faz, s.adim, 50, bos_durum, bos, false);
        s.suzulmus += static_cast<std::int32_t>(std::int64_t{ham - s.suzulmus} * melodi_alfa_ / 65536);
        toplam[j] += duzeyle<MELODI_SEVIYE>(s.suzulmus, z);
    }
    m_ = s;
}

// Second voice: a soft triangle under the lead. Bass: a saw rounded off by a low-pass,
// plucked.
void MuzikSentezi::ikinci_ve_bas_ekle(std::int32_t* toplam, int m) {
    Ses s = i_;
    for (int j = 0; j < m; ++j) {
        s.faz += s.adim;
        const std::int32_t z = zarf_ilerlet(s, ms(3), ms(80), 30000, ms(30));
        if (s.asama != 0) toplam[j] += duzeyle<IKINCI_SEVIYE>(ucgen_ornegi(s.faz), z);
    }
    i_ = s;
    suzulmus_testere<BAS_SEVIYE, 6>(b_, {ms(3), ms(150), 36000, ms(30)}, toplam, m);
}

// A saw rounded off by a low-pass (each sample 1/BOLEN of the way to the saw), at its
// envelope: the bass, and the boss's voice over the lead.
template <std::int32_t SEVIYE, int BOLEN>
void MuzikSentezi::suzulmus_testere(Ses& ses, const Zarf& zarf, std::int32_t* toplam, int m) {
    Ses s = ses;
    for (int j = 0; j < m; ++j) {
        s.faz += s.adim;
        const std::int32_t z = zarf_ilerlet(s, zarf.atak, zarf.dusus, zarf.tutma, zarf.birakma);
        if (s.asama == 0) continue;
        s.suzulmus += (testere_ornegi(s.tablo, s.faz) - s.suzulmus) / BOLEN;
        toplam[j] += duzeyle<SEVIYE>(s.suzulmus, z);
    }
    ses = s;
}

// Kick: a sine falling from 150 to 45 Hz as it fades. Snare and hat: noise, the hat's
// made bright by taking each sample's step (`parlak`, which the boss's hat uses too).
void MuzikSentezi::davullari_ekle(std::int32_t* toplam, std::int32_t* parlak, int m) {
    for (int j = 0; j < m && kick_.kalan > 0; ++j, --kick_.kalan) {
        const std::int64_t milli_hz = 45000 + std::int64_t{105000} * kick_.kalan / KICK_SURE;
        kick_faz_ += faz_adimi(milli_hz);
        toplam[j] += static_cast<std::int32_t>(std::int64_t{sinus_ornegi(sinus_, kick_faz_)} * KICK_SEVIYE / TAM_OLCEK *
                                               kick_.kalan / KICK_SURE);
    }
    std::int32_t* g = parlak;  // the noise itself first, then its steps in place
    for (int j = 0; j < m; ++j) g[j] = static_cast<std::int32_t>(xorshift(gurultu_) >> 17) - 16384;  // +-16384
    for (int j = 0; j < m && snare_.kalan > 0; ++j, --snare_.kalan) {
        const std::int64_t kalan = std::int64_t{snare_.kalan} * 65536 / SNARE_SURE;
        toplam[j] += static_cast<std::int32_t>(std::int64_t{g[j]} * SNARE_SEVIYE / 16384 * kalan / 65536 * kalan / 65536);
    }
    for (int j = 0; j < m; ++j) {
        const std::int32_t onceki = hat_onceki_;
        hat_onceki_ = g[j];
        parlak[j] = g[j] - onceki;
    }
    for (int j = 0; j < m && hat_.kalan > 0; ++j, --hat_.kalan) {
        const std::int64_t h = std::int64_t{parlak[j]} * HAT_SEVIYE / 32768 * hat_.kalan;
        toplam[j] += static_cast<std::int32_t>(hat_.sure == HAT_SURE ? h / HAT_SURE : h / ACIK_HAT_SURE);
    }
}

// The boss's layer: a filtered saw over the lead, toms and a busier hat.
void MuzikSentezi::katmani_ekle(std::int32_t* katman, const std::int32_t* parlak, int m) {
    suzulmus_testere<UST_SEVIYE, 4>(u_, {ms(25), ms(300), 50000, ms(80)}, katman, m);
    for (int j = 0; j < m && tom_.kalan > 0; ++j, --tom_.kalan) {
        const std::int64_t milli_hz = 90000 + std::int64_t{130000} * tom_.kalan / TOM_SURE;
        tom_faz_ += faz_adimi(milli_hz);
        katman[j] += static_cast<std::int32_t>(std::int64_t{sinus_ornegi(sinus_, tom_faz_)} * TOM_SEVIYE / TAM_OLCEK *
                                               tom_.kalan / TOM_SURE);
    }
    for (int j = 0; j < m && ust_hat_.kalan > 0; ++j, --ust_hat_.kalan)
        katman[j] += static_cast<std::int32_t>(std::int64_t{parlak[j]} * UST_HAT_SEVIYE / 32768 * ust_hat_.kalan /
                                               UST_HAT_SURE);
}
