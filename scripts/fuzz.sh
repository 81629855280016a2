#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, in ./build-fuzz) and runs each in turn for
# SECONDS (default 600). A crash, a hang, a leak or an allocation above
# 256 MB stops that target; its input is kept in fuzz/crashes/<target>/.
# New inputs that reach new code gather in build-fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [SECONDS]            every target
#   FUZZ_TARGETS="ico pe" scripts/fuzz.sh 60
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-600}
read -r -a targets <<<"${FUZZ_TARGETS:-ico pe picture metafile ini language ani clipboard xcursor cursor_family}"
# A hang is an input that takes longer than this (whole seconds) under the
# sanitizers, which slow everything down several times over (and more on a
# busy machine).
timeout=${FUZZ_TIMEOUT:-5}
metafile_timeout=${FUZZ_METAFILE_TIMEOUT:-10}

packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
# The libraries the program needs come from the usual set-up (no build).
SETUP_NO_BUILD=1 bash scripts/setup.sh

build=build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIXELVANE_FUZZ=ON -DPIXELVANE_TESTS=OFF -DPIXELVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
summary=()
failed=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "fuzz/crashes/$t" "fuzz/regressions/$t"
  log="$build/$t.log"
  echo "== $t: $seconds s"
  status=0
  limit=$timeout
  [[ $t == metafile ]] && limit=$metafile_timeout
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout="$limit" \
    -rss_limit_mb=2048 -malloc_limit_mb=256 -print_final_stats=1 \
    -artifact_prefix="fuzz/crashes/$t/" \
    "$build/corpus/$t" "fuzz/corpus/$t" "fuzz/regressions/$t" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  if ((status != 0)); then
    failed=1
    summary+=("$t: FINDING after ${runs:-?} executions (${rate:-?}/s), see $log and fuzz/crashes/$t/")
    grep -m3 -E 'ERROR|runtime error|Timeout|out-of-memory|broken promise' "$log" || true
  else
    summary+=("$t: ${runs:-?} executions, ${rate:-?} per second, no finding")
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit "$failed"
