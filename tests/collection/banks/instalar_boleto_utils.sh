#!/usr/bin/env bash
# Installs the outside checker of bar codes and typeable lines that the bank layout tests
# run with node, pinned, into a cache outside the repository.
set -euo pipefail
DESTINO="${QELT_NPM_CACHE:-$HOME/.cache/qelt-npm}"
VERSAO=1.3.3
if [ ! -f "$DESTINO/node_modules/@mrmgomes/boleto-utils/package.json" ] ||
   ! grep -q "\"version\": \"$VERSAO\"" "$DESTINO/node_modules/@mrmgomes/boleto-utils/package.json"; then
  mkdir -p "$DESTINO"
  npm install --prefix "$DESTINO" --ignore-scripts --no-audit --no-fund --silent "@mrmgomes/boleto-utils@$VERSAO"
fi
