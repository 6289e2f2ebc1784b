// SPDX-License-Identifier: GPL-3.0-or-later
#include "oyuncu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "denetim.h"
#include "level/bolum_sonu.h"
#include "quiz/soru_havuzu.h"

namespace {
// Each batch is stamped as if a frame of about 16 ms had passed since the last, so batch 100
// carries timestamp 1600 for every key, click, motion and quit event it holds.
constexpr int MS_PER_PARTI = 16;  // event timestamps advance as frames do

// The scancode is looked up from the keycode and the state follows the event type, so a down event
// is always pressed and an up event released; every event is aimed at window 1.
SDL_Event tus_olayi(Uint32 tur, SDL_Keycode tus, Uint16 mod, Uint32 zaman) {
    SDL_Event e{};
    e.type = tur;
    e.key.timestamp = zaman;
    e.key.windowID = 1;
    e.key.state = tur == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = tus;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(tus);
    e.key.keysym.mod = mod;
    return e;
}

}  // namespace

// The volume-key dice take the same seed mixed with a constant, so a replay without volume keys
// draws the same numbers from `zar_`. Each deck of goals starts with five cards: two to win, one
// to lose and two to drag the boss out.
UretilmisOyuncu::UretilmisOyuncu(std::uint32_t tohum, long butce)
    : zar_(tohum), ses_zari_(tohum ^ 0x5E5u), butce_(butce) {
    for (auto& d : amac_destesi_) d.kartlar = {Amac::kazan, Amac::kazan, Amac::kaybet, Amac::uzat, Amac::uzat};
}

// A real in [0, 1); `aralik` below includes both ends, so `aralik(0, 6)` can give 0 or 6.
double UretilmisOyuncu::zar() { return std::uniform_real_distribution<double>(0, 1)(zar_); }
int UretilmisOyuncu::aralik(int a, int b) { return std::uniform_int_distribution<int>(a, b)(zar_); }

// `dusunme_` at -1 makes the end screen draw a fresh pause the first time it is reached. The goal
// is drawn from the deck of this level's number.
void UretilmisOyuncu::seviye_basladi(const Seviye* s) {
    seviye_ = s;
    dusunme_ = -1;
    tavir_kalan_ = 0;
    boss_karesi_ = 0;
    amac_ = amac_destesi_[static_cast<std::size_t>(s->bolum)].cek(zar_);
    uzatma_ = aralik(800, 1600);
    // The names are picked by the goal's enum value, so their order must follow that of `Amac`.
    static const char* const ADLAR[] = {"amaç kazanmak", "amaç kaybetmek", "amaç bossu uzatmak"};
    ++yapilan[ADLAR[static_cast<int>(amac_)]];
}

// ---------------------------------------------------------------------------------------
// Batches

void UretilmisOyuncu::yeni_oturum() {
    // Held keys and arrows are forgotten without key-up events. With no level the next batches go
    // to the title or throw.
    basili_.clear();
    oklar_ = Tuslar{};
    yatay_kalan_ = dikey_kalan_ = 0;
    seviye_ = nullptr;
    soruda_ = false;
    cikis_ = Cikis::yok;
    // A session lasts a while and ends by one of the ways out, each in turn.
    oturum_sonu_ = parti_ + aralik(12000, 30000);
    // Example: if a session starts at batch 5000, `oturum_sonu_` lies between 17000 and 35000.
    plan_ = cikis_destesi_.cek(zar_);
}

// Called for a frame that takes input without waiting. The order matters: releases come first so a
// key freed this batch can be pressed again, then the screen's own input, then the volume key, and
// only then the trace over everything added since `bas`.
void UretilmisOyuncu::topla(std::vector<SDL_Event>& p) {
    const std::size_t bas = p.size();
    parti_ac(p);
    if (soruda_)
        soru_partisi(p);
    else if (seviye_ && (seviye_->kazandi || seviye_->kaybetti))
        bitis(p);
    else if (seviye_)
        oyun(p);
    else
        throw Ihlal("olaylar başlık ekranında beklemeden toplandı");
    ses_tusu(p);
    parti_kapat(p, bas);
}

// Called when the game blocks for input: only the title, the quiz or a paused level may do so, and
// a level frame that waits while not paused is a broken rule.
void UretilmisOyuncu::bekle(std::vector<SDL_Event>& p) {
    const std::size_t bas = p.size();
    parti_ac(p);
    if (soruda_)
        soru_partisi(p);
    else if (seviye_ && seviye_->duraklatildi())
        duraklamada(p);
    else if (seviye_)
        throw Ihlal("bir bölüm karesi olay bekledi");
    else
        baslik(p);
    ses_tusu(p);
    parti_kapat(p, bas);
}

