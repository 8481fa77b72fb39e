#!/usr/bin/env bash
# Runs the whole suite while one busy process per core competes for the CPU, so a test whose
# verdict depends on the machine's speed shows up here rather than on a loaded CI machine.
#   scripts/stress-test.sh [rounds] [ctest arguments...]
# Pinned to two cores (busy processes included): taskset -c 0,1 scripts/stress-test.sh 1
# The suite must be built (./test.sh or scripts/setup.sh).
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QELT_BUILD_DIR:-$ROOT/build}"
ROUNDS="${1:-3}"
shift || true
[[ "$ROUNDS" =~ ^[0-9]+$ ]] || { echo "uso: $0 [rodadas] [argumentos do ctest]" >&2; exit 2; }
[ -f "$BUILD/CTestTestfile.cmake" ] || { echo "Compile antes: $ROOT/test.sh ou scripts/setup.sh" >&2; exit 2; }

# The cores this process may use: under taskset the busy loops share the same ones.
CORES=$(nproc)
BUSY=()
stop_busy() {
  for pid in "${BUSY[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${BUSY[@]}"; do wait "$pid" 2>/dev/null; done
  BUSY=()
}
trap stop_busy EXIT INT TERM

failed=0
for ((r = 1; r <= ROUNDS; r++)); do
  for ((i = 0; i < CORES; i++)); do
    (trap 'exit 0' TERM; while :; do :; done) &
    BUSY+=("$!")
  done
  start=$(date +%s)
  (cd "$BUILD" && ctest --output-on-failure -j "$CORES" --timeout 1800 "$@") > "$BUILD/stress-$r.log" 2>&1
  rc=$?
  end=$(date +%s)
  stop_busy
  summary=$(grep -E "tests passed|tests failed" "$BUILD/stress-$r.log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "rodada $r: passou em $((end - start)) s ($summary)"
  else
    failed=1
    echo "rodada $r: FALHOU em $((end - start)) s ($summary); registro em $BUILD/stress-$r.log"
    grep -E "^\s*[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception)" "$BUILD/stress-$r.log" | sed 's/^/  /'
    grep -E "^\[  FAILED  \]" "$BUILD/stress-$r.log" | sort -u | sed 's/^/  /'
  fi
done
exit "$failed"
