#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need and that this machine lacks.
# Quick when everything is there: it only asks dpkg.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n
  libsqlite3-dev sqlite3 libsodium-dev libzip-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  libx11-dev xvfb poppler-utils
  chromium unzip
  dpkg-dev file desktop-file-utils appstream lintian
)
# The web player is built with node and npm; a machine that has them from elsewhere keeps its own.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi
if [ "${1:-}" = "--with-display" ]; then
  packages+=(openbox x11-utils imagemagick xdotool)
fi
if [ "${1:-}" = "--with-fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
