#!/usr/bin/env python3
"""Each column of db/schema is defined in one type: a file that widens a table another file
made names a column again only in the same type and default, so the database does not depend
on which file ran first. Usage: colunas_schema.py <folder of .sql files>"""
import collections
import glob
import re
import sys

TIPO = re.compile(r"^\s*(VARCHAR|CHAR|NUMERIC|DECIMAL|INTEGER|SMALLINT|BIGINT|DATE|TIMESTAMP|TIME|BLOB|"
                  r"DOUBLE PRECISION|FLOAT)\b\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+))?\s*\))?(.*)$", re.I | re.S)


def definicoes(pasta):
    """(table, column) -> [(file, type text)] from QELT_COLUNA calls and CREATE TABLE bodies."""
    achadas = collections.defaultdict(list)
    for arquivo in sorted(glob.glob(pasta + "/*.sql")):
        texto = open(arquivo, encoding="utf-8").read()
        for m in re.finditer(r"QELT_COLUNA\('(\w+)',\s*'(\w+)',\s*'((?:[^']|'')*)'\)", texto):
            achadas[(m.group(1).upper(), m.group(2).upper())].append((arquivo, m.group(3).replace("''", "'")))
        for m in re.finditer(r"CREATE TABLE\s+(\w+)\s*\(", texto, re.I):
            tabela, i, nivel, inicio, partes = m.group(1).upper(), m.end(), 1, m.end(), []
            while nivel:
                c = texto[i]
                if c == "(":
                    nivel += 1
                elif c == ")":
                    nivel -= 1
                if (c == "," and nivel == 1) or nivel == 0:
                    partes.append(texto[inicio:i])
                    inicio = i + 1
                i += 1
            for parte in partes:
                parte = re.sub(r"--[^\n]*", "", parte).strip()
                if not parte:
                    continue
                palavras = parte.split(None, 1)
                if palavras[0].upper() in ("PRIMARY", "CONSTRAINT", "FOREIGN", "UNIQUE", "CHECK"):
                    continue
                achadas[(tabela, palavras[0].upper())].append((arquivo, (palavras[1] if len(palavras) > 1 else "")
                                                               .replace("''", "'")))
    return achadas


def tipo(texto):
    m = TIPO.match(texto)
    if not m:
        return None  # computed columns and the like
    base = {"DECIMAL": "NUMERIC", "CHAR": "VARCHAR"}.get(m.group(1).upper(), m.group(1).upper())
    resto = m.group(4)
    if base == "BLOB":
        base += " TEXT" if re.search(r"SUB_TYPE\s+(1|TEXT)\b", resto, re.I) else ""
    padrao = re.search(r"DEFAULT\s+('[^']*'|[\w.\-]+)", resto, re.I)
    return (base, m.group(2), m.group(3) or ("0" if base == "NUMERIC" else None),
            padrao.group(1).upper() if padrao else None)


def main():
    falhas = []
    for (tabela, coluna), lista in sorted(definicoes(sys.argv[1]).items()):
        tipos = {tipo(t) for _, t in lista} - {None}
        if len(tipos) > 1:
            falhas.append("%s.%s: %s" % (tabela, coluna, "; ".join("%s %s" % (a.rsplit("/", 1)[-1], t.strip())
                                                                    for a, t in lista)))
    for f in falhas:
        print(f)
    sys.exit(1 if falhas else 0)


if __name__ == "__main__":
    main()
