"""Field functions shared by the reference generators of every bank folder
(banks/<bank>/gerar_referencias.py). A generator builds each record field by field from
the published positions; `registro` checks contiguity and width.

The references are not kept in the repository: the build runs every generator with
QELT_REFERENCIAS naming a folder of the build tree, where each file lands at its path
below tests/ (banks/<bank>/golden/x.rem -> $QELT_REFERENCIAS/collection/banks/<bank>/golden/
x.rem); the tests' file lookup falls back to that folder.
"""
import os
import sys

TESTES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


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


def destino(pasta, nome):
    """Where a bank folder's file goes: its path below tests/, below QELT_REFERENCIAS."""
    raiz = os.environ.get("QELT_REFERENCIAS")
    if not raiz:
        sys.exit("QELT_REFERENCIAS não definido: a pasta onde as referências são gravadas")
    caminho = os.path.join(raiz, os.path.relpath(pasta, TESTES), nome)
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    return caminho


# The plain letter of U+00C0 to U+017F ("." where the character is no accented letter), as
# the program folds a remittance's text.
_LETRA_BASE = ("AAAAAA.CEEEEIIII.NOOOOO.OUUUUY.."
               "aaaaaa.ceeeeiiii.nooooo.ouuuuy.y"
               "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"
               "GgGgHh..IiIiIiIiI...JjKk.LlLlLl."
               ".LlNnNnNn...OoOoOo..RrRrRrSsSsSs"
               "SsTtTt..UuUuUuUuUuUuWwYyYZzZzZz.")


def sem_acentos(linha):
    """Accented letters as their plain letters; in a line written in capitals (a letter A-Z
    and none a-z) the plain letter is a capital."""
    maiuscula = any("A" <= c <= "Z" for c in linha) and not any("a" <= c <= "z" for c in linha)
    r = ""
    for c in linha:
        base = _LETRA_BASE[ord(c) - 0xC0] if 0xC0 <= ord(c) < 0x180 else "."
        if base == ".":
            r += c
        else:
            r += base.upper() if maiuscula else base
    return r


def gravador(pasta):
    """The writer of one bank folder's bank files: Latin-1 records ending in CR LF. A
    remittance (.rem) carries no accented letter: the banks ask for plain ones."""

    def gravar(nome, linhas, strip=False):
        if nome.endswith(".rem"):
            linhas = [sem_acentos(linha) for linha in linhas]
        conteudo = b"".join((linha.rstrip(" ") if strip else linha).encode("latin-1") + b"\r\n"
                            for linha in linhas)
        with open(destino(pasta, nome), "wb") as f:
            f.write(conteudo)

    return gravar


def gravador_texto(pasta):
    """The writer of a reader's expected findings: UTF-8 lines ending in LF."""

    def gravar_texto(nome, linhas):
        with open(destino(pasta, nome), "wb") as f:
            f.write(("\n".join(linhas) + "\n").encode("utf-8"))

    return gravar_texto


def terminar():
    pass
