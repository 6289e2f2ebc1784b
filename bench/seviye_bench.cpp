// SPDX-License-Identifier: GPL-3.0-or-later
// One level frame, update and draw, on an offscreen surface: what a frame of ours costs
// before the window copy, side by side with a clear of the same surface (the floor of
// any full redraw), reported as a ratio.
//
// The heavy scenes are real frames, reached through the game's own code: the level is
// played from its start with the keys of play, the enemies act on their own, and every
// move of the knight is started by its key. They are the heaviest frames the game can
// show: one boss at its worst (or the wizard with its bolts), every overlay of the knight
// and the HUD column at its longest.
//
// The nuclear bomb's fire kills every enemy in the tenth frame after the blast, so all of
// that is on screen together for nine frames. Each batch of nine measured frames comes
// from a scene built afresh, with a fresh drawing target whose text cache only holds what
// the frame before the batch drew: the countdown lines that change inside the batch (the
// bomb's line turns to "PATLADI!", the çiğ köfte's seconds run past zero) are rendered
// in the measured frames, as in play.
//
// Counters: clear_us (the clear), x_clear (mean frame / clear), worst_us and
// worst_x_clear (the slowest frame), mermi (the enemy's projectiles on screen), new_texts
// (lines rendered inside the nine measured frames of a scene). Times are the thread's
// processor time.
//
// SEVIYE_BENCH_RESIM=<folder> keeps the first measured frame of each scene as a BMP, to
// see that the scene measured is the scene meant.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "enemies/buyucu.h"
#include "enemies/ejderha.h"
#include "enemies/ifrit.h"
#include "enemies/orman_samani.h"
#include "enemies/orumcek.h"
#include "level/seviye.h"

#include "sessiz_platform.h"