// Now and then a volume key, on whatever screen: no screen may take it for anything.
void UretilmisOyuncu::ses_tusu(std::vector<SDL_Event>& p) {
    // Without them on request: the volume box stays up for a second of the wall clock, so
    // two replays of one recording would differ in the frames where it goes.
    static const bool kapali = std::getenv("VELKARAN_SOAK_SES_TUSU_YOK") != nullptr;
    if (kapali) return;
    // About three batches in a thousand get a volume key. The draws use only `ses_zari_`, so
    // turning them off leaves every other choice as it was.
    if (std::uniform_real_distribution<double>(0, 1)(ses_zari_) >= 0.003) return;
    static constexpr SDL_Keycode TUSLAR[] = {SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9};
    tek(p, TUSLAR[std::uniform_int_distribution<int>(0, 4)(ses_zari_)], "ses tuşu");
}

// Each value is XORed into `iz_` and then multiplied, so two runs with the same events in the same
// batches end with the same `iz_`.
void UretilmisOyuncu::parti_kapat(const std::vector<SDL_Event>& p, std::size_t bas) {
    auto kat = [this](std::int64_t v) {
        iz_ ^= static_cast<std::uint64_t>(v);
        iz_ *= 1099511628211ull;
    };
    // The boundary mark makes an empty batch change the trace and keeps an event from moving to
    // the next batch unnoticed.
    kat(-1);  // batch boundary
    for (std::size_t i = bas; i < p.size(); ++i) {
        const SDL_Event& e = p[i];
        kat(e.type);
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) kat(e.key.keysym.sym);
        // Both coordinates go in as one number: a click at (10, 20) folds 655380. Motion events
        // add only their type.
        if (e.type == SDL_MOUSEBUTTONDOWN) kat(e.button.x * 65536 + e.button.y);
    }
}

void UretilmisOyuncu::parti_ac(std::vector<SDL_Event>& p) {
    // The exit asked for was not taken: the game asks for more input.
    if (cikis_ != Cikis::yok) throw Ihlal("çıkış istendi, oyun sürüyor");
    ++parti_;
    // Every `ilerleme_araligi` batches the progress callback, when set, gets the batch count.
    if (ilerleme && parti_ % ilerleme_araligi == 0) ilerleme(parti_);
    z_basildi_ = false;
    birakmalar(p);
}

