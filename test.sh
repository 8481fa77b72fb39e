#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/scripts/setup.sh"
cd "${QELT_BUILD_DIR:-$ROOT/build}"
status=0
ctest --output-on-failure -j "$(nproc)" --timeout 900 "$@" || status=$?
# Tests that read the outside references of ../shared skip where the folder is absent.
log=Testing/Temporary/LastTest.log
if [ -f "$log" ] && grep -q '^\[  SKIPPED \]' "$log"; then
  echo "Testes pulados:"
  grep -h '^\[  SKIPPED \] [A-Za-z]' "$log" | sed 's/ ([0-9]* ms)$//' | sort -u | sed 's/^\[  SKIPPED \]/ /'
  echo "Por quê:"
  grep -ho 'referência externa ausente: [^ ]*' "$log" | sort | uniq -c || true
fi
exit "$status"