namespace {

void sdl_hazirla() {
    static bool hazir = false;
    if (hazir) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    hazir = true;
}

// The platform without a window: the surface has the window's pixel format. The Ekran
// can be made afresh, which empties its text cache.
class Platform {
public:
    Platform(int genislik, int yukseklik) {
        sdl_hazirla();
        GENISLIK = genislik;
        YUKSEKLIK = yukseklik;
        yuzey_ = SDL_CreateRGBSurfaceWithFormat(0, genislik, yukseklik, 32, SDL_PIXELFORMAT_RGB888);
        if (!yuzey_) throw std::runtime_error(SDL_GetError());
        yazilar_ = std::make_unique<Yazilar>();
        ekran_yenile();
    }
    ~Platform() {
        ortam_.reset();
        ekran_.reset();
        yazilar_.reset();
        SDL_FreeSurface(yuzey_);
        GENISLIK = PENCERE_GENISLIK;
        YUKSEKLIK = PENCERE_YUKSEKLIK;
    }
    void ekran_yenile() {
        ortam_.reset();
        ekran_.reset();
        ekran_ = std::make_unique<Ekran>(yuzey_, *yazilar_);
        ortam_ = std::make_unique<Ortam>(Ortam{*ekran_, saat_, muzik_, girdi_, "/yok/muzik.mp3", [] {},
                                               [] { return Tuslar{}; }, [] { return true; }});
    }
    Ortam& ortam() { return *ortam_; }
    Ekran& ekran() { return *ekran_; }
    SDL_Surface* yuzey() const { return yuzey_; }

private:
    SDL_Surface* yuzey_ = nullptr;
    // Fonts of its own, so that no run inherits another's glyph cache.
    std::unique_ptr<Yazilar> yazilar_;
    BekletmeyenSaat saat_;
    SessizMuzik muzik_;
    SdlGirdi girdi_;
    std::unique_ptr<Ekran> ekran_;
    std::unique_ptr<Ortam> ortam_;
};

void resmi_sakla(SDL_Surface* yuzey, const std::string& ad) {
    const char* klasor = std::getenv("SEVIYE_BENCH_RESIM");
    if (!klasor) return;
    const std::string yol =
        std::string(klasor) + "/" + ad + "_" + std::to_string(yuzey->w) + "x" + std::to_string(yuzey->h) + ".bmp";
    SDL_SaveBMP(yuzey, yol.c_str());
}

// The thread's own processor time: on a machine shared with other work, a frame that
// was put off the processor for a scheduler slice would otherwise read as a 5 ms frame.
double islemci_s() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A whole frame as the game runs it, without the clock and the window copy.
void kare(Seviye& s) {
    s.oyun_adimi();
    s.ciz();
    s.ortam.ekran.goster();
}

// ---------------------------------------------------------------------------------------
// The heavy scenes

enum class Tur { orumcek, ejderha, ifrit, saman, buyucu };

int bolum(Tur t) {
    switch (t) {
        case Tur::ejderha: return 2;
        case Tur::ifrit: return 3;
        case Tur::saman: return 4;
        default: return 1;  // the spider, and the wizard's battle over the stunned spider
    }
}

// Frames of the boss phase before the blast: long enough for the boss to be at its worst
// (the shaman raises its third totem in its 720th update).
int boss_kareleri(Tur t) { return t == Tur::saman ? 780 : 400; }

// Frames from the bomb's key to its blast: it falls 5 px a frame from y -50 and bursts on
// the ground line or after 180 frames, whichever comes first.
int bomba_suresi() { return std::min((YUKSEKLIK - 100 + 50 + 4) / 5, 180); }

// Measured frames per scene: the blast's frame and the eight after it.
constexpr int PENCERE = 9;

void bas(Seviye& s, SDL_Keycode k) { s.olay_isle(tus_olayi(k, true)); }
void birak(Seviye& s, SDL_Keycode k) { s.olay_isle(tus_olayi(k, false)); }

int mermi_sayisi(const Seviye& s, Tur t) {
    if (t == Tur::buyucu) return s.buyucu ? static_cast<int>(s.buyucu->buyu_mermiler.size()) : 0;
    const Dusman* d = s.dusman;
    if (auto* o = dynamic_cast<const Orumcek*>(d)) return static_cast<int>(o->tukurukler.size());
    if (auto* e = dynamic_cast<const Ejderha*>(d)) return static_cast<int>(e->ates_toplar.size());
    if (auto* i = dynamic_cast<const Ifrit*>(d)) return static_cast<int>(i->kum_toplari.size());
    if (auto* o = dynamic_cast<const OrmanSamani*>(d)) return static_cast<int>(o->oklar.size());
    return 0;
}

// What the scene must show in its measured frames; the first thing missing, or nothing.
const char* eksik(const Seviye& s, Tur t) {
    const Sovalye& o = s.oyuncu;
    if (s.kazandi) return "the level was won";
    if (s.kaybetti) return "the level was lost";
    if (!o.kalkan_aktif) return "shield";
    if (!o.firlatilan_kalkan) return "thrown shield";
    if (!o.yere_vurma_aktif) return "slam ring";
    if (!o.jetpack_aktif) return "jetpack";
    if (!o.donusum_aktif || !o.y_saldiri_aktif) return "transformation with its aura";
    if (!o.iksir_kalkan_aktif || !o.iksir_var) return "potion shield and a second potion";
    if (!o.iskender_formu) return "İskender plate";
    if (!o.kunefe_peynir) return "cheese";
    if (o.manti_surusu.size() != 5) return "five mantı";
    if (!o.donus_saldiri_aktif) return "spin ring";
    if (!o.tavsan_kani_lazer_aktif) return "laser";
    if (!o.cig_kofte_topu) return "çiğ köfte ball";
    if (!o.nukleer_bomba || !o.nukleer_bomba->patladi || o.nukleer_bomba_alevler.size() != 20)
        return "bomb with 20 flames";
    if (!o.saldiri_animasyonu) return "sword swing";
    if (!o.hiz_guc_aktif || !o.lanet_aktif) return "speed and curse lines";
    if (t == Tur::buyucu) {
        if (!s.buyucu_savasi || !s.buyucu) return "the wizard";
    } else {
        if (!s.dusman || s.dusman->can <= 0 || s.buyucu_savasi) return "the boss";
    }
    if (t == Tur::orumcek && !dynamic_cast<const Orumcek&>(*s.dusman).sersem) return "stunned spider";
    if (t == Tur::saman && dynamic_cast<const OrmanSamani&>(*s.dusman).totemler.size() != 3) return "three totems";
    if (mermi_sayisi(s, t) == 0) return "projectiles";
    return nullptr;
}

// The start of every scene: the minis fall to a blow each and the boss enters; two wizard
// battles, each won at once, leave the first potion drunk (its shield runs 30 s) and a
// second one kept; a Y hold let go turns the knight for the rest of the level. The wizard
// scene keeps its second battle for later.
std::unique_ptr<Seviye> baslangic(Platform& p, Tur t) {
    rastgele_tohum(7);
    p.ekran_yenile();
    auto sp = std::make_unique<Seviye>(bolum(t), p.ortam());
    Seviye& s = *sp;
    for (Dusman* d : s.mini_bosslar) d->hasar_al(d->can);
    s.oyun_adimi();
    if (!s.dusman) throw std::runtime_error("the boss did not enter");
    bas(s, SDLK_y);
    birak(s, SDLK_y);
    bas(s, SDLK_z);
    s.buyucu->hasar_al(s.buyucu->can);
    s.oyun_adimi();
    bas(s, SDLK_w);
    s.oyun_adimi();
    if (t != Tur::buyucu) {
        bas(s, SDLK_z);
        s.buyucu->hasar_al(s.buyucu->can);
        s.oyun_adimi();
    }
    return sp;
}

// Until the moves start, the player keeps out of harm's way: a knight worn down during
// the long wait would end the level.
void kacin(Sovalye& o) {
    if (o.can >= o.max_can) return;
    o.can = o.max_can;
    o.maske_guncelle();
}

// The frames into its battle at which the wizard has the most bolts in the air, with the
// knight standing where the level put it: found by playing the battle once per size.
int buyucu_zirvesi(Platform& p) {
    static std::map<std::pair<int, int>, int> bilinen;
    const auto anahtar = std::make_pair(GENISLIK, YUKSEKLIK);
    if (auto it = bilinen.find(anahtar); it != bilinen.end()) return it->second;
    auto sp = baslangic(p, Tur::buyucu);
    Seviye& s = *sp;
    bas(s, SDLK_z);
    int en_iyi = 0, en_cok = -1;
    // Early enough for the bomb's fall, and before the wizard's bolts outlive themselves.
    for (int k = 0; k < 700 && s.buyucu; ++k) {
        s.oyun_adimi();
        kacin(s.oyuncu);
        const int n = static_cast<int>(s.buyucu->buyu_mermiler.size());
        if (k >= 200 && n > en_cok) {
            en_cok = n;
            en_iyi = k;
        }
    }
    return bilinen[anahtar] = en_iyi;
}

// Plays a level up to the frame before the blast; the caller measures from there.
class AgirSahne {
public:
    AgirSahne(Platform& p, Tur t) {
        // The blast's frame. The wizard's battle starts at once and lasts to its fullest
        // frame.
        const int son = t == Tur::buyucu ? buyucu_zirvesi(p) + 1 : boss_kareleri(t);
        s_ = baslangic(p, t);
        Seviye& s = *s_;
        if (t == Tur::buyucu) bas(s, SDLK_z);

        const int bomba = son - bomba_suresi() + 1;
        bool sersem_vurus = false;
        for (int k = 0; k < son - 1; ++k) {
            // The first slam stuns the spider in its 30th frame: for the whole spider on
            // screen, when it walks left near the left end of its beat. (In the wizard's
            // battle the spider stands still and its stun line shows in the HUD.)
            if (s.bolum == 1 && !sersem_vurus && k >= son - 300 && k <= son - 40) {
                const Orumcek& o = dynamic_cast<const Orumcek&>(*s.dusman);
                if (t == Tur::buyucu || (o.hareket_yon < 0 && o.x <= GENISLIK - 250 + 70)) {
                    bas(s, SDLK_h);
                    sersem_vurus = true;
                }
            }
            if (k == bomba) bas(s, SDLK_d);
            if (k == son - 119) bas(s, SDLK_c);  // bursts in the blast's frame
            if (k == son - 45) bas(s, SDLK_m);   // the yogurt lands, five mantı rise
            if (k == son - 56) bas(s, SDLK_q);
            s.oyun_adimi();
            kacin(s.oyuncu);
        }

        // The frame before the blast: every move at once. The curse leaves one life, so
        // the İskender form may start; food brings three back.
        bas(s, SDLK_u);
        birak(s, SDLK_f);
        bas(s, SDLK_k);
        bas(s, SDLK_v);
        birak(s, SDLK_x);
        bas(s, SDLK_j);
        bas(s, SDLK_e);
        bas(s, SDLK_h);
        birak(s, SDLK_s);
        bas(s, SDLK_r);
        bas(s, SDLK_t);
        bas(s, SDLK_y);
        // Drawn, unmeasured: the text cache holds what the frame before the batch showed.
        kare(s);
    }

