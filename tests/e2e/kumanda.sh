#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game from a controller alone, no key pressed: A on the title, level 1 won
# with the bomb thrown by a diagonal push of the right stick, A on the end-of-level
# screen, a question answered with A (and left with Back if that was wrong), the next
# question left with Back, level 2, and Back to the title and out. The controller is
# SDL's virtual one, attached inside the game by a preloaded shim; the game's own
# recording then says which keys reached it.
#
#   bash tests/e2e/kumanda.sh path/to/velkaran path/to/shim.so path/to/kayit_dokumu
set -uo pipefail

IKILI="${1:?kullanım: kumanda.sh <velkaran> <sanal kumanda .so> <kayit_dokumu>}"
SIM="${2:?kullanım: kumanda.sh <velkaran> <sanal kumanda .so> <kayit_dokumu>}"
DOKUM="${3:?kullanım: kumanda.sh <velkaran> <sanal kumanda .so> <kayit_dokumu>}"
. "$(dirname "$0")/x_oturumu.sh"

SURE=${E2E_SURE:-20}

# SDL's numbers for the inputs used here.
A=0; BACK=4; START=6; SAG_X=2; SAG_Y=3

basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    [ -f "$D/hata" ] && { echo "oyunun stderr'i:" >&2; cat "$D/hata" >&2; }
    exit 1
}
D="$OTURUM_DIZINI"

# A press held as a thumb holds it: long enough for the game to look at the controller
# in between, which it does at least every frame.
dugme() {
    echo "d $1 1" >&7
    sleep 0.15
    echo "d $1 0" >&7
}
cubuk() {  # x y: the right stick pushed there, then let go to rest
    echo "e $SAG_X $1" >&7
    echo "e $SAG_Y $2" >&7
    sleep 0.15
    echo "e $SAG_X 0" >&7
    echo "e $SAG_Y 0" >&7
}

baslik() { renkler_uyar 5 5 "$GOK" 5 505 "$GOK"; }
bolum() { renkler_uyar 5 505 "$SERIT"; }
bolum_sonu() { renkler_uyar 5 505 "$ZEMIN" 410 390 "$YESIL_DUGME"; }
soru() { renkler_uyar 50 50 "$SORU_ARKA" 1080 460 "$SORU_PANEL"; }
gecis() { renkler_uyar 50 50 "$SIYAH" 5 505 "$SIYAH"; }
# A wrong answer puts the notice in place of the hint, in its own colour.
yanlis_bilgisi() {
    local y
    for y in 436 440 444 448; do [ -n "$(satirda_ilk_x "$y" "$SORU_UYARI")" ] && return 0; done
    return 1
}
dogru_ya_da_yanlis() { gecis || { soru && yanlis_bilgisi; }; }

x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"
mkfifo "$D/kumanda"
# Opened for reading and writing, so that neither side waits for the other to open it.
exec 7<>"$D/kumanda"
KAYIT="$D/kumanda.kayit"
VELKARAN_SANAL_KUMANDA="$D/kumanda" LD_PRELOAD="$SIM" SDL_AUDIODRIVER=dummy \
    "$IKILI" --record "$KAYIT" >"$D/cikti" 2>"$D/hata" &
OYUN_PID=$!
pencere_bekle "$SURE" || basarisiz "pencere açılmadı"
# SDL hands controller events only to a program whose window has the focus. Nothing is
# typed: the window is only made the active one.
odakla

echo "== title -> level 1 -> won -> question -> level 2 -> title -> out, from the controller"
bekle "başlık ekranı" baslik
# A starts, as players press it to (Start does too).
dugme $A
bekle "bölüm 1" bolum
# Up and to the right, mostly up: the bomb alone, no çiğ köfte with it.
cubuk 20000 -30000
bekle "bölüm sonu ekranı" bolum_sonu
dugme $A
bekle "soru ekranı" soru
dugme $A
bekle "cevap alındı" dogru_ya_da_yanlis
CEVAP_DOGRU=1
if ! gecis; then
    CEVAP_DOGRU=0
    dugme $BACK
fi
bekle "geçiş ekranı" gecis
bekle "ikinci soru" soru
dugme $BACK
bekle "bölüm 2" bolum
dugme $BACK
bekle "başlık ekranı" baslik
dugme $BACK
temiz_bitti "$SURE" || basarisiz "oyun temiz bitmedi: $NEDEN"
exec 7>&-

echo "== the keys that reached the game"
"$DOKUM" "$KAYIT" >"$D/tuslar" || basarisiz "kayıt okunamadı"
grep '^down ' "$D/tuslar" | cut -d' ' -f2- >"$D/basilan"
BEKLENEN="Return D 2 A"
[ "$CEVAP_DOGRU" = 0 ] && BEKLENEN+=" Escape"
BEKLENEN+=" Escape Escape Escape"
GELEN="$(tr '\n' ' ' <"$D/basilan" | sed 's/ $//')"
echo "   $GELEN"
[ "$GELEN" = "$BEKLENEN" ] || basarisiz "basılan tuşlar \"$GELEN\", beklenen \"$BEKLENEN\""
# Every key let go again right after its press, but the last: the game ends on that one.
awk '/^down / { if (bekleyen != "") exit 1; bekleyen = substr($0, 6); next }
     /^up /   { if (substr($0, 4) != bekleyen) exit 1; bekleyen = "" }' "$D/tuslar" ||
    basarisiz "sırasız ya da bırakılmayan tuş: $(cat "$D/tuslar")"

printf '\nkumanda: tamam\n'
