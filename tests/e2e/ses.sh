#!/usr/bin/env bash
# The real game heard: SDL's disk audio driver writes the mix to a file while the game is
# played under Xvfb, and the file is read back with sox; a preloaded shim (ses_gunlugu.cpp)
# logs when each buffer is handed over, what its loudest sample is and what lies beside
# digital silence. The built-in music on the title without an MP3, then play's; mute and
# pause, each faded in and out (no cut into or out of silence);
# the sword right after J, timed from the key to its first sample handed over; a burst of
# keys where every one is heard; no sample over -1 dBFS in the whole run; the settings
# file keeping full screen and volume across a restart, and a damaged one giving the
# defaults and one line.
#
#   bash tests/e2e/ses.sh path/to/velkaran path/to/libvelkaran_ses_gunlugu.so
set -uo pipefail

IKILI="${1:?kullanım: ses.sh <velkaran> <ses_gunlugu.so>}"
GUNLUK_SO="${2:?kullanım: ses.sh <velkaran> <ses_gunlugu.so>}"
[ -x "$IKILI" ] || { echo "çalıştırılabilir değil: $IKILI" >&2; exit 2; }
[ -f "$GUNLUK_SO" ] || { echo "bulunamadı: $GUNLUK_SO" >&2; exit 2; }
IKILI="$(cd "$(dirname "$IKILI")" && pwd)/$(basename "$IKILI")"
GUNLUK_SO="$(cd "$(dirname "$GUNLUK_SO")" && pwd)/$(basename "$GUNLUK_SO")"
. "$(dirname "$0")/x_oturumu.sh"

SURE=${E2E_SURE:-20}
AYAR="$XDG_CONFIG_HOME/velkaran/ayarlar.ini"
# No MP3 of a player's may stand in for the game's own music.
export XDG_DATA_HOME="$OTURUM_DIZINI/veri"
if [ -e "$(dirname "$IKILI")/assets/Oyun Oynarken Dinlenecek Müzikler  Gaza Getiren 2023.mp3" ]; then
    echo "atlandı: yapı klasöründe bir MP3 var, oyunun kendi müziği duyulmaz" >&2
    exit 0
fi

basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    exit 1
}

SES=""
GUNLUK=""
baslat() {
    SES="$OTURUM_DIZINI/ses_$1.raw"
    GUNLUK="$OTURUM_DIZINI/gunluk_$1"
    shift
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SES" VELKARAN_SES_GUNLUGU="$GUNLUK" LD_PRELOAD="$GUNLUK_SO" \
        "$IKILI" "$@" >"$OTURUM_DIZINI/cikti" 2>"$OTURUM_DIZINI/hata" &
    OYUN_PID=$!
    pencere_bekle "$SURE" || basarisiz "pencere açılmadı"
    bekle "başlık ekranı" renkler_uyar 5 505 "$GOK"
}

# Where the mix has got to: sample frames written so far (16-bit stereo).
konum() { echo $(( $(stat -c %s "$SES") / 4 )); }
# en_buyuk FROM TO: the loudest sample between two positions, in 1/32768 of full scale.
en_buyuk() {
    local st
    st="$(sox -t raw -r 44100 -e signed-integer -b 16 -c 2 -L "$SES" -n trim "$1s" "=$2s" stat 2>&1)" ||
        basarisiz "sox: $st"
    awk '/Maximum amplitude/ {mx=$3} /Minimum amplitude/ {mn=-$3} END {m = mx > mn ? mx : mn; printf "%d\n", m * 32768 + 0.5}' <<<"$st"
}
# dinle SECONDS: the span the next SECONDS of the mix cover, in A and B.
dinle() {
    A=$(konum)
    sleep "$1"
    B=$(konum)
    [ "$B" -gt "$A" ] || basarisiz "ses dosyası büyümüyor ($A)"
}
# The mixer's queue: what was decided before a key may still be on its way out.
GECIKME=0.4

