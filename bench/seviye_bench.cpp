// One level frame, update and draw, on an offscreen surface: what a frame of ours costs
// before the window copy. The budget at 60 frames per second is 16.67 ms; we want the
// busiest scene within 1 ms in the 1200 x 600 window and 2.5 ms at 1920 x 1080.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "enemies/ejderha.h"
#include "enemies/mini_dusman.h"
#include "level/seviye.h"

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

struct BekletmeyenSaat final : Saat {
    void tick(int) override {}
    void bekle_ms(int) override {}
};

struct SessizMuzik final : Muzik {
    void durdur() override {}
    bool cal_dongu(const std::string&) override { return false; }
    void duraklat() override {}
    void devam_et() override {}
};

// The platform without a window: the surface has the window's pixel format, and the
// text cache lives in the Ekran, so it is warm after the first frame as in the game.
class Sahne {
public:
    Sahne(int genislik, int yukseklik) {
        sdl_hazirla();
        GENISLIK = genislik;
        YUKSEKLIK = yukseklik;
        yuzey_ = SDL_CreateRGBSurfaceWithFormat(0, genislik, yukseklik, 32, SDL_PIXELFORMAT_RGB888);
        if (!yuzey_) throw std::runtime_error(SDL_GetError());
        static Yazilar yazilar;
        ekran_ = std::make_unique<Ekran>(yuzey_, yazilar);
        ortam_ = std::make_unique<Ortam>(Ortam{*ekran_, saat_, muzik_, girdi_, "/yok/muzik.mp3", [] {},
                                               [] { return Tuslar{}; }, [] { return true; }});
    }
    ~Sahne() {
        ortam_.reset();
        ekran_.reset();
        SDL_FreeSurface(yuzey_);
        GENISLIK = PENCERE_GENISLIK;
        YUKSEKLIK = PENCERE_YUKSEKLIK;
    }
    Ortam& ortam() { return *ortam_; }
    const SDL_Surface* yuzey() const { return yuzey_; }

private:
    SDL_Surface* yuzey_ = nullptr;
    BekletmeyenSaat saat_;
    SessizMuzik muzik_;
    SdlGirdi girdi_;
    std::unique_ptr<Ekran> ekran_;
    std::unique_ptr<Ortam> ortam_;
};

// SEVIYE_BENCH_RESIM=<folder> keeps the last frame of each run as a BMP, to see that
// the scene measured is the scene meant.
void resmi_sakla(const Sahne& sahne, const benchmark::State& state, const char* ad) {
    const char* klasor = std::getenv("SEVIYE_BENCH_RESIM");
    if (!klasor) return;
    const std::string yol = std::string(klasor) + "/" + ad + "_" + std::to_string(state.range(0)) + "x" +
                            std::to_string(state.range(1)) + ".bmp";
    SDL_SaveBMP(const_cast<SDL_Surface*>(sahne.yuzey()), yol.c_str());
}

void kare(Seviye& s, const Sahne& sahne) {
    s.oyun_adimi();
    s.ciz();
    benchmark::DoNotOptimize(sahne.yuzey()->pixels);
    benchmark::ClobberMemory();
}

