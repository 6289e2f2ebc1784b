#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, as a user gets it: built with cpack from a Release build folder,
# passed through lintian, unpacked into a temporary root, its licence, changelog, desktop
# entry, metadata, icon and manual checked, and the unpacked game started under Xvfb to
# its title screen, windowed and full screen.
#
#   bash tests/e2e/paket.sh path/to/release-build VERSION
set -uo pipefail

YAPI="${1:?kullanım: paket.sh <Release yapı klasörü> <sürüm>}"
SURUM="${2:?kullanım: paket.sh <Release yapı klasörü> <sürüm>}"
KIMLIK="io.github.velkaran.velkaran"
. "$(dirname "$0")/x_oturumu.sh"
SURE=${E2E_SURE:-20}  # seconds a picture may take to appear

adim() { printf '\n== %s\n' "$*"; }
basarisiz() {
    OTURUMU_SAKLA=1
    echo "BAŞARISIZ: $*" >&2
    [ -f "$OTURUM_DIZINI/oyun.log" ] && { echo "oyunun çıktısı:" >&2; cat "$OTURUM_DIZINI/oyun.log" >&2; }
    exit 1
}

adim "cpack -G DEB"
PAKETLER_DIZINI="$OTURUM_DIZINI/paket"
(cd "$YAPI" && cpack -G DEB -B "$PAKETLER_DIZINI") >"$OTURUM_DIZINI/cpack.log" 2>&1 ||
    { cat "$OTURUM_DIZINI/cpack.log" >&2; basarisiz "cpack başarısız"; }
DEB="$PAKETLER_DIZINI/velkaran_${SURUM}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || { ls "$PAKETLER_DIZINI" >&2; basarisiz "$(basename "$DEB") yok"; }
echo "   $(basename "$DEB")"

adim "paketin alanları"
[ "$(dpkg-deb -f "$DEB" Package)" = velkaran ] || basarisiz "Package alanı"
[ "$(dpkg-deb -f "$DEB" Version)" = "$SURUM" ] || basarisiz "Version alanı"
BAGIMLILIKLAR="$(dpkg-deb -f "$DEB" Depends)"
echo "   Depends: $BAGIMLILIKLAR"
# The libraries come from shlibdeps; the font is opened at run time and must be named.
ADLAR="$(tr ',' '\n' <<<"$BAGIMLILIKLAR" | sed -e 's/^ *//' -e 's/ .*//')"
for paket in fonts-freefont-ttf libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
             libfontconfig1 libstdc++6 libc6; do
    grep -qxF "$paket" <<<"$ADLAR" || basarisiz "Depends'te $paket yok"
done
ICERIK="$(dpkg-deb -c "$DEB")"
grep -q '\.mp3$' <<<"$ICERIK" && basarisiz "pakette bir MP3 var: müzik dağıtılmaz"
grep -v ' root/root ' <<<"$ICERIK" | grep -q . && basarisiz "root'a ait olmayan dosya var"

adim "lintian"
# Warnings are reported, not failed on: the list below is what a reader judges.
lintian --fail-on error "$DEB" 2>&1 | grep -v 'root privileges' | tee "$OTURUM_DIZINI/lintian.log"
[ "${PIPESTATUS[0]}" -eq 0 ] || basarisiz "lintian bir hata buldu"

adim "dpkg-deb -x ile geçici bir köke açılıyor"
KOK="$OTURUM_DIZINI/kok"
dpkg-deb -x "$DEB" "$KOK" || basarisiz "dpkg-deb -x"
U="$KOK/usr"
# Debian's place for game programs; the music folder is where the game looks from there.
PROGRAM="$U/games/velkaran"
[ -x "$PROGRAM" ] || basarisiz "usr/games/velkaran yok"
[ -e "$U/bin/velkaran" ] && basarisiz "program usr/bin'de de var"
[ -d "$(dirname "$PROGRAM")/../share/velkaran/assets" ] || basarisiz "../share/velkaran/assets programın yanında değil"

