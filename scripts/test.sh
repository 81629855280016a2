#!/usr/bin/env bash
# Builds Pixelvane if needed and runs every test: first the normal build,
# then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (./build-asan), stopping at the first fault, checking for leaks and failing
# any single allocation above 256 MB (the fuzz corpora are replayed there too).
# PIXELVANE_SANITIZE=0 leaves the second run out.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh
(cd "${BUILD_DIR:-build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

if [[ "${PIXELVANE_SANITIZE:-1}" == 0 ]]; then exit 0; fi
ASAN_DIR=${ASAN_BUILD_DIR:-build-asan}
# -O1 keeps the sanitized suite quick to build and to run; -g1 is enough for
# the file and line of every frame in a report.
cmake -S . -B "$ASAN_DIR" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DPIXELVANE_SANITIZE=ON -DPIXELVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$ASAN_DIR" -j"$(nproc)"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:max_allocation_size_mb=256"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
cd "$ASAN_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
