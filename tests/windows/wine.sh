#!/usr/bin/env bash
# The Windows zip, played under Wine in Xvfb: unpacked into a fresh Wine prefix, its
# command line, its title frame against the Linux build's pixel for pixel, a walk through
# play with xdotool, and a run the Linux build recorded replayed to its end.
#
#   bash tests/windows/wine.sh velkaran-VERSION-windows-x64.zip path/to/linux/velkaran
set -uo pipefail

ZIP="${1:?kullanım: wine.sh <zip> <linux velkaran>}"
LINUX="${2:?kullanım: wine.sh <zip> <linux velkaran>}"
[ -f "$ZIP" ] || { echo "zip yok: $ZIP" >&2; exit 2; }
[ -x "$LINUX" ] || { echo "çalıştırılabilir değil: $LINUX" >&2; exit 2; }
ZIP="$(cd "$(dirname "$ZIP")" && pwd)/$(basename "$ZIP")"
. "$(dirname "$0")/../e2e/x_oturumu.sh"

SURE=${E2E_SURE:-30}  # Wine starts programs more slowly than Linux does
D="$OTURUM_DIZINI"

# Everything of Wine and of the game's runs stays in this run's scratch folder: the
# prefix, a home with a silent sound card (ALSA's null device, so the game's audio opens
# and plays into nothing, as on a machine with speakers), the settings folder.
export WINEPREFIX="$D/wine"
export WINEDEBUG=-all
# No prompts to fetch Wine's .NET and HTML engines: the game needs neither.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
export HOME="$D/ev"
export XDG_CONFIG_HOME="$D/ayar"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
unset SDL_AUDIODRIVER SDL_VIDEODRIVER

wine_kapat() {
    # The wineserver of this prefix only; then the X session as every e2e test ends it.
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    oturum_kapat
}
trap wine_kapat EXIT

basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    if [ -n "$SON_GORUNTU" ] && [ -f "$SON_GORUNTU" ]; then
        convert "$SON_GORUNTU" "${SON_GORUNTU%.ppm}.png" 2>/dev/null && echo "son ekran görüntüsü: ${SON_GORUNTU%.ppm}.png" >&2
    fi
    for f in oyun.log hata; do [ -s "$D/$f" ] && { echo "--- $f:" >&2; head -c 2000 "$D/$f" >&2; }; done
    exit 1
}
adim() { printf '\n== %s\n' "$*"; }

baslik_ekrani() { renkler_uyar 5 505 "$GOK" 5 5 "$GOK" && [ -n "$(satirda_ilk_x 180 "$BASLIK_KIRMIZI")" ]; }
oyun_ekrani() { renkler_uyar 5 505 "$SERIT" 5 495 "$GOK" 5 520 "$ZEMIN"; }
sovalye_gorunur() { oyun_ekrani && [ -n "$(satirda_ilk_x 560 "$GOVDE")" ]; }
bolum_sonu_ileri() { renkler_uyar 5 505 "$ZEMIN" 5 495 "$GOK" 410 390 "$YESIL_DUGME" 410 470 "$ILERI_DUGME"; }
soru_ekrani() { renkler_uyar 50 50 "$SORU_ARKA" 1080 460 "$SORU_PANEL" 50 550 "$SORU_ARKA"; }
gecis_ekrani() { renkler_uyar 5 5 "$SIYAH" 1195 595 "$SIYAH" 600 20 "$SIYAH"; }
# As bekle, but quietly false once SURE seconds pass without it.
bekle_sessiz() {
    local son=$(( $(simdi_ms) + ${SURE:-20} * 1000 ))
    until goruntu_al && "$@"; do
        [ "$(simdi_ms)" -gt "$son" ] && return 1
        sleep 0.05
    done
}
tam_ekran_baslik() { [ "$(pencere_boyutu)" = "1920x1080" ] && renkler_uyar 1900 1000 "$GOK" 5 5 "$GOK"; }
pencere_baslik() { [ "$(pencere_boyutu)" = "1200x600" ] && baslik_ekrani; }

