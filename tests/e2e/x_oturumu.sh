# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end test, the measurement script and the screenshot script:
# a private X server with a window manager, the game started in it, and screenshots
# read pixel by pixel. Source it; it defines functions and a cleanup trap only.
#
# Variables it sets: EKRAN (":N"), OTURUM_DIZINI (scratch folder), OYUN_PID, PENCERE,
# SON_GORUNTU (the last screenshot taken), and the game's colours below.

# Colours of the game, as the window shows them.
GOK="135,206,250"
SERIT="139,69,19"
ZEMIN="34,139,34"
GOVDE="245,245,220"
BASLIK_KIRMIZI="139,0,0"
SORU_ARKA="20,20,30"
SORU_PANEL="40,40,70"
SORU_UYARI="255,100,100"
SIYAH="0,0,0"
YESIL_DUGME="50,150,50"
ILERI_DUGME="150,50,50"
MENU_DUGME="50,50,150"
EN_BASA_DUGME="150,100,50"

OTURUM_DIZINI="$(mktemp -d /tmp/velkaran_x.XXXXXX)"
# Every run its own settings: a full screen or a volume one run chose never reaches the next.
export XDG_CONFIG_HOME="$OTURUM_DIZINI/ayarlar"
EKRAN=""
XVFB_PID=""
WM_PID=""
OYUN_PID=""
PENCERE=""
SON_GORUNTU=""
GORUNTU_SAYAC=0
# A failed run keeps its screenshots for whoever reads the log.
OTURUMU_SAKLA=0

oturum_kapat() {
    # SIGKILL, so that a game stuck anywhere goes at once. (TERM would end it too: the
    # game turns off SDL's signal handlers, which made TERM a close request.)
    if [ -n "$OYUN_PID" ] && kill -0 "$OYUN_PID" 2>/dev/null; then
        kill -KILL "$OYUN_PID" 2>/dev/null
        wait "$OYUN_PID" 2>/dev/null
    fi
    if [ -n "$WM_PID" ]; then kill "$WM_PID" 2>/dev/null; wait "$WM_PID" 2>/dev/null; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
    if [ "$OTURUMU_SAKLA" = 1 ]; then
        echo "ekran görüntüleri: $OTURUM_DIZINI" >&2
    else
        rm -rf "$OTURUM_DIZINI"
    fi
}
trap oturum_kapat EXIT
trap 'exit 130' INT TERM HUP PIPE

simdi_ms() { date +%s%3N; }

# Starts Xvfb on a display number it picks itself (-displayfd), so parallel runs and
# a developer's own X servers never collide, then openbox: without a window manager
# SDL's desktop full screen does not resize the window.
x_baslat() {
    local genislik="${1:-1920}" yukseklik="${2:-1080}"
    local fd_dosyasi="$OTURUM_DIZINI/ekran_no"
    : >"$fd_dosyasi"
    Xvfb -displayfd 3 -screen 0 "${genislik}x${yukseklik}x24" -nolisten tcp -noreset \
        3>"$fd_dosyasi" >"$OTURUM_DIZINI/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local son=$(( $(simdi_ms) + 15000 ))
    while [ ! -s "$fd_dosyasi" ]; do
        kill -0 "$XVFB_PID" 2>/dev/null || { echo "Xvfb başlamadı:" >&2; cat "$OTURUM_DIZINI/xvfb.log" >&2; return 1; }
        [ "$(simdi_ms)" -gt "$son" ] && { echo "Xvfb zamanında hazır olmadı" >&2; return 1; }
        sleep 0.05
    done
    EKRAN=":$(head -n1 "$fd_dosyasi" | tr -d '[:space:]')"
    export DISPLAY="$EKRAN"

    openbox --sm-disable >"$OTURUM_DIZINI/openbox.log" 2>&1 &
    WM_PID=$!
    son=$(( $(simdi_ms) + 15000 ))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$WM_PID" 2>/dev/null || { echo "openbox başlamadı:" >&2; cat "$OTURUM_DIZINI/openbox.log" >&2; return 1; }
        [ "$(simdi_ms)" -gt "$son" ] && { echo "openbox zamanında hazır olmadı" >&2; return 1; }
        sleep 0.05
    done
}

# Starts the game, silent, with the options given after it (none: as a player starts it),
# and waits for its window.
oyun_baslat() {
    local ikili="$1"; shift
    SDL_AUDIODRIVER=dummy "$ikili" "$@" >"$OTURUM_DIZINI/oyun.log" 2>&1 &
    OYUN_PID=$!
    pencere_bekle 20
}

# oyun_ac options...: starts the caller's game ($IKILI), silent, with the options, its
# stdout and stderr in $OTURUM_DIZINI/cikti and hata (where temiz_bitti looks), and waits
# for its window for at most SURE seconds. The caller defines basarisiz, as for bekle.
oyun_ac() {
    SDL_AUDIODRIVER=dummy "$IKILI" "$@" >"$OTURUM_DIZINI/cikti" 2>"$OTURUM_DIZINI/hata" &
    OYUN_PID=$!
    pencere_bekle "${SURE:-20}" 2>/dev/null ||
        basarisiz "pencere açılmadı (${*:-seçeneksiz}): $(head -c 400 "$OTURUM_DIZINI/hata")"
}

pencere_bekle() {
    local son=$(( $(simdi_ms) + ${1:-20} * 1000 ))
    PENCERE=""
    while [ -z "$PENCERE" ]; do
        kill -0 "$OYUN_PID" 2>/dev/null || { echo "oyun pencere açmadan bitti:" >&2; cat "$OTURUM_DIZINI/oyun.log" >&2; return 1; }
        [ "$(simdi_ms)" -gt "$son" ] && { echo "\"Velkaran\" penceresi bulunamadı" >&2; return 1; }
        PENCERE="$(xdotool search --onlyvisible --name '^Velkaran$' 2>/dev/null | head -n1)"
        if [ -z "$PENCERE" ]; then sleep 0.02; fi
    done
    return 0
}

