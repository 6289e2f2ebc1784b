#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings screen of the real game. From the keyboard: A on the title opens it, the
# music goes up two steps, the sword moves from J to G; in play G swings and J does
# nothing; after a restart both are kept; A in the pause box opens it over the paused
# level, and ESC brings back that same paused picture. Then from a controller alone (a
# virtual one, preloaded): Y opens it, the sword is given the right shoulder, B goes
# back, and in play the shoulder swings; Y in the pause box and B back again. All of it on
# a Turkish keyboard, where a file written by hand binds ş and ı; last, a held ↓ repeats.
# The keys that reached the game are read back from its own recordings.
#
#   bash tests/e2e/ayarlar.sh path/to/velkaran path/to/kayit_dokumu path/to/shim.so
set -uo pipefail

IKILI="${1:?kullanım: ayarlar.sh <velkaran> <kayit_dokumu> <sanal kumanda .so>}"
DOKUM="${2:?kullanım: ayarlar.sh <velkaran> <kayit_dokumu> <sanal kumanda .so>}"
SIM="${3:?kullanım: ayarlar.sh <velkaran> <kayit_dokumu> <sanal kumanda .so>}"
. "$(dirname "$0")/x_oturumu.sh"

SURE=${E2E_SURE:-20}
D="$OTURUM_DIZINI"
AYAR="$XDG_CONFIG_HOME/velkaran/ayarlar.ini"

basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    [ -f "$D/hata" ] && { echo "oyunun stderr'i:" >&2; cat "$D/hata" >&2; }
    [ -f "$AYAR" ] && { echo "ayarlar.ini:" >&2; cat "$AYAR" >&2; }
    exit 1
}

BEYAZ="255,255,255"
DOLU="255,215,0"
BOS="90,90,90"
baslik() { renkler_uyar 5 5 "$GOK" 5 505 "$GOK" 145 135 "$GOK"; }
# The screen's first row (Müzik) chosen: the white band behind it.
ayarlar() { renkler_uyar 5 5 "$GOK" 145 135 "$BEYAZ"; }
bolum() { renkler_uyar 5 505 "$SERIT"; }
# The seventh of the music's ten bars lit, the eighth not: 7 of 10.
muzik_7() { renkler_uyar 805 145 "$DOLU" 825 145 "$BOS"; }
ayni_resim() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
duraklama_gibi() { ayni_resim "$D/duraklama.ppm" "$SON_GORUNTU"; }

basilanlar() {
    "$DOKUM" "$1" >"$D/tuslar" || basarisiz "kayıt okunamadı: $1"
    grep '^down ' "$D/tuslar" | cut -d' ' -f2- | tr '\n' ' ' | sed 's/ $//'
}
tuslar_uyar() {  # recording, expected presses
    local gelen
    gelen="$(basilanlar "$1")"
    echo "   $gelen"
    [ "$gelen" = "$2" ] || basarisiz "oyuna ulaşan tuşlar \"$gelen\", beklenen \"$2\""
}

baslat() {  # recording, then options
    oyun_ac --record "$@"
    bekle "başlık ekranı" baslik
}

x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"
# A Turkish keyboard throughout: xdotool finds each key by what it prints, and the last
# part below needs the keys ş and ı.
setxkbmap tr || basarisiz "Türkçe klavye düzeni kurulamadı"

echo "== keyboard: title -> settings -> music -2, sword J -> G -> title -> play: G swings, J nothing"
baslat "$D/bir.kayit"
cp "$SON_GORUNTU" "$D/baslik_once.ppm"
tus a
bekle "ayarlar ekranı" ayarlar
tus Left Left
bekle "müzik 7" muzik_7
# Müzik, Efektler, Sessiz, Tam ekran, ←, →, ↑, ↓, then the sword.
for _ in 1 2 3 4 5 6 7 8; do tus Down; done
tus Return
sleep 0.3
tus g
sleep 0.3
tus Escape
bekle "başlık ekranı" baslik
ayni_resim "$SON_GORUNTU" "$D/baslik_once.ppm" && basarisiz "başlığın kontrol listesi yeni tuşu göstermiyor"
tus Return
bekle "bölüm 1" bolum
tus g
sleep 0.3
tus j
sleep 0.3
tus Escape
bekle "başlık ekranı" baslik
tus Escape
temiz_bitti "$SURE" || basarisiz "oyun temiz bitmedi: $NEDEN"
grep -qx 'muzik=7' "$AYAR" || basarisiz "müzik kaydedilmedi"
grep -qx '\[tuslar\]' "$AYAR" && grep -qx 'kilic=G' "$AYAR" || basarisiz "kilic=G kaydedilmedi"
# In play G reached the game as its own J; the J pressed there reached nothing.
tuslar_uyar "$D/bir.kayit" "A Left Left Down Down Down Down Down Down Down Down Return G Escape Return J Escape Escape"

