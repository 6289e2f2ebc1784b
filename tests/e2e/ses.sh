#!/usr/bin/env bash
# The real game heard: SDL's disk audio driver writes the mix to a file while the game is
# played under Xvfb, and the file is read back with sox; a preloaded shim (ses_gunlugu.cpp)
# logs when each buffer is handed over, what its loudest sample is and its largest step
# between two samples. The built-in music on the title without an MP3; mute, pause and the
# title's music giving way to play's, each faded (no step larger than the music's own);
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

# The buffer log: one line per buffer handed over, "NS FRAMES FIRST PEAK JUMP".
simdi_ns() { date +%s%N; }
# sicrama FROM_NS TO_NS: the largest step between two samples in the buffers handed over then.
sicrama() { awk -v a="$1" -v b="$2" '$1 >= a && $1 <= b && $5 > m {m = $5} END {print m + 0}' "$GUNLUK"; }
# gunluk_tepe FROM_NS TO_NS: the loudest sample handed over then.
gunluk_tepe() { awk -v a="$1" -v b="$2" '$1 >= a && $1 <= b && $4 > m {m = $4} END {print m + 0}' "$GUNLUK"; }
# gecikme KEY_NS: milliseconds from the key to the first buffer with sound in it, or -1 when
# the 150 ms before the key were not silent (the measurement would mean nothing).
gecikme() {
    awk -v t="$1" '$1 > t - 150000000 && $1 <= t && $3 >= 0 {kirli = 1}
                   $1 > t && $3 >= 0 && !bulundu {bulundu = 1; g = ($1 - t) / 1e6}
                   END {if (kirli || !bulundu) print -1; else printf "%.1f\n", g}' "$GUNLUK"
}
# olay_temiz NAME KEY: presses KEY, and the buffers around it may step no further than the
# music's own steps over the second and a half before it.
olay_temiz() {
    local once t m s
    once=$(simdi_ns)
    sleep 1.5
    t=$(simdi_ns)
    m=$(sicrama "$once" "$t")
    tus "$2"
    sleep 0.4
    s=$(sicrama "$t" "$(simdi_ns)")
    echo "   $1: en büyük adım $s (müziğin kendi adımı $m)"
    [ "$m" -gt 300 ] || basarisiz "$1: önce müzik duyulmadı (adım $m)"
    [ "$s" -le "$m" ] || basarisiz "$1: çıtırtı, adım $s > müziğin $m"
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
tus F9
sleep 0.2
t=$(simdi_ns)
sleep 1.5
m=$(sicrama "$t" "$(simdi_ns)")
echo "   F9 (ses geri): en büyük adım $(sicrama "$((t - 1700000000))" "$t")"
[ "$(sicrama "$((t - 1700000000))" "$t")" -le "$m" ] || basarisiz "F9 ile ses dönerken çıtırtı"
for _ in $(seq 10); do tus F5; done
sleep "$GECIKME"; dinle 0.8
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "müzik sıfırdayken başlık sessiz değil (tepe $m)"
for _ in $(seq 7); do tus F6; done

echo "== the title's music gives way to play's without a cut"
# From Return to well into the level's piece (the title's bar ends, it fades as the level's
# piece comes in on the downbeat), no step larger than either piece's own.
t0=$(simdi_ns)
sleep 1.5
t=$(simdi_ns)
m_baslik=$(sicrama "$t0" "$t")
tus Return
bekle "1. bölüm" renkler_uyar 5 505 "139,69,19" 5 595 "34,139,34"
sleep 3
t2=$(simdi_ns)
sleep 1.5
m_oyun=$(sicrama "$t2" "$(simdi_ns)")
s=$(sicrama "$t" "$t2")
echo "   geçişte en büyük adım $s (başlık müziği $m_baslik, oyun müziği $m_oyun)"
[ "$m_oyun" -gt 300 ] || basarisiz "oyun müziği duyulmadı (adım $m_oyun)"
[ "$s" -le "$m_baslik" ] || [ "$s" -le "$m_oyun" ] || basarisiz "başlıktan oyuna geçişte çıtırtı, adım $s"

echo "== a pause and its end fade"
olay_temiz "duraklama" p
sleep 0.6; dinle 1
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "duraklamada sessizlik değil (tepe $m)"
tus p
sleep 0.2
t=$(simdi_ns)
sleep 1.5
m=$(sicrama "$t" "$(simdi_ns)")
s=$(sicrama "$((t - 1700000000))" "$t")
echo "   devam: en büyük adım $s (müziğin kendi adımı $m)"
[ "$s" -le "$m" ] || basarisiz "duraklamadan dönerken çıtırtı, adım $s > $m"

echo "== the sword right after J, timed from the key to its first sample handed over"
for _ in $(seq 10); do tus F5; done
sleep 0.8  # the level's own sounds fade
dinle 0.3
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "J'den önce sessizlik bekleniyordu (tepe $m)"
A_J=$(konum)
odakla
tus j
sleep 0.5
m=$(en_buyuk "$A_J" "$(( A_J + 44100 * 35 / 100 ))")
echo "   kılıç: tepe $m"
[ "$m" -gt 2000 ] || basarisiz "J'den sonra kılıç duyulmadı (tepe $m)"
GECIKMELER=()
for _ in $(seq 14); do
    odakla
    t=$(simdi_ns)
    xdotool key j
    sleep 0.75
    g=$(gecikme "$t")
    [ "$g" != "-1" ] && GECIKMELER+=("$g")
done
[ "${#GECIKMELER[@]}" -ge 8 ] || basarisiz "gecikme ölçülemedi: yalnız ${#GECIKMELER[@]} sessiz başlangıç"
read -r ORTANCA EN_KOTU < <(printf '%s\n' "${GECIKMELER[@]}" | sort -n |
    awk '{a[NR] = $1} END {printf "%s %s\n", (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2), a[NR]}')
echo "   tuştan sese (${#GECIKMELER[@]} ölçüm): ortanca $ORTANCA ms, en kötü $EN_KOTU ms — ${GECIKMELER[*]}"
awk -v o="$ORTANCA" -v k="$EN_KOTU" 'BEGIN {exit !(o <= 20 && k <= 35)}' ||
    basarisiz "tuştan sese gecikme fazla: ortanca $ORTANCA ms, en kötü $EN_KOTU ms (≤ 20 / ≤ 35)"

echo "== a burst of keys: every one heard"
# Each key's sound begins within 40 ms of it, louder than what was sounding just before.
DUYULMAYAN=()
for k in j l e j l e j l e j l e j l; do
    odakla
    t=$(simdi_ns)
    xdotool key "$k"
    sleep 0.25
    once=$(gunluk_tepe "$((t - 25000000))" "$t")
    sonra=$(gunluk_tepe "$t" "$((t + 40000000))")
    awk -v a="$once" -v b="$sonra" 'BEGIN {exit !(b > 300 && b > a * 1.15)}' || DUYULMAYAN+=("$k($once→$sonra)")
done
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
temiz_bitti() { oyun_bitisini_bekle "$SURE" && [ "$OYUN_KODU" -eq 0 ]; }
temiz_bitti || basarisiz "oyun temiz bitmedi: $(head -c 300 "$OTURUM_DIZINI/hata")"
[ -s "$OTURUM_DIZINI/hata" ] && basarisiz "stderr boş değil: $(head -c 300 "$OTURUM_DIZINI/hata")"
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
temiz_bitti || basarisiz "ikinci oturum temiz bitmedi"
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