# The buffer log: one line per buffer handed over, "NS FRAMES FIRST PEAK JUMP EDGE".
simdi_ns() { date +%s%N; }
# sicrama FROM_NS TO_NS: the largest step between two samples in the buffers handed over then.
sicrama() { awk -v a="$1" -v b="$2" '$1 >= a && $1 <= b && $5 > m {m = $5} END {print m + 0}' "$GUNLUK"; }
# kenar FROM_NS TO_NS: the loudest sample right beside digital silence then (a cut leaves
# one as loud as the music; a ramp of a few milliseconds, a step of a ramp).
kenar() { awk -v a="$1" -v b="$2" '$1 >= a && $1 <= b && $6 > m {m = $6} END {print m + 0}' "$GUNLUK"; }
# Louder than any step of a 3 ms ramp at full scale, far under the music's own samples.
KENAR_SINIRI=400
# gunluk_tepe FROM_NS TO_NS: the loudest sample handed over then.
gunluk_tepe() { awk -v a="$1" -v b="$2" '$1 >= a && $1 <= b && $4 > m {m = $4} END {print m + 0}' "$GUNLUK"; }
# gecikme KEY_NS: milliseconds from the key to the first buffer with sound in it, or -1 when
# the 150 ms before the key were not silent (the measurement would mean nothing).
gecikme() {
    awk -v t="$1" '$1 > t - 150000000 && $1 <= t && $3 >= 0 {kirli = 1}
                   $1 > t && $3 >= 0 && !bulundu {bulundu = 1; g = ($1 - t) / 1e6}
                   END {if (kirli || !bulundu) print -1; else printf "%.1f\n", g}' "$GUNLUK"
}
# olay_temiz NAME KEY: presses KEY while the music sounds; going into or out of silence
# then leaves no sample louder than a ramp's step beside it.
olay_temiz() {
    local t k m
    t=$(simdi_ns)
    m=$(gunluk_tepe "$((t - 500000000))" "$t")
    [ "$m" -gt 1000 ] || basarisiz "$1: önce ses duyulmadı (tepe $m)"
    tus "$2"
    sleep 0.4
    k=$(kenar "$t" "$(simdi_ns)")
    echo "   $1: sessizliğin kıyısında en yüksek örnek $k (önce tepe $m)"
    [ "$k" -le "$KENAR_SINIRI" ] || basarisiz "$1: çıtırtı, sessizliğin kıyısında $k"
}
# Full scale less 1 dB: the limiter's ceiling.
TAVAN=29205

x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"

echo "== the title's own music, mute, and the music turned down"
baslat 1
sleep 0.5
dinle 1.5
m=$(en_buyuk "$A" "$B"); echo "   başlık müziği: tepe $m"
[ "$m" -gt 1500 ] || basarisiz "başlıkta müzik duyulmadı (tepe $m)"
olay_temiz "F9 (sessiz)" F9
sleep "$GECIKME"; dinle 1
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "F9 sonrası sessizlik değil (tepe $m)"
t=$(simdi_ns)
tus F9
sleep 0.5
k=$(kenar "$t" "$(simdi_ns)")
echo "   F9 (ses geri): sessizliğin kıyısında en yüksek örnek $k"
[ "$k" -le "$KENAR_SINIRI" ] || basarisiz "F9 ile ses dönerken çıtırtı ($k)"
for _ in $(seq 10); do tus F5; done
sleep "$GECIKME"; dinle 0.8
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "müzik sıfırdayken başlık sessiz değil (tepe $m)"
for _ in $(seq 7); do tus F6; done

echo "== play's own music after the title's"
tus Return
bekle "1. bölüm" renkler_uyar 5 505 "139,69,19" 5 595 "34,139,34"
sleep 3  # the title's bar ends, it fades, the level's piece comes in on the downbeat
t=$(simdi_ns)
sleep 1
m=$(gunluk_tepe "$t" "$(simdi_ns)")
echo "   oyun müziği: tepe $m"
[ "$m" -gt 1000 ] || basarisiz "oyun müziği duyulmadı (tepe $m)"