    Seviye& seviye() { return *s_; }

private:
    std::unique_ptr<Seviye> s_;
};

void BM_agir(benchmark::State& state, Tur tur, const char* ad) {
    Platform p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::unique_ptr<AgirSahne> sahne;
    int kalan = 0;
    double toplam = 0, en_kotu = 0, temizlik = 0;
    int mermi = 0;
    double yeni_yazi = 0;  // lines rendered afresh inside the measured frames
    bool resim = true;
    // One scene unmeasured first: SDL_ttf rasterises each glyph once in a program's life,
    // a cost of the first blast ever and not of the frames this run is about.
    try {
        AgirSahne isinma(p, tur);
        for (int i = 0; i < PENCERE; ++i) kare(isinma.seviye());
    } catch (const std::exception& h) {
        state.SkipWithError(h.what());
        return;
    }
    for (auto _ : state) {
        if (kalan == 0) {
            sahne.reset();
            try {
                sahne = std::make_unique<AgirSahne>(p, tur);
            } catch (const std::exception& h) {
                state.SkipWithError(h.what());
                break;
            }
            kalan = PENCERE;
        }
        Seviye& s = sahne->seviye();
        const std::size_t yazilar = p.ekran().onbellek_boyutu();
        const double t0 = islemci_s();
        kare(s);
        const double k = islemci_s() - t0;
        yeni_yazi += static_cast<double>(p.ekran().onbellek_boyutu() - yazilar);
        if (resim) {
            resmi_sakla(p.yuzey(), ad);
            resim = false;
        }
        // The floor, on the same surface in the same state of the caches.
        const double t1 = islemci_s();
        p.ekran().doldur(ACIK_MAVI);
        p.ekran().goster();
        temizlik += islemci_s() - t1;

        state.SetIterationTime(k);
        toplam += k;
        en_kotu = std::max(en_kotu, k);
        if (const char* e = eksik(s, tur)) {
            state.SkipWithError((std::string("scene lost its worst case: ") + e).c_str());
            break;
        }
        if (kalan == PENCERE) mermi = mermi_sayisi(s, tur);
        --kalan;
    }
    const double n = static_cast<double>(state.iterations());
    if (n == 0 || temizlik == 0) return;
    const double temiz = temizlik / n;
    state.counters["clear_us"] = temiz * 1e6;
    state.counters["x_clear"] = toplam / n / temiz;
    state.counters["worst_us"] = en_kotu * 1e6;
    state.counters["worst_x_clear"] = en_kotu / temiz;
    state.counters["mermi"] = mermi;
    state.counters["new_texts"] = yeni_yazi * PENCERE / n;  // per scene
}

// The first frames of level 1: three mini spiders, the knight dropping in, the HUD.
// A fresh level every iteration, built outside the timing.
void BM_bolum1_baslangic(benchmark::State& state) {
    Platform p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::unique_ptr<Seviye> s;
    for (auto _ : state) {
        state.PauseTiming();
        rastgele_tohum(7);
        s.reset();
        s = std::make_unique<Seviye>(1, p.ortam());
        state.ResumeTiming();
        kare(*s);
    }
    resmi_sakla(p.yuzey(), "bolum1_baslangic");
}

void boyutlar(benchmark::internal::Benchmark* b) {
    b->ArgNames({"g", "h"})->Args({1200, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
}
// Twenty scenes of nine frames each: the scene is built (hundreds of frames of play)
// outside the measured time.
void agir_boyutlar(benchmark::internal::Benchmark* b) {
    boyutlar(b);
    b->UseManualTime()->Iterations(20 * PENCERE);
}

BENCHMARK(BM_bolum1_baslangic)->Apply(boyutlar);
BENCHMARK_CAPTURE(BM_agir, orumcek_sersem, Tur::orumcek, "orumcek_sersem")->Apply(agir_boyutlar);
BENCHMARK_CAPTURE(BM_agir, ejderha_ates, Tur::ejderha, "ejderha_ates")->Apply(agir_boyutlar);
BENCHMARK_CAPTURE(BM_agir, ifrit_halkalar, Tur::ifrit, "ifrit_halkalar")->Apply(agir_boyutlar);
BENCHMARK_CAPTURE(BM_agir, saman_totemler, Tur::saman, "saman_totemler")->Apply(agir_boyutlar);
BENCHMARK_CAPTURE(BM_agir, buyucu_mermiler, Tur::buyucu, "buyucu_mermiler")->Apply(agir_boyutlar);

}  // namespace

BENCHMARK_MAIN();