adim "lisans ve değişiklik günlüğü"
BELGE="$U/share/doc/velkaran"
TELIF="$BELGE/copyright"
[ -f "$TELIF" ] || basarisiz "usr/share/doc/velkaran/copyright yok"
head -n1 "$TELIF" | grep -q '^Format: .*copyright-format/1\.0' || basarisiz "copyright makinece okunur biçimde değil"
grep -qx 'Files: \*' "$TELIF" || basarisiz "copyright'ta Files: * yok"
[ "$(grep -c '^License: GPL-3+$' "$TELIF")" -eq 2 ] || basarisiz "copyright GPL-3+ lisansını vermiyor"
[ -f "$BELGE/changelog.gz" ] || basarisiz "usr/share/doc/velkaran/changelog.gz yok"
zcat "$BELGE/changelog.gz" | head -n1 | grep -q "^velkaran ($SURUM) " || basarisiz "changelog bu sürümle başlamıyor"
[ -e "$BELGE/LICENSE" ] && basarisiz "lisans metni copyright'tan ayrı kopyalanmış"
MASAUSTU="$U/share/applications/$KIMLIK.desktop"
META="$U/share/metainfo/$KIMLIK.metainfo.xml"
IKON="$U/share/icons/hicolor/scalable/apps/velkaran.svg"
KILAVUZ="$U/share/man/man6/velkaran.6.gz"
for f in "$MASAUSTU" "$META" "$IKON" "$KILAVUZ"; do
    [ -f "$f" ] || basarisiz "${f#"$KOK"} yok"
done

adim "masaüstü girdisi, AppStream, simge, kılavuz"
desktop-file-validate "$MASAUSTU" || basarisiz "desktop-file-validate"
appstreamcli validate --no-net "$META" || basarisiz "appstreamcli validate"
grep -qx 'Exec=/usr/games/velkaran' "$MASAUSTU" || basarisiz "Exec usr/games'deki programı çağırmıyor"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$META" || basarisiz "AppStream project_license"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$META" || basarisiz "AppStream metadata_license"
grep -qx 'Icon=velkaran' "$MASAUSTU" || basarisiz "Icon simge dosyasının adı değil"
grep -q "<launchable type=\"desktop-id\">$KIMLIK.desktop</launchable>" "$META" ||
    basarisiz "AppStream launchable masaüstü dosyasının adı değil"
grep -q '<binary>velkaran</binary>' "$META" || basarisiz "AppStream provides/binary"
# The icon draws: sky in its top-left, ground along its bottom.
rsvg-convert -w 128 -h 128 "$IKON" -o "$OTURUM_DIZINI/ikon.png" || basarisiz "simge çizilemedi"
SON_GORUNTU="$OTURUM_DIZINI/ikon.png"
renkler_uyar 20 20 "135,206,250" 20 118 "34,139,34" || basarisiz "simgede gökyüzü ve çimen yok"
# The manual formats without a warning and has the sections a player looks for.
KILAVUZ_METNI="$(zcat "$KILAVUZ" | LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou -ww 2>"$OTURUM_DIZINI/groff.log")"
[ -s "$OTURUM_DIZINI/groff.log" ] && { cat "$OTURUM_DIZINI/groff.log" >&2; basarisiz "kılavuz uyarı veriyor"; }
for bolum in NAME SYNOPSIS OPTIONS CONTROLS FILES "EXIT STATUS" "XDG_DATA_HOME/velkaran/assets/"; do
    grep -qF "$bolum" <<<"$KILAVUZ_METNI" || basarisiz "kılavuzda \"$bolum\" yok"
done

adim "açılan program: --version"
[ "$("$PROGRAM" --version)" = "velkaran $SURUM" ] || basarisiz "--version"

baslik_ekrani() { renkler_uyar 5 505 "$GOK" 5 5 "$GOK" && [ -n "$(satirda_ilk_x 180 "$BASLIK_KIRMIZI")" ]; }
tam_ekran_baslik() { [ "$(pencere_boyutu)" = "1920x1080" ] && renkler_uyar 1900 1000 "$GOK" 5 5 "$GOK"; }
baslat() { oyun_baslat "$PROGRAM" "$@" || basarisiz "oyun penceresi açılmadı"; }
durdur() {
    kill -KILL "$OYUN_PID" 2>/dev/null
    wait "$OYUN_PID" 2>/dev/null
    OYUN_PID=""
}

adim "X sunucusu ve pencere yöneticisi"
x_baslat 1920 1080 || basarisiz "X oturumu kurulamadı"

adim "açılan program başlık ekranına kadar"
baslat
[ "$(pencere_boyutu)" = "1200x600" ] || basarisiz "pencere 1200x600 değil: $(pencere_boyutu)"
bekle "başlık ekranı" baslik_ekrani
durdur

adim "--fullscreen: masaüstü boyutunda başlar"
baslat --fullscreen
bekle "tam ekran başlık (1920x1080)" tam_ekran_baslik
durdur

echo
echo "paket: tamam"