adim "X sunucusu, yeni bir Wine öneki, zip açılıyor"
x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"
bas=$(simdi_ms)
wineboot -i >"$D/wineboot.log" 2>&1 || basarisiz "wineboot: $(tail -5 "$D/wineboot.log")"
echo "   önek $(( $(simdi_ms) - bas )) ms"
# A folder name with Turkish letters: the font and the music are found through it.
OYUN_KLASORU="$WINEPREFIX/drive_c/Oyunlar Çğış"
mkdir -p "$OYUN_KLASORU"
unzip -q "$ZIP" -d "$OYUN_KLASORU" || basarisiz "zip açılamadı"
EXE="$(ls "$OYUN_KLASORU"/velkaran-*/velkaran.exe 2>/dev/null | head -n1)"
[ -n "$EXE" ] || basarisiz "zip'te velkaran-*/velkaran.exe yok"
KLASOR="$(dirname "$EXE")"
for f in velkaran.com FreeSansBold.ttf BENIOKU.txt assets \
         lisanslar/GPL-3.0.txt lisanslar/Velkaran.txt lisanslar/FreeFont.txt lisanslar/SDL2.txt \
         lisanslar/SDL2_ttf.txt lisanslar/SDL2_mixer.txt lisanslar/FreeType.txt lisanslar/dr_mp3.txt \
         lisanslar/stb_vorbis.txt lisanslar/mingw-w64.txt lisanslar/GCC.txt kaynak/velkaran-*-kaynak.tar.gz; do
    compgen -G "$KLASOR/$f" >/dev/null || basarisiz "zip'te $f yok"
