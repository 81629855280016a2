#!/usr/bin/env bash
# Builds and runs every benchmark program (bench/) and prints one table of
# medians over several runs.
#
#   scripts/bench.sh                  the current tree
#   scripts/bench.sh --before REF     also the code of git REF, built with the
#                                     current benchmark sources; the two run in
#                                     turn, and the table adds after/before
#
# Options: --reps N (runs of each program on each side, default 5),
#          --filter REGEX (benchmarks to run), --min-time SECONDS (per benchmark),
#          --display :N (windows on that X display instead of offscreen: the
#          system clipboard and the window system as users meet them).
# Process benchmarks time the pixelvane built beside them, and the bare Qt
# floors floor_window and floor_png_read built there too.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${BUILD_DIR:-build}
BEFORE=""
REPS=5
FILTER="."
MIN_TIME=0.3
DISPLAY_ARG=""
while (($#)); do
  case "$1" in
    --before) BEFORE=$2; shift 2 ;;
    --reps) REPS=$2; shift 2 ;;
    --filter) FILTER=$2; shift 2 ;;
    --min-time) MIN_TIME=$2; shift 2 ;;
    --display) DISPLAY_ARG=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

PROGRAMS=()
for f in bench/bench_*.cpp; do PROGRAMS+=("$(basename "$f" .cpp)"); done
TARGETS=("${PROGRAMS[@]}" floor_window floor_png_read pixelvane)
# --- --extract floor (begin) ---
TARGETS+=(floor_extract)
# --- --extract floor (end) ---
JOBS=${JOBS:-2}

LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build() { # source dir, build dir
  CCACHE_BASEDIR=$1 cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIXELVANE_BENCHMARKS=ON \
    "${LAUNCHER[@]}" >/dev/null
  CCACHE_BASEDIR=$1 cmake --build "$2" -j"$JOBS" --target "${TARGETS[@]}" >/dev/null
}

echo "Building the benchmarks ..." >&2
build "$ROOT" "$BUILD_DIR"
SIDES=(after)
if [[ -n "$BEFORE" ]]; then
  # REF's tree, kept between calls (marked with the commit it holds) so that
  # its build is incremental; only the benchmark sources are replaced.
  BEFORE_ROOT=${BEFORE_DIR:-$ROOT/build-before}
  want=$(git rev-parse "$BEFORE^{commit}")
  if [[ "$(cat "$BEFORE_ROOT/.bench-ref" 2>/dev/null)" != "$want" ]]; then
    if [[ -e "$BEFORE_ROOT" && ! -e "$BEFORE_ROOT/.bench-ref" ]]; then
      echo "$BEFORE_ROOT exists and is not a tree this script made" >&2
      exit 2
    fi
    rm -rf "$BEFORE_ROOT"
    mkdir -p "$BEFORE_ROOT"
    git archive "$want" | tar -x -C "$BEFORE_ROOT"
    echo "$want" >"$BEFORE_ROOT/.bench-ref"
  fi
  rm -rf "$BEFORE_ROOT/bench"
  cp -r bench "$BEFORE_ROOT/bench"
  echo "Building $BEFORE with the same benchmarks ..." >&2
  build "$BEFORE_ROOT" "$BEFORE_ROOT/build"
  SIDES=(before after)
fi

