#!/usr/bin/env bash
# The player's start-up with a large installation (3,000 linked menu elements in the menu file and the
# menu table) against a minimal Qt Widgets program that builds 3,000 menu items from memory. Both are
# whole processes timed the same way in the same run: from process start until their window is mapped
# on an Xvfb display (no window manager), alternating, RUNS times each; then the peak memory of each.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-15}
timer="$build/bench/startup-timer"
[ -x "$timer" ] || { echo "startup-timer was not built (libx11-dev missing)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

"$build/bench/make-large-install" "$work/install"
cp "$build/demo-install/Tilvora" "$work/install/"
mkdir -p "$work/install/Testai"
cp "$build/demo-install/Testai/Fonas1.bmp" "$work/install/Testai/"

for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

# One warm-up each, so both start with the same files in the page cache.
"$timer" Tilvora "$work/install" -- "$work/install/Tilvora" >/dev/null
"$timer" Baseline "$work" -- "$build/bench/menu-baseline" >/dev/null
for _ in $(seq "$runs"); do
  "$timer" Tilvora "$work/install" -- "$work/install/Tilvora" >> "$work/player.txt"
  "$timer" Baseline "$work" -- "$build/bench/menu-baseline" >> "$work/baseline.txt"
done

median() { sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
pt=$(median "$work/player.txt" 1); bt=$(median "$work/baseline.txt" 1)
pm=$(median "$work/player.txt" 2); bm=$(median "$work/baseline.txt" 2)
echo
echo "Start-up to window shown, median of $runs runs each (3,000 menu elements):"
printf '  player   %8.1f ms  %8d KB peak\n' "$pt" "$pm"
printf '  baseline %8.1f ms  %8d KB peak\n' "$bt" "$bm"
awk -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" 'BEGIN {
  t = pt / bt; m = pm / bm;
  printf "%-72s %8.2f %8.2f  %s\n", "player start-up time / baseline", t, 1.3, (t <= 1.3 ? "met" : "MISSED");
  printf "%-72s %8.2f %8.2f  %s\n", "player peak memory / baseline", m, 1.3, (m <= 1.3 ? "met" : "MISSED");
}'
