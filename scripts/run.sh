#!/usr/bin/env bash
# Builds the editor alone (no tests, no benchmarks, no fuzz replays) into
# ./build-run, apart from the ./build that scripts/test.sh uses, and starts it,
# optionally with a file.
set -euo pipefail
cd "$(dirname "$0")/.."
SETUP_NO_BUILD=1 bash scripts/setup.sh
BUILD_DIR=build-run
if [[ ! -x $BUILD_DIR/pixelvane ]]; then
  echo "First build of Pixelvane into ./$BUILD_DIR: about 2 minutes on 4 cores" \
       "(less with more); later starts build only what changed." >&2
fi
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPIXELVANE_TESTS=OFF -DPIXELVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target pixelvane
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting under a virtual X display (xvfb-run)." >&2
  exec xvfb-run -a "./$BUILD_DIR/pixelvane" "$@"
fi
exec "./$BUILD_DIR/pixelvane" "$@"
