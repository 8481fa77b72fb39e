#!/usr/bin/env bash
# Runs every reference generator of the CNAB tests (the frame's and each bank folder's),
# writing the bank files below the given folder at their paths below tests/.
#   tests/collection/gerar_referencias.sh <pasta de saída>
set -euo pipefail
AQUI="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export QELT_REFERENCIAS="${1:?informe a pasta de saída}"
for gerador in "$AQUI/gerar_referencias.py" "$AQUI"/banks/*/gerar_referencias.py; do
  python3 "$gerador" > /dev/null
done