done
echo "   $(basename "$KLASOR"): $(cd "$KLASOR" && ls | tr '\n' ' ')"
# Every text as Notepad reads it on Windows 7 too: a byte-order mark, and CR LF at every line end.
for f in "$KLASOR"/*.txt "$KLASOR"/lisanslar/*.txt; do
    [ "$(head -c3 "$f" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || basarisiz "$(basename "$f"): UTF-8 BOM yok"
    grep -qv $'\r$' "$f" && basarisiz "$(basename "$f"): CR LF ile bitmeyen satır var"
done
echo "   metinler BOM'lu ve CR LF"

adim "DLL eksik olamaz: klasöründe başka hiçbir şey yokken velkaran.exe açılıyor"
# The libraries are inside the exe: a player who copies it away, or whose unpacking lost a
# file, still gets the game's own words (here its version; without its font, its box).
YALNIZ="$WINEPREFIX/drive_c/yalniz"
mkdir -p "$YALNIZ"
cp "$EXE" "$YALNIZ/"
wine "$YALNIZ/velkaran.exe" --version >"$D/out" 2>"$D/hata" </dev/null
KOD=$?
[ "$KOD" -eq 0 ] || basarisiz "yalnız velkaran.exe: çıkış kodu $KOD ($(head -c 300 "$D/hata"))"
grep -q "^velkaran " "$D/out" || basarisiz "yalnız velkaran.exe --version yazmadı"
echo "   $(tr -d '\r' <"$D/out")"

adim "--version ve --help"
# Console output of a GUI program reaches Wine's own stdout; Windows writes text with CR LF.
wine_calistir() { wine "$EXE" "$@" >"$D/out" 2>"$D/hata" </dev/null; KOD=$?; tr -d '\r' <"$D/out" >"$D/out.lf"; }
wine_calistir --version
[ "$KOD" -eq 0 ] || basarisiz "--version: çıkış kodu $KOD"
beklenen="$("$LINUX" --version)"
[ "$(cat "$D/out.lf")" = "$beklenen" ] || basarisiz "--version: \"$(cat "$D/out.lf")\", Linux'ta \"$beklenen\""
[ -s "$D/hata" ] && basarisiz "--version: stderr boş değil"
echo "   $(cat "$D/out.lf")"
wine_calistir --help
[ "$KOD" -eq 0 ] || basarisiz "--help: çıkış kodu $KOD"
[ -s "$D/hata" ] && basarisiz "--help: stderr boş değil"
for parca in "Kullanım: velkaran" "--replay DOSYA" "Oyun Oynarken Dinlenecek Müzikler  Gaza Getiren 2023.mp3" \
             "velkaran.exe'nin yanındaki assets\\" "%APPDATA%\\velkaran\\assets\\" \
             "  %APPDATA%\\velkaran\\ayarlar.ini"; do
    grep -qF -- "$parca" "$D/out.lf" || basarisiz "--help: \"$parca\" yok"
done
grep -q "XDG_DATA_HOME" "$D/out.lf" && basarisiz "--help Windows'ta Linux'un müzik klasörlerini sayıyor"
grep -q "XDG_CONFIG_HOME" "$D/out.lf" && basarisiz "--help Windows'ta Linux'un ayar yerini gösteriyor"
# Apart from the music places and the settings file's the usage is the Linux build's, word for word.
yerler='^  [0-9]\. |^  .*ayarlar\.ini'
diff <("$LINUX" --help | grep -Ev "$yerler") <(grep -Ev "$yerler" "$D/out.lf") >"$D/fark" ||
    basarisiz "--help Linux'unkinden ayrılıyor: $(cat "$D/fark")"
wine_calistir --yok
[ "$KOD" -eq 2 ] || basarisiz "--yok: çıkış kodu $KOD, 2 beklendi"
grep -qF "velkaran: bilinmeyen seçenek: --yok" "$D/hata" || basarisiz "--yok: hata satırı yok"

adim "komut isteminde: Türkçe harfler doğru, istem yazının ardından"
# cmd on a terminal of its own (script gives it one): Wine's console then hands the
# terminal what a Windows console would show (its spaces as moves of the cursor). "velkaran" without its extension is
# velkaran.com, which waits for the game; the line echoed after it must come after the
# whole usage. velkaran.exe itself, which cmd does not wait for, must still be readable.
konsolda() {  # command line for cmd /c -> $D/konsol (the terminal's text, CR removed)
    (cd "$KLASOR" && LANG=C.UTF-8 TERM=dumb timeout 60 script -qec "wine cmd /c \"$1\"" /dev/null </dev/null) \
        | perl -pe 's/\e\[(\d*)C/" " x ($1||1)/ge; s/\e\[[0-9;?]*[a-zA-Z]//g; s/\r//g' >"$D/konsol"
}
konsolda "velkaran --help & echo ISTEM_GERI_GELDI"
for parca in "Kullanım: velkaran" "Müzik: \"Oyun Oynarken Dinlenecek Müzikler" "ağ\|ı\|ş" ; do
    grep -q -- "$parca" "$D/konsol" || basarisiz "konsolda \"$parca\" yok: $(head -c 600 "$D/konsol")"
done
grep -q "Ä±\|ÅŸ\|Ã¼\|├\|ÿ" "$D/konsol" && basarisiz "konsolda bozuk harfler: $(grep -m3 "Ä±\|ÅŸ\|Ã¼\|├" "$D/konsol")"
son_yardim="$(grep -n "Soru ekranında A, B, X, Y" "$D/konsol" | tail -n1 | cut -d: -f1)"
istem="$(grep -n "^ISTEM_GERI_GELDI" "$D/konsol" | tail -n1 | cut -d: -f1)"
[ -n "$son_yardim" ] && [ -n "$istem" ] && [ "$istem" -gt "$son_yardim" ] ||
    basarisiz "velkaran.com: istem yardımın ardından gelmedi (yardımın sonu satır ${son_yardim:-yok}, istem ${istem:-yok})"
echo "   velkaran --help: $(grep -c . "$D/konsol") satır, Türkçe harfler doğru, istem ardından"
konsolda "velkaran --yok & echo ISTEM_GERI_GELDI %ERRORLEVEL%"
grep -q "velkaran: bilinmeyen seçenek: --yok" "$D/konsol" || basarisiz "velkaran.com --yok: hata satırı yok"
konsolda "velkaran.exe --version"
grep -q "^velkaran [0-9]" "$D/konsol" || basarisiz "velkaran.exe --version konsolda görünmedi: $(head -c 300 "$D/konsol")"
konsolda "velkaran.exe --help"
grep -q "Kullanım: velkaran" "$D/konsol" && grep -q "Müzik: \"Oyun Oynarken" "$D/konsol" ||
    basarisiz "velkaran.exe --help konsolda okunmuyor: $(head -c 600 "$D/konsol")"
echo "   velkaran.exe --help de okunuyor"

# A start that cannot go on: the box carries the game's name as its title; Return closes it,
# and only then the game ends, with this status and one line on stderr.
kutu_bekle() {  # ne, status, stderr's beginning, options...
    local ne="$1" kod="$2" bas="$3"; shift 3
    wine "$EXE" "$@" >"$D/out" 2>"$D/hata" </dev/null &
    OYUN_PID=$!
    pencere_bekle "$SURE" || basarisiz "$ne: ileti kutusu açılmadı"
    sleep 0.5
    kill -0 "$OYUN_PID" 2>/dev/null || basarisiz "$ne: ileti kutusu kapatılmadan oyun bitti"
    tus Return
    oyun_bitisini_bekle "$SURE" || basarisiz "$ne: ileti kutusu Return ile kapanmadı"
    [ "$OYUN_KODU" -eq "$kod" ] || basarisiz "$ne: çıkış kodu $OYUN_KODU, $kod beklendi"
    [ "$(tr -d '\r' <"$D/hata" | wc -l)" -eq 1 ] && grep -q "^velkaran: $bas" "$D/hata" ||
        basarisiz "$ne: stderr: $(cat "$D/hata")"
    # The box's words are the line's up to a bracket, where a system library's own words may
    # follow for whoever reads the console: nothing of the system's English in the box.
    sed 's/ \[.*\]\r\?$//' "$D/hata" | grep -qiE "no such|not found|couldn't|error|failed|invalid|available|driver" &&
        basarisiz "$ne: İngilizce: $(cat "$D/hata")"
    echo "   $ne: $(tr -d '\r' <"$D/hata" | cut -c1-110)…"
}

adim "yazı tipi yoksa ya da yarımsa, kayıt yoksa: Türkçe bir ileti kutusu, stderr'de tek satır"
mv "$KLASOR/FreeSansBold.ttf" "$D/"
kutu_bekle "yazı tipi yok" 2 "FreeSansBold bulunamadı"
grep -q "Tümünü ayıkla" "$D/hata" || basarisiz "yazı tipi yokken Windows'ta ne yapılacağı yazmıyor: $(cat "$D/hata")"
# Cut in half, as a download that stopped leaves it: FreeType would open it and draw no text.
head -c "$(( $(stat -c %s "$D/FreeSansBold.ttf") / 2 ))" "$D/FreeSansBold.ttf" >"$KLASOR/FreeSansBold.ttf"
kutu_bekle "yazı tipi yarım" 2 "FreeSansBold kullanılamıyor"
grep -q "yarım" "$D/hata" && grep -q "Tümünü ayıkla" "$D/hata" || basarisiz "yarım yazı tipi: $(cat "$D/hata")"
mv "$D/FreeSansBold.ttf" "$KLASOR/"
# A drive that is not there (Q: is not mapped in a fresh prefix).
kutu_bekle "kayıt sürücüsü yok" 2 "Q:" --replay 'Q:\yok.kayit'
grep -q "bulunamadı" "$D/hata" || basarisiz "sürücüsü olmayan kayıt: $(cat "$D/hata")"

# A video system that does not start (a driver that is not there): the game's words in the box.
SDL_VIDEODRIVER=yok kutu_bekle "görüntü sistemi yok" 1 "Görüntü sistemi (SDL) başlatılamadı"

# From here on a damaged MP3 lies where players put theirs (its name has a "ü"): the
# music is found, decoded and played into the null sound card, and none of it may show.
for _ in $(seq 400); do printf '\xff\xfb\x90\x64'; head -c 413 /dev/urandom; done \
    >"$KLASOR/assets/Oyun Oynarken Dinlenecek Müzikler  Gaza Getiren 2023.mp3"

adim "başlık ekranı: Linux'un başlık karesiyle piksel piksel aynı"
oyun_baslat "$LINUX" || basarisiz "Linux oyunu pencere açmadı"
bekle "Linux: başlık ekranı" baslik_ekrani
LINUX_BASLIK="$D/linux_baslik.ppm"
cp "$SON_GORUNTU" "$LINUX_BASLIK"
tus Escape
oyun_bitisini_bekle 10 || basarisiz "Linux oyunu ESC ile bitmedi"

wine_baslat() {  # options...: the game under Wine, its output in oyun.log and hata
    wine "$EXE" "$@" >"$D/oyun.log" 2>"$D/hata" </dev/null &
    OYUN_PID=$!
    pencere_bekle "$SURE" || basarisiz "Wine'da pencere açılmadı"
}
bas=$(simdi_ms)
wine_baslat
[ "$(pencere_boyutu)" = "1200x600" ] || basarisiz "Wine penceresi 1200x600 değil: $(pencere_boyutu)"
bekle "Wine: başlık ekranı" baslik_ekrani
echo "   ilk başlık karesi $(( $(simdi_ms) - bas )) ms"
aynimi() { cmp -s "$LINUX_BASLIK" "$SON_GORUNTU"; }
# The first title frame may land before the window manager has settled the window; the
# frames that follow are the same picture drawn again.
son=$(( $(simdi_ms) + 5000 ))
until aynimi; do
    if [ "$(simdi_ms)" -gt "$son" ]; then
        fark="$(compare -metric AE "$LINUX_BASLIK" "$SON_GORUNTU" "$D/fark.png" 2>&1)"
        basarisiz "Wine'ın başlık karesi Linux'unkinden $fark pikselde ayrılıyor (fark: $D/fark.png)"
    fi
    sleep 0.2
    goruntu_al
done
echo "   1200 x 600 pikselin hepsi aynı"

adim "Wine'da oyun: Enter, kalkan, bomba, bölüm sonu, soru ESC ile, bölüm 2"
tus Return
bekle "bölüm 1" sovalye_gorunur
tus_bas k; sleep 0.4; tus_birak k
tus d
bekle "bölüm 1 sonu ekranı" bolum_sonu_ileri
tus 2
bekle "soru ekranı" soru_ekrani
tus Escape
bekle "bölüm 2 geçiş ekranı" gecis_ekrani
bekle "ikinci soru" soru_ekrani
tus Escape
bekle "bölüm 2" sovalye_gorunur

adim "ESC: başlık; F11 tam ekran ve geri"
tus Escape
bekle "başlık ekranı" baslik_ekrani
tus F11
# Under Wine on Xvfb, with openbox, the first switch after a level sometimes leaves the window
# as it was (the game reacts to every key meanwhile; seen at the same rate before and after
# the music had a thread of its own). The game is asked twice more, back and forth, before
# that counts as a failure, and the retry is reported.
if ! SURE=6 bekle_sessiz tam_ekran_baslik; then
    echo "   Wine: F11 pencereyi tam ekran yapmadı; bir kez daha deneniyor"
    tus F11
    SURE=6 bekle_sessiz pencere_baslik || true
    tus F11
fi
bekle "tam ekran 1920x1080" tam_ekran_baslik
tus F11
bekle "pencere 1200x600, başlık" pencere_baslik

adim "ESC başlıkta: çıkış kodu 0, stderr boş"
tus Escape
temiz_bitti "$SURE" || basarisiz "Wine'da çıkış: $NEDEN"
echo "   çıkış kodu 0"

adim "ayar klasörü olmayan bir sürücüde: F6 tek satır söyler, oyun sürer"
# APPDATA on a drive that is not there (a USB stick pulled out): the reason is the drive,
# not a path "too long". Set through cmd, since Wine gives a program its own APPDATA.
(cd "$KLASOR" && exec wine cmd /c 'set APPDATA=Q:\Ayarlar&& velkaran.exe') >"$D/oyun.log" 2>"$D/hata" </dev/null &
OYUN_PID=$!
pencere_bekle "$SURE" || basarisiz "APPDATA Q: iken pencere açılmadı"
bekle "başlık ekranı" baslik_ekrani
tus F6
son=$(( $(simdi_ms) + SURE * 1000 ))
until grep -q "sürücü yok" "$D/hata"; do
    [ "$(simdi_ms)" -gt "$son" ] && basarisiz "APPDATA Q: iken F6: $(cat "$D/hata")"
    sleep 0.1
done
tus Escape
oyun_bitisini_bekle "$SURE" || basarisiz "APPDATA Q: iken ESC ile bitmedi"
[ "$OYUN_KODU" -eq 0 ] || basarisiz "APPDATA Q: iken çıkış kodu $OYUN_KODU"
grep -q "çok uzun" "$D/hata" && basarisiz "sürücü yokken \"yol çok uzun\" dendi"
echo "   $(tr -d '\r' <"$D/hata" | head -n1)"

adim "Linux'ta kaydedilen bir oyun Wine'da aynı sona oynatılıyor"
KAYIT="$D/linux.kayit"
SDL_AUDIODRIVER=dummy "$LINUX" --record "$KAYIT" >"$D/oyun.log" 2>"$D/hata" &
OYUN_PID=$!
pencere_bekle "$SURE" || basarisiz "kayıt: pencere açılmadı"
bekle "başlık ekranı" baslik_ekrani
tus Return
bekle "bölüm 1" oyun_ekrani
tus_bas Right; sleep 0.3; tus_birak Right
tus j
tus_bas k; sleep 0.3; tus_birak k
tus d
bekle "bölüm sonu ekranı" bolum_sonu_ileri
tus 2
bekle "soru ekranı" soru_ekrani
tus Escape
bekle "ikinci soru" soru_ekrani
tus Escape
bekle "bölüm 2" oyun_ekrani
tus F11
sleep 1
tus_bas Left; tus k; sleep 0.5; tus_birak Left
tus l
tus_bas Right; tus j; sleep 0.5; tus_birak Right
tus F11
sleep 1
tus Escape
bekle "başlık ekranı" baslik_ekrani
tus Escape
temiz_bitti "$SURE" || basarisiz "Linux kaydı: $NEDEN"
echo "   $(stat -c %s "$KAYIT") bayt"
# The path carries Turkish letters: it reaches the game through the wide command line.
cp "$KAYIT" "$OYUN_KLASORU/kayıt ğüşiöç.kayit"
wine_baslat --replay 'C:\Oyunlar Çğış\kayıt ğüşiöç.kayit'
temiz_bitti 60 || basarisiz "Wine'da oynatma: $NEDEN"
echo "   oynatma sonuna kadar kayıttan ayrılmadan sürdü, çıkış kodu 0"

printf '\nwine: tamam\n'
