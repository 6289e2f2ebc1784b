#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game built with AddressSanitizer and UBSan, under Xvfb: a walk to level 1 and
# back out with ESC, then a run recorded, ended with Ctrl+C (SIGINT) and replayed. Each
# must end with status 0 and nothing on stderr: no leak, no report. LeakSanitizer is told
# to pass over libdbus alone (tests/e2e/lsan.supp says why).
#
#   bash tests/e2e/denetimli.sh path/to/velkaran
set -uo pipefail

IKILI="${1:?kullanım: denetimli.sh <velkaran>}"
[ -x "$IKILI" ] || { echo "çalıştırılabilir değil: $IKILI" >&2; exit 2; }
. "$(dirname "$0")/x_oturumu.sh"

# The sanitizers slow every frame down several times.
SURE=${E2E_SURE:-60}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0"

basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    exit 1
}

x_baslat 1280 720 || basarisiz "X oturumu kurulamadı"
D="$OTURUM_DIZINI"

echo "== title, level 1, ESC to the title, ESC out"
oyun_ac
bolum_1e_gir
tus j
tus Escape
bekle "başlık ekranı" renkler_uyar 5 5 "$GOK"
tus Escape
temiz_bitti "$SURE" || basarisiz "yürüyüş: $NEDEN"

echo "== a run recorded and ended with SIGINT in level 1, then replayed"
sigint_kaydi "$D/oyun.kayit" Right

printf '\ndenetimli: tamam\n'
