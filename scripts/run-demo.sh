#!/usr/bin/env bash
# run-demo.sh BUILD PROGRAM: starts Tilvora (the player) or Rimvela (the authoring program) in the demo
# installation. Without a display (a server, a container), it runs on a virtual screen, and a screenshot
# of its first window (the player's main window, Rimvela's password dialog) is written for a look.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
program=${2:-Tilvora}
case "$program" in
  Tilvora) window='"Tilvora"'; shot=player-screenshot.png ;;
  Rimvela) window='Slapta'; shot=rimvela-screenshot.png ;; # the password dialog "Slaptažodis"
  *) echo "run-demo.sh: Tilvora or Rimvela" >&2; exit 2 ;;
esac
dir="$build/demo-install"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cd "$dir"
  exec "./$program"
fi

bash "$(dirname "$0")/install-deps.sh" --with-display
for n in $(seq 77 120); do
  [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
openbox >/dev/null 2>&1 &
cd "$dir"
"./$program" &
pid=$!
for _ in $(seq 100); do
  xwininfo -root -tree 2>/dev/null | grep -q "$window" && break
  sleep 0.1
done
sleep 0.5
import -window root "$build/$shot" 2>/dev/null || true
echo "No display here: $program runs on the virtual screen $display (vncviewer or xdotool can reach it)."
echo "A screenshot of it: $build/$shot. Press Ctrl+C to end."
wait $pid
