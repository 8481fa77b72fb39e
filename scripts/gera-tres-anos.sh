#!/usr/bin/env bash
# Makes the benches' database of a shop in its third year once, beside the build's prepared
# database: build/testdata/tres-anos.fdb (about 1 GB, a few minutes; written with asynchronous
# page writes, then set back to synchronous as a shop's). Benches read it when
# QELT_BANCO_BENCH names it. Not part of the suite's run.
#   gera-tres-anos.sh [--de-novo]   --de-novo: make it again even when it exists
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QELT_BUILD_DIR:-$ROOT/build}"
MODELO="$BUILD/testdata/template.fdb"
DESTINO="$BUILD/testdata/tres-anos.fdb"
export FIREBIRD="$BUILD/bin/firebird"
[ -f "$MODELO" ] || { echo "Falta $MODELO: rode scripts/setup.sh antes." >&2; exit 1; }
if [ -f "$DESTINO" ] && [ "${1:-}" != "--de-novo" ]; then
  echo "$DESTINO já existe (use --de-novo para refazer)."
  exit 0
fi
temporario="$DESTINO.parcial"
rm -f "$temporario"
cp "$MODELO" "$temporario"
chmod 600 "$temporario"
gfix -write async "$temporario"
# the database file is written whole or not at all: in place only once every block committed
isql-fb -q -bail -user SYSDBA -i "$ROOT/bench/dados/tres_anos.sql" "$temporario"
gfix -write sync "$temporario"
gfix -sweep "$temporario"
mv "$temporario" "$DESTINO"
echo "$DESTINO pronto."
