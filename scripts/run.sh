#!/usr/bin/env bash
# Builds Pixelvane if needed and starts the editor, optionally with a file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting under a virtual X display (xvfb-run)." >&2
  exec xvfb-run -a ./build/pixelvane "$@"
fi
exec ./build/pixelvane "$@"