dirOf() { [[ $1 == after ]] && echo "$BUILD_DIR" || echo "$BEFORE_ROOT/build"; }

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
# A home and runtime folder of the run's own: a pixelvane of someone else's
# holding the single-instance lock would end ours at once.
mkdir -p "$OUT/home" "$OUT/run" && chmod 700 "$OUT/run"
PLATFORM=(QT_QPA_PLATFORM=offscreen)
[[ -n "$DISPLAY_ARG" ]] && PLATFORM=(QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY_ARG")
for ((rep = 1; rep <= REPS; rep++)); do
  for prog in "${PROGRAMS[@]}"; do
    for side in "${SIDES[@]}"; do
      dir=$(dirOf "$side")
      echo "run $rep/$REPS: $prog ($side)" >&2
      env "${PLATFORM[@]}" XDG_RUNTIME_DIR="$OUT/run" HOME="$OUT/home" XDG_CONFIG_HOME="$OUT/home/.config" \
        PIXELVANE_BINARY="$(cd "$dir" && pwd)/pixelvane" \
        "$dir/bench/$prog" --benchmark_filter="$FILTER" --benchmark_min_time="$MIN_TIME" \
        --benchmark_out="$OUT/$side.$prog.$rep.json" --benchmark_out_format=json >/dev/null 2>&1 ||
        echo "  $prog ($side) failed" >&2
    done
  done
done

# Instructions (callgrind) of start-up to the first paint against the window
# floor, and of --extract, on each side: a count that the machine's load does
# not move. Left out when valgrind is not installed.
INSTRUCTIONS=()
if command -v valgrind >/dev/null; then
  count() { # prints the instructions of the process started (not of its forks)
    local log=$OUT/cg.log
    env "${PLATFORM[@]}" XDG_RUNTIME_DIR="$OUT/run" HOME="$OUT/home" XDG_CONFIG_HOME="$OUT/home/.config" \
      PIXELVANE_QUIT_WHEN_SHOWN=1 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" >"$log" 2>&1 || true
    local pid
    pid=$(sed -n 's/^==\([0-9]*\)== Command:.*/\1/p' "$log" | head -1)
    sed -n "s/^==$pid== Collected : \([0-9]*\)/\1/p" "$log"
  }
  for side in "${SIDES[@]}"; do
    dir=$(dirOf "$side")
    echo "instructions: $side" >&2
    start=$(count "$dir/pixelvane")
    floor=$(count "$dir/bench/floor_window")
    extract=$(count "$dir/pixelvane" --extract /usr/bin/ls "$OUT/ls.ico")
    INSTRUCTIONS+=("$side start-up $start floor $floor extract $extract")
  done
fi

# --- --extract floor (begin) ---
# --extract of /usr/bin/ls against floor_extract, the Qt work it cannot
# do without (the MIME type, the theme's icon at 32 x 32, one .ico written).
EXTRACT_ROWS=()
if command -v valgrind >/dev/null; then
  for side in "${SIDES[@]}"; do
    dir=$(dirOf "$side")
    pv=$(count "$dir/pixelvane" --extract /usr/bin/ls "$OUT/ls.ico")
    fl=$(count "$dir/bench/floor_extract" /usr/bin/ls "$OUT/ls-floor.ico")
    if [[ -n "$pv" && -n "$fl" ]]; then
      EXTRACT_ROWS+=("$(awk -v s="$side" -v p="$pv" -v f="$fl" 'BEGIN {
        printf "instructions (%s): --extract /usr/bin/ls %.1f M = %.3f x the extract floor (%.1f M)", s, p / 1e6, p / f, f / 1e6 }')")
    fi
  done
fi
# --- --extract floor (end) ---

PV_INSTRUCTIONS=$(printf '%s\n' "${INSTRUCTIONS[@]}") python3 - "$OUT" "${SIDES[@]}" <<'PY'
import glob, json, os, statistics, sys

out, sides = sys.argv[1], sys.argv[2:]
runs = {}  # (side, name) -> list of (time, unit, counters)
order = []
for path in sorted(glob.glob(os.path.join(out, "*.json"))):
    side = os.path.basename(path).split(".")[0]
    try:
        data = json.load(open(path))
    except ValueError:
        continue
    for b in data.get("benchmarks", []):
        if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
            continue
        name = b["name"]
        t = b["real_time"] if "/real_time" in name else b["cpu_time"]
        skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
                "iterations", "real_time", "cpu_time", "time_unit", "family_index",
                "per_family_instance_index", "aggregate_name", "aggregate_unit", "label"}
        counters = {k: v for k, v in b.items() if k not in skip and isinstance(v, (int, float))}
        runs.setdefault((side, name), []).append((t, b["time_unit"], counters))
        if name not in order:
            order.append(name)

def median(side, name):
    r = runs.get((side, name))
    if not r:
        return None
    counters = {}
    for k in r[0][2]:
        counters[k] = statistics.median(x[2].get(k, 0) for x in r)
    return statistics.median(x[0] for x in r), r[0][1], counters, len(r)

def fmt(m):
    if m is None:
        return "-"
    t, unit, _, _ = m
    return f"{t:.4g} {unit}"

def extras(m):
    if m is None:
        return ""
    return " ".join(f"{k}={v:.4g}" for k, v in sorted(m[2].items()))

width = max([len(n) for n in order] + [9])
if len(sides) == 2:
    print(f"{'benchmark':<{width}}  {'before':>12}  {'after':>12}  {'after/before':>12}  counters (before | after)")
    for name in order:
        b, a = median("before", name), median("after", name)
        ratio = f"{a[0] / b[0]:.3f}" if a and b and b[0] else "-"
        cnt = extras(b) + (" | " if extras(b) or extras(a) else "") + extras(a)
        print(f"{name:<{width}}  {fmt(b):>12}  {fmt(a):>12}  {ratio:>12}  {cnt}")
else:
    print(f"{'benchmark':<{width}}  {'median':>12}  counters")
    for name in order:
        a = median("after", name)
        print(f"{name:<{width}}  {fmt(a):>12}  {extras(a)}")
for line in os.environ.get("PV_INSTRUCTIONS", "").splitlines():
    if not line.strip():
        continue
    side, _, start, _, floor, _, extract = line.split()
    print(f"instructions ({side}): start-up to first paint {int(start) / 1e6:.1f} M = "
          f"{int(start) / int(floor):.3f} x the window floor ({int(floor) / 1e6:.1f} M); "
          f"--extract /usr/bin/ls {int(extract) / 1e6:.1f} M")
print(f"(medians of {max((m[3] for m in (median(s, n) for s in sides for n in order) if m), default=0)} runs; "
      "CPU time in-process, wall time for whole processes)")
PY
# --- --extract floor (begin) ---
if ((${#EXTRACT_ROWS[@]})); then printf '%s\n' "${EXTRACT_ROWS[@]}"; fi
# --- --extract floor (end) ---
