#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures from the real game under Xvfb: the title screen, the
# settings screen and level 1 in play (the bomb falling, the laser held, a sword swing),
# each cropped to the 1200 x 600 window.
#
#   bash tests/e2e/ekran_goruntuleri.sh path/to/velkaran [output-folder=docs]
set -uo pipefail

IKILI="${1:?kullanım: ekran_goruntuleri.sh <velkaran> [klasör]}"
HEDEF="${2:-$(cd "$(dirname "$0")/../.." && pwd)/docs}"
. "$(dirname "$0")/x_oturumu.sh"

bekle() {  # probes "x y r,g,b"...: up to 20 s
    local son=$(( $(simdi_ms) + 20000 ))
    until goruntu_al && renkler_uyar "$@"; do
        [ "$(simdi_ms)" -gt "$son" ] && { echo "beklenen ekran gelmedi: $SON_GORUNTU" >&2; OTURUMU_SAKLA=1; exit 1; }
        sleep 0.1
    done
}

mkdir -p "$HEDEF"
x_baslat 1920 1080 || exit 1
oyun_baslat "$IKILI" || exit 1

bekle 5 5 "135,206,250" 5 505 "135,206,250"
convert "$SON_GORUNTU" -depth 8 "$HEDEF/baslik.png"

tus a
bekle 145 135 "255,255,255"
convert "$SON_GORUNTU" -depth 8 "$HEDEF/ayarlar.png"
tus Escape
bekle 5 5 "135,206,250" 5 505 "135,206,250" 145 135 "135,206,250"

tus Return
bekle 5 505 "139,69,19"
tus_bas Right
sleep 0.5
tus_birak Right
tus d
sleep 0.4
# The laser fires while T is held; the swing lasts a third of a second, so the picture
# is taken right after J.
tus_bas t
sleep 0.3
tus j
goruntu_al
tus_birak t
convert "$SON_GORUNTU" -depth 8 "$HEDEF/oyun.png"
echo "$HEDEF/baslik.png $HEDEF/oyun.png"
