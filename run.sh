#!/usr/bin/env bash
# Installs what is missing, builds, creates the database when missing and starts Kolvemarte.
#   ./run.sh          the shop's own database (Dados/DADOS.FDB), empty until the first-run screens fill it
#   ./run.sh --demo   a demonstration database (Dados/DEMO.FDB) ready to sell: user DEMO, password DEMO1234
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
demo=""
for arg in "$@"; do
  case "$arg" in
    --demo) demo="--demo" ;;
    *) echo "Uso: $0 [--demo]" >&2; exit 2 ;;
  esac
done
# the two programs only: ./test.sh builds the tests and benchmarks
"$ROOT/scripts/setup.sh" --programas
BIN="${QELT_BUILD_DIR:-$ROOT/build}/bin"
export FIREBIRD="$BIN/firebird"

if [ -n "$demo" ]; then
  BANCO="$BIN/Dados/DEMO.FDB"
  if [ ! -f "$BANCO" ]; then
    echo "Criando o banco de dados de demonstração em $BANCO"
    "$ROOT/scripts/create-db.sh" "$BANCO" --demo
  fi
  "$ROOT/scripts/demo-instalacao.sh" "$BIN"
  echo "Demonstração: entre com o usuário DEMO e a senha DEMO1234 (senha só desta demonstração)."
  echo "As importações de planilhas pedem a senha de importação DEMO1234, se a instalação não tinha outra."
else
  BANCO="$BIN/Dados/DADOS.FDB"
  if [ ! -f "$BANCO" ]; then
    echo "Criando o banco de dados vazio em $BANCO (para a demonstração pronta para vender: ./run.sh --demo)"
    "$ROOT/scripts/create-db.sh" "$BANCO"
  fi
fi
# The installation's key (secrets are sealed with it) and its own SYSDBA password: random,
# made once, readable by this account only. The programs seal the password at their first read.
umask 077
CHAVE="$BIN/Instalacao.chave"
[ -f "$CHAVE" ] || head -c 32 /dev/urandom > "$CHAVE"
# Banco.ini is ours to point at the chosen file only while it names one of the two files above.
INI="$BIN/Banco.ini"
atual="$( [ -f "$INI" ] && sed -n 's/^PATH=//p' "$INI" | tr -d '\r' || true)"
if [ ! -f "$INI" ] || { ! grep -qi '^IP=' "$INI" &&
  { [ "$atual" = "$BIN/Dados/DADOS.FDB" ] || [ "$atual" = "$BIN/Dados/DEMO.FDB" ]; }; }; then
  senha="$( [ -f "$INI" ] && grep -i -m1 '^PASS' "$INI" | tr -d '\r' || true)"
  [ -n "$senha" ] || senha="PASS=$(head -c 24 /dev/urandom | base64 | tr -d '/+=')"
  printf '[BD]\r\nUSER=SYSDBA\r\n%s\r\nPATH=%s\r\n' "$senha" "$BANCO" > "$INI"
elif [ "$atual" != "$BANCO" ]; then
  echo "Aviso: $INI aponta para outro banco ($atual) e foi mantido."
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  PORT="${QELT_VNC_PORT:-5900}"
  export QT_QPA_PLATFORM="vnc:size=1366x768:addr=127.0.0.1:port=$PORT"
  echo "Sem tela: Kolvemarte abre no VNC em 127.0.0.1:$PORT (conecte com um visualizador VNC, ex.: vncviewer 127.0.0.1:$PORT)."
fi
cd "$BIN"
exec ./Kolvemarte