// The first frames of level 1: three mini spiders, the knight dropping in, the HUD.
// A fresh level every iteration, built outside the timing.
void BM_bolum1_baslangic(benchmark::State& state) {
    Sahne sahne(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::unique_ptr<Seviye> s;
    for (auto _ : state) {
        state.PauseTiming();
        rastgele_tohum(7);
        s.reset();
        s = std::make_unique<Seviye>(1, sahne.ortam());
        state.ResumeTiming();
        kare(*s, sahne);
    }
    resmi_sakla(sahne, state, "bolum1_baslangic");
}

// Everything the knight can have on screen at once: mid-swing, the laser firing, the
// çiğ köfte blast with its text, the exploded bomb's ring over twenty flames, a dozen
// mantı homing on `hedef`. Reset before every frame, since all of it runs out or moves.
void sovalye_mesgul(Sovalye& o, Dusman* hedef) {
    const double zemin = YUKSEKLIK - 100;
    o.x = 300;
    o.y = zemin;
    o.dikey_hiz = 0;
    o.yerde = true;
    o.saga_bakiyor = true;
    o.can = o.max_can;
    o.maske_guncelle();

    o.saldiri_animasyonu = true;
    o.saldiri_sayac = 10;

    o.tavsan_kani_lazer_aktif = true;
    o.tavsan_kani_cay_demi = o.tavsan_kani_cay_demi_max;

    o.cig_kofte_topu = CigKofteTopu{o.x + o.genislik / 2 + 150, zemin - 20, o.cig_kofte_patlama_sure + 3};

    o.nukleer_bomba = NukleerBomba{600, zemin + 50, 5, o.nukleer_bomba_patlama_sure - 50, true};
    o.nukleer_bomba_alevler.clear();
    for (int i = 0; i < 20; ++i) o.nukleer_bomba_alevler.push_back(Alev{40 + i * (GENISLIK - 80) / 20, kes(zemin), 100, 600});
    o.nukleer_bomba_hasar_sayac = 0;

    o.manti_surusu.clear();
    for (int i = 0; i < 12; ++i)
        o.manti_surusu.push_back(Manti{o.x + 40 * (i % 6), zemin - 60 - 40 * (i / 6), 4, hedef});
}

// Projectiles in flight between an enemy and the knight, young enough not to expire.
std::vector<Mermi> mermi_yelpazesi(const Dusman& d, int adet, double hiz) {
    std::vector<Mermi> m;
    for (int i = 0; i < adet; ++i) {
        const double t = (i + 1.0) / (adet + 1);
        m.push_back(Mermi{d.merkez_x() - t * (d.merkez_x() - 350), 120 + t * (YUKSEKLIK - 260) + (i % 3) * 25,
                          -hiz, (i % 5 - 2) * 0.5, 5});
    }
    return m;
}

// Level 2's boss phase at its busiest: the dragon with a dozen fireballs, and the knight
// with all of the above.
void BM_bolum2_boss_mesgul(benchmark::State& state) {
    Sahne sahne(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    rastgele_tohum(7);
    Seviye s(2, sahne.ortam());
    for (Dusman* d : s.mini_bosslar) d->can = 0;
    s.oyun_adimi();  // the minis are removed and the dragon enters
    auto* ejderha = dynamic_cast<Ejderha*>(s.boss());
    if (!ejderha) {
        state.SkipWithError("bölüm 2'nin boss'u ejderha değil");
        return;
    }
    const double ex = ejderha->x, ey = ejderha->y;
    for (auto _ : state) {
        state.PauseTiming();
        ejderha->x = ex;
        ejderha->y = ey;
        ejderha->can = ejderha->max_can;
        ejderha->ates_toplar = mermi_yelpazesi(*ejderha, 12, Ejderha::ATES_HIZI);
        sovalye_mesgul(s.oyuncu, ejderha);
        s.kazandi = s.kaybetti = false;
        state.ResumeTiming();
        kare(s, sahne);
    }
    resmi_sakla(sahne, state, "bolum2_boss_mesgul");
    if (s.kaybetti || s.kazandi) state.SkipWithError("sahne son karede bitti");
}

// Level 2's mini phase at its busiest: three mini dragons, four fireballs each, and the
// same knight.
void BM_bolum2_mini_mesgul(benchmark::State& state) {
    Sahne sahne(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    rastgele_tohum(7);
    Seviye s(2, sahne.ortam());
    std::vector<MiniDusman*> miniler;
    std::vector<Nokta> yerler;
    for (Dusman* d : s.mini_bosslar) {
        miniler.push_back(dynamic_cast<MiniDusman*>(d));
        yerler.push_back({d->x, d->y});
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.mini_bosslar.clear();
        for (std::size_t i = 0; i < miniler.size(); ++i) {
            MiniDusman& m = *miniler[i];
            m.x = yerler[i].x;
            m.y = yerler[i].y;
            m.can = m.max_can;
            m.mermiler = mermi_yelpazesi(m, 4, 5);
            s.mini_bosslar.push_back(&m);
        }
        sovalye_mesgul(s.oyuncu, miniler.front());
        s.kazandi = s.kaybetti = false;
        state.ResumeTiming();
        kare(s, sahne);
    }
    resmi_sakla(sahne, state, "bolum2_mini_mesgul");
    if (s.mini_bosslar_tamamlandi) state.SkipWithError("mini evresi bitti");
}

void boyutlar(benchmark::internal::Benchmark* b) {
    b->ArgNames({"g", "h"})->Args({1200, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_bolum1_baslangic)->Apply(boyutlar);
BENCHMARK(BM_bolum2_boss_mesgul)->Apply(boyutlar);
BENCHMARK(BM_bolum2_mini_mesgul)->Apply(boyutlar);

}  // namespace

BENCHMARK_MAIN();
