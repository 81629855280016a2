#!/bin/bash
# Windows' own reading of an icon, cursor or animated cursor, under Wine:
#   scripts/windows_check/check.sh FILE SIZE...
# builds read_with_windows.exe with MinGW, runs it in a throwaway Wine prefix
# and compares what it drew with every entry of FILE as Pillow decodes it.
# Needs wine64, x86_64-w64-mingw32-g++ and Pillow; not part of the test suite.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 2 ] || { echo "usage: $0 FILE SIZE..." >&2; exit 2; }
file=$(realpath "$1"); shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-g++ -O1 -static -o "$work/read_with_windows.exe" "$here/read_with_windows.cpp" \
    -luser32 -lgdi32
cp "$file" "$work/input.${file##*.}"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || wine=wine
(cd "$work" && "$wine" read_with_windows.exe "input.${file##*.}" dump "$@" > log.txt 2>/dev/null) || true
/usr/bin/python3 "$here/compare.py" "$work/input.${file##*.}" "$work/dump" "$work/log.txt" "$@"
