#!/usr/bin/env bash
# Builds the Debian package into ./build-deb (installed under /usr) and checks
# it with lintian: pixelvane_VERSION_ARCH.deb. Needs lintian and dpkg-dev.
# With --try, also installs it, starts the editor from its desktop entry
# under a virtual display, removes it again and checks that nothing of it
# is left (needs root, xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-deb}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DPIXELVANE_TESTS=OFF -DPIXELVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
deb=$(ls -t "$BUILD_DIR"/pixelvane_*.deb | head -n1)
echo "Package: $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
# Errors fail the build; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"

if [[ "${1:-}" == "--try" ]]; then
  dpkg -i "$deb" || apt-get install -f -y
  entry=$(ls /usr/share/applications/*.Pixelvane.desktop)
  exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuU]//g')
  # The editor from its entry; it must still be running after a few seconds.
  ( export HOME=$(mktemp -d); xvfb-run -a timeout 8 $exec_line ) && status=0 || status=$?
  [[ $status -eq 124 ]] || { echo "the editor ended by itself ($status)" >&2; exit 1; }
  dpkg -r pixelvane
  left=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' |
         while read -r f; do [[ -e "$f" && ! -d "$f" ]] && echo "$f"; done || true)
  [[ -z "$left" ]] || { echo "left behind:" $left >&2; exit 1; }
  dpkg -s pixelvane >/dev/null 2>&1 && { echo "still known to dpkg" >&2; exit 1; }
  echo "installed, started, removed: nothing left"
fi
