#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every way out of the real game ends with status 0 and nothing on stderr, also on a
# busy machine: ESC on the title many times over while another process keeps a core
# busy (an X error at shutdown used to end one exit in five with status 1), the window's
# close on the title and on the end-of-level screen, and a run without a sound card and
# with a damaged MP3.
#
#   bash tests/e2e/cikislar.sh path/to/velkaran
set -uo pipefail

IKILI="${1:?kullanım: cikislar.sh <velkaran>}"
[ -x "$IKILI" ] || { echo "çalıştırılabilir değil: $IKILI" >&2; exit 2; }
IKILI="$(cd "$(dirname "$IKILI")" && pwd)/$(basename "$IKILI")"
. "$(dirname "$0")/x_oturumu.sh"

TEKRAR=${CIKIS_TEKRAR:-25}  # ESC exits under load
SURE=${E2E_SURE:-20}        # seconds any one expected picture or exit may take


MESGUL_PID=""
mesgul_durdur() {
    if [ -n "$MESGUL_PID" ]; then kill "$MESGUL_PID" 2>/dev/null; wait "$MESGUL_PID" 2>/dev/null; fi
    MESGUL_PID=""
}
trap 'mesgul_durdur; oturum_kapat' EXIT

basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    exit 1
}

# baslat [ENV=VALUE...]: the game with its stderr kept apart, on its title screen.
baslat() {
    env SDL_AUDIODRIVER=dummy "$@" "$IKILI" >"$OTURUM_DIZINI/cikti" 2>"$OTURUM_DIZINI/hata" &
    OYUN_PID=$!
    pencere_bekle "$SURE" || basarisiz "pencere açılmadı"
    bekle "başlık ekranı" renkler_uyar 5 5 "$GOK" 5 505 "$GOK"
}

# The window manager's close (openbox binds it to Alt+F4): a close request to the game.
kapat() { odakla; xdotool key alt+F4; }

x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"
( while :; do :; done ) &
MESGUL_PID=$!

echo "== ESC on the title, $TEKRAR times, one core kept busy"
for i in $(seq "$TEKRAR"); do
    baslat
    tus Escape
    temiz_bitti "$SURE" || basarisiz "ESC $i: $NEDEN"
done

echo "== close on the title"
for i in 1 2 3; do
    baslat
    kapat
    temiz_bitti "$SURE" || basarisiz "kapatma $i: $NEDEN"
done

echo "== close on the end-of-level screen"
baslat
tus Return
bekle "bölüm 1" renkler_uyar 5 505 "$SERIT"
tus d
bekle "bölüm sonu ekranı" renkler_uyar 5 505 "$ZEMIN" 410 390 "$YESIL_DUGME"
kapat
temiz_bitti "$SURE" || basarisiz "bölüm sonunda kapatma: $NEDEN"

echo "== no sound card, and a damaged MP3 playing in level 1"
# A copy of the game with the music file beside it: MPEG frame headers over noise, so the
# decoder finds frames and fails on every one.
KOPYA="$OTURUM_DIZINI/kopya"
mkdir -p "$KOPYA/assets"
cp "$IKILI" "$KOPYA/velkaran"
MP3="$KOPYA/assets/Oyun Oynarken Dinlenecek Müzikler  Gaza Getiren 2023.mp3"
for _ in $(seq 400); do printf '\xff\xfb\x90\x64'; head -c 413 /dev/urandom; done >"$MP3"
IKILI="$KOPYA/velkaran"
for surucu in alsa dummy; do
    baslat SDL_AUDIODRIVER="$surucu"
    tus Return
    bekle "bölüm 1" renkler_uyar 5 505 "$SERIT"
    sleep 1  # a second of music, or of failing to play it
    tus Escape
    bekle "başlık ekranı" renkler_uyar 5 5 "$GOK" 5 505 "$GOK"
    tus Escape
    temiz_bitti "$SURE" || basarisiz "ses sürücüsü $surucu: $NEDEN"
done

mesgul_durdur
printf '\nçıkışlar: tamam\n'
