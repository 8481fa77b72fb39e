#!/usr/bin/env bash
# Starts Plenzivo from the build, preparing on the first run what an installation has:
# Plenzivo.ini (the XML folders Kolvemarte writes by default, the archive service address and key) and the
# SQLite store Plenzivo.db with its table "arquivos". Kolvemarte's Banco.ini is shared.
#   PLENZIVO_URL   base address of the archive service (ends with "/")
#   PLENZIVO_CHAVE access key given by the service
# The service accepts a file by answering a 2xx status with the JSON {"msg":"100"}; any other
# answer is a refusal, shown in the Monitor tab, and the file goes again at the next run.
# Plenzivo.ini also takes [WEBSERVICE] CABundle (PEM of extra trusted authorities) and,
# for the dashboard that stays switched off, [DASHBOARD] HOST, DRIVERID, SERVER, PORT,
# DATABASE, USER, PASSWORD and SENHA_INICIAL.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${QELT_BUILD_DIR:-$ROOT/build}/bin"
export FIREBIRD="$BIN/firebird"
[ -x "$BIN/Plenzivo" ] || cmake --build "${QELT_BUILD_DIR:-$ROOT/build}" -j 3 --target Plenzivo

if [ ! -f "$BIN/Plenzivo.db" ]; then
  sqlite3 "$BIN/Plenzivo.db" "create table arquivos (path varchar(35) not null, hash char(40) not null);
                              create index arquivos_path_hash on arquivos (path, hash);"
fi
if [ ! -f "$BIN/Plenzivo.ini" ]; then
  chave=""
  [ -n "${PLENZIVO_CHAVE:-}" ] && chave="$(cd "$BIN" && QT_QPA_PLATFORM=offscreen ./Plenzivo --cifrar-chave "$PLENZIVO_CHAVE")"
  {
    printf '[BANCO]\r\nDRIVERID=SQLite\r\nDATABASE=%s\r\n\r\n[DATA]\r\n' "$BIN/Plenzivo.db"
    # the defaults of Kolvemarte's fiscal settings (sent notes, events, voidings), so what one
    # program writes the other uploads; NF-e of purchases have no writer and get a folder of their own
    for k in nfenfce_upload_xml_1:NFE/enviadas nfenfce_upload_xml_2:NFCe/enviadas cte_upload_xml:CTe/Enviadas \
             mdfe_upload_xml:MDFe/MDFe events_upload_nfenfce_xml_1:NFE/Evento \
             events_upload_nfenfce_xml_2:NFCe/Evento events_upload_cte_xml_1:CTe/Eventos \
             events_upload_cte_xml_2:CTe/CCe events_upload_cte_xml_3:CTe/Eventos \
             inutilization_upload_nfenfce_xml_1:NFE/Inutilizacao inutilization_upload_nfenfce_xml_2:NFCe/Inutilizacao \
             inutilization_upload_cte_xml:CTe/Inutilizacao nfe_upload_xml_1:NFE/Entrada; do
      mkdir -p "$BIN/${k#*:}"
      printf '%s=%s\r\n' "${k%%:*}" "$BIN/${k#*:}"
    done
    printf '\r\n[WEBSERVICE]\r\nUrl=%s\r\nChave=%s\r\n' "${PLENZIVO_URL:-https://arquivo.qelt.com.br/}" "$chave"
  } > "$BIN/Plenzivo.ini"
fi

# Without a display the window stays offscreen; the runs and the log in bin/LOG go on.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
cd "$BIN"
exec ./Plenzivo
