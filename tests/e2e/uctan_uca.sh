#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game, played through from the outside: Xvfb with openbox, keys from xdotool,
# screenshots read pixel by pixel. Every step waits for what it expects to see, with a
# deadline, so a slow machine makes the test slower, not flaky.
#
#   bash tests/e2e/uctan_uca.sh path/to/velkaran
set -uo pipefail

IKILI="${1:?kullanım: uctan_uca.sh <velkaran>}"
[ -x "$IKILI" ] || { echo "çalıştırılabilir değil: $IKILI" >&2; exit 2; }
. "$(dirname "$0")/x_oturumu.sh"

SURE=${E2E_SURE:-20}  # seconds any one expected picture may take to appear


adim() { printf '\n== %s\n' "$*"; }
basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    if [ -n "$SON_GORUNTU" ] && [ -f "$SON_GORUNTU" ]; then
        convert "$SON_GORUNTU" "${SON_GORUNTU%.ppm}.png" 2>/dev/null && SON_GORUNTU="${SON_GORUNTU%.ppm}.png"
        echo "son ekran görüntüsü: $SON_GORUNTU" >&2
    fi
    echo "oyunun çıktısı:" >&2
    cat "$OTURUM_DIZINI/oyun.log" >&2 2>/dev/null
    exit 1
}

# What each screen looks like at a few points no text or figure ever covers.
baslik_ekrani() {  # sky where play has its brown strip, and the red title on row 180
    renkler_uyar 5 505 "$GOK" 5 5 "$GOK" && [ -n "$(satirda_ilk_x 180 "$BASLIK_KIRMIZI")" ]
}
oyun_ekrani() { renkler_uyar 5 505 "$SERIT" 5 495 "$GOK" 5 520 "$ZEMIN"; }
govde_x() { satirda_ilk_x 560 "$GOVDE"; }
sovalye_gorunur() { oyun_ekrani && [ -n "$(govde_x)" ]; }
sovalye_saga_gitti() {
    local x; x="$(govde_x)"
    [ -n "$x" ] && [ "$x" -ge $((GOVDE_X0 + 60)) ]
}
bolum_sonu_ekrani() {  # ground band without the strip, and the first button
    renkler_uyar 5 505 "$ZEMIN" 5 495 "$GOK" 410 390 "$YESIL_DUGME"
}
bolum_sonu_ileri() { bolum_sonu_ekrani && renkler_uyar 410 470 "$ILERI_DUGME"; }
bolum_sonu_final() { bolum_sonu_ekrani && renkler_uyar 410 470 "$MENU_DUGME" 410 550 "$EN_BASA_DUGME"; }
soru_ekrani() { renkler_uyar 50 50 "$SORU_ARKA" 1080 460 "$SORU_PANEL" 50 550 "$SORU_ARKA"; }
gecis_ekrani() { renkler_uyar 5 5 "$SIYAH" 1195 595 "$SIYAH" 600 20 "$SIYAH"; }
# The pause box, black at its corners (1200 x 600: 225 x 66 around the centre), over play.
duraklama_kutusu() { renkler_uyar 492 270 "$SIYAH" 708 330 "$SIYAH" 5 505 "$SERIT"; }
duraklama_bitti() { oyun_ekrani && ! renkler_uyar 492 270 "$SIYAH"; }
tam_ekran_baslik() { [ "$(pencere_boyutu)" = "1920x1080" ] && renkler_uyar 1900 1000 "$GOK" 5 5 "$GOK"; }
pencere_baslik() { [ "$(pencere_boyutu)" = "1200x600" ] && baslik_ekrani; }

adim "X sunucusu ve pencere yöneticisi"
x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"
echo "   ekran $EKRAN"

adim "oyun başlıyor: başlık ekranı"
oyun_baslat "$IKILI" || basarisiz "oyun penceresi açılmadı"
[ "$(pencere_boyutu)" = "1200x600" ] || basarisiz "pencere 1200x600 değil: $(pencere_boyutu)"
bekle "başlık ekranı" baslik_ekrani

