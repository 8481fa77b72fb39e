#!/usr/bin/env python3
"""Dates and times come from the shop's clock (os::TRelogioLoja: the context's, the session's,
or the process's for engines), never from the machine's zone. Fails on a call of the machine's
local clock in src outside the clock's own files and the allow-list, naming file and line.
A UTC instant (currentDateTimeUtc) and elapsed-time measures (QElapsedTimer) are fine."""
import argparse
import os
import re
import sys

RELOGIO_LOCAL = re.compile(
    r"\b(QDate\s*::\s*currentDate|QDateTime\s*::\s*currentDateTime|QTime\s*::\s*currentTime)\s*\(")
PROPRIOS = re.compile(r"^src/platform/os/Relogio[^/]*$")


def permitidos(caminho):
    """The allow-list: `path | reason` a line, '#' comments; a path without a reason is refused."""
    lista = {}
    if not caminho:
        return lista
    with open(caminho, encoding="utf-8") as f:
        for n, linha in enumerate(f, 1):
            linha = linha.split("#", 1)[0].strip()
            if not linha:
                continue
            arquivo, _, motivo = (p.strip() for p in linha.partition("|"))
            if not motivo:
                sys.exit(f"{caminho}:{n}: '{arquivo}' sem o motivo (arquivo | motivo)")
            lista[arquivo] = motivo
    return lista


def sem_comentario(linha):
    return linha.split("//", 1)[0]


def confere(raiz, lista):
    falhas = []
    for pasta, _, arquivos in os.walk(os.path.join(raiz, "src")):
        for nome in sorted(arquivos):
            if not nome.endswith((".cpp", ".h")):
                continue
            completo = os.path.join(pasta, nome)
            relativo = os.path.relpath(completo, raiz).replace(os.sep, "/")
            if PROPRIOS.match(relativo) or relativo in lista:
                continue
            with open(completo, encoding="utf-8", errors="replace") as f:
                for n, linha in enumerate(f, 1):
                    if RELOGIO_LOCAL.search(sem_comentario(linha)):
                        falhas.append(f"{relativo}:{n}: {linha.strip()}")
    return falhas


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--raiz", required=True)
    ap.add_argument("--permitidos")
    a = ap.parse_args()
    falhas = confere(a.raiz, permitidos(a.permitidos))
    for f in falhas:
        print(f)
    if falhas:
        print("The lines above read the machine's clock: take the session's (sessao.Hoje(), Agora(), "
              "AgoraLocal()), the context's (contexto.Relogio()) or, in an engine with no caller's "
              "moment, os::RelogioDoProcesso(); a UTC instant is currentDateTimeUtc().")
        return 1
    print("No file reads the machine's clock")
    return 0


if __name__ == "__main__":
    sys.exit(main())
