#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format, by the one pinned clang-format
# (the version scripts/setup.sh installs: another version formats some lines differently).
#   format.sh           rewrites the files in place
#   format.sh --check   lists the files that are not formatted and fails when there is any
#   format.sh --check <arquivos>   the same for the files named (the suite's probe)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FORMATADOR="${QELT_CLANG_FORMAT:-clang-format-14}"
if ! command -v "$FORMATADOR" > /dev/null; then
  echo "Formatador ausente: $FORMATADOR (instale com scripts/setup.sh)." >&2
  exit 2
fi
cd "$ROOT"
modo="${1:-}"
shift || true
if (($#)); then
  arquivos=("$@")
else
  # the probes of tests/cmake are wrong on purpose
  mapfile -d '' arquivos < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' ':!tests/cmake/*')
fi
if [ "$modo" = "--check" ]; then
  fora=$(printf '%s\0' "${arquivos[@]}" |
    xargs -0 -n 100 -P "$(nproc)" "$FORMATADOR" --style=file --dry-run 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: \(warning\|error\): code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$fora" ]; then
    echo "Arquivos fora do formato (rode scripts/format.sh):" >&2
    echo "$fora" | sed 's/^/  /' >&2
    exit 1
  fi
  echo "${#arquivos[@]} arquivos no formato."
else
  printf '%s\0' "${arquivos[@]}" | xargs -0 -n 50 -P "$(nproc)" "$FORMATADOR" --style=file -i
fi
