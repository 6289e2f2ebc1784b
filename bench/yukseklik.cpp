// SPDX-License-Identifier: GPL-3.0-or-later
// How loud the game is at the volumes it starts with, measured as BS.1770 measures (the
// integrated loudness in LUFS, the true peak in dBTP) on the game's own mix: the real
// levels' frames, their cues through the real player and the real mix, and the music the
// game chooses for where play is, rendered offline 735 samples a frame.
//
//   yukseklik          the title's piece alone; level 1 played by a calm player for 90 s;
//                      a busy fight for 60 s, whole and as its two stems (music alone,
//                      effects alone)
//   yukseklik DOSYA    a file of 16-bit stereo samples at 44.1 kHz (what SDL's disk
//                      driver writes): its loudness and true peak
//   yukseklik boss N DOSYA
//                      level N's piece, 12 s as it is and 12 s with its boss's layer in,
//                      written as 16-bit mono samples (for sox's spectrogram), and the
//                      loudness of each half
//
// The players are scripted and never die (their life is topped up every frame), so that a
// run is the same from one machine to the next.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ayarlar/ayarlar.h"
#include "app/ses/ses_calar.h"
#include "app/ses/ses_denetimi.h"
#include "app/ses/ses_motoru.h"
#include "level/seviye.h"
#include "ses/muzik_sentezi.h"
#include "sessiz_platform.h"
#include "ses/yukseklik.h"

namespace {
constexpr int KARE_ORNEK = ORNEK_HIZI / 60;  // 735: one frame's samples

struct Kayit {
    std::vector<float> sol, sag;
    void ekle(const std::int16_t* a, int kare) {
        for (int i = 0; i < kare; ++i) {
            sol.push_back(a[2 * i] / 32768.0f);
            sag.push_back(a[2 * i + 1] / 32768.0f);
        }
    }
    double lufs() const { return yukseklik::lufs({sol, sag}, ORNEK_HIZI); }
    double tepe() const { return std::max(yukseklik::gercek_tepe(sol), yukseklik::gercek_tepe(sag)); }
};

void satir(const char* ad, const Kayit& k) { std::printf("%-44s %7.1f LUFS  %6.1f dBTP\n", ad, k.lufs(), k.tepe()); }

// The music as the game's platform chooses it: the level's piece, lifted while its boss is
// on the field, or the wizard's.
struct MuzikSecici {
    SesMotoru& motor;
    const Beste* calan = nullptr;
    bool boss = false;
    void iste(const Beste& b) {
        if (&b == calan) return;
        calan = &b;
        motor.parca(std::make_unique<MuzikSentezi>(b), &b);
    }
    void baglam(const MuzikBaglami& m) {
        iste(beste(m.buyucu ? Parca::buyucu : seviye_parcasi(m.bolum)));
        if (m.boss != boss) motor.boss_katmani(m.boss);
        boss = m.boss;
    }
};

// A player: walks one way and the other, jumps now and then and strikes every `vurus`
// frames; a busy one also spins, slams and throws its specials.
struct Oyuncu {
    int vurus;
    bool yogun;
    Tuslar tuslar;
    void kare(long n) {
        const bool saga = (n / 150) % 2 == 0;
        tuslar = Tuslar{};
        tuslar.sag = saga;
        tuslar.sol = !saga;
        tuslar.yukari = n % 110 < 12;
        auto bas_birak = [&](long her, SDL_Keycode k) {
            if (n % her == 0) {
                SDL_Event e = tus_olayi(k, true);
                SDL_PushEvent(&e);
            } else if (n % her == 1) {
                SDL_Event e = tus_olayi(k, false);
                SDL_PushEvent(&e);
            }
        };
        bas_birak(vurus, SDLK_j);
        if (!yogun) return;
        bas_birak(97, SDLK_e);
        bas_birak(131, SDLK_l);
        bas_birak(173, SDLK_h);
        bas_birak(241, SDLK_c);
        bas_birak(307, SDLK_m);
        bas_birak(389, SDLK_r);
        bas_birak(450, SDLK_t);
    }
};

// `kareler` frames of levels from `bolum` on, at the default volumes but for the two gains
// given (negative: the default).
Kayit oyna(int bolum, long kareler, Oyuncu oyuncu, float muzik = -1, float efekt = -1) {
    const Ayarlar varsayilan;
    SesMotoru motor;
    SdlKaristirici karistirici(motor);
    SesCalici calici(&karistirici);
    MuzikSecici secici{motor};
    motor.muzik_kazanci(muzik >= 0 ? muzik : ses_kazanci(varsayilan.muzik));
    calici.duzey(efekt >= 0 ? efekt : ses_kazanci(varsayilan.efekt));
    calici.muzik_baglami_bagla([&](const MuzikBaglami& m) { secici.baglam(m); });

    SDL_Surface* yuzey = SDL_CreateRGBSurfaceWithFormat(0, GENISLIK, YUKSEKLIK, 32, SDL_PIXELFORMAT_RGB888);
    Yazilar yazilar;
    Ekran ekran(yuzey, yazilar);
    BekletmeyenSaat saat;
    SessizMuzik sessiz;
    SdlGirdi girdi;
    Ortam ortam{ekran, saat, sessiz, girdi, "/yok/muzik.mp3", [] {}, [&] { return oyuncu.tuslar; },
                [] { return true; }};
    ortam.ses = &calici;
    ortam.sahne = Sahne::oyun;

    Kayit k;
    std::vector<std::int16_t> tampon(2 * KARE_ORNEK);
    auto s = std::make_unique<Seviye>(bolum, ortam);
    long sonda = 0;
    for (long n = 0; n < kareler; ++n) {
        oyuncu.kare(n);
        s->kare();
        s->oyuncu.can = s->oyuncu.max_can;
        // A level over: its end screen for two seconds, then the next level.
        if (s->kazandi || s->kaybetti) {
            if (++sonda == 120) {
                bolum = bolum % 4 + 1;
                s = std::make_unique<Seviye>(bolum, ortam);
                sonda = 0;
            }
        }
        std::fill(tampon.begin(), tampon.end(), 0);
        motor.isle(tampon.data(), KARE_ORNEK);
        motor.topla();
        k.ekle(tampon.data(), KARE_ORNEK);
    }
    s.reset();
    SDL_FreeSurface(yuzey);
    return k;
}

Kayit baslik(long saniye) {
    const Ayarlar varsayilan;
    SesMotoru motor;
    motor.muzik_kazanci(ses_kazanci(varsayilan.muzik));
    motor.parca(std::make_unique<MuzikSentezi>(baslik_bestesi()), &baslik_bestesi());
    Kayit k;
    std::vector<std::int16_t> tampon(2 * KARE_ORNEK);
    for (long n = 0; n < saniye * 60; ++n) {
        std::fill(tampon.begin(), tampon.end(), 0);
        motor.isle(tampon.data(), KARE_ORNEK);
        k.ekle(tampon.data(), KARE_ORNEK);
    }
    return k;
}

int boss(int bolum, const char* yol) {
    const Beste& b = beste(seviye_parcasi(bolum));
    MuzikSentezi m(b);
    std::vector<std::int16_t> v(static_cast<std::size_t>(24 * ORNEK_HIZI));
    const int yari = 12 * ORNEK_HIZI;
    m.uret(v.data(), yari);
    m.boss_katmani(true);
    m.uret(v.data() + yari, yari);
    std::ofstream out(yol, std::ios::binary);
    out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * 2));
    if (!out) {
        std::fprintf(stderr, "yukseklik: %s yazılamadı\n", yol);
        return 2;
    }
    auto yarisi = [&](int bas) {
        std::vector<float> f(static_cast<std::size_t>(yari));
        for (int i = 0; i < yari; ++i) f[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(bas + i)] / 32768.0f;
        return yukseklik::lufs({f}, ORNEK_HIZI);
    };
    std::printf("%s: %.1f LUFS, with the boss %.1f LUFS (%+.1f LU)\n", b.ad.c_str(), yarisi(0), yarisi(yari),
                yarisi(yari) - yarisi(0));
    return 0;
}

