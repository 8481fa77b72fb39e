#!/usr/bin/env python3
"""Builds the Banco Mercantil reference remittance (golden/mercantil400.rem) field by field
from the published record positions, with the values of the harness titles worked out by hand.
It does not run the C++ code. The bank writes CNAB 400 remittances only.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE6 = "100325"
AGENCIA, MODALIDADE, CARTEIRA = "1234", "22", "09"  # no two-character modalidade: 22


def dv_mercantil(entrada):
    """Weights 2 to 9 from the right, repeating; remainders 0 and 1 give 0, else 11 - r."""
    soma, peso = 0, 2
    for c in reversed(entrada):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "0" if r < 2 else str(11 - r)


assert dv_mercantil("0301" + "22" + "09" + "000123") == "1"


def bloco(n):
    """Agency, modalidade, carteira, nosso número (6) and its digit: 15 characters."""
    entrada = AGENCIA + MODALIDADE + CARTEIRA + z(n, 6)
    return entrada + dv_mercantil(entrada)


def mercantil400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 30, AGENCIA), (31, 45, z(CNPJ, 15)),
        (46, 46, " "), (47, 76, a(NOME, 30)), (77, 79, "389"), (80, 94, "BANCO MERCANTIL"), (95, 100, HOJE6),
        (101, 381, b(281)), (382, 389, "01600   "), (390, 394, "00001"), (395, 400, "000001"),
    ]).upper()

    def detalhe(seq, multa, dmulta, seu, n, doc, venc, valor, aceite, juros, ddata, desc, tipo, docsac, nome,
                endereco, bairro, cep, cidade, uf, avalista):
        return registro(400, [
            (1, 1, "1"), (2, 4, "092" if multa else "000"), (5, 17, z(multa, 13)), (18, 23, dmulta),
            (24, 28, b(5)), (29, 37, z("123456", 9)), (38, 62, z(seu, 25)), (63, 77, bloco(n)), (78, 82, b(5)),
            (83, 97, z(CNPJ, 15)), (98, 107, z(valor, 10)), (108, 108, "1"), (109, 110, "01"),
            (111, 120, a(doc, 10)), (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "389"),
            (143, 147, "00000"), (148, 149, "01"), (150, 150, aceite), (151, 156, HOJE6), (157, 158, "00"),
            (159, 160, "00"), (161, 173, z(juros, 13)), (174, 179, ddata), (180, 192, z(desc, 13)),
            (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, tipo), (221, 234, z(docsac, 14)),
            (235, 274, a(nome, 40)), (275, 314, a(endereco, 40)), (315, 326, a(bairro, 12)), (327, 334, cep),
            (335, 349, a(cidade, 15)), (350, 351, uf), (352, 381, a(avalista, 30)), (382, 393, b(12)),
            (394, 394, "1"), (395, 400, z(seq, 6)),
        ]).upper()

    linhas = [
        header,
        # The fine date is always the day after the due date; street and number run together.
        detalhe(2, 0, "160425", "1001", 1, "NF1001", "150425", 15000, "N", 0, "000000", 0, "01", "52998224725",
                "José da Silva", "Av. Brasil1500", "Jardim América", "01430000", "São Paulo", "SP", ""),
        # 2: fine 2% (code 092, 200), mora 1.17, discount until 20/04.
        detalhe(3, 200, "010525", "1002", 2, "NF1002", "300425", 234567, "S", 117, "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116km 98", "Distrito Industrial",
                "89219500", "Joinville", "SC", ""),
        # 3: the guarantor's name.
        detalhe(4, 0, "160525", "1003", 3, "NF1003", "150525", 9990, "N", 0, "000000", 0, "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro45", "Centro", "80020310", "Curitiba", "PR",
                "Garantia Sul Ltda"),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/mercantil400.rem", linhas)


mercantil400()
terminar()
