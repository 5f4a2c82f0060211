#!/usr/bin/env bash
# Builds the Debian package from a build folder into a scratch folder and checks it: every file of the
# installation is in it, no school data is, the links to /var/opt/tilvora are, the desktop entries and
# the AppStream metadata are valid, the dependencies were found from the binaries, and lintian reports
# no error (its warnings are printed).
#   packaging/check-contents.sh BUILD
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
opt="$work/root/opt/tilvora"

# Every file of the installation but the school's data, byte for byte where the build has it.
(cd "$build/demo-install" && find . -type f ! -path './Data/*' ! -name meniu.mnu ! -name TILVORA.INI \
   ! -name '.rimvela*' | sort) > "$work/expected"
while read -r f; do
  [ -f "$opt/$f" ] || fail "missing from the package: /opt/tilvora/${f#./}"
done < "$work/expected"
cmp -s "$build/demo-install/Grotuvas/tilvora.js" "$opt/Grotuvas/tilvora.js" || fail "the web player differs"

# No school data: the data names are links to /var/opt/tilvora, and nothing is packed there.
for name in Data meniu.mnu TILVORA.INI; do
  [ -L "$opt/$name" ] || fail "/opt/tilvora/$name is not a link"
  [ "$(readlink "$opt/$name")" = "/var/opt/tilvora/$name" ] || fail "/opt/tilvora/$name links elsewhere"
done
[ ! -e "$work/root/var" ] || fail "the package holds files in /var"
for t in Meniu Teorija TestPabr Nesioj TestLang PaprTest PaprAtsa; do
  [ -f "$opt/pavyzdys/Data/$t.cds" ] || fail "the demo template lacks Data/$t.cds"
done
(cd "$opt/pavyzdys" && md5sum --status -c md5sums) || fail "the template's checksums do not match it"

# Menu entries, icons, metadata.
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
for app in Tilvora Rimvela; do
  grep -q "^Exec=/opt/tilvora/$app$" "$work/root/usr/share/applications/lt.tilvora.$app.desktop" ||
    fail "the $app entry starts something else"
  for size in 48 64 128 256; do
    [ -f "$work/root/usr/share/icons/hicolor/${size}x$size/apps/lt.tilvora.$app.png" ] ||
      fail "no $size px icon for $app"
  done
done
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml

# The dependencies, as dpkg-shlibdeps found them from the binaries.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6multimedia6 libsqlite3-0 libsodium23 libzip4 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done
[ -x "$work/control/postinst" ] && [ -x "$work/control/postrm" ] || fail "maintainer scripts missing"

# lintian: no error.
lintian --tag-display-limit 0 "$deb" > "$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -q '^E: ' "$work/lintian.txt" || fail "lintian reports errors"
echo "package contents: all checks passed"