echo "== a pause and its end fade"
olay_temiz "duraklama" p
sleep 0.6; dinle 1
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "duraklamada sessizlik değil (tepe $m)"
t=$(simdi_ns)
tus p
sleep 0.5
k=$(kenar "$t" "$(simdi_ns)")
echo "   devam: sessizliğin kıyısında en yüksek örnek $k"
[ "$k" -le "$KENAR_SINIRI" ] || basarisiz "duraklamadan dönerken çıtırtı ($k)"

echo "== the sword right after J, timed from the key to its first sample handed over"
# A fresh level, quiet: the minis have not begun to shoot, and the music is at 0.
tus Escape
bekle "başlık ekranı" renkler_uyar 5 505 "$GOK"
for _ in $(seq 10); do tus F5; done
tus Return
bekle "1. bölüm" renkler_uyar 5 505 "139,69,19" 5 595 "34,139,34"
sleep 0.6  # the title's sting fades
t=$(simdi_ns)
sleep 0.3
m=$(gunluk_tepe "$t" "$(simdi_ns)"); [ "$m" -eq 0 ] || basarisiz "J'den önce sessizlik bekleniyordu (tepe $m)"
odakla
t=$(simdi_ns)
xdotool key j
sleep 0.5
m=$(gunluk_tepe "$t" "$(simdi_ns)")
echo "   kılıç: tepe $m"
[ "$m" -gt 1000 ] || basarisiz "J'den sonra kılıç duyulmadı (tepe $m)"
GECIKMELER=()
for _ in $(seq 16); do
    odakla
    t=$(simdi_ns)
    xdotool key j
    sleep 0.75
    g=$(gecikme "$t")
    [ "$g" != "-1" ] && GECIKMELER+=("$g")
done
[ "${#GECIKMELER[@]}" -ge 6 ] || basarisiz "gecikme ölçülemedi: yalnız ${#GECIKMELER[@]} sessiz başlangıç"
read -r ORTANCA EN_KOTU < <(printf '%s\n' "${GECIKMELER[@]}" | sort -n |
    awk '{a[NR] = $1} END {printf "%s %s\n", (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2), a[NR]}')
echo "   tuştan sese (${#GECIKMELER[@]} ölçüm): ortanca $ORTANCA ms, en kötü $EN_KOTU ms — ${GECIKMELER[*]}"
# The targets (a median of 20 ms, none over 35) are a measurement's, on a quiet machine:
# scripts/olcum runs this with VELKARAN_GECIKME_HEDEFI=1. A test run on a machine busy with
# other work checks only that a key's sound comes in its next buffers, not a frame later.
if [ "${VELKARAN_GECIKME_HEDEFI:-0}" = 1 ]; then
    awk -v o="$ORTANCA" -v k="$EN_KOTU" 'BEGIN {exit !(o <= 20 && k <= 35)}' ||
        basarisiz "tuştan sese gecikme fazla: ortanca $ORTANCA ms, en kötü $EN_KOTU ms (≤ 20 / ≤ 35)"
else
    awk -v o="$ORTANCA" 'BEGIN {exit !(o <= 100)}' ||
        basarisiz "tuştan sese gecikme: ortanca $ORTANCA ms (> 100 ms)"
fi

echo "== a burst of keys: every one heard"
# A fresh level again: a dozen seconds into one the minis shoot, and a spit landing with
# a key would hide the key's rise.
tus Escape
bekle "başlık ekranı" renkler_uyar 5 505 "$GOK"
tus Return
bekle "1. bölüm" renkler_uyar 5 505 "139,69,19" 5 595 "34,139,34"
sleep 0.6  # the title's sting fades
# Four keys a second (sword, spin, slam); after each, before the next key, a buffer rises
# over the one before it: a new sound begins, on top of whatever still sounds. (The window
# is the whole gap to the next key, not the usual delay: on a loaded machine a key can take
# well over 100 ms to reach the game, and the cue is still the key's.)
# yukselis FROM_NS TO_NS: the largest rise of a buffer's peak over the previous buffer's.
yukselis() {
    awk -v a="$1" -v b="$2" '$1 >= a && $1 <= b && onceki != "" {r = $4 - onceki; if (r > m && $4 > onceki * 1.3) m = r}
                             {onceki = $4} END {print m + 0}' "$GUNLUK"
}
DUYULMAYAN=()
ZAMANLAR=()
for k in j e h j e h j e h j e h j e; do
    odakla
    ZAMANLAR+=("$k:$(simdi_ns)")
    xdotool key "$k"
    sleep 0.25
