#!/usr/bin/env bash
# Installs the Debian packages Pixelvane needs (only those missing) and
# builds it into ./build. Run as root on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libwmf-dev libpng-dev libbenchmark-dev libxcursor-dev
          fonts-dejavu-core adwaita-icon-theme hicolor-icon-theme shared-mime-info
          xvfb xauth groff-base qt6-translations-l10n
          appstream desktop-file-utils libgdk-pixbuf2.0-bin)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

[[ -n "${SETUP_NO_BUILD:-}" ]] && exit 0 # packages only (scripts/fuzz.sh)

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIXELVANE_BENCHMARKS=ON >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
