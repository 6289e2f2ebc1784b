#!/usr/bin/env bash
# The real game heard: SDL's disk audio driver writes the mix to a file while the game is
# played under Xvfb, and the file is read back with sox. The built-in music on the title
# without an MP3, digital silence on the mute key and on a pause, the sword right after J,
# no clipped sample in the whole run; the settings file keeping full screen and volume
# across a restart, and a damaged one giving the defaults and one line.
#
#   bash tests/e2e/ses.sh path/to/velkaran
set -uo pipefail

IKILI="${1:?kullanım: ses.sh <velkaran>}"
[ -x "$IKILI" ] || { echo "çalıştırılabilir değil: $IKILI" >&2; exit 2; }
IKILI="$(cd "$(dirname "$IKILI")" && pwd)/$(basename "$IKILI")"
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
baslat() {
    SES="$OTURUM_DIZINI/ses_$1.raw"
    shift
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SES" "$IKILI" "$@" >"$OTURUM_DIZINI/cikti" 2>"$OTURUM_DIZINI/hata" &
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

x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"

echo "== the title's own music, mute, and the music turned down"
baslat 1
sleep 0.5
dinle 1.5
m=$(en_buyuk "$A" "$B"); echo "   başlık müziği: tepe $m"
[ "$m" -gt 1500 ] || basarisiz "başlıkta müzik duyulmadı (tepe $m)"
tus F9
sleep "$GECIKME"; dinle 1
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "F9 sonrası sessizlik değil (tepe $m)"
tus F9
for _ in $(seq 10); do tus F5; done
sleep "$GECIKME"; dinle 0.8
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "müzik sıfırdayken başlık sessiz değil (tepe $m)"

echo "== the sword right after J"
tus Return
bekle "1. bölüm" renkler_uyar 5 505 "139,69,19" 5 595 "34,139,34"
sleep 0.4  # the title's sting fades
dinle 0.3
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "J'den önce sessizlik bekleniyordu (tepe $m)"
A_J=$(konum)
tus j
sleep 0.5
m=$(en_buyuk "$A_J" "$(( A_J + 44100 * 35 / 100 ))")
echo "   kılıç: tepe $m"
[ "$m" -gt 2000 ] || basarisiz "J'den sonra kılıç duyulmadı (tepe $m)"

echo "== a pause silences everything"
for _ in $(seq 7); do tus F6; done
sleep 0.5; dinle 0.5
m=$(en_buyuk "$A" "$B"); [ "$m" -gt 1500 ] || basarisiz "oyun müziği duyulmadı (tepe $m)"
tus p
sleep 0.6; dinle 1
m=$(en_buyuk "$A" "$B"); [ "$m" -eq 0 ] || basarisiz "duraklamada sessizlik değil (tepe $m)"
tus p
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
[ "$m" -lt 32767 ] || basarisiz "kırpılmış örnek var (tepe $m)"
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
