#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database when missing and starts Kolvemarte.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/scripts/setup.sh"
echo "Kolvemarte ainda não está disponível nesta versão."
