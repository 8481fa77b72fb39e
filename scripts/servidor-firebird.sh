#!/usr/bin/env bash
# A Firebird 3 server of its own for development and the load tests: the Debian package's
# server binary run with its own configuration, security database and the project's database
# (made from db/ like the embedded one) in one folder, listening on 127.0.0.1 only. No system
# service is used or needed.
#
#   servidor-firebird.sh iniciar <pasta> [porta] [--demo] [--banco <DADOS.FDB|backup.fbk>] [--chave <Instalacao.chave>]
#       Creates <pasta> (it must not hold a running server), picks a free port when none is
#       given, starts the server and prints the lines of a Banco.ini that reaches it as they
#       stand. --banco takes the shop's own database (a copy of its file, with every program
#       closed, or a backup that is restored) and --chave its installation key, in place of a new
#       empty database and a new key; a <pasta> that holds a database already keeps it. The SYSDBA password is drawn at random and kept only in <pasta>/senha (mode
#       600), which the printed ARQUIVO_SENHA line names instead of printing the secret.
#   servidor-firebird.sh parar <pasta>
#       Stops the server started in <pasta> by its process id and waits for it to end.
#   servidor-firebird.sh regravar <pasta>
#       Rewrites the running server's database file through its own backup and restore, so that
#       no replaced value (a secret in the older cipher) stays in its pages. The file is shut to
#       every terminal for that moment (connected ones are cut off and reconnect after).
#
# <pasta>/porta, <pasta>/pid, <pasta>/senha, <pasta>/DADOS.FDB and <pasta>/Instalacao.chave
# (the installation's key, mode 600, which every terminal names in its Instalacao.ini) are what
# the callers read.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FB_LIB=/usr/lib/x86_64-linux-gnu/firebird/3.0
[ -d "$FB_LIB" ] || FB_LIB="$(dirname "$(dirname "$(readlink -f "$(command -v isql-fb)")")")/lib/firebird/3.0"
SERVIDOR=/usr/sbin/firebird

uso() {
  echo "Uso: $0 iniciar <pasta> [porta] [--demo] [--banco <DADOS.FDB|backup.fbk>] [--chave <Instalacao.chave>] | parar <pasta> | regravar <pasta>" >&2
  exit 2
}

porta_livre() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

escuta() { # <porta>: true once something accepts on 127.0.0.1:<porta>
  python3 -c 'import socket, sys
s = socket.socket(); s.settimeout(1)
sys.exit(0 if s.connect_ex(("127.0.0.1", int(sys.argv[1]))) == 0 else 1)' "$1"
}

vivo() { [ -f "$1/pid" ] && kill -0 "$(cat "$1/pid")" 2>/dev/null; }

iniciar() {
  local pasta="$1" porta="${2:-}" demo="${3:-}" banco="${4:-}" chave="${5:-}"
  [ -x "$SERVIDOR" ] || { echo "Servidor Firebird não instalado ($SERVIDOR): instale firebird3.0-server." >&2; exit 3; }
  mkdir -p "$pasta"
  pasta="$(cd "$pasta" && pwd)"
  case "$pasta" in *"'"* | *'"'* | *' '*) echo "Pasta inválida para o servidor: $pasta" >&2; exit 2 ;; esac
  if vivo "$pasta"; then echo "Já há um servidor nesta pasta (processo $(cat "$pasta/pid"))." >&2; exit 1; fi
  [ -n "$porta" ] || porta="$(porta_livre)"
  [[ "$porta" =~ ^[0-9]+$ ]] || { echo "Porta inválida: $porta" >&2; exit 2; }
  # the shop's own files are checked before anything is made
  if [ -n "$banco" ]; then
    [ -f "$banco" ] || { echo "Banco de dados não encontrado: $banco" >&2; exit 2; }
    [ -f "$pasta/DADOS.FDB" ] && { echo "Já há um banco de dados em $pasta/DADOS.FDB: não será substituído." >&2; exit 1; }
  fi
  if [ -n "$chave" ]; then
    [ -f "$chave" ] || { echo "Chave da instalação não encontrada: $chave" >&2; exit 2; }
    [ "$(stat -c %s "$chave")" = 32 ] || { echo "Chave da instalação inválida (deve ter 32 bytes): $chave" >&2; exit 2; }
    if [ -f "$pasta/Instalacao.chave" ] && ! cmp -s "$chave" "$pasta/Instalacao.chave"; then
      echo "Já há outra chave da instalação em $pasta/Instalacao.chave: não será substituída." >&2; exit 1
    fi
  fi

  # the server's root: the package's message file, character sets and plugins, our own settings
  for f in firebird.msg intl plugins plugins.conf lib UDF; do
    [ -e "$FB_LIB/$f" ] && ln -sfn "$FB_LIB/$f" "$pasta/$f"
  done
  cat > "$pasta/firebird.conf" <<EOF
