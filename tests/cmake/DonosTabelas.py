#!/usr/bin/env python3
"""Each table family has one owner folder (db/donos.txt): only files under it write the
family's tables. A write is an INSERT, UPDATE, DELETE, MERGE or UPDATE OR INSERT in the
SQL text of a file under src/, a row helper (InsereLinha, AtualizaLinha, ...) given the table, or a dataset posted in a file that gives its SELECT (or its
UpdateTableName) there; a table named by a placeholder (%1) is not seen. Writes outside the
owner fail the check, and so does a table no owner claims; the pending list names the foreign writes not moved yet, each file and table,
and an entry no longer needed fails too, so the list only shrinks."""
import argparse
import os
import re
import sys

ESCRITA = re.compile(
    r"\b(?:UPDATE\s+OR\s+INSERT\s+INTO|INSERT\s+INTO|MERGE\s+INTO|DELETE\s+FROM)\s+([A-Z_][A-Z0-9_$]*)"
    r"|\bUPDATE\s+([A-Z_][A-Z0-9_$]*)(?:\s+[A-Z_][A-Z0-9_]*)?\s+SET\b", re.I)
SELECT_FROM = re.compile(r"^\s*SELECT\b.*?\bFROM\s+([A-Z_][A-Z0-9_$]*)", re.I | re.S)


def literais(texto):
    """The file's string literals, adjacent ones joined, with the position of each."""
    saida, i, n = [], 0, len(texto)
    ultimo_fim = None
    while i < n:
        c = texto[i]
        if texto.startswith("//", i):
            i = texto.find("\n", i)
            i = n if i < 0 else i
        elif texto.startswith("/*", i):
            i = texto.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            j = i + 1
            while j < n and texto[j] != "'":
                j += 2 if texto[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            bruta = i > 0 and texto[i - 1] == "R"
            if bruta:
                abre = texto.find("(", i)
                fecho = ")" + texto[i + 1:abre] + '"'
                fim = texto.find(fecho, abre)
                conteudo, j = texto[abre + 1:fim], fim + len(fecho) - 1
            else:
                j = i + 1
                while j < n and texto[j] != '"':
                    j += 2 if texto[j] == "\\" else 1
                conteudo = texto[i + 1:j]
            if ultimo_fim is not None and texto[ultimo_fim:i].strip() == "":
                saida[-1] = (saida[-1][0] + conteudo, saida[-1][1])
            else:
                saida.append((conteudo, i))
            i = ultimo_fim = j + 1
        else:
            if not c.isspace() and ultimo_fim is not None and i >= ultimo_fim:
                ultimo_fim = None
            i += 1
    return saida


def escritas(texto):
    """(table, how) of every write the file's text makes."""
    achadas = set()
    lits = literais(texto)
    for sql, _ in lits:
        for m in ESCRITA.finditer(sql):
            achadas.add(((m.group(1) or m.group(2)).upper(), "SQL"))
    # a row written through a helper that takes the table's name
    for m in re.finditer(r"\b(?:InsereLinha|AtualizaLinha|InsereComChave|ExcluiLinha)\s*\(\s*[^,()]+,\s*"
                         r"(?:QStringLiteral\s*\(\s*)?\"(\w+)\"", texto):
        achadas.add((m.group(1).upper(), "linha"))
    # a dataset posted here, whose table this file names
    for nome in set(re.findall(r"\b([A-Za-z_]\w*)\s*(?:\.|->)\s*Post\s*\(\s*\)", texto)):
        tabela = re.search(r"\b" + nome + r"\s*(?:\.|->)\s*UpdateTableName\s*=\s*(?:QStringLiteral\()?\"(\w+)\"", texto)
        if tabela:
            achadas.add((tabela.group(1).upper(), "Post"))
            continue
        for m in re.finditer(r"\b" + nome + r"\s*(?:\.|->)\s*SetSQL\s*\(", texto):
            seguinte = [s for s, pos in lits if pos >= m.end()][:1]
            if seguinte and SELECT_FROM.match(seguinte[0]) and re.match(r"\s*(?:QStringLiteral\s*\(\s*)?\"", texto[m.end():]):
                achadas.add((SELECT_FROM.match(seguinte[0]).group(1).upper(), "Post"))
    return achadas


def ler_lista(caminho):
    linhas = []
    with open(caminho, encoding="utf-8") as f:
        for linha in f:
            linha = linha.split("#", 1)[0].split()
            if linha:
                linhas.append(linha)
    return linhas


def dono(tabela, donos):
    if tabela in donos:
        return donos[tabela]
    prefixos = [p for p in donos if p.endswith("*") and tabela.startswith(p[:-1])]
    return donos[max(prefixos, key=len)] if prefixos else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--raiz", required=True, help="the tree whose src/ is checked")
    ap.add_argument("--donos", required=True, help="table family -> owner folder")
    ap.add_argument("--pendentes", required=True, help="foreign writes not moved yet: file table")
    a = ap.parse_args()
    entradas = ler_lista(a.donos)
    donos = {t.upper(): pasta.strip("/") for t, pasta in entradas if t != "*"}
    livres = ["src/" + pasta.strip("/") for t, pasta in entradas if t == "*"]  # may write any family
    pendentes = {(arq, t.upper()) for arq, t in ler_lista(a.pendentes)}
    usados, falhas, arquivos = set(), [], 0
    for pasta, _, nomes in os.walk(os.path.join(a.raiz, "src")):
        for nome in sorted(nomes):
            if not nome.endswith((".cpp", ".h")):
                continue
            caminho = os.path.join(pasta, nome)
            rel = os.path.relpath(caminho, a.raiz).replace(os.sep, "/")
            arquivos += 1
            if any(rel == livre or rel.startswith(livre + "/") for livre in livres):
                continue
            with open(caminho, encoding="utf-8", errors="replace") as f:
                texto = f.read()
            for tabela, como in sorted(escritas(texto)):
                pasta_dona = dono(tabela, donos)
                if pasta_dona is None:
                    falhas.append(f"{rel}: {tabela} ({como}) has no owner in {a.donos}")
                elif not rel.startswith("src/" + pasta_dona + "/"):
                    if (rel, tabela) in pendentes:
                        usados.add((rel, tabela))
                        print(f"pending: {rel} writes {tabela}, owned by src/{pasta_dona}")
                    else:
                        falhas.append(f"{rel}: writes {tabela} ({como}), owned by src/{pasta_dona}: "
                                      "call a function of the owner's service")
    for arq, tabela in sorted(pendentes - usados):
        falhas.append(f"{arq} {tabela}: pending entry no longer needed, remove it from {a.pendentes}")
    if falhas:
        print("Writes outside the owner's folder:\n" + "\n".join(falhas))
        return 1
    print(f"{arquivos} files checked: every write in its owner's folder ({len(usados)} pending)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