echo "== restarted: both kept; the pause box opens the settings and gets its paused level back"
baslat "$D/iki.kayit"
tus a
bekle "ayarlar ekranı, müzik hâlâ 7" ayarlar muzik_7
tus Escape
bekle "başlık ekranı" baslik
tus Return
bekle "bölüm 1" bolum
tus g
sleep 0.3
tus p
sleep 0.5
goruntu_al
cp "$SON_GORUNTU" "$D/duraklama.ppm"
tus a
bekle "ayarlar ekranı, duraklamadan" ayarlar
tus Escape
bekle "duraklatılmış bölüm, aynı resim" duraklama_gibi
sleep 0.5
goruntu_al
ayni_resim "$D/duraklama.ppm" "$SON_GORUNTU" || basarisiz "bölüm duraklatılmış kalmadı"
tus p
sleep 0.5
goruntu_al
ayni_resim "$D/duraklama.ppm" "$SON_GORUNTU" && basarisiz "P ile oyun sürmedi"
tus Escape
bekle "başlık ekranı" baslik
tus Escape
temiz_bitti "$SURE" || basarisiz "oyun temiz bitmedi: $NEDEN"
tuslar_uyar "$D/iki.kayit" "A Escape Return J P A Escape P Escape Escape"

echo "== a recording made on G replays to its end under the default keys"
mv "$AYAR" "$D/ayarlar.yedek"
SDL_AUDIODRIVER=dummy timeout 60 "$IKILI" --replay "$D/iki.kayit" >"$D/cikti" 2>"$D/hata"
KOD=$?
[ "$KOD" = 0 ] && [ ! -s "$D/hata" ] || basarisiz "oynatma: kod $KOD"
[ -f "$AYAR" ] && basarisiz "oynatma ayarları yazdı"

echo "== controller: Y opens the settings, the sword gets the right shoulder, B back, it swings in play"
A=0; B=1; BACK=4; START=6; Y=3; RB=10; ASAGI=12; SAG=14
dugme() {
    echo "d $1 1" >&7
    sleep 0.15
    echo "d $1 0" >&7
    sleep 0.1
}
mkfifo "$D/kumanda"
exec 7<>"$D/kumanda"
VELKARAN_SANAL_KUMANDA="$D/kumanda" LD_PRELOAD="$SIM" SDL_AUDIODRIVER=dummy \
    "$IKILI" --record "$D/uc.kayit" >"$D/cikti" 2>"$D/hata" &
OYUN_PID=$!
pencere_bekle "$SURE" || basarisiz "pencere açılmadı"
odakla
bekle "başlık ekranı" baslik
dugme $Y
bekle "ayarlar ekranı" ayarlar
for _ in 1 2 3 4 5 6 7 8; do dugme $ASAGI; done
dugme $SAG
dugme $A
sleep 0.3
dugme $RB
sleep 0.3
dugme $B
bekle "başlık ekranı" baslik
dugme $START
bekle "bölüm 1" bolum
dugme $RB
dugme $START
sleep 0.5
dugme $Y
bekle "ayarlar ekranı, duraklamadan" ayarlar
dugme $B
bekle "duraklatılmış bölüm" bolum
dugme $START
dugme $BACK
bekle "başlık ekranı" baslik
dugme $BACK
temiz_bitti "$SURE" || basarisiz "oyun temiz bitmedi: $NEDEN"
exec 7>&-
grep -qx 'kilic=rightshoulder' "$AYAR" && grep -qx 'donus=x' "$AYAR" ||
    basarisiz "düğmeler kaydedilmedi (kilic=rightshoulder, donus=x)"
tuslar_uyar "$D/uc.kayit" \
    "A Down Down Down Down Down Down Down Down Right Return Escape Return J P A Escape P Escape Escape"

echo "== Turkish keys written by hand: kilic=Ş and hamle=ı play on ş and ı; ä, which this keyboard lacks, is refused in one line; the file stays as written"
printf '[velkaran]\n# elle\n\n[tuslar]\nkilic=Ş\nhamle = ı\nlanet=ä\n' >"$AYAR"
cp "$AYAR" "$D/elle.ini"
baslat "$D/dort.kayit"
tus Return
bekle "bölüm 1" bolum
tus scedilla
sleep 0.3
tus idotless
sleep 0.3
tus Escape
bekle "başlık ekranı" baslik
tus Escape
oyun_bitisini_bekle "$SURE" || basarisiz "oyun bitmedi"
[ "$(wc -l <"$D/hata")" = 1 ] && grep -q 'lanet=ä: bu klavyede böyle bir tuş yok' "$D/hata" ||
    basarisiz "ä için tek satır beklendi"
cmp -s "$AYAR" "$D/elle.ini" || basarisiz "elle yazılmış ayar dosyası değişti"
tuslar_uyar "$D/dort.kayit" "Return J L Escape Escape"

echo "== a held ↓ repeats on the settings screen after a short delay: the last line shown is reached"
rm -f "$AYAR"
oyun_ac
bekle "başlık ekranı" baslik
tus a
bekle "ayarlar ekranı" ayarlar
tus_bas Down
sleep 1.5
tus_birak Down
bekle "basılı ↓ listenin sonuna indi" renkler_uyar 145 475 "$BEYAZ"
tus Escape
bekle "başlık ekranı" baslik
tus Escape
temiz_bitti "$SURE" || basarisiz "oyun temiz bitmedi: $NEDEN"

printf '\nayarlar: tamam\n'