ServerMode = Super
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $porta
SecurityDatabase = $pasta/security3.fdb
DatabaseAccess = Restrict $pasta
UdfAccess = None
AuthServer = Srp
UserManager = Srp
WireCrypt = Enabled
DefaultDbCachePages = 2048
LockHashSlots = 8191
EOF
  cat > "$pasta/databases.conf" <<EOF
security.db = $pasta/security3.fdb
{
	RemoteAccess = false
}
qelt = $pasta/DADOS.FDB
EOF

  export FIREBIRD="$pasta"
  if [ ! -f "$pasta/security3.fdb" ]; then
    umask 077
    head -c 18 /dev/urandom | base64 | tr -d '/+=' > "$pasta/senha"
    local senha
    senha="$(cat "$pasta/senha")"
    isql-fb -q -b <<EOF
CREATE DATABASE '$pasta/security3.fdb' USER 'SYSDBA';
INPUT '/usr/share/firebird/3.0/security.sql';
COMMIT;
EOF
    isql-fb -q -b -user SYSDBA "$pasta/security3.fdb" <<EOF
CREATE USER SYSDBA PASSWORD '$senha' USING PLUGIN Srp;
COMMIT;
EOF
    umask 022
  fi
  if [ -n "$banco" ]; then
    # written whole under another name first: a failed copy or restore leaves no DADOS.FDB
    rm -f "$pasta/DADOS.FDB.novo"
    case "$banco" in
      *.fbk | *.FBK) (umask 077 && gbak -c -user SYSDBA "$banco" "$pasta/DADOS.FDB.novo" > /dev/null) ;;
      *) (umask 077 && cp "$banco" "$pasta/DADOS.FDB.novo") ;;
    esac
    chmod 600 "$pasta/DADOS.FDB.novo"
    mv "$pasta/DADOS.FDB.novo" "$pasta/DADOS.FDB"
  fi
  [ -f "$pasta/DADOS.FDB" ] || "$ROOT/scripts/create-db.sh" "$pasta/DADOS.FDB" $demo
  if [ -n "$chave" ] && [ ! -f "$pasta/Instalacao.chave" ]; then
    (umask 077 && cp "$chave" "$pasta/Instalacao.chave.tmp" && mv "$pasta/Instalacao.chave.tmp" "$pasta/Instalacao.chave")
  fi
  # the installation's one key, beside the database: every terminal seals and opens with it
  if [ ! -f "$pasta/Instalacao.chave" ]; then
    (umask 077 && head -c 32 /dev/urandom > "$pasta/Instalacao.chave.tmp" && mv "$pasta/Instalacao.chave.tmp" "$pasta/Instalacao.chave")
  fi
  chmod 600 "$pasta/Instalacao.chave"

  # the server's own process: its id is what `parar` ends. What it writes (the database's
  # backups and restores among them) is the owner's only.
  (cd "$pasta" && umask 077 && exec "$SERVIDOR" > "$pasta/servidor.log" 2>&1) &
  echo $! > "$pasta/pid"
  echo "$porta" > "$pasta/porta"
  for _ in $(seq 1 300); do
    escuta "$porta" && break
    vivo "$pasta" || { echo "O servidor Firebird não iniciou; veja $pasta/servidor.log e $pasta/firebird.log" >&2; exit 1; }
    sleep 0.1
  done
  escuta "$porta" || { echo "O servidor Firebird não atende na porta $porta." >&2; parar "$pasta"; exit 1; }
  cat <<EOF
