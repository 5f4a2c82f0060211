#!/usr/bin/env bash
# Rimvela's start-up against the player's, with the same large installation (3,000 linked menu elements,
# 10,000 records in each exercise table): each a whole process, timed the same way in the same run from
# process start until its first window is mapped on an Xvfb display (no window manager): Rimvela's
# password dialog, the player's main window. Alternating, RUNS times each.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-11}
timer="$build/bench/startup-timer"
[ -x "$timer" ] || { echo "startup-timer was not built (libx11-dev missing)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

"$build/bench/make-large-install" "$work/install" 10000
cp "$build/demo-install/Tilvora" "$build/demo-install/Rimvela" "$work/install/"
mkdir -p "$work/install/Testai"
cp "$build/demo-install/Testai/Fonas1.bmp" "$work/install/Testai/"

for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

# The timer ends each program by force: a stale lock file of Rimvela is taken over by the next start.
"$timer" Tilvora "$work/install" -- "$work/install/Tilvora" >/dev/null
"$timer" "Slaptažodis" "$work/install" -- "$work/install/Rimvela" >/dev/null
for _ in $(seq "$runs"); do
  "$timer" Tilvora "$work/install" -- "$work/install/Tilvora" >> "$work/player.txt"
  "$timer" "Slaptažodis" "$work/install" -- "$work/install/Rimvela" >> "$work/authoring.txt"
done

median() { sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
at=$(median "$work/authoring.txt" 1); pt=$(median "$work/player.txt" 1)
echo
echo "Start-up to first window, median of $runs runs each (3,000 menu elements, 10,000 records per exercise table):"
printf '  Rimvela (password dialog) %8.1f ms\n' "$at"
printf '  Tilvora (main window)     %8.1f ms\n' "$pt"
awk -v a="$at" -v p="$pt" 'BEGIN {
  r = a / p;
  printf "%-72s %8.2f %8.2f  %s\n", "Rimvela start-up / player start-up (large store)", r, 1.5, (r <= 1.5 ? "met" : "MISSED");
}'
