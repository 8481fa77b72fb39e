#!/usr/bin/env bash
# Installs what the build, the tests and the program need, then configures and
# builds into build/. Idempotent: quick when nothing changed.
#   setup.sh              everything: the programs, the tests and the benchmarks (./test.sh)
#   setup.sh --programas  only the two programs and what they run beside them (./run.sh)
set -euo pipefail
alvo=()
case "${1:-}" in
  --programas) alvo=(--target programas) ;;
  "") ;;
  *) echo "Uso: $0 [--programas]" >&2; exit 2 ;;
esac
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QELT_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config mold
  # Qt 6 with the database drivers (Firebird, MySQL, SQLite)
  qt6-base-dev libqt6sql6-ibase libqt6sql6-mysql libqt6sql6-sqlite
  # Qt's own Portuguese texts (file dialogs, standard buttons), loaded at the programs' start
  qt6-translations-l10n
  # charts of the dashboard tab
  qt6-charts-dev libqt6opengl6-dev
  # Qt 6 Serial Port: the point of sale's scale
  qt6-serialport-dev
  # Firebird 3: embedded engine, client library and isql-fb/gbak; the client's headers
  # (the data layer describes result columns through the client library in one call)
  firebird3.0-server-core firebird3.0-utils libfbclient2 firebird-dev
  # the server binary of scripts/servidor-firebird.sh (the several-terminals load test)
  firebird3.0-server
  # XML, crypto, HTTP, archives, JSON
  libxml2-dev libxml2-utils xmlsec1 libssl-dev libcurl4-openssl-dev
  libzip-dev zlib1g-dev nlohmann-json3-dev
  # user and installation passwords: Argon2id (crypto_pwhash)
  libsodium-dev
  # QR codes and bar codes (and their decoder for the tests); PDF text for report tests
  libqrencode-dev libzint-dev zbar-tools poppler-utils
  # the zint command draws bar codes that tests read back with zbarimg
  zint
  # PDF passwords on boletos (and the qpdf tool that checks them in tests)
  libqpdf-dev qpdf
  # the one formatter version the tree is formatted by (scripts/format.sh, the suite's check)
  clang-format-14
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # Plenzivo's store of delivered files, prepared by scripts/plenzivo.sh
  sqlite3
  # spreadsheet imports: .xls reader; tests write sheets with openpyxl, turn them into .xls
  # with ssconvert, serve FTPS with pyftpdlib and check encrypted ZIPs with 7z
  libfreexl-dev python3-openpyxl gnumeric python3-pyftpdlib python3-openssl p7zip-full
  # the bank web-service tests pack movement files with zip, as one bank sends them
  zip
  # the sales-app tests start their own MariaDB server and read it back with its client
  mariadb-server mariadb-client
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Instalando pacotes: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # the Firebird server package would start a system service (and draws its own SYSDBA password
  # unattended): nothing here uses that service, so services stay down during the install
  bloqueio=""
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    printf '#!/bin/sh\nexit 101\n' > /usr/sbin/policy-rc.d && chmod +x /usr/sbin/policy-rc.d
    bloqueio=/usr/sbin/policy-rc.d
  fi
  trap '[ -n "$bloqueio" ] && rm -f "$bloqueio"' EXIT
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
  [ -n "$bloqueio" ] && rm -f "$bloqueio"
  bloqueio=""
fi

# --- bank layout tests: the outside bar-code checker (npm, pinned, outside the repository) ---
if command -v npm >/dev/null 2>&1; then
  "$ROOT/tests/collection/banks/instalar_boleto_utils.sh"
fi
# --- end of the bar-code checker ---

# --- the official XSD packages (npm registry, pinned, outside the repository) ---
"$ROOT/scripts/instalar_schemas.sh"

# ccache (set up as the compiler launcher in CMakeLists.txt) reuses objects across clones of
# the repository, as CI builds a fresh clone; room for a few build trees of this size.
ccache --max-size=20G > /dev/null
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" --preset default -B "$BUILD" -DCMAKE_BUILD_TYPE="${QELT_BUILD_TYPE:-RelWithDebInfo}"
fi
# CI asks for warnings as errors (QELT_WERROR=ON); the build tree keeps what was last asked
if [ -n "${QELT_WERROR:-}" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DQELT_WERROR="$QELT_WERROR" > /dev/null
fi
TIMEFORMAT='Compilação: %R s de relógio, %U s de CPU do usuário, %S s de sistema'
time cmake --build "$BUILD" -j "$(nproc)" ${alvo[@]+"${alvo[@]}"}
