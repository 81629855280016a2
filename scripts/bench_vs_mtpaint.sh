#!/usr/bin/env bash
# By hand, not part of the suite: start -> first mapped top-level window of
# pixelvane beside mtPaint (a judge: install it yourself, it is no build or
# test dependency), pair by pair in one run, on an X display of its own with
# no window manager (and the bare Qt window floor, bench/floor_window, when
# built beside the program). The window is seen by a MapNotify on the root window
# (no polling); each program is ended once its window is mapped and the
# display has answered a round trip.
#
#   scripts/bench_vs_mtpaint.sh [--reps N] [--display :N] [--program PATH]
#
# Prints each pair's milliseconds and the medians and the median of the
# pairs' ratios (pixelvane / mtPaint). Needs Xvfb, python3 and libX11.
set -euo pipefail
cd "$(dirname "$0")/.."
REPS=20
DISPLAY_NUM=:66
PROGRAM=$PWD/${BUILD_DIR:-build}/pixelvane
while (($#)); do
  case "$1" in
    --reps) REPS=$2; shift 2 ;;
    --display) DISPLAY_NUM=$2; shift 2 ;;
    --program) PROGRAM=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
command -v mtpaint >/dev/null || { echo "mtpaint is not installed" >&2; exit 2; }
[[ -x "$PROGRAM" ]] || { echo "$PROGRAM is not built" >&2; exit 2; }

OUT=$(mktemp -d)
Xvfb "$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$OUT"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$DISPLAY_NUM" >/dev/null 2>&1 && break; sleep 0.1; done
# Homes of their own: the user's settings, recent files or a running
# pixelvane's single-instance lock would change what is measured.
mkdir -p "$OUT/home" "$OUT/run" && chmod 700 "$OUT/run"

DISPLAY=$DISPLAY_NUM HOME=$OUT/home XDG_RUNTIME_DIR=$OUT/run XDG_CONFIG_HOME=$OUT/home/.config \
  python3 - "$REPS" "$PROGRAM" <<'PY'
import ctypes, os, select, signal, statistics, subprocess, sys, time

reps, program = int(sys.argv[1]), sys.argv[2]
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
for name in ("XDefaultRootWindow", "XConnectionNumber", "XPending", "XSync", "XFlush"):
    getattr(x, name).argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if name == "XSync" else [])
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
dpy = x.XOpenDisplay(None)
if not dpy:
    sys.exit("cannot open the display")
root = x.XDefaultRootWindow(dpy)
SubstructureNotifyMask, MapNotify = 1 << 19, 19
x.XSelectInput(dpy, root, SubstructureNotifyMask)
x.XSync(dpy, 0)
fd = x.XConnectionNumber(dpy)
event = ctypes.create_string_buffer(192)

def first_map(cmd):
    """Milliseconds from the start of cmd to its first top-level map."""
    while x.XPending(dpy):
        x.XNextEvent(dpy, event)
    start = time.monotonic()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    took = None
    deadline = start + 30
    while took is None and time.monotonic() < deadline:
        if not x.XPending(dpy):
            select.select([fd], [], [], 0.05)
        while x.XPending(dpy):
            x.XNextEvent(dpy, event)
            kind = ctypes.c_int.from_buffer(event, 0).value
            override = ctypes.c_int.from_buffer(event, 48).value
            if kind == MapNotify and not override and took is None:
                took = 1000 * (time.monotonic() - start)
    child.send_signal(signal.SIGKILL)
    child.wait()
    x.XSync(dpy, 0)
    time.sleep(0.2)
    return took

commands = {"pixelvane": [program], "mtpaint": ["mtpaint"]}
# The bare Qt window floor beside them, when built: how much of the gap is Qt's.
floor = os.path.join(os.path.dirname(program), "bench", "floor_window")
if os.access(floor, os.X_OK):
    commands["floor_window"] = [floor]
for cmd in commands.values():  # warm-up: the files in the page cache
    first_map(cmd)
times = {name: [] for name in commands}
ratios = []
for rep in range(reps):
    pair = {name: first_map(cmd) for name, cmd in commands.items()}
    if None in pair.values():
        print(f"pair {rep + 1}: no window ({pair})", file=sys.stderr)
        continue
    for name, ms in pair.items():
        times[name].append(ms)
    ratios.append(pair["pixelvane"] / pair["mtpaint"])
    print(f"pair {rep + 1}: " + ", ".join(f"{name} {ms:.1f} ms" for name, ms in pair.items()) +
          f", pixelvane/mtPaint {ratios[-1]:.3f}")
if ratios:
    print(f"medians of {len(ratios)} pairs: " +
          ", ".join(f"{name} {statistics.median(ms):.1f} ms" for name, ms in times.items()) + "; "
          f"ratio pixelvane/mtPaint {statistics.median(ratios):.3f} "
          f"(min {min(ratios):.3f}, max {max(ratios):.3f})")
PY
