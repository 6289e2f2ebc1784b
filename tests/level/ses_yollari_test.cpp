// What whole roads through the four levels sound like: every cue of every frame, counted.
// The counts were taken on these roads when play's cues were first heard; a change in one
// is a change in what a player hears on the same keys.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "destek/destek.h"
#include "level/seviye.h"

namespace {

struct YolAdimi {
    int kare;
    SDL_Keycode tus;
    bool birak;  // released rather than pressed
};

// Each move once in the first seconds, the shield held up while the minis shoot, the laser
// fired until the tea runs dry, a wizard battle ended by the bomb, whose fire then takes
// the minis and the boss; the curse and the İskender form near the end.
constexpr YolAdimi ADIMLAR[] = {
    {20, SDLK_j, false},   {50, SDLK_l, false},    {70, SDLK_k, false},   {100, SDLK_h, false},
    {130, SDLK_e, false},  {160, SDLK_q, false},   {220, SDLK_s, true},   {250, SDLK_c, false},
    {280, SDLK_r, false},  {310, SDLK_m, false},   {340, SDLK_y, false},  {400, SDLK_y, true},
    {430, SDLK_x, true},   {460, SDLK_u, false},   {520, SDLK_u, false},  {560, SDLK_k, false},
    {700, SDLK_t, false},  {1150, SDLK_t, true},   {1160, SDLK_x, true},  {1200, SDLK_z, false},
    {1240, SDLK_w, false}, {1522, SDLK_f, true},   {1530, SDLK_v, false}, {1535, SDLK_j, false},
    {1560, SDLK_d, false}, {1600, SDLK_c, false},  {1650, SDLK_r, false},
};
constexpr int YOL_UZUNLUGU = 1800;

struct Beklenen {
    Ses ses;
    std::array<int, 4> bolumlerde;  // levels 1 to 4
};

// Level 4's knight falls to the shaman's arrows at frame 1009, before the wizard.
const Beklenen BEKLENEN[] = {
    {Ses::kilic_savurma, {17, 17, 17, 3}}, {Ses::kilic_isabet, {1, 0, 0, 0}},
    {Ses::hamle, {1, 1, 1, 1}},            {Ses::kalkan_acma, {1, 1, 1, 1}},
    {Ses::kalkan_emme, {10, 10, 0, 10}},   {Ses::kalkan_firlatma, {1, 1, 1, 1}},
    {Ses::donus, {1, 1, 1, 1}},            {Ses::yere_vurma, {1, 1, 1, 1}},
    {Ses::ziplama, {6, 6, 6, 4}},          {Ses::hiz, {1, 1, 1, 1}},
    {Ses::donusum, {1, 1, 1, 1}},          {Ses::lanet, {1, 1, 1, 0}},
    {Ses::yemek, {0, 1, 0, 0}},            {Ses::iksir, {1, 1, 1, 0}},
    {Ses::iskender, {1, 1, 1, 0}},         {Ses::can_kaybi, {0, 3, 0, 6}},
    {Ses::olum, {0, 0, 0, 1}},             {Ses::bomba_birakma, {1, 1, 1, 0}},
    {Ses::bomba_patlama, {1, 1, 1, 0}},    {Ses::kofte_birakma, {2, 2, 2, 1}},
    {Ses::kofte_patlama, {1, 1, 1, 1}},    {Ses::kunefe_atma, {2, 2, 2, 1}},
    {Ses::cay_bitti, {1, 1, 1, 0}},        {Ses::yogurt_atma, {1, 1, 1, 1}},
    {Ses::manti_cikis, {1, 1, 1, 1}},      {Ses::manti_isabet, {4, 2, 3, 3}},
    {Ses::tukuruk, {23, 0, 0, 0}},         {Ses::ates_topu, {0, 24, 0, 0}},
    {Ses::kum_topu, {0, 0, 30, 0}},        {Ses::ok, {0, 0, 0, 30}},
    {Ses::buyu, {3, 3, 3, 0}},             {Ses::dusman_hasar, {4, 2, 3, 3}},
    {Ses::mini_yenildi, {3, 3, 3, 0}},     {Ses::boss_yenildi, {1, 1, 1, 0}},
    {Ses::buyucu_geldi, {1, 1, 1, 0}},     {Ses::buyucu_yenildi, {1, 1, 1, 0}},
    {Ses::bolum_kazanildi, {1, 1, 1, 0}},  {Ses::bolum_kaybedildi, {0, 0, 0, 1}},
};

TEST(SesYollari, EachLevelsRoadSoundsEveryCueAsOftenAsItAlwaysHas) {
    for (int bolum = 1; bolum <= 4; ++bolum) {
        SCOPED_TRACE("bölüm " + std::to_string(bolum));
        rastgele_tohum(100 + bolum);
        TestOrtami t;
        olaylari_temizle();
        Seviye s(bolum, t.ortam());
        std::array<int, SES_SAYISI> sayilar{};
        std::size_t sira = 0;
        for (int k = 0; k < YOL_UZUNLUGU && !s.kazandi && !s.kaybetti; ++k) {
            for (; sira < std::size(ADIMLAR) && ADIMLAR[sira].kare == k; ++sira)
                ADIMLAR[sira].birak ? tus_birak(ADIMLAR[sira].tus) : tus_bas(ADIMLAR[sira].tus);
            // Towards the enemies, back, up now and then; outside the laser a swing every
            // 40 frames once the first seconds are over.
            t.tuslar = Tuslar{};
            t.tuslar.sag = k % 300 < 120;
            t.tuslar.sol = k % 300 >= 200 && k % 300 < 240;
            t.tuslar.yukari = k % 190 == 0;
            if (k > 600 && k % 40 == 0 && (k < 700 || k > 1150)) tus_bas(SDLK_j);
            s.kare();
            for (int i = 0; i < s.sesler.adet; ++i) ++sayilar[static_cast<std::size_t>(s.sesler.liste[i])];
        }
        int beklenen_toplam = 0, toplam = 0;
        for (const Beklenen& b : BEKLENEN) {
            EXPECT_EQ(sayilar[static_cast<std::size_t>(b.ses)], b.bolumlerde[static_cast<std::size_t>(bolum - 1)])
                << ses_adi(b.ses);
            beklenen_toplam += b.bolumlerde[static_cast<std::size_t>(bolum - 1)];
        }
        for (int n : sayilar) toplam += n;
        EXPECT_EQ(toplam, beklenen_toplam) << "a cue the table does not list";
    }
}

}  // namespace
