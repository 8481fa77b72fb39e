#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database when missing and starts Kolvemarte.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/scripts/setup.sh"
BIN="${QELT_BUILD_DIR:-$ROOT/build}/bin"
export FIREBIRD="$BIN/firebird"

if [ ! -f "$BIN/Dados/DADOS.FDB" ]; then
  echo "Criando o banco de dados de demonstração em $BIN/Dados/DADOS.FDB"
  "$ROOT/scripts/create-db.sh" "$BIN/Dados/DADOS.FDB" --demo
fi
if [ ! -f "$BIN/Banco.ini" ]; then
  printf '[BD]\r\nUSER=SYSDBA\r\nPATH=%s\r\n' "$BIN/Dados/DADOS.FDB" > "$BIN/Banco.ini"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  PORT="${QELT_VNC_PORT:-5900}"
  export QT_QPA_PLATFORM="vnc:size=1366x768:addr=127.0.0.1:port=$PORT"
  echo "Sem tela: Kolvemarte abre no VNC em 127.0.0.1:$PORT (conecte com um visualizador VNC, ex.: vncviewer 127.0.0.1:$PORT)."
fi
cd "$BIN"
exec ./Kolvemarte