// Each held key counts down once per batch and is released when its count reaches zero. The index
// does not move after an erase, so the key that slid into its place is counted too.
void UretilmisOyuncu::birakmalar(std::vector<SDL_Event>& p) {
    for (std::size_t i = 0; i < basili_.size();) {
        if (--basili_[i].kalan > 0) {
            ++i;
            continue;
        }
        p.push_back(tus_olayi(SDL_KEYUP, basili_[i].tus, KMOD_NONE, static_cast<Uint32>(parti_ * MS_PER_PARTI)));
        basili_.erase(basili_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Off the play screen nothing steers: each pair of arrows comes up when its time is
    // over and stays up.
    if (!seviye_ || seviye_->kazandi || seviye_->kaybetti || soruda_) {
        Tuslar t = oklar_;
        if (yatay_kalan_ > 0) --yatay_kalan_;
        if (yatay_kalan_ == 0) t.sol = t.sag = false;
        if (dikey_kalan_ > 0) --dikey_kalan_;
        if (dikey_kalan_ == 0) t.yukari = t.asagi = false;
        // Only arrows whose state differs get an event.
        oklari_ayarla(p, t);
    }
}

// A key already held is neither pressed again nor tallied, so the game never sees two downs
// without an up.
void UretilmisOyuncu::bas(std::vector<SDL_Event>& p, SDL_Keycode tus, int sure, const char* ad) {
    if (std::any_of(basili_.begin(), basili_.end(), [tus](const Basili& b) { return b.tus == tus; })) return;
    // One press in ten carries left Shift, which no screen should take for another key.
    const Uint16 mod = zar() < 0.1 ? KMOD_LSHIFT : KMOD_NONE;
    const auto zaman = static_cast<Uint32>(parti_ * MS_PER_PARTI);
    p.push_back(tus_olayi(SDL_KEYDOWN, tus, mod, zaman));
    if (tus == SDLK_z) z_basildi_ = true;
    // With no duration the key goes down and up in the same batch. Otherwise, with `sure` 3, the
    // up event comes in the third batch after this one.
    if (sure <= 0)
        p.push_back(tus_olayi(SDL_KEYUP, tus, mod, zaman));
    else
        basili_.push_back({tus, sure});
    ++yapilan[ad];
}

void UretilmisOyuncu::tek(std::vector<SDL_Event>& p, SDL_Keycode tus, const char* ad) { bas(p, tus, 0, ad); }

// The stored arrows become `yeni` whatever was sent, so the next call compares against what the
// game was last told.
void UretilmisOyuncu::oklari_ayarla(std::vector<SDL_Event>& p, Tuslar yeni) {
    const auto zaman = static_cast<Uint32>(parti_ * MS_PER_PARTI);
    auto degis = [&](bool eski, bool simdi, SDL_Keycode tus) {
        if (eski != simdi) p.push_back(tus_olayi(simdi ? SDL_KEYDOWN : SDL_KEYUP, tus, KMOD_NONE, zaman));
    };
    degis(oklar_.sol, yeni.sol, SDLK_LEFT);
    degis(oklar_.sag, yeni.sag, SDLK_RIGHT);
    degis(oklar_.yukari, yeni.yukari, SDLK_UP);
    degis(oklar_.asagi, yeni.asagi, SDLK_DOWN);
    oklar_ = yeni;
}

// Press and release go out at the same point in one batch, so a click never spans two frames.
void UretilmisOyuncu::tikla(std::vector<SDL_Event>& p, int x, int y, Uint8 dugme, const char* ad) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.timestamp = static_cast<Uint32>(parti_ * MS_PER_PARTI);
    e.button.windowID = 1;
    e.button.button = dugme;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    p.push_back(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    p.push_back(e);
    ++yapilan[ad];
}

void UretilmisOyuncu::fare_gezdir(std::vector<SDL_Event>& p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.timestamp = static_cast<Uint32>(parti_ * MS_PER_PARTI);
    e.motion.windowID = 1;
    // The position lies anywhere in the window, and the relative motion is drawn apart from it, so
    // the two need not agree.
    e.motion.x = aralik(0, GENISLIK - 1);
    e.motion.y = aralik(0, YUKSEKLIK - 1);
    e.motion.xrel = aralik(-20, 20);
    e.motion.yrel = aralik(-20, 20);
    p.push_back(e);
}

void UretilmisOyuncu::kapat(std::vector<SDL_Event>& p, const char* ad) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    e.quit.timestamp = static_cast<Uint32>(parti_ * MS_PER_PARTI);
    p.push_back(e);
    ++yapilan[ad];
}

// ---------------------------------------------------------------------------------------
// The title: mostly Return, sometimes the door.

void UretilmisOyuncu::baslik(std::vector<SDL_Event>& p) {
    // A session that is ending leaves by its planned way. A plan to close from the end screen goes
    // on to start a level instead.
    if (ayriliyor()) {
        switch (cikis_yolu()) {
            case Cikis::baslik_kapat:
                kapat(p, "başlık kapatma");
                cikis_ = Cikis::baslik_kapat;
                return;
            case Cikis::bitis_kapat: break;  // on to a level, to leave from its end screen
            default:
                tek(p, SDLK_ESCAPE, "başlık ESC");
                cikis_ = Cikis::baslik_esc;
                return;
        }
    }
    // About a third of the time the title gets nothing this batch.
    if (zar() < 0.35) return;  // the wait timed out
    enum { enter, f11, gorunur, tus_takimi_enter, baska_tus, tiklama, gezinme, esc, kapa, enter_esc, f11_enter };
    // The weights pair with the enum values in order: 62 for Return against 118 in all, and 8 + 7
    // + 1 for the three ways out.
    const double agirlik[] = {62, 20, 3, 3, 4, 3, 3, 8, 7, 1, 4};
    switch (agirlikli(agirlik)) {
        case enter: tek(p, SDLK_RETURN, "başlık ENTER"); break;
        case f11: tek(p, SDLK_F11, "başlık F11"); break;
        case gorunur: {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = 1;
            e.window.event = SDL_WINDOWEVENT_EXPOSED;
            p.push_back(e);
            ++yapilan["başlık pencere açığa çıktı"];
            break;
        }
        case tus_takimi_enter: tek(p, SDLK_KP_ENTER, "başlık tuş takımı Enter"); break;
        case baska_tus: tek(p, SDLK_j, "başlık başka tuş"); break;
        case tiklama: tikla(p, aralik(0, GENISLIK - 1), aralik(0, YUKSEKLIK - 1), SDL_BUTTON_LEFT, "başlık tıklama"); break;
        case gezinme: fare_gezdir(p); break;
        case esc:
            tek(p, SDLK_ESCAPE, "başlık ESC");
            cikis_ = Cikis::baslik_esc;
            break;
        case kapa:
            kapat(p, "başlık kapatma");
            cikis_ = Cikis::baslik_kapat;
            break;
        case enter_esc:
            // Return and ESC in one batch: the program ends, the level does not start.
            tek(p, SDLK_RETURN, "başlık ENTER");
            tek(p, SDLK_ESCAPE, "başlık ENTER+ESC");
            cikis_ = Cikis::baslik_esc;
            break;
        case f11_enter:
            tek(p, SDLK_F11, "başlık F11");
            tek(p, SDLK_RETURN, "başlık ENTER");
            break;
    }
}

// ---------------------------------------------------------------------------------------
// The quiz: right answers mostly, wrong ones, both in one batch, and the ways out.

void UretilmisOyuncu::soru_partisi(std::vector<SDL_Event>& p) {
    // A session that is ending leaves the quiz with ESC, whatever its plan.
    if (ayriliyor()) {
        tek(p, SDLK_ESCAPE, "soru ESC");
        return;
    }
    if (zar() < 0.25) return;
    // The question on screen is the one just taken from the pool.
    const int n = static_cast<int>(URETILMIS_SORULAR.size());
    // Adding `n` keeps the index from going below zero: with 10 questions and the index at 0, the
    // one on screen is 9.
    const Soru& soru = URETILMIS_SORULAR[static_cast<std::size_t>((URETILMIS_INDEX + n - 1) % n)];
    const int dogru = soru.dogru[0] - 'A';
    // An offset of 1 to 3 wraps within the four choices and never lands on the right one: right
    // answer D (3) and offset 2 give B (1).
    const int yanlis = (dogru + aralik(1, 3)) % 4;
    // 0 to 3 become the keys a to d.
    auto harf = [](int i) { return static_cast<SDL_Keycode>(SDLK_a + i); };
    enum { dogru_cevap, yanlis_cevap, yanlis_sonra_dogru, dogru_sonra_esc, kapa_ve_dogru, esc, kapa, f11, baska, tiklama };
    const double agirlik[] = {50, 18, 4, 1, 1, 5, 4, 4, 3, 2};
    switch (agirlikli(agirlik)) {
        case dogru_cevap: bas(p, harf(dogru), aralik(0, 6), "soru doğru cevap"); break;
        case yanlis_cevap: bas(p, harf(yanlis), aralik(0, 6), "soru yanlış cevap"); break;
        case yanlis_sonra_dogru:
            // The later letter of a batch is the answer.
            tek(p, harf(yanlis), "soru yanlış cevap");
            tek(p, harf(dogru), "soru aynı partide düzeltme");
            break;
        case dogru_sonra_esc:
            tek(p, harf(dogru), "soru doğru cevap");
            tek(p, SDLK_ESCAPE, "soru cevap+ESC");
            break;
        case kapa_ve_dogru:
            kapat(p, "soru kapatma+cevap");
            tek(p, harf(dogru), "soru doğru cevap");
            break;
        case esc: tek(p, SDLK_ESCAPE, "soru ESC"); break;
        case kapa: kapat(p, "soru kapatma"); break;
        case f11: tek(p, SDLK_F11, "soru F11"); break;
        case baska: tek(p, zar() < 0.5 ? SDLK_e : SDLK_1, "soru başka tuş"); break;
        case tiklama: tikla(p, aralik(0, GENISLIK - 1), aralik(0, YUKSEKLIK - 1), SDL_BUTTON_LEFT, "soru tıklama"); break;
    }
}

// ---------------------------------------------------------------------------------------
// The end-of-level screen: a moment's thought, then mostly on to the next level after a
// win and again after a loss; the buttons by mouse as often as by key.

void UretilmisOyuncu::bitis(std::vector<SDL_Event>& p) {
    // The choices depend on whether the level was won and on its number, so the screen's buttons
    // are rebuilt from both each time.
    const Seviye& s = *seviye_;
    if (ayriliyor()) {
        // Only a session planned to close here sends a quit; any other way out sends ESC.
        if (cikis_yolu() == Cikis::bitis_kapat) {
            kapat(p, "bitiş kapatma");
            cikis_ = Cikis::bitis_kapat;
        } else {
            tek(p, SDLK_ESCAPE, "bitiş ESC");
        }
        return;
    }
    // On the first batch of the end screen a pause of 0 to 60 batches is drawn; while it lasts,
    // only mouse motion and a rare F11 go out.
    if (dusunme_ < 0) dusunme_ = aralik(0, 60);
    if (dusunme_ > 0) {
        --dusunme_;
        if (zar() < 0.05) fare_gezdir(p);
        if (zar() < 0.004) tek(p, SDLK_F11, "bitiş F11");
        return;
    }
    const Dugmeler dugmeler = bolum_sonu_dugmeleri(s.bolum, s.kazandi);
    // Every button of the asked type is clicked at a random pixel inside its box, from `x` to `x +
    // g - 1` and likewise down.
    auto dugmeye = [&](Dugme::Tur tur, const char* ad) {
        for (const Dugme& d : dugmeler)
            if (d.tur == tur) tikla(p, aralik(d.kutu.x, d.kutu.x + d.kutu.g - 1), aralik(d.kutu.y, d.kutu.y + d.kutu.h - 1),
                                    SDL_BUTTON_LEFT, ad);
    };
    auto bosa = [&] {
        // A click that misses every button shown: after a loss, often where the second
        // button stands after a win.
        if (!s.kazandi && zar() < 0.5) {
            tikla(p, taban_bol(GENISLIK, 2), taban_bol(YUKSEKLIK, 2) + 150, SDL_BUTTON_LEFT, "bitiş yok olan düğmeye tık");
            return;
        }
        // After twenty draws that all hit a button, no click is made.
        for (int deneme = 0; deneme < 20; ++deneme) {
            const int x = aralik(0, GENISLIK - 1), y = aralik(0, YUKSEKLIK - 1);
            if (std::none_of(dugmeler.begin(), dugmeler.end(), [&](const Dugme& d) { return d.kutu.icerir(x, y); })) {
                tikla(p, x, y, SDL_BUTTON_LEFT, "bitiş boşa tıklama");
                return;
            }
        }
    };
    enum { bir, iki, uc, dugme_basla, dugme_ileri, dugme_menu, dugme_en_basa, esc, kapa, f11, bos_tik, sag_tik, rakam_dugmesi };
    // Only a win in level 4 gives the third choice and the menu and back-to-start buttons any
    // weight; after a loss "next level" has weight 0.
    const bool dort = s.kazandi && s.bolum == 4;
    const bool kazandi = s.kazandi;
    const double agirlik[] = {
        kazandi ? 6.0 : 45.0,          // 1: again
        dort ? 20.0 : kazandi ? 60.0 : 10.0,  // 2
        dort ? 25.0 : 3.0,             // 3 (nothing unless level 4 is won)
        kazandi ? 4.0 : 15.0,          // click "1 - BAŞTAN OYNA"
        kazandi && !dort ? 15.0 : 0.0, // click "2 - SONRAKİ BÖLÜM"
        dort ? 10.0 : 0.0,             // click "2 - ANA MENÜ"
        dort ? 10.0 : 0.0,             // click "3 - EN BAŞA DÖN"
        5, 5, 8, 8, 2, 2,
    };
    switch (agirlikli(agirlik)) {
        case bir: tek(p, SDLK_1, "bitiş 1"); break;
        case iki: tek(p, SDLK_2, "bitiş 2"); break;
        case uc: tek(p, SDLK_3, "bitiş 3"); break;
        case dugme_basla: dugmeye(Dugme::basla, "bitiş tık BAŞTAN OYNA"); break;
        case dugme_ileri: dugmeye(Dugme::ileri, "bitiş tık SONRAKİ BÖLÜM"); break;
        case dugme_menu: dugmeye(Dugme::menu, "bitiş tık ANA MENÜ"); break;
        case dugme_en_basa: dugmeye(Dugme::en_basa, "bitiş tık EN BAŞA DÖN"); break;
        case esc: tek(p, SDLK_ESCAPE, "bitiş ESC"); break;
        case kapa:
            kapat(p, "bitiş kapatma");
            cikis_ = Cikis::bitis_kapat;
            break;
        case f11: tek(p, SDLK_F11, "bitiş F11"); break;
        case bos_tik: bosa(); break;
        case sag_tik:
            // The right button goes to the middle of the first box shown; with no buttons nothing
            // is sent.
            if (!dugmeler.empty()) {
                const Kutu& k = dugmeler.front().kutu;
                tikla(p, k.x + k.g / 2, k.y + k.h / 2, SDL_BUTTON_RIGHT, "bitiş sağ tık");
            }
            break;
        case rakam_dugmesi: tek(p, SDLK_KP_1, "bitiş tuş takımı 1"); break;
    }
    // Whatever did nothing leaves the player thinking a little longer.
    dusunme_ = aralik(2, 20);
}
