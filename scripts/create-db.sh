#!/usr/bin/env bash
# Creates a Firebird database file from db/: the schema, and with --demo the demo data.
# Usage: create-db.sh <target.fdb> [--demo | --anterior | --de <schema.sql.gz>]
# --anterior leaves out what the program's upgrade adds (db/schema/*_atualizacao.sql): the
# database of an installation made before that upgrade, which the tests upgrade and compare.
# --de makes the database from an earlier landing's whole schema instead (tests/core/esquemas/).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="$1"
demo="${2:-}"
mkdir -p "$(dirname "$target")"
tmp="$(dirname "$target")/.$(basename "$target").tmp"
rm -f "$tmp"
script="$(mktemp)"
trap 'rm -f "$script" "$tmp"' EXIT
if [ "$demo" = "--de" ]; then
  {
    echo "SET SQL DIALECT 3;"
    echo "SET NAMES UTF8;"
    echo "CREATE DATABASE '$tmp' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;"
    gzip -dc "$3"
    echo "COMMIT;"
  } > "$script"
  isql-fb -q -b -i "$script" > /dev/null
  chmod 600 "$tmp"
  mv -f "$tmp" "$target"
  exit 0
fi
{
  echo "SET SQL DIALECT 3;"
  echo "SET NAMES UTF8;"
  echo "CREATE DATABASE '$tmp' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;"
  for f in "$ROOT"/db/schema/*.sql; do
    [ "$demo" = "--anterior" ] && [[ "$f" == *_atualizacao.sql ]] && continue
    cat "$f"; echo
  done
  # each file run is listed as applied, so the program's upgrade runs none of them again
  for f in "$ROOT"/db/schema/*.sql; do
    [ "$demo" = "--anterior" ] && [[ "$f" == *_atualizacao.sql ]] && continue
    echo "INSERT INTO ESQUEMA_APLICADO (ARQUIVO) VALUES ('$(basename "$f")');"
  done
  if [ "$demo" = "--demo" ]; then
    # the demo's folders (boleto files) live beside the program the database belongs to
    pasta="$(cd "$(dirname "$target")/.." && pwd)"
    case "$pasta" in *"'"* | *'|'* | *'&'*) echo "Pasta inválida para a demonstração: $pasta" >&2; exit 1 ;; esac
    mkdir -p "$pasta/Boleto/Remessa" "$pasta/Boleto/Retorno/Processados"
    for f in "$ROOT"/db/demo/*.sql; do [ -f "$f" ] && { sed "s|@PASTA@|$pasta|g" "$f"; echo; }; done
  fi
  echo "COMMIT;"
} > "$script"
# what a procedure a file runs returns is no line of ours (errors still reach stderr)
isql-fb -q -b -i "$script" > /dev/null
# the shop's records and sealed secrets: readable by the program's (and its server's) user alone
chmod 600 "$tmp"
mv -f "$tmp" "$target"
