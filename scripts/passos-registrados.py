#!/usr/bin/env python3
"""The schema steps a shop may have applied are never edited: db/schema.sha256 holds the hash of
each released step (as sha256sum writes it), and a step whose bytes differ, a step not listed,
or a listed step gone fails the check.

  passos-registrados.py [pasta]             checks (the suite's esquema_registrado test)
  passos-registrados.py --registra [pasta]  lists the steps not yet listed; a listed one is
                                            never rewritten
<pasta> is db/schema unless given; the list is <pasta>.sha256 beside it.
"""
import hashlib
import pathlib
import sys


def hash_de(arquivo):
    return hashlib.sha256(arquivo.read_bytes()).hexdigest()


def le_lista(lista):
    registrados = {}
    if lista.exists():
        for n, linha in enumerate(lista.read_text(encoding="utf-8").splitlines(), 1):
            if not linha.strip():
                continue
            partes = linha.split(None, 1)
            if len(partes) != 2 or len(partes[0]) != 64:
                sys.exit(f"{lista}:{n}: linha inválida: {linha!r}")
            registrados[partes[1].lstrip("*").strip()] = partes[0]
    return registrados


def main(args):
    registra = "--registra" in args
    args = [a for a in args if a != "--registra"]
    pasta = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent / "db" / "schema")
    lista = pasta.with_name(pasta.name + ".sha256")
    registrados = le_lista(lista)
    passos = {p.name: p for p in sorted(pasta.glob("*.sql"))}
    if registra:
        novos = [n for n in passos if n not in registrados]
        with lista.open("a", encoding="utf-8") as f:
            for n in novos:
                f.write(f"{hash_de(passos[n])}  {n}\n")
        for n in novos:
            print(f"registrado: {n}")
        return 0
    erros = []
    for nome, arquivo in passos.items():
        if nome not in registrados:
            erros.append(f"{nome}: passo novo ainda não registrado; registre-o com "
                         f"'scripts/passos-registrados.py --registra' e faça o commit de {lista.name}")
        elif hash_de(arquivo) != registrados[nome]:
            erros.append(f"{nome}: passo já lançado foi alterado; desfaça a alteração e escreva "
                         f"a mudança num passo novo (um banco atualizado nunca roda este de novo)")
    for nome in registrados:
        if nome not in passos:
            erros.append(f"{nome}: passo já lançado foi removido; restaure-o")
    for e in erros:
        print(e)
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
