#!/usr/bin/env python3
"""Builds the Banco do Nordeste reference remittance (golden/*.rem) field by field from the
bank's CNAB 400 layout (PADRAO BNB - CNAB400.txt) and the record tables of the layout, with
the values of the harness titles worked out by hand. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv_bnb(nosso):
    """Nosso-número digit: weights 2..8 from the right, mod 11, 0 for remainders 0 and 1."""
    soma, peso = 0, 2
    for c in reversed(nosso):
        soma += int(c) * peso
        peso = 2 if peso == 8 else peso + 1
    r = soma % 11
    return "0" if r < 2 else str(11 - r)


assert dv_bnb("0000053") == "1"  # the bank's published example: nosso número 0000053-1


def maiusculas(texto):  # the records upper-case a-z only
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)


CNPJ = "11222333000181"
HOJE6 = "100325"


def nordeste400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 30, "1234"), (31, 32, "00"),
        (33, 39, "0067890"), (40, 40, "1"), (41, 46, b(6)),
        (47, 76, a(maiusculas("Comércio de Peças Ribeira Ltda"), 30)), (77, 79, "004"),
        (80, 94, a("B. DO NORDESTE", 15)), (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(multa, seu, nosso, desconto, doc, venc, valor, aceite, mora, desc_data, tipo, doc_sac, nome,
                endereco, complemento, cep, cidade, uf, mensagem, protesto, seq):
        return registro(400, [
            (1, 1, "1"), (2, 17, b(16)), (18, 21, "1234"), (22, 23, "00"), (24, 30, "0067890"), (31, 31, "1"),
            (32, 33, multa), (34, 37, b(4)), (38, 62, a(seu, 25)), (63, 69, nosso), (70, 70, dv_bnb(nosso)),
            (71, 80, "0" * 10), (81, 86, "0" * 6), (87, 99, z(desconto, 13)), (100, 107, b(8)),
            (108, 108, "4"),  # simple collection, slips issued by the beneficiary
            (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 146, "0" * 7), (147, 147, " "), (148, 149, "01"),  # species DM
            (150, 150, aceite), (151, 156, HOJE6), (157, 160, "0000"), (161, 173, z(mora, 13)),
            (174, 179, desc_data), (180, 192, z(desconto, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
            (219, 220, tipo), (221, 234, z(doc_sac, 14)), (235, 274, a(maiusculas(nome), 40)),
            (275, 314, a(maiusculas(endereco), 40)), (315, 326, a(maiusculas(complemento), 12)),
            (327, 334, cep), (335, 349, a(maiusculas(cidade), 15)), (350, 351, uf),
            (352, 391, a(maiusculas(mensagem), 40)), (392, 393, protesto), (394, 394, "0"), (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        detalhe("00", "1001", "0000001", 0, "NF1001", "150425", 15000, "N", 0, "000000", "01", "52998224725",
                "José da Silva", "Av. Brasil 1500", "", "01430000", "São Paulo", "SP", "", "99", 2),
        # Fine 2 %, discount 23.45 until 20/04/2025, interest 1.17, protest after 5 days.
        detalhe("02", "1002", "0000002", 2345, "NF1002", "300425", 234567, "S", 117, "200425", "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98", "", "89219500",
                "Joinville", "SC", "", "05", 3),
        detalhe("00", "1003", "0000003", 0, "NF1003", "150525", 9990, "N", 0, "000000", "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro 45", "apto 12", "80020310", "Curitiba", "PR",
                "Referente ao pedido 3344", "99", 4),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/nordeste400.rem", linhas)


if __name__ == "__main__":
    nordeste400()
    terminar()
