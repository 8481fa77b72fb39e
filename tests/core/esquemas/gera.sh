#!/usr/bin/env bash
# Writes <rev>.sql.gz beside this script: the schema a database made by that landing's
# scripts/create-db.sh got (its db/schema files in order, then the list of applied files when
# that landing kept one), read from the repository's history. Run once per landing kept here;
# the suite reads only the committed files, so a shallow clone still upgrades them.
# Usage: gera.sh <rev>...
set -euo pipefail
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$aqui/../../.."
for rev in "$@"; do
  curto="$(git rev-parse --short=8 "$rev")"
  arquivos=$(git ls-tree --name-only --full-name "$rev" -- db/schema/ | grep '\.sql$' | sort)
  {
    for f in $arquivos; do git show "$rev:$f"; echo; done
    if git show "$rev:scripts/create-db.sh" | grep -q 'INSERT INTO ESQUEMA_APLICADO'; then
      for f in $arquivos; do echo "INSERT INTO ESQUEMA_APLICADO (ARQUIVO) VALUES ('$(basename "$f")');"; done
    fi
  } | gzip -9n > "$aqui/$curto.sql.gz"
  echo "$aqui/$curto.sql.gz"
done
