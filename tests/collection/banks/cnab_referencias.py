"""Field functions shared by the reference generators of every bank folder
(banks/<bank>/gerar_referencias.py). A generator builds each record field by field from
the published positions; `registro` checks contiguity and width.

Run a bank's generator with --conferir to compare with the committed files instead of
writing them (the ctest entry "collection_banks_referencias" does that for every bank).
"""
import os
import sys

CONFERIR = "--conferir" in sys.argv
DIFERENCAS = []


def registro(largura, campos):
    """campos: (inicio, fim, valor) with 1-based inclusive positions, in order."""
    texto = ""
    esperado = 1
    for inicio, fim, valor in campos:
        assert inicio == esperado, (inicio, esperado, valor)
        assert len(valor) == fim - inicio + 1, (inicio, fim, repr(valor), len(valor))
        texto += valor
        esperado = fim + 1
    assert len(texto) == largura, (len(texto), largura)
    return texto


def a(texto, n):  # text, left-aligned, blank-filled, cut
    return texto[:n].ljust(n)


def d(texto, n):  # text right-aligned with blanks
    return texto[:n].rjust(n)


def z(texto, n):  # digits right-aligned, zero-filled
    return str(texto)[:n].rjust(n, "0")


def b(n):
    return " " * n


def gravador(pasta):
    """The writer of one bank folder: writes (or, with --conferir, compares) a file."""

    def gravar(nome, linhas, strip=False):
        conteudo = b"".join((linha.rstrip(" ") if strip else linha).encode("latin-1") + b"\r\n"
                            for linha in linhas)
        caminho = os.path.join(pasta, nome)
        if CONFERIR:
            with open(caminho, "rb") as f:
                if f.read() != conteudo:
                    DIFERENCAS.append(caminho)
        else:
            with open(caminho, "wb") as f:
                f.write(conteudo)

    return gravar


def terminar():
    if DIFERENCAS:
        print("referências diferentes do que as posições publicadas dão:", *DIFERENCAS, sep="\n  ")
        sys.exit(1)
    if CONFERIR:
        print("referências conferidas")