int dosya(const char* yol) {
    std::ifstream in(yol, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "yukseklik: %s açılamadı\n", yol);
        return 2;
    }
    Kayit k;
    std::int16_t a[2 * 1024];
    while (in.read(reinterpret_cast<char*>(a), sizeof a) || in.gcount() > 0)
        k.ekle(a, static_cast<int>(in.gcount() / 4));
    satir(yol, k);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "boss") return boss(std::atoi(argv[2]), argv[3]);
    if (argc > 1) return dosya(argv[1]);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "yukseklik: %s\n", SDL_GetError());
        return 1;
    }
    const Ayarlar v;
    std::printf("Default volumes: music %d, effects %d\n", v.muzik, v.efekt);
    const Kayit b = baslik(60);
    satir("Title (60 s)", b);
    const Kayit oyun = oyna(1, 90L * 60, Oyuncu{30, false, {}});
    satir("Level 1 in play, a calm player (90 s)", oyun);
    const Oyuncu yogun{8, true, {}};
    const Kayit kavga = oyna(1, 60L * 60, yogun);
    satir("A busy fight (60 s)", kavga);
    const Kayit muzik = oyna(1, 60L * 60, yogun, -1, 0);
    satir("  the same, music alone", muzik);
    const Kayit efekt = oyna(1, 60L * 60, yogun, 0, -1);
    satir("  the same, effects alone", efekt);
    std::printf("Title against play: %+.1f LU; effects against music in the fight: %+.1f LU\n",
                b.lufs() - oyun.lufs(), efekt.lufs() - muzik.lufs());
    TTF_Quit();
    SDL_Quit();
    return 0;
}
