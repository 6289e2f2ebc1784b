#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary's command line, without a display: the options that only print must not
# need one, and the game itself must stop at once, saying why, instead of running unseen.
#
#   bash tests/e2e/komut_satiri.sh path/to/velkaran VERSION [DEADLINE_MS]
set -uo pipefail

IKILI="${1:?kullanım: komut_satiri.sh <velkaran> <sürüm>}"
SURUM="${2:?kullanım: komut_satiri.sh <velkaran> <sürüm>}"
# "At once": a second, unless a sanitizer build slows every library SDL tries to load.
SON_MS="${3:-1000}"
DIZIN="$(mktemp -d /tmp/velkaran_ks.XXXXXX)"
trap 'rm -rf "$DIZIN"' EXIT
HATA=0
basarisiz() {
    echo "BAŞARISIZ: $*" >&2
    echo "--- stdout:" >&2; cat "$DIZIN/out" >&2
    echo "--- stderr:" >&2; cat "$DIZIN/err" >&2
    HATA=1
}
simdi_ms() { date +%s%3N; }

# Runs the game as from an ssh session: no display variables, no chosen driver. Sets KOD
# and SURE_MS.
calistir() {
    local bas; bas=$(simdi_ms)
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        timeout 10 "$IKILI" "$@" >"$DIZIN/out" 2>"$DIZIN/err" </dev/null
    KOD=$?
    SURE_MS=$(( $(simdi_ms) - bas ))
}
icerir() { grep -qF -- "$2" "$DIZIN/$1"; }

for secenek in --help -h; do
    calistir "$secenek"
    [ "$KOD" -eq 0 ] || basarisiz "$secenek: çıkış kodu $KOD"
    [ -s "$DIZIN/err" ] && basarisiz "$secenek: stderr boş değil"
    for parca in "Kullanım: velkaran" "--help" "--version" "--fullscreen" "başlık ekranında" \
                 "Oyun Oynarken Dinlenecek Müzikler  Gaza Getiren 2023.mp3" \
                 "programın yanındaki assets/" "../share/velkaran/assets/" \
                 "\$XDG_DATA_HOME/velkaran/assets/" "~/.local/share/velkaran/assets/" \
                 "--mute" "F5 / F6" "F7 / F8" "F9" "velkaran/ayarlar.ini"; do
        icerir out "$parca" || basarisiz "$secenek: yardımda \"$parca\" yok"
    done
done

calistir --version
[ "$KOD" -eq 0 ] || basarisiz "--version: çıkış kodu $KOD"
[ "$(cat "$DIZIN/out")" = "velkaran $SURUM" ] || basarisiz "--version: \"velkaran $SURUM\" beklendi"

for yanlis in --yok -x oyun --record "--replay="; do
    calistir "$yanlis"
    [ "$KOD" -eq 2 ] || basarisiz "$yanlis: çıkış kodu $KOD, 2 beklendi"
    [ -s "$DIZIN/out" ] && basarisiz "$yanlis: stdout boş değil"
    icerir err "velkaran: " || basarisiz "$yanlis: hata satırı yok"
    icerir err "Kullanım: velkaran" || basarisiz "$yanlis: kullanım stderr'de değil"
done
calistir --yok
icerir err "bilinmeyen seçenek: --yok" || basarisiz "--yok: hangi seçeneğin bilinmediği yazmıyor"

# No display: SDL would fall back to drawing into memory; the game says so and stops. Also
# without XDG_RUNTIME_DIR (an ssh session, a cron job), where libwayland has its own word
# to say: only the game's line is on stderr.
for ortam in "" "-u XDG_RUNTIME_DIR"; do
    # shellcheck disable=SC2086
    KOD=0; bas=$(simdi_ms)
    env $ortam -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        timeout 10 "$IKILI" >"$DIZIN/out" 2>"$DIZIN/err" </dev/null || KOD=$?
    SURE_MS=$(( $(simdi_ms) - bas ))
    [ "$KOD" -ne 0 ] && [ "$KOD" -ne 124 ] || basarisiz "ekransız: çıkış kodu $KOD, 0 ya da zaman aşımı olmamalı"
    [ "$SURE_MS" -lt "$SON_MS" ] || basarisiz "ekransız: $SURE_MS ms sürdü, $SON_MS ms'den kısa olmalı"
    [ "$(wc -l <"$DIZIN/err")" -eq 1 ] && [ "$(grep -c '^velkaran: ' "$DIZIN/err")" -eq 1 ] ||
        basarisiz "ekransız ($ortam): tek bir \"velkaran:\" satırı beklendi: $(cat "$DIZIN/err")"
done
icerir err "velkaran: ekran bulunamadı: DISPLAY (tanımsız) ve WAYLAND_DISPLAY (tanımsız)" ||
    basarisiz "ekransız: açıklayıcı satır yok"
echo "ekransız: çıkış kodu $KOD, $SURE_MS ms"

# A video driver SDL cannot start: the game's own line, SDL's words after it in brackets.
KOD=0
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=yok SDL_AUDIODRIVER=dummy \
    timeout 10 "$IKILI" >"$DIZIN/out" 2>"$DIZIN/err" </dev/null || KOD=$?
[ "$KOD" -eq 1 ] || basarisiz "SDL_VIDEODRIVER=yok: çıkış kodu $KOD, 1 beklendi"
[ "$(wc -l <"$DIZIN/err")" -eq 1 ] && grep -q '^velkaran: Görüntü sistemi (SDL) başlatılamadı; .* \[.\+\]$' "$DIZIN/err" ||
    basarisiz "SDL_VIDEODRIVER=yok: $(cat "$DIZIN/err")"

# Asking for the unseen driver is allowed: that is how the tests run the game.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout 2 "$IKILI" >"$DIZIN/out" 2>"$DIZIN/err" </dev/null
KOD=$?
[ "$KOD" -eq 124 ] || basarisiz "SDL_VIDEODRIVER=dummy: oyun çalışmayı sürdürmeliydi (çıkış kodu $KOD)"

[ "$HATA" -eq 0 ] && echo "komut satırı: tamam"
exit "$HATA"
