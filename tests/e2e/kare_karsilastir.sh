#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the game, the same recordings: each recording is replayed by both real
# binaries under Xvfb with kare_ozeti.c preloaded, and the pictures they present are
# compared frame by frame. Play that did not change shows the same hash in every frame.
#
#   bash tests/e2e/kare_karsilastir.sh OLD_VELKARAN NEW_VELKARAN RECORDING...
#
# Recordings of whole roads through the game come from the soak:
#   VELKARAN_SOAK_KAYITLARI=dir build/rel/tests/soak/velkaran_soak 3000 7
# For every frame that differs, the rows where the two pictures differ are printed, and the
# first few such frames of each recording are kept as PNGs (old, new) in the session folder.
# Exit status: 0 when every frame of every recording is the same, 1 otherwise.
set -uo pipefail

ESKI="${1:?kullanım: kare_karsilastir.sh ESKİ YENİ KAYIT...}"
YENI="${2:?kullanım: kare_karsilastir.sh ESKİ YENİ KAYIT...}"
shift 2
[ $# -gt 0 ] || { echo "kayıt verilmedi" >&2; exit 2; }
. "$(dirname "$0")/x_oturumu.sh"

SIM="$OTURUM_DIZINI/kare_ozeti.so"
cc -shared -fPIC -O2 -o "$SIM" "$(dirname "$0")/kare_ozeti.c" $(pkg-config --cflags sdl2) -ldl ||
    { echo "kare_ozeti.c derlenemedi" >&2; exit 2; }
x_baslat 1920 1080 || { echo "X oturumu kurulamadı" >&2; exit 2; }

oynat() {  # binary, recording, output hash file; VELKARAN_KARE_* passed through
    XDG_CONFIG_HOME="$OTURUM_DIZINI/ayar-$RANDOM" SDL_AUDIODRIVER=dummy VELKARAN_KARE_OZETI="$3" \
        LD_PRELOAD="$SIM" timeout 900 "$1" --replay "$2" >/dev/null 2>"$3.hata"
}

toplam=0; farkli=0; kotu=0
for kayit in "$@"; do
    ad="$(basename "$kayit")"
    oynat "$ESKI" "$kayit" "$OTURUM_DIZINI/$ad.eski" || { echo "$ad: eski yapı hata verdi: $(cat "$OTURUM_DIZINI/$ad.eski.hata")"; kotu=1; continue; }
    oynat "$YENI" "$kayit" "$OTURUM_DIZINI/$ad.yeni" || { echo "$ad: yeni yapı hata verdi: $(cat "$OTURUM_DIZINI/$ad.yeni.hata")"; kotu=1; continue; }
    n_eski=$(wc -l <"$OTURUM_DIZINI/$ad.eski"); n_yeni=$(wc -l <"$OTURUM_DIZINI/$ad.yeni")
    fark=$(paste -d' ' "$OTURUM_DIZINI/$ad.eski" "$OTURUM_DIZINI/$ad.yeni" | awk '$4 != $8 || $2 != $6 || $3 != $7 {print $1}')
    n_fark=$(printf '%s' "$fark" | grep -c . || true)
    echo "$ad: $n_eski kare (eski), $n_yeni kare (yeni), $n_fark kare farklı"
    toplam=$((toplam + n_eski)); farkli=$((farkli + n_fark))
    [ "$n_eski" -eq "$n_yeni" ] || kotu=1
    if [ "$n_fark" -gt 0 ]; then
        kotu=1
        # The first few differing frames again, as pictures, and where they differ.
        secim=$(printf '%s\n' "$fark" | head -5 | paste -sd,)
        mkdir -p "$OTURUM_DIZINI/$ad.resim-eski" "$OTURUM_DIZINI/$ad.resim-yeni"
        VELKARAN_KARE_SECIM="$secim" VELKARAN_KARE_RESIM="$OTURUM_DIZINI/$ad.resim-eski" \
            oynat "$ESKI" "$kayit" "$OTURUM_DIZINI/$ad.eski2"
        VELKARAN_KARE_SECIM="$secim" VELKARAN_KARE_RESIM="$OTURUM_DIZINI/$ad.resim-yeni" \
            oynat "$YENI" "$kayit" "$OTURUM_DIZINI/$ad.yeni2"
        for k in ${secim//,/ }; do
            boyut=$(awk -v k="$k" '$1 == k {print $2 "x" $3}' "$OTURUM_DIZINI/$ad.eski")
            for y in eski yeni; do
                convert -size "$boyut" -depth 8 "bgra:$OTURUM_DIZINI/$ad.resim-$y/$k.bgra" \
                    "$OTURUM_DIZINI/$ad-$k-$y.png" 2>/dev/null
            done
            alan=$(compare -metric AE "$OTURUM_DIZINI/$ad-$k-eski.png" \
                       "$OTURUM_DIZINI/$ad-$k-yeni.png" null: 2>&1 >/dev/null | head -1)
            kutu=$(compare -metric AE "$OTURUM_DIZINI/$ad-$k-eski.png" "$OTURUM_DIZINI/$ad-$k-yeni.png" \
                       -compose src -highlight-color white -lowlight-color black png:- 2>/dev/null |
                   convert - -format '%@' info: 2>/dev/null)
            echo "   kare $k: $alan piksel farklı, farkın kutusu $kutu ($OTURUM_DIZINI/$ad-$k-{eski,yeni}.png)"
        done
    fi
done
echo "toplam: $toplam kare, $farkli farklı"
[ "$kotu" -eq 0 ] && OTURUMU_SAKLA=0 || OTURUMU_SAKLA=1
exit "$kotu"
