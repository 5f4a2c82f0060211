#!/usr/bin/env bash
# make package-check: installs the built package into this machine and uses it as a school would.
#   1. install: the demo course is copied to /var/opt/tilvora, the group tilvora exists
#   2. both programs start on a virtual screen from their desktop entries' commands, a teacher (a member
#      of tilvora) and a pupil (not a member) each
#   3. the teacher changes a table; the pupil can read it and cannot change it
#   4. an upgrade to a package of a higher version keeps the change
#   5. removal keeps the data; a purge keeps changed data and removes an unchanged demo
# It changes this machine: run it on a machine you may install packages on (as root or with sudo).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
work=$(mktemp -d)
teacher=tilvora-mokytojas pupil=tilvora-mokinys
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  $sudo userdel -r "$teacher" 2>/dev/null || true
  $sudo userdel -r "$pupil" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
data=/var/opt/tilvora

deb=$(ls -t "$build"/tilvora_*.deb | head -1)
version=$(dpkg-deb -f "$deb" Version)
export DEBIAN_FRONTEND=noninteractive

step "installing $(basename "$deb")"
$sudo apt-get purge -y -qq tilvora >/dev/null 2>&1 || true
$sudo rm -rf "$data"
$sudo apt-get install -y -qq "$deb" >/dev/null
getent group tilvora >/dev/null || fail "no group tilvora"
[ -f "$data/meniu.mnu" ] && [ -f "$data/Data/Meniu.cds" ] || fail "the demo course was not copied in"
cmp -s "$data/meniu.mnu" /opt/tilvora/pavyzdys/meniu.mnu || fail "the menu file is not the demo's"
[ "$(stat -c %G "$data/Data/Meniu.cds")" = tilvora ] || fail "the tables do not belong to the group"

step "a teacher and a pupil"
$sudo useradd -m -G tilvora "$teacher"
$sudo useradd -m "$pupil"

step "both programs from their desktop entries, on a virtual screen"
for n in $(seq 90 140); do [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }; done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
$sudo chmod 755 "/tmp/.X11-unix" 2>/dev/null || true
start() { # USER APP WINDOW WIDTH HEIGHT: runs the entry's Exec= line as USER and waits for its first
          # window, named WINDOW and at least WIDTH by HEIGHT pixels (a message box in its place fails)
  local user=$1 app=$2 window=$3 width=$4 height=$5 exec names=""
  exec=$(sed -n 's/^Exec=//p' "/usr/share/applications/lt.tilvora.$app.desktop")
  $sudo runuser -u "$user" -- env DISPLAY="$display" QT_QPA_PLATFORM=xcb $exec >"$work/$app-$user.log" 2>&1 &
  for _ in $(seq 100); do
    names=$(for w in $(DISPLAY=$display xdotool search --onlyvisible --name '.' 2>/dev/null); do
              echo "$(DISPLAY=$display xdotool getwindowname "$w")|$(DISPLAY=$display xwininfo -id "$w" |
                sed -n 's/ *Width: //p; s/ *Height: //p' | paste -sd'|')"
            done)
    grep -q "^$window|" <<<"$names" && break
    sleep 0.1
  done
  sleep 1
  DISPLAY=$display import -window root "$build/package-check-$app-$user.png" 2>/dev/null || true
  $sudo pkill -f "^/opt/tilvora/$app" || true
  sleep 0.5
  # Its own window, and nothing else: a message box would be a second window.
  local shown
  shown=$(grep -v '^$' <<<"$names" || true)
  local w h
  IFS='|' read -r _ w h <<<"$shown"
  [ "$(wc -l <<<"$shown")" = 1 ] && [ "${shown%%|*}" = "$window" ] && [ "$w" -ge "$width" ] && [ "$h" -ge "$height" ] ||
    { cat "$work/$app-$user.log"; fail "$app showed [$shown] to $user instead of its window $window"; }
}
start "$pupil" Tilvora Tilvora 500 400
start "$teacher" Rimvela Slaptažodis 200 80

step "the teacher changes a table; the pupil may read it but not change it"
$sudo runuser -u "$teacher" -- sqlite3 "$data/Data/Meniu.cds" \
  "UPDATE records SET \"Hint\" = 'Pakeista mokytojo' WHERE \"Id\" = 6;" ||
  fail "the teacher cannot write the tables"
$sudo runuser -u "$pupil" -- sqlite3 -readonly "$data/Data/Meniu.cds" "SELECT count(*) FROM records;" >/dev/null ||
  fail "the pupil cannot read the tables"
if $sudo runuser -u "$pupil" -- sqlite3 "$data/Data/Meniu.cds" "UPDATE records SET \"Hint\" = 'x';" 2>/dev/null; then
  fail "the pupil could change a table"
fi
changed=$(md5sum < "$data/Data/Meniu.cds")

step "upgrade to a package of a higher version"
upstream=${version%-*}
(cd "$build" && cpack -G DEB -B "$work/next" -D CPACK_PACKAGE_VERSION="$upstream.1" >/dev/null)
$sudo apt-get install -y -qq "$(ls "$work"/next/*.deb)" >/dev/null
[ "$(dpkg-query -W -f='${Version}' tilvora)" = "$upstream.1-1" ] || fail "the upgrade did not happen"
[ "$(md5sum < "$data/Data/Meniu.cds")" = "$changed" ] || fail "the upgrade lost the teacher's change"

step "removal keeps the data"
$sudo apt-get remove -y -qq tilvora >/dev/null
[ ! -e /opt/tilvora/Tilvora ] || fail "the programs are still there after removal"
[ "$(md5sum < "$data/Data/Meniu.cds")" = "$changed" ] || fail "removal touched the data"

step "a purge keeps changed data"
$sudo apt-get purge -y -qq tilvora >/dev/null 2>&1
[ -f "$data/Data/Meniu.cds" ] || fail "the purge removed the school's changed exercises"

step "a purge removes the demo course when it is unchanged"
$sudo rm -rf "$data"
$sudo apt-get install -y -qq "$deb" >/dev/null
$sudo apt-get purge -y -qq tilvora >/dev/null 2>&1
[ ! -e "$data" ] || fail "the purge left the unchanged demo course"

echo "package-check: all steps passed (screenshots: $build/package-check-*.png)"