adim "Enter: bölüm 1"
tus Return
bekle "bölüm 1 (kahverengi şerit, y 505)" sovalye_gorunur
GOVDE_X0="$(govde_x)"
echo "   şövalyenin gövdesi x=$GOVDE_X0"

adim "sağ ok basılı ~1 s: şövalye yürüyor"
tus_bas Right
sleep 1
tus_birak Right
bekle "şövalye sağa yürüdü (gövde x >= $((GOVDE_X0 + 60)))" sovalye_saga_gitti
echo "   gövde şimdi x=$(govde_x)"

adim "P: oyun duraklar, ekran durur; P: sürer"
tus p
bekle "ortada siyah duraklatma kutusu" duraklama_kutusu
ILK_GORUNTU="$SON_GORUNTU"
sleep 1
goruntu_al
cmp -s "$ILK_GORUNTU" "$SON_GORUNTU" || basarisiz "duraklamadayken ekran değişti"
echo "   bir saniye sonra ekran aynı"
tus p
bekle "kutu gitti, oyun sürüyor" duraklama_bitti

adim "pencere simge durumuna küçülür: oyun kendiliğinden duraklar, geri gelince P bekler"
xdotool windowminimize "$PENCERE"
sleep 0.5
xdotool windowactivate "$PENCERE" 2>/dev/null || xdotool windowmap "$PENCERE"
bekle "geri gelen pencerede duraklatma kutusu" duraklama_kutusu
tus p
bekle "kutu gitti, oyun sürüyor" duraklama_bitti

adim "ESC: başlık ekranına dönüş"
tus Escape
bekle "başlık ekranı (şerit yok)" baslik_ekrani

adim "F11: tam ekran"
tus F11
bekle "pencere 1920x1080, (1900,1000) gökyüzü" tam_ekran_baslik

adim "F11: pencereye dönüş"
tus F11
bekle "pencere 1200x600 ve başlık ekranı" pencere_baslik

adim "Enter: bölüm 1, bütün oyun"
tus Return
bekle "bölüm 1" oyun_ekrani
for bolum in 1 2 3 4; do
    adim "bölüm $bolum: D (nükleer bomba)"
    tus d
    if [ "$bolum" -lt 4 ]; then
        bekle "bölüm $bolum sonu ekranı, \"2 - SONRAKİ BÖLÜM\"" bolum_sonu_ileri
        tus 2
        bekle "soru ekranı" soru_ekrani
        tus Escape
        bekle "bölüm $((bolum + 1)) geçiş ekranı (siyah)" gecis_ekrani
        bekle "ikinci soru" soru_ekrani
        tus Escape
        bekle "bölüm $((bolum + 1))" oyun_ekrani
    else
        bekle "oyun sonu ekranı, \"2 - ANA MENÜ\" ve \"3 - EN BAŞA DÖN\"" bolum_sonu_final
        tus 2
        bekle "soru ekranı" soru_ekrani
        tus Escape
        bekle "başlık ekranı" baslik_ekrani
    fi
done

adim "ESC başlıkta: oyun biter, çıkış kodu 0"
tus Escape
son=$(( $(simdi_ms) + SURE * 1000 ))
while kill -0 "$OYUN_PID" 2>/dev/null; do
    [ "$(simdi_ms)" -gt "$son" ] && basarisiz "oyun ESC'den sonra ${SURE} s içinde bitmedi"
    sleep 0.05
done
wait "$OYUN_PID"
kod=$?
OYUN_PID=""
[ "$kod" -eq 0 ] || basarisiz "çıkış kodu $kod"
if [ -s "$OTURUM_DIZINI/oyun.log" ]; then
    echo "   oyunun çıktısı (sessiz olmalıydı):"; cat "$OTURUM_DIZINI/oyun.log"
    basarisiz "oyun bir şey yazdı"
fi
echo "   çıkış kodu 0"
printf '\nuçtan uca: tamam\n'
