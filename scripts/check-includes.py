#!/usr/bin/env python3
"""Compiles every member of each unity batch on its own, to find the files that only build by
luck of their batch (a name used without its header).

Reads build/compile_commands.json, takes each unity source's '#include "/abs/path.cpp"' lines,
and checks each file with its batch's own command and -fsyntax-only. Prints each failing file
with its first error; exits 1 when any fails. The whole tree takes minutes; --desde REF checks
only the files changed since REF (and those including a changed header), the suite's test.

    scripts/check-includes.py [-j N] [--only REGEX] [--desde REF] [--build DIR] [-v]
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

MEMBRO = re.compile(r'^\s*#\s*include\s+"(/[^"]+\.(?:cpp|cxx|cc|c))"', re.MULTILINE)
ERRO = re.compile(r"(error|erro)\b", re.IGNORECASE)


def argumentos_da_entrada(entrada):
    # "arguments" is already a list; "command" is shell-quoted, and shlex keeps the quoted -D
    # values whole, where a split on spaces or xargs loses them
    if "arguments" in entrada:
        return list(entrada["arguments"])
    return shlex.split(entrada["command"])


def comando_isolado(args, fonte):
    """The batch's command with its output and input replaced by -fsyntax-only on one file."""
    saida = []
    pular = False
    for a in args:
        if pular:
            pular = False
            continue
        if a in ("-o", "-c", "-MF", "-MT", "-MQ"):
            pular = True
            continue
        if a in ("-MD", "-MMD") or (a.startswith("-o") and len(a) > 2):
            continue
        saida.append(a)
    return saida + ["-fsyntax-only", "-c", fonte]


def membros(unidade):
    with open(unidade, encoding="utf-8") as f:
        return MEMBRO.findall(f.read())


def primeiro_erro(texto):
    linhas = texto.splitlines()
    for linha in linhas:
        if ERRO.search(linha) and ":" in linha:
            return linha.strip()
    return linhas[0].strip() if linhas else "(sem mensagem do compilador)"


def verificar(tarefa):
    fonte, diretorio, args, alvo = tarefa
    try:
        r = subprocess.run(args, cwd=diretorio, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           text=True, errors="replace")
    except OSError as e:
        return fonte, alvo, 127, f"{args[0]}: error: {e}"
    return fonte, alvo, r.returncode, r.stdout


def alterados(raiz, ref):
    """Paths changed since the first of the refs that exists and HEAD has gone past (working
    tree included): on the branch itself the next ref (HEAD~1) gives its last commit. None when
    none serves, as in a clone without history."""
    def git(*args):
        return subprocess.run(["git", *args], cwd=raiz, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    cabeca = git("rev-parse", "HEAD").stdout.strip()
    for r in ref.split(","):
        if git("rev-parse", "--verify", "-q", r + "^{commit}").returncode != 0:
            continue
        base = git("merge-base", r, "HEAD").stdout.strip() or r
        if base == cabeca:
            continue
        saida = subprocess.run(["git", "diff", "--name-only", base], cwd=raiz,
                               stdout=subprocess.PIPE, text=True, check=True).stdout
        return {os.path.join(raiz, l) for l in saida.splitlines() if l}
    return None


def toca(fonte, mudados, cabecalhos):
    if fonte in mudados:
        return True
    if not cabecalhos:
        return False
    with open(fonte, encoding="utf-8", errors="replace") as f:
        texto = f.read()
    return any(f'#include "{c}"' in texto for c in cabecalhos)


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("-j", type=int, default=4, help="compilations at once (4)")
    p.add_argument("--only", help="checks only the files whose path matches this regex")
    p.add_argument("--desde", metavar="REF",
                   help="only the files changed since REF's merge base (refs split by commas: "
                        "the first that exists)")
    p.add_argument("--build", default=os.path.join(raiz, "build"),
                   help="build folder holding compile_commands.json (build/)")
    p.add_argument("-v", "--verbose", action="store_true",
                   help="prints the whole compiler output of each failing file")
    opcoes = p.parse_args()

    banco = os.path.join(opcoes.build, "compile_commands.json")
    if not os.path.isfile(banco):
        sys.exit(f"{banco} ausente: configure o build antes (cmake --preset default).")
    with open(banco, encoding="utf-8") as f:
        entradas = json.load(f)

    filtro = re.compile(opcoes.only) if opcoes.only else None
    mudados = alterados(raiz, opcoes.desde) if opcoes.desde else None
    if opcoes.desde and mudados is None:
        print(f"Nenhuma das referências {opcoes.desde} existe: nada a comparar.")
        return 0
    # headers are included by their path under src/ or tests/
    cabecalhos = set()
    for m in mudados or ():
        if m.endswith(".h"):
            rel = os.path.relpath(m, raiz)
            for pasta in ("src/", "tests/"):
                if rel.startswith(pasta):
                    cabecalhos.add(rel[len(pasta):])
    tarefas = {}
    for entrada in entradas:
        unidade = entrada["file"]
        if not os.path.isabs(unidade):
            unidade = os.path.join(entrada["directory"], unidade)
        if "/Unity/unity_" not in unidade:
            continue
        if not os.path.isfile(unidade):
            sys.exit(f"{unidade} ausente: configure o build antes.")
        args = argumentos_da_entrada(entrada)
        alvo = os.path.basename(os.path.dirname(os.path.dirname(unidade)))
        alvo = alvo[:-4] if alvo.endswith(".dir") else alvo
        for fonte in membros(unidade):
            if filtro and not filtro.search(fonte):
                continue
            if mudados is not None and not toca(fonte, mudados, cabecalhos):
                continue
            # a file built by two targets is checked with each one's command
            comando = comando_isolado(args, fonte)
            tarefas.setdefault((fonte, tuple(comando)),
                               (fonte, entrada["directory"], comando, alvo))

    if not tarefas:
        if mudados is not None:
            print("Nenhum arquivo alterado a verificar.")
            return 0
        sys.exit("Nenhum arquivo a verificar.")

    falhas = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, opcoes.j)) as pool:
        for fonte, alvo, codigo, texto in pool.map(verificar, sorted(tarefas.values())):
            if codigo != 0:
                falhas.append(fonte)
                rel = os.path.relpath(fonte, raiz)
                print(f"FALHA {rel} ({alvo})\n    {primeiro_erro(texto)}", flush=True)
                if opcoes.verbose:
                    print(texto, flush=True)

    print(f"{len({t[0] for t in tarefas.values()})} arquivos verificados, "
          f"{len(set(falhas))} com falha.")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
