#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Recorded runs of the real game: a run played under Xvfb with --record replays with
# --replay to its end without leaving the recording, and the files and paths that cannot
# be a recording end the program before a window opens, with one line and status 2.
#
#   bash tests/e2e/kayit.sh path/to/velkaran
set -uo pipefail

IKILI="${1:?kullanım: kayit.sh <velkaran>}"
[ -x "$IKILI" ] || { echo "çalıştırılabilir değil: $IKILI" >&2; exit 2; }
. "$(dirname "$0")/x_oturumu.sh"

SURE=${E2E_SURE:-20}

basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    exit 1
}

echo "== files and paths that cannot be a recording: one line, status 2, no window"
D="$OTURUM_DIZINI"
: >"$D/bos.kayit"
printf 'GIF89a, not a recording' >"$D/yabanci.kayit"
# Crafted to exhaust memory: a quarter gigabyte of two-byte records (each an entry of
# about fifty bytes once read), a file just under the size limit of the same, a device
# that never ends and a FIFO nobody writes into. They are read under a limit of 128 MB of
# address space, twice what the reader may hold.
BASLIK='VELKAYIT\001\000\000\000\000\000\000\000\000\000\260\004\000\000\130\002\000\000\000'
{ printf "$BASLIK"; yes T | head -c $((255 << 20)); } >"$D/iri.kayit"
{ printf "$BASLIK"; yes T | head -c $(((16 << 20) - 27)); } >"$D/sinirda.kayit"
mkfifo "$D/fifo.kayit"
# No display: anything that got as far as a window would fail otherwise.
for satir in "--replay $D/yok.kayit" "--replay $D/bos.kayit" "--replay $D/yabanci.kayit" \
             "--replay $D" "--record $D/yok/yeni.kayit" "--replay $D/iri.kayit" \
             "--replay $D/sinirda.kayit" "--replay /dev/zero" "--replay $D/fifo.kayit"; do
    # shellcheck disable=SC2086
    (ulimit -v $((128 << 10)); exec timeout 20 env -u DISPLAY SDL_VIDEODRIVER=x11 "$IKILI" $satir) \
        >"$D/cikti" 2>"$D/hata"
    kod=$?
    [ "$kod" -eq 2 ] || basarisiz "velkaran $satir: çıkış kodu $kod, 2 bekleniyordu; $(cat "$D/hata")"
    [ "$(wc -l <"$D/hata")" -eq 1 ] || basarisiz "velkaran $satir: stderr bir satır değil: $(cat "$D/hata")"
    grep -q "^velkaran: " "$D/hata" || basarisiz "velkaran $satir: $(cat "$D/hata")"
    echo "   $satir -> $(cat "$D/hata")"
done
rm -f "$D/iri.kayit" "$D/sinirda.kayit"

echo "== --record where nothing can be written (a file size limit of 0, as a full disk): no file left"
# Ignored, SIGXFSZ stays ignored through exec and the write fails with EFBIG instead. The
# limit holds for stderr too when it is a file, so stderr goes through a pipe.
(trap '' XFSZ; ulimit -f 0; exec timeout 20 env -u DISPLAY SDL_VIDEODRIVER=x11 "$IKILI" --record "$D/dolu.kayit") \
    2>&1 >/dev/null | cat >"$D/hata"
kod=${PIPESTATUS[0]}
[ "$kod" -eq 2 ] || basarisiz "dolu disk: çıkış kodu $kod; $(cat "$D/hata")"
[ "$(wc -l <"$D/hata")" -eq 1 ] || basarisiz "dolu disk: stderr bir satır değil: $(cat "$D/hata")"
[ -e "$D/dolu.kayit" ] && basarisiz "dolu disk: boş kayıt dosyası kaldı"
echo "   $(cat "$D/hata")"

x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"

echo "== a run recorded: level 1 won with the bomb, a question, level 2, walking, F11"
KAYIT="$D/oyun.kayit"
oyun_ac --record "$KAYIT"
bolum_1e_gir
tus_bas Right; sleep 0.3; tus_birak Right
tus j
tus d
bekle "bölüm sonu ekranı" renkler_uyar 5 505 "$ZEMIN" 410 390 "$YESIL_DUGME"
tus 2
bekle "soru ekranı" renkler_uyar 50 50 "$SORU_ARKA" 1080 460 "$SORU_PANEL"
tus Escape
bekle "ikinci soru" renkler_uyar 50 50 "$SORU_ARKA" 1080 460 "$SORU_PANEL"
tus Escape
bekle "bölüm 2" renkler_uyar 5 505 "$SERIT"
tus F11
sleep 1
tus_bas Left; tus k; sleep 0.5; tus_birak Left
tus l
tus F11
sleep 1
tus Escape
bekle "başlık ekranı" renkler_uyar 5 5 "$GOK"
tus Escape
temiz_bitti "$SURE" || basarisiz "kayıt: $NEDEN"
echo "   $(stat -c %s "$KAYIT") bayt"

echo "== the run replayed: to its end, on the recorded track"
oyun_ac --replay "$KAYIT"
temiz_bitti "$SURE" || basarisiz "oynatma: $NEDEN"

echo "== ESC during a replay leaves it"
# The recording's own ESCs come later than this one: the replay stops at the first frame
# after it, long before the recorded run would have ended.
oyun_ac --replay "$KAYIT"
bekle "bölüm 1 oynatılıyor" renkler_uyar 5 505 "$SERIT"
tus Escape
temiz_bitti "$SURE" || basarisiz "oynatmada ESC: $NEDEN"

echo "== a header alone: one line, no window"
# The header of a version 3 recording is 63 bytes (the crafted ones above are version 1's 27).
head -c 63 "$KAYIT" >"$D/baslik.kayit"
timeout 20 env -u DISPLAY SDL_VIDEODRIVER=x11 "$IKILI" --replay "$D/baslik.kayit" >"$D/cikti" 2>"$D/hata"
kod=$?
[ "$kod" -eq 0 ] || basarisiz "yalnız başlık: çıkış kodu $kod; $(cat "$D/hata")"
[ "$(wc -l <"$D/hata")" -eq 1 ] && grep -q "oynanmış bir şey yok" "$D/hata" ||
    basarisiz "yalnız başlık: $(cat "$D/hata")"

echo "== a recording killed with SIGKILL in level 1 replays to its last whole batch"
KESIK="$D/kesik.kayit"
oyun_ac --record "$KESIK"
bolum_1e_gir
tus_bas Right; sleep 1.5; tus_birak Right
kill -KILL "$OYUN_PID"; wait "$OYUN_PID" 2>/dev/null; OYUN_PID=""
echo "   $(stat -c %s "$KESIK") bayt kaldı"
oyun_ac --replay "$KESIK"
# Walking right into level 1 is in the file: the replay shows the level before it stops.
bekle "bölüm 1 oynatılıyor" renkler_uyar 5 505 "$SERIT"
oyun_bitisini_bekle "$SURE" || basarisiz "kesik kaydın oynatması bitmedi"
[ "$OYUN_KODU" -eq 0 ] || basarisiz "kesik kayıt: çıkış kodu $OYUN_KODU; $(cat "$D/hata")"
[ "$(wc -l <"$D/hata")" -eq 1 ] && grep -q "partiden sonra bitiyor" "$D/hata" ||
    basarisiz "kesik kayıt: $(cat "$D/hata")"
echo "   $(cat "$D/hata")"

echo "== Ctrl+C (SIGINT) in level 1 ends the run cleanly and the recording is whole"
sigint_kaydi "$KESIK" Left

printf '\nkayıt: tamam\n'