# bekle "what" check-command...: takes screenshots until the check holds, for at most SURE
# seconds (20 unless the caller sets it). The caller defines basarisiz "message", which
# must not return.
bekle() {
    local ne="$1"; shift
    local bas son
    bas=$(simdi_ms); son=$((bas + ${SURE:-20} * 1000))
    while :; do
        kill -0 "$OYUN_PID" 2>/dev/null || basarisiz "oyun beklenmedik biçimde bitti ($ne beklenirken)"
        goruntu_al
        if "$@"; then
            echo "   görüldü: $ne ($(( $(simdi_ms) - bas )) ms)"
            return 0
        fi
        [ "$(simdi_ms)" -gt "$son" ] && basarisiz "$ne ${SURE:-20} s içinde görülmedi"
        sleep 0.05
    done
}

# From the title into level 1 with Return.
bolum_1e_gir() {
    bekle "başlık ekranı" renkler_uyar 5 5 "$GOK" 5 505 "$GOK"
    tus Return
    bekle "bölüm 1" renkler_uyar 5 505 "$SERIT"
}

# Keys go to the focused window: `xdotool key --window` sends synthetic events that SDL
# ignores, so the window is made active first and the keys are typed globally.
odakla() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$PENCERE" ] && return 0
    timeout 5 xdotool windowactivate --sync "$PENCERE" >/dev/null 2>&1 ||
        xdotool windowfocus "$PENCERE" >/dev/null 2>&1 || true
}
tus() { odakla; xdotool key --clearmodifiers "$@"; }
tus_bas() { odakla; xdotool keydown "$1"; }
tus_birak() { xdotool keyup "$1"; }

# The window's own pixels (not the root's), so coordinates are the game's coordinates
# whatever the window manager's decoration and placement.
goruntu_al() {
    GORUNTU_SAYAC=$((GORUNTU_SAYAC + 1))
    SON_GORUNTU="$OTURUM_DIZINI/$(printf '%03d' "$GORUNTU_SAYAC").ppm"
    import -window "$PENCERE" "$SON_GORUNTU" 2>/dev/null
}

# "r,g,b" of one pixel of the last screenshot.
piksel() {
    convert "$SON_GORUNTU" -format \
        "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info: 2>/dev/null
}

# Several "x y r,g,b" probes at once; true when every one matches.
renkler_uyar() {
    local fmt="" beklenen="" x y r
    while [ $# -ge 3 ]; do
        x=$1 y=$2 r=$3; shift 3
        fmt+="%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)] "
        beklenen+="$r "
    done
    [ "$(convert "$SON_GORUNTU" -format "$fmt" info: 2>/dev/null)" = "$beklenen" ]
}

# The leftmost x in row y of the last screenshot that has colour r,g,b; empty if none.
satirda_ilk_x() {
    local y=$1 renk=$2 hex
    hex="$(printf '#%02X%02X%02X' ${renk//,/ })"
    convert "$SON_GORUNTU" -crop "x1+0+$y" +repage -depth 8 txt:- 2>/dev/null |
        grep -F "$hex" | head -n1 | cut -d, -f1
}

pencere_boyutu() {
    xdotool getwindowgeometry "$PENCERE" 2>/dev/null | awk '/Geometry/ {print $2}'
}

# oyun_bitisini_bekle SECONDS: waits for the game to end and puts its status into
# OYUN_KODU. False when it is still running after SECONDS.
oyun_bitisini_bekle() {
    local son=$(( $(simdi_ms) + $1 * 1000 ))
    while kill -0 "$OYUN_PID" 2>/dev/null; do
        [ "$(simdi_ms)" -gt "$son" ] && return 1
        sleep 0.02
    done
    wait "$OYUN_PID"
    OYUN_KODU=$?
    OYUN_PID=""
}

# temiz_bitti SECONDS: the game ends within SECONDS with status 0 and nothing in
# $OTURUM_DIZINI/hata (where the scripts that check a silent stderr send it). Otherwise
# false, with the reason in NEDEN.
temiz_bitti() {
    NEDEN=""
    oyun_bitisini_bekle "$1" || { NEDEN="oyun $1 s içinde bitmedi"; return 1; }
    [ "$OYUN_KODU" -eq 0 ] || { NEDEN="çıkış kodu $OYUN_KODU; stderr: $(head -c 400 "$OTURUM_DIZINI/hata")"; return 1; }
    [ -s "$OTURUM_DIZINI/hata" ] && { NEDEN="stderr boş değil: $(head -c 400 "$OTURUM_DIZINI/hata")"; return 1; }
    return 0
}

# sigint_kaydi FILE KEY: a run recorded into FILE, walking with KEY in level 1, ended there
# with Ctrl+C (SIGINT), then replayed. Each ends with status 0 and nothing on stderr: the
# signal ends the run as a close would, and the recording is whole.
sigint_kaydi() {
    oyun_ac --record "$1"
    bolum_1e_gir
    tus_bas "$2"; sleep 0.5; tus_birak "$2"
    kill -INT "$OYUN_PID"
    temiz_bitti "${SURE:-20}" || basarisiz "SIGINT: $NEDEN"
    oyun_ac --replay "$1"
    temiz_bitti "${SURE:-20}" || basarisiz "SIGINT kaydının oynatması: $NEDEN"
}
