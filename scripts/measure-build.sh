#!/usr/bin/env bash
# Measures a cold build (compiler cache off) of a fresh clone of the current commit and
# prints its wall time, CPU time and CPU-seconds per 1,000 lines of src/ and tests/.
# Usage: scripts/measure-build.sh [jobs] [build-type]   (QELT_MEASURE_REV=<commit> measures another commit)
#   jobs: parallel jobs (default: nproc); pin cores with taskset, e.g.
#         taskset -c 0,1 scripts/measure-build.sh 2
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${1:-$(nproc)}"
TYPE="${2:-${QELT_BUILD_TYPE:-}}"
WORK="$(mktemp -d /tmp/qelt-measure.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

git clone -q "$ROOT" "$WORK/src"
[ -n "${QELT_MEASURE_REV:-}" ] && git -C "$WORK/src" checkout -q "$QELT_MEASURE_REV"
LINES=$(cd "$WORK/src" && git ls-files -z src tests | grep -z -E '\.(cpp|h)$' | xargs -0 cat | wc -l)

export CCACHE_DISABLE=1
ARGS=(-S "$WORK/src" -B "$WORK/build" -G Ninja)
[ -n "$TYPE" ] && ARGS+=(-DCMAKE_BUILD_TYPE="$TYPE")
cmake "${ARGS[@]}" > "$WORK/configure.log"

TIMES="$WORK/time.txt"
/usr/bin/time -f '%e %U %S' -o "$TIMES" cmake --build "$WORK/build" -j "$JOBS" > "$WORK/build.log" \
  || { tail -50 "$WORK/build.log"; exit 1; }
read -r WALL USER SYS < "$TIMES"
CPU=$(awk -v u="$USER" -v s="$SYS" 'BEGIN { printf "%.1f", u + s }')
PER=$(awk -v c="$CPU" -v l="$LINES" 'BEGIN { printf "%.2f", c * 1000 / l }')
echo "jobs: $JOBS  lines (src+tests): $LINES"
echo "wall: ${WALL} s  cpu: ${CPU} s (user ${USER}, sys ${SYS})"
echo "cpu-seconds per 1,000 lines: $PER"
# The slowest steps, from ninja's log (milliseconds).
awk 'NR>1 {print $2-$1, $4}' "$WORK/build/.ninja_log" | sort -rn | head -15
