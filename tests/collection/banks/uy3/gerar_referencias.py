#!/usr/bin/env python3
"""Builds the UY3, bank 457, reference remittances (golden/*.rem): the layout writes Bradesco's records,
so the fields come from the Bradesco generator (built from the published positions of
400_posicoes.txt and 240_posicoes.txt), with this bank's number and name in the header and in the
CNAB 240 records. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(AQUI))
sys.path.insert(0, os.path.join(os.path.dirname(AQUI), "bradesco"))
from cnab_referencias import gravador, terminar  # noqa: E402
import gerar_referencias as bradesco  # noqa: E402  (the Bradesco generator, as a module)

gravar = gravador(AQUI)

if __name__ == "__main__":
    gravar("golden/uy3400.rem",
           [bradesco.header400("457", "UY3")] + bradesco.detalhes400(2) + [bradesco.trailer400(7)])
    gravar("golden/uy3240.rem", bradesco.linhas240("457", "UY3"))
    terminar()
