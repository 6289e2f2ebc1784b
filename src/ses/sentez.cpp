#include "ses/sentez.h"

#include <algorithm>

namespace {
// Fades at both ends of every effect, so that none starts or stops with a click.
constexpr int GIRIS_ORNEK = ORNEK_HIZI / 1000;   // 1 ms
constexpr int CIKIS_ORNEK = ORNEK_HIZI / 200;    // 5 ms

int ms_ornek(int ms) { return static_cast<int>(std::int64_t{ms} * ORNEK_HIZI / 1000); }

// Bhaskara's approximation over half a turn, sin(pi t) ~ 16 t (1 - t) / (5 - 4 t (1 - t)):
// within 0.2 % of the sine, and exact integers. It is even about the half turn's middle, so
// the table holds the first half of it.
struct SinusTablosu {
    std::int16_t t[16385];
    SinusTablosu() {
        const std::int64_t T = 32768;
        for (std::int64_t yarim = 0; yarim <= 16384; ++yarim) {
            const std::int64_t q = yarim * (T - yarim);  // t (1 - t) scaled by T^2
            const std::int64_t d = 5 * T * T - 4 * q;
            t[yarim] = static_cast<std::int16_t>(TAM_OLCEK * 16 * q / d);
        }
    }
};

std::int32_t sinus(std::uint32_t faz) { return sinus_ornegi(sinus_tablosu(), faz); }
}  // namespace

const std::int16_t* sinus_tablosu() {
    static const SinusTablosu s;
    return s.t;
}

namespace {
// Band-limited saws, one table per octave of fundamentals: the table for notes under
// 32 << b Hz holds every harmonic that stays under half the sample rate for all of them,
// so nothing folds back. Made once, from a sine table turned out by an integer rotation
// (no libm: the same numbers everywhere). A square or pulse is the difference of two saws.
constexpr int TABLO_BIT = TESTERE_TABLO_BIT;
constexpr int TABLO = 1 << TABLO_BIT;
constexpr int BANT = 11;
constexpr int EN_COK_HARMONIK = TABLO / 2 - 1;

struct TestereTablolari {
    std::int32_t tablo[BANT][TABLO + 1];  // one guard sample for the interpolation
    std::uint32_t ust_adim[BANT];         // a table serves phase steps under this

    TestereTablolari() {
        // cos and sin of a table step, times 2^30.
        constexpr std::int64_t C = 1073736771, S = 3294193, BIR = std::int64_t{1} << 30;
        static std::int64_t sinus_q30[TABLO];
        std::int64_t c = BIR, s = 0;
        for (int i = 0; i < TABLO; ++i) {
            sinus_q30[i] = s;
            const std::int64_t yc = (c * C - s * S) / BIR, ys = (s * C + c * S) / BIR;
            c = yc;
            s = ys;
        }
        int harmonik[BANT];
        for (int b = 0; b < BANT; ++b) {
            const std::int64_t ust_hz = std::int64_t{32} << b;
            ust_adim[b] = faz_adimi(ust_hz * 1000);
            harmonik[b] = static_cast<int>(std::min<std::int64_t>(EN_COK_HARMONIK, ORNEK_HIZI / 2 / ust_hz));
        }
        // The bands share their low harmonics: sum from the brightest table's down.
        static std::int64_t toplam[TABLO];
        int n = 0;
        for (int b = BANT - 1; b >= 0; --b) {
            for (++n; n <= harmonik[b]; ++n) {
                // 1/n in Q30 times a Q30 sine stays inside 62 bits; a multiply, not a divide.
                const std::int64_t ters = BIR / n;
                for (int i = 1; i < TABLO / 2; ++i) toplam[i] += sinus_q30[(n * i) & (TABLO - 1)] * ters / BIR;
            }
            // A saw is odd about its middle: the second half is the first turned over.
            for (int i = 1; i < TABLO / 2; ++i) toplam[TABLO - i] = -toplam[i];
            --n;
            std::int64_t tepe = 1;
            for (int i = 0; i < TABLO; ++i) tepe = std::max(tepe, toplam[i] < 0 ? -toplam[i] : toplam[i]);
            // A rising ramp is minus the sum of sin(n x) / n.
            for (int i = 0; i < TABLO; ++i) tablo[b][i] = static_cast<std::int32_t>(-toplam[i] * TAM_OLCEK / tepe);
            tablo[b][TABLO] = tablo[b][0];
        }
    }
};

const TestereTablolari& testere_tablolari() {
    static const TestereTablolari t;
    return t;
}
}  // namespace

const std::int32_t* testere_tablosu(std::uint32_t adim) {
    const TestereTablolari& t = testere_tablolari();
    for (int b = 0; b < BANT; ++b)
        if (adim < t.ust_adim[b]) return t.tablo[b];
    return nullptr;  // above every table: nothing of it is under half the sample rate
}

std::int32_t dalga_ornegi(Dalga dalga, std::uint32_t faz, std::uint32_t adim, int gorev, std::uint32_t& durum,
                          std::int32_t& deger, bool yeni_deger) {
    switch (dalga) {
        case Dalga::kare: return kare_ornegi(testere_tablosu(adim), faz, gorev);
        case Dalga::testere: return testere_ornegi(testere_tablosu(adim), faz);
        case Dalga::ucgen: return ucgen_ornegi(faz);
        case Dalga::sinus: return sinus(faz);
        case Dalga::gurultu:
            if (yeni_deger) deger = static_cast<std::int32_t>(xorshift(durum) >> 16) - 32768;
            return std::clamp(deger, -TAM_OLCEK, TAM_OLCEK);
    }
    return 0;
}

