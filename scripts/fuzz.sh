#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and UndefinedBehavior-
# Sanitizer on every library they use) into build-fuzz/ and runs each for the given seconds.
#   scripts/fuzz.sh [seconds] [target...]     default 60 seconds, every target
# Seeds are the tests' fixtures, read where they are; what the fuzzer finds new goes to
# build-fuzz/corpus/<target>, a crash to build-fuzz/crashes/. Not run by CI.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QELT_FUZZ_DIR:-$ROOT/build-fuzz}"
SEGUNDOS="${1:-60}"
shift || true
JOBS="${QELT_JOBS:-$(nproc)}"

command -v clang++ >/dev/null || { echo "clang não instalado: apt-get install clang" >&2; exit 1; }
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" --preset fuzz -B "$BUILD"
fi
cmake --build "$BUILD" -j "$JOBS" --target fuzz_todos

T="$ROOT/tests"
SHARED="$ROOT/../shared"
# The CNAB seeds are the tests' bank files, which the generators write.
G="$BUILD/gerados"
"$T/collection/gerar_referencias.sh" "$G"
# A spreadsheet seed written the way the tests write theirs.
mkdir -p "$G/planilha"
[ -f "$G/planilha/p.xlsx" ] || echo '[["CODIGO","DESCRICAO","PRECO"],[1,"Café",10.5]]' |
  /usr/bin/python3 "$T/platform/spreadsheet/escrever_planilha.py" "$G/planilha/p.xlsx" || true
declare -A SEMENTES=(
  [fuzz_xml]="$T/fiscal/core/fixtures $T/fiscal/sat/fixtures"
  [fuzz_respostas]="$T/fiscal/core/fixtures"
  [fuzz_cnab]="$G/collection/fixtures $(echo "$G"/collection/banks/*/fixtures) $SHARED/oracles/banks/files/brcobranca/arquivos $SHARED/oracles/banks/files/laravel-boleto/cnab240 $SHARED/oracles/banks/files/laravel-boleto/cnab400"
  [fuzz_brcode]="$T/pix"
  [fuzz_pixjson]="$T/pix"
  [fuzz_ini]="$ROOT/config $T/platform/ini"
  [fuzz_windows1252]="$T/fiscal/sat/fixtures $G/collection/fixtures"
  [fuzz_relatorio]="$ROOT/Relatorio"
  [fuzz_cupom]="$T/platform/posprinter/golden $T/platform/posprinter"
  [fuzz_planilha]="$G/planilha"
  [fuzz_cfe]="$T/fiscal/sat/fixtures $T/fiscal/sat/golden"
  [fuzz_ibpt]="$T/fiscal/ibpt/fixtures"
  [fuzz_tef]="$T/platform/devices"
  [fuzz_balanca]="$T/pos/screens"
  [fuzz_atualizacao]="$G/planilha"
  [fuzz_nfe]="$T/fiscal/core/fixtures $T/fiscal/nfe/xml/golden $T/fiscal/nfe/eventos/fixtures $SHARED/oracles/nfe/samples"
  [fuzz_nfeini]="$ROOT/fuzz/sementes/nfe_ini $ROOT/fuzz/sementes/eventos_ini"
  [fuzz_boletoini]="$ROOT/fuzz/sementes/boleto_ini"
  [fuzz_pixpsp]="$T/pix"
  [fuzz_ctexml]="$T/fiscal/cte/xml/golden $T/fiscal/cte/fixtures"
  [fuzz_cteini]="$ROOT/fuzz/sementes/cte_ini"
  [fuzz_cterespostas]="$ROOT/fuzz/sementes/cte_respostas"
  [fuzz_bancoapi]="$ROOT/fuzz/sementes/banco_api"
  [fuzz_importalote]="$T/fiscal/nfe/xml/golden $SHARED/oracles/nfe/samples"
)
ALVOS=("$@")
((${#ALVOS[@]})) || ALVOS=(fuzz_xml fuzz_respostas fuzz_cnab fuzz_brcode fuzz_pixjson fuzz_ini fuzz_windows1252 fuzz_relatorio fuzz_cupom
  fuzz_planilha fuzz_cfe fuzz_ibpt fuzz_tef fuzz_balanca fuzz_atualizacao fuzz_nfe fuzz_nfeini fuzz_boletoini fuzz_pixpsp
  fuzz_ctexml fuzz_cteini fuzz_cterespostas fuzz_bancoapi fuzz_importalote)

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$BUILD/crashes"
falhas=()
for alvo in "${ALVOS[@]}"; do
  corpus="$BUILD/corpus/$alvo"
  mkdir -p "$corpus"
  sementes=()
  for d in ${SEMENTES[$alvo]:-}; do [ -d "$d" ] && sementes+=("$d"); done
  echo "== $alvo ($SEGUNDOS s)"
  if ! "$BUILD/fuzz/$alvo" -max_total_time="$SEGUNDOS" -max_len=65536 -rss_limit_mb=4096 -timeout=20 \
      -artifact_prefix="$BUILD/crashes/$alvo-" "$corpus" "${sementes[@]}" 2>"$BUILD/$alvo.log"; then
    falhas+=("$alvo")
    tail -40 "$BUILD/$alvo.log"
  else
    tail -1 "$BUILD/$alvo.log"
  fi
done
if ((${#falhas[@]})); then
  echo "Achados em: ${falhas[*]} (entradas em $BUILD/crashes)" >&2
  exit 1
fi
echo "Nenhum achado."
