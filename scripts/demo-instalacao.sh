#!/usr/bin/env bash
# The demo's installation password for the spreadsheet imports (the README names it): written
# into <program folder>/Instalacao.ini only while that installation has none, so a password a
# shop set is never replaced. The program keeps only its hash from the next start on.
# Usage: demo-instalacao.sh <program folder>
set -euo pipefail
ini="${1:?Uso: $0 <pasta do programa>}/Instalacao.ini"
[ -f "$ini" ] || { echo "Instalacao.ini não encontrado: $ini" >&2; exit 1; }
sed -i -E 's/^SENHA_IMPORTACAO=[[:space:]]*(\r?)$/SENHA_IMPORTACAO=DEMO1234\1/' "$ini"