done
sleep 0.3
# Each window opens 50 ms before its key's stamp: in full test runs the first key's sound
# was seen a few milliseconds ahead of the stamp the shell took for it, never a whole
# key early (the keys are 250 ms apart).
ONDE=50000000
for i in "${!ZAMANLAR[@]}"; do
    z=${ZAMANLAR[$i]}
    t=${z#*:}
    son=$((t + 250000000))
    [ "$i" -lt $((${#ZAMANLAR[@]} - 1)) ] && son=${ZAMANLAR[$((i + 1))]#*:}
    r=$(yukselis "$((t - ONDE))" "$((son - ONDE))")
    [ "$r" -ge 300 ] || DUYULMAYAN+=("${z%%:*}($r)")
done
echo "   ${#ZAMANLAR[@]} tuş, duyulmayan: ${#DUYULMAYAN[@]}"
[ "${#DUYULMAYAN[@]}" -eq 0 ] || basarisiz "duyulmayan tuşlar: ${DUYULMAYAN[*]}"
for _ in $(seq 7); do tus F6; done
sleep 0.3

echo "== full screen and the music's volume are kept"
tus F11
for _ in $(seq 10); do tus F5; done
sleep 0.3
tus Escape
bekle "başlık ekranı" renkler_uyar 5 505 "$GOK"
tus Escape
temiz_bitti "$SURE" || basarisiz "oyun temiz bitmedi: $NEDEN"
grep -qx "tam_ekran=1" "$AYAR" || basarisiz "tam ekran saklanmadı: $(cat "$AYAR")"
grep -qx "muzik=0" "$AYAR" || basarisiz "müzik düzeyi saklanmadı: $(cat "$AYAR")"
m=$(en_buyuk 0 "$(konum)"); echo "   ilk oturumun en yüksek örneği: $m"
[ "$m" -le "$TAVAN" ] || basarisiz "-1 dBFS'i aşan örnek var (tepe $m)"
ONCEKI="$(cat "$AYAR")"

baslat 2
[ "$(pencere_boyutu)" = "1920x1080" ] || bekle "tam ekran" test "$(pencere_boyutu)" = "1920x1080"
sleep 0.5; dinle 1
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "saklanan müzik düzeyi (0) uygulanmadı (tepe $m)"
tus Escape
temiz_bitti "$SURE" || basarisiz "ikinci oturum temiz bitmedi: $NEDEN"
[ "$(cat "$AYAR")" = "$ONCEKI" ] || basarisiz "hiçbir şey değişmeden ayar dosyası yazıldı"

echo "== a damaged settings file: defaults and one line"
printf '\x89PNG\r\n\x1a\nbozuk\n' >"$AYAR"
cp "$AYAR" "$OTURUM_DIZINI/bozuk"
baslat 3
sleep 0.5; dinle 1
m=$(en_buyuk "$A" "$B"); [ "$m" -gt 1500 ] || basarisiz "varsayılan düzeyde müzik duyulmadı (tepe $m)"
[ "$(pencere_boyutu)" = "1200x600" ] || basarisiz "varsayılan pencere değil: $(pencere_boyutu)"
tus Escape
oyun_bitisini_bekle "$SURE" && [ "$OYUN_KODU" -eq 0 ] || basarisiz "üçüncü oturum temiz bitmedi"
[ "$(wc -l <"$OTURUM_DIZINI/hata")" -eq 1 ] || basarisiz "bir satır bekleniyordu: $(cat "$OTURUM_DIZINI/hata")"
grep -q "ayar" "$OTURUM_DIZINI/hata" || basarisiz "satır ayar dosyasından söz etmiyor: $(cat "$OTURUM_DIZINI/hata")"
cmp -s "$AYAR" "$OTURUM_DIZINI/bozuk" || basarisiz "bozuk dosyanın üzerine yazıldı"
echo "ses: tamam"
