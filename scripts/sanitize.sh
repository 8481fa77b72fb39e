#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into its own tree
# (build-sanitize/, or QELT_SANITIZE_DIR) and runs it: any finding fails the test that hit it.
#   scripts/sanitize.sh              build everything and run ctest
#   scripts/sanitize.sh -R fiscal    extra arguments go to ctest
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QELT_SANITIZE_DIR:-$ROOT/build-sanitize}"
JOBS="${QELT_JOBS:-$(nproc)}"

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" --preset sanitize -B "$BUILD"
fi
cmake --build "$BUILD" -j "$JOBS"

# Leaks of the database client and Qt's plugins at exit are not findings of this program;
# undefined behaviour stops the test with a trace.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD"
ctest -j "$JOBS" --output-on-failure "$@"