namespace {
// `periyot` > 0 starts every source of the layer afresh each `periyot` samples (phase,
// vibrato, the noise's seed): a loop's layer then repeats exactly.
void katman_ekle(const Katman& k, std::vector<std::int32_t>& tampon, std::uint32_t tohum, int periyot = 0) {
    const int bas = ms_ornek(k.gecikme_ms);
    const int n = ms_ornek(k.sure_ms);
    const int atak = std::max(1, ms_ornek(k.atak_ms));
    std::uint32_t faz = 0, durum = tohum, vib_faz = 0;
    std::int32_t gurultu = 0;
    std::int64_t suzulmus = 0;
    const std::int64_t alfa = 65536 - std::int64_t{std::clamp(k.suzgec, 0, 990)} * 65536 / 1000;
    const std::uint32_t vib_adim = faz_adimi(std::int64_t{k.titresim_hz} * 1000);
    bool ilk = true;
    for (int i = 0; i < n && bas + i < static_cast<int>(tampon.size()); ++i) {
        if (periyot > 0 && i > 0 && i % periyot == 0) {
            faz = vib_faz = 0;
            durum = tohum;
            ilk = true;
        }
        std::int64_t milli_hz = (std::int64_t{k.bas_hz} * (n - i) + std::int64_t{k.son_hz} * i) * 1000 / n;
        if (k.titresim_yuzde) {
            milli_hz += milli_hz * k.titresim_yuzde * sinus(vib_faz) / (100 * std::int64_t{TAM_OLCEK});
            vib_faz += vib_adim;
        }
        const std::uint32_t adim = faz_adimi(milli_hz);
        const std::uint32_t onceki = faz;
        faz += adim;
        const bool tur_bitti = ilk || faz < onceki;
        ilk = false;
        std::int64_t s = dalga_ornegi(k.dalga, faz, adim, k.gorev, durum, gurultu, tur_bitti);
        if (alfa < 65536) {
            suzulmus += (s - suzulmus) * alfa / 65536;
            s = suzulmus;
        }
        // Envelope in 1/65536: a straight attack, then a straight or curved fall to zero.
        std::int64_t zarf = 65536;
        if (i < atak) {
            zarf = std::int64_t{i} * 65536 / atak;
        } else if (!k.surekli) {
            const std::int64_t kalan = std::int64_t{n - i} * 65536 / std::max(1, n - atak);
            zarf = k.egri ? kalan * kalan / 65536 : kalan;
        }
        tampon[static_cast<std::size_t>(bas + i)] += static_cast<std::int32_t>(s * zarf / 65536 * k.seviye / 1000);
    }
}
}  // namespace

std::vector<std::int16_t> efekt_uret(const EfektTarifi& t) {
    int uzunluk = 0;
    for (int i = 0; i < t.katman_sayisi; ++i)
        uzunluk = std::max(uzunluk, ms_ornek(t.katmanlar[i].gecikme_ms + t.katmanlar[i].sure_ms));
    // A loop is played twice over with every source repeating at its length, and the second
    // pass kept: its last sample then runs into its first exactly as the first pass ran into
    // the second, filters and all. A cross-fade would dip noise by 3 dB at the seam.
    const int gecis = t.dongu ? uzunluk : 0;
    std::vector<std::int32_t> ham(static_cast<std::size_t>(uzunluk + gecis), 0);
    for (int i = 0; i < t.katman_sayisi; ++i) {
        Katman k = t.katmanlar[i];
        if (t.dongu) k.sure_ms *= 2;
        katman_ekle(k, ham, 0x9E3779B9u + 7919u * static_cast<std::uint32_t>(i) + t.tohum * 0x85EBCA6Bu, gecis);
    }

    // A one-pole DC blocker: squares of uneven duty and held noise lean to one side.
    std::int64_t onceki_x = 0, y = 0;
    for (std::int32_t& s : ham) {
        y = s - onceki_x + y * 65209 / 65536;
        onceki_x = s;
        s = static_cast<std::int32_t>(y);
    }
    if (t.dongu) ham.erase(ham.begin(), ham.begin() + gecis);
    // What remains of an offset after the blocker is taken out whole, before the fades.
    std::int64_t toplam = 0;
    for (std::int32_t s : ham) toplam += s;
    const std::int32_t ortalama = uzunluk ? static_cast<std::int32_t>(toplam / uzunluk) : 0;
    for (std::int32_t& s : ham) s -= ortalama;
    if (!t.dongu) {
        for (int i = 0; i < std::min(GIRIS_ORNEK, uzunluk); ++i)
            ham[static_cast<std::size_t>(i)] = ham[static_cast<std::size_t>(i)] * i / GIRIS_ORNEK;
        for (int i = 0; i < std::min(CIKIS_ORNEK, uzunluk); ++i) {
            std::int32_t& s = ham[static_cast<std::size_t>(uzunluk - 1 - i)];
            s = s * i / CIKIS_ORNEK;
        }
    }
    std::int64_t en_buyuk = 1;
    for (std::int32_t s : ham) en_buyuk = std::max<std::int64_t>(en_buyuk, s < 0 ? -std::int64_t{s} : s);
    const std::int64_t hedef = std::int64_t{TAM_OLCEK} * std::clamp(t.tepe, 1, 950) / 1000;
    std::vector<std::int16_t> cikis(ham.size());
    for (std::size_t i = 0; i < ham.size(); ++i) cikis[i] = static_cast<std::int16_t>(ham[i] * hedef / en_buyuk);
    return cikis;
}