Servidor Firebird no processo $(cat "$pasta/pid"), em 127.0.0.1:$porta
Banco.ini:
[BD]
IP=127.0.0.1
PORT=$porta
Path=$pasta/DADOS.FDB
USER=SYSDBA
ARQUIVO_SENHA=$pasta/senha
(ARQUIVO_SENHA aponta o arquivo da senha do SYSDBA, modo 600, lido pelo programa a cada
início: numa outra estação, copie-o com o mesmo modo e aponte a cópia)
Chave da instalação: $pasta/Instalacao.chave (modo 600). Cada estação, inclusive a deste
computador, usa este mesmo arquivo (copiado com o mesmo modo, ou numa pasta compartilhada) e
acrescenta ao seu Instalacao.ini:
[INSTALACAO]
ARQUIVO_CHAVE=$pasta/Instalacao.chave
EOF
}

parar() {
  local pasta="$1"
  [ -f "$pasta/pid" ] || { echo "Nenhum servidor iniciado em $pasta." >&2; exit 1; }
  local pid
  pid="$(cat "$pasta/pid")"
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
  fi
  rm -f "$pasta/pid"
}

regravar() {
  local pasta="$1"
  pasta="$(cd "$pasta" && pwd)"
  vivo "$pasta" || { echo "Nenhum servidor em execução em $pasta: inicie-o e rode de novo." >&2; exit 1; }
  local porta banco alvo
  porta="$(cat "$pasta/porta")"
  banco="$pasta/DADOS.FDB"
  alvo="127.0.0.1/$porta"
  export FIREBIRD="$pasta" ISC_USER=SYSDBA
  ISC_PASSWORD="$(cat "$pasta/senha")"
  export ISC_PASSWORD
  rm -f "$banco.regravando.fbk" "$banco.regravando.fdb"
  # the copy of the whole database exists first, the owner's only: a server started by an older
  # version of this script keeps that mode when it writes into it
  (umask 077 && : > "$banco.regravando.fbk")
  gfix -shut single -force 0 "$alvo:$banco"
  if gbak -b -se "$alvo:service_mgr" "$banco" "$banco.regravando.fbk" &&
     gbak -c -se "$alvo:service_mgr" "$banco.regravando.fbk" "$banco.regravando.fdb"; then
    chmod --reference="$banco" "$banco.regravando.fdb"
    mv -f "$banco.regravando.fdb" "$banco"
    rm -f "$banco.regravando.fbk"
    echo "Banco de dados regravado: $banco. Os terminais podem entrar de novo."
  else
    rm -f "$banco.regravando.fbk" "$banco.regravando.fdb"
    gfix -online "$alvo:$banco" || true
    echo "A regravação do banco de dados falhou; o arquivo original foi mantido." >&2
    exit 1
  fi
}

[ $# -ge 2 ] || uso
case "$1" in
  iniciar)
    demo="" banco="" chave=""
    args=()
    resto=("${@:3}")
    for ((i = 0; i < ${#resto[@]}; i++)); do
      case "${resto[i]}" in
        --demo) demo="--demo" ;;
        --banco) i=$((i + 1)); banco="${resto[i]:-}"; [ -n "$banco" ] || uso ;;
        --chave) i=$((i + 1)); chave="${resto[i]:-}"; [ -n "$chave" ] || uso ;;
        *) args+=("${resto[i]}") ;;
      esac
    done
    [ -n "$banco" ] && [ -n "$demo" ] && { echo "--banco e --demo não se combinam." >&2; exit 2; }
    iniciar "$2" "${args[0]:-}" "$demo" "$banco" "$chave"
    ;;
  parar) parar "$2" ;;
  regravar) regravar "$2" ;;
  *) uso ;;
esac
