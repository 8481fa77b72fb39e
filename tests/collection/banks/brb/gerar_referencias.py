#!/usr/bin/env python3
"""Builds the BRB reference remittance (golden/*.rem) field by field from the bank's
published CNAB 400 positions (a 39-character "DCB001" header, 400-character details and
trailer) with the values of the harness titles worked out by hand. It does not run the
C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def asbace(chave):
    """The two ASBACE digits: weights 2,1 (mod 10), then 2..7 (mod 11) with D1 appended."""
    soma = 0
    for i, c in enumerate(reversed(chave)):
        p = int(c) * (2 if i % 2 == 0 else 1)
        soma += p - 9 if p > 9 else p
    d1 = (10 - soma % 10) % 10
    while True:
        soma, peso = 0, 2
        for c in reversed(chave + str(d1)):
            soma += int(c) * peso
            peso = 2 if peso == 7 else peso + 1
        r = soma % 11
        if r != 1:
            return f"{d1}{0 if r == 0 else 11 - r}"
        d1 = (d1 + 1) % 10


# The published bar code's key: agency 082, account 000052, digit 8, modalidade 2, nosso número 107.
assert asbace("00008200005282000001070") == "13"

HOJE8 = "10032025"
AGENCIA, CONTA, DIGITO, MODALIDADE = "082", "000052", "8", "2"


def nosso_numero(n):
    chave = "000" + AGENCIA + CONTA + DIGITO + MODALIDADE + z(n, 6) + "070"
    return (chave + asbace(chave))[13:25]


def brb400():
    # 3 titles and 1.
    header = registro(39, [(1, 6, "DCB001"), (7, 9, "075"), (10, 12, AGENCIA), (13, 18, CONTA), (19, 19, DIGITO),
                           (20, 27, "20250310"), (28, 33, "102030"), (34, 39, "000004")])

    def detalhe(doc_sac, nome, endereco, cidade, uf, cep, tipo, seu, venc, valor, nosso, juros, mora, desconto,
                desc_data, valor_desc, instrucoes, multa):
        return registro(400, [
            (1, 2, "01"), (3, 5, AGENCIA), (6, 11, CONTA), (12, 12, DIGITO), (13, 26, a(doc_sac, 14)),
            (27, 61, a(nome.upper(), 35)), (62, 96, a(endereco.upper(), 35)), (97, 111, a(cidade.upper(), 15)),
            (112, 113, uf), (114, 121, cep), (122, 122, tipo), (123, 135, a(seu, 13)), (136, 136, MODALIDADE),
            (137, 144, HOJE8),
            (145, 146, "21"),  # DM
            (147, 147, "0"), (148, 148, "0"), (149, 150, "02"), (151, 153, "070"),
            (154, 157, "7654"),  # first four characters of the convênio
            (158, 187, b(30)), (188, 195, venc), (196, 209, z(valor, 14)), (210, 221, nosso_numero(nosso)),
            (222, 223, juros), (224, 237, z(mora, 14)), (238, 251, z(0, 14)), (252, 253, desconto),
            (254, 261, desc_data), (262, 275, z(valor_desc, 14)), (276, 283, instrucoes), (284, 288, z(multa, 5)),
            (289, 328, a("Comércio de Peças Ribeira Ltda".upper(), 40)), (329, 368, b(40)), (369, 400, b(32)),
        ])

    linhas = [
        header,
        detalhe("52998224725", "José da Silva", "Av. Brasil, 1500 ", "São Paulo", "SP", "01430000", "1", "1001",
                "15042025", 15000, 1, "00", 0, "00", "00000000", 0, "00000000", 0),
        # Interest (01) and fine (03); the protest 5 days after the due date takes the first
        # place (09 05) and moves the interest instruction to the second (01 00).
        detalhe("11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116, km 98 ", "Joinville", "SC",
                "89219500", "2", "1002", "30042025", 234567, 2, "50", 117, "53", "20042025", 2345, "09050100",
                200),
        detalhe("11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro, 45 apto 12", "Curitiba", "PR",
                "80020310", "1", "1003", "15052025", 9990, 3, "00", 0, "00", "00000000", 0, "00000000", 0),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/brb400.rem", linhas)


if __name__ == "__main__":
    brb400()
    terminar()
