#!/usr/bin/env python3
"""Builds the HSBC reference remittance (golden/*.rem) and return fixtures (fixtures/*.ret)
field by field from the published CNAB 400 layout (remessa_retorno.txt, layout LANCV08) and
the record tables of the layout, with the values of the harness titles worked out by hand.
It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv_csb(base10):
    """Nosso-número digit of the CSB product: weights 2..7 from the right, mod 11, 0 for 0 and 1."""
    soma, peso = 0, 2
    for c in reversed(base10):
        soma += int(c) * peso
        peso = 2 if peso == 7 else peso + 1
    r = soma % 11
    return "0" if r < 2 else str(11 - r)


assert dv_csb("1111122222") == "5"  # the bank's own example


def maiusculas(texto):  # the bank's records upper-case a-z only
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)


# Beneficiary: CNPJ 11.222.333/0001-81, agency 1234, account 67890 digit 1 (AccDV7 0678901),
# convênio (range) 12345, code 123456. Written on 10/03/2025.
CNPJ = "11222333000181"
HOJE6 = "100325"


def hsbc400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 27, "0"), (28, 31, "1234"), (32, 33, "55"),
        (34, 37, "1234"), (38, 44, "0678901"), (45, 46, b(2)),
        (47, 76, a(maiusculas("Comércio de Peças Ribeira Ltda"), 30)), (77, 79, "399"), (80, 94, a("HSBC", 15)),
        (95, 100, HOJE6), (101, 105, "01600"), (106, 108, "BPI"), (109, 110, b(2)), (111, 117, "LANCV08"),
        (118, 394, b(277)), (395, 400, "000001"),
    ])

    def detalhe(seu, seq_nosso, doc, venc, valor, desc_data, desconto, mora, tipo, doc_sac, nome, endereco,
                bairro, cep, cidade, uf, avalista, protesto, seq):
        base = "12345" + z(seq_nosso, 5)
        return registro(400, [
            (1, 3, "102"), (4, 17, CNPJ), (18, 18, "0"), (19, 22, "1234"), (23, 24, "55"), (25, 28, "1234"),
            (29, 35, "0678901"), (36, 37, b(2)), (38, 62, a(seu, 25)), (63, 73, base + dv_csb(base)),
            (74, 79, desc_data), (80, 90, z(desconto, 11)), (91, 96, desc_data), (97, 107, z(desconto, 11)),
            (108, 108, "1"), (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc),
            (127, 139, z(valor, 13)), (140, 142, "399"), (143, 147, "00000"),
            (148, 149, "DM"),  # species DM is not in the bank's list: written as it stands
            (150, 150, "N"), (151, 156, HOJE6), (157, 158, "00"), (159, 160, "00"), (161, 173, z(mora, 13)),
            (174, 179, desc_data), (180, 192, z(desconto, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
            (219, 220, tipo), (221, 234, z(doc_sac, 14)), (235, 274, a(maiusculas(nome), 40)),
            (275, 312, a(maiusculas(endereco), 38)), (313, 314, b(2)), (315, 326, a(maiusculas(bairro), 12)),
            (327, 331, cep[:5]), (332, 334, cep[5:]), (335, 349, a(maiusculas(cidade), 15)), (350, 351, uf),
            (352, 390, a(maiusculas(avalista), 39)), (391, 391, " "),  # the beneficiary issues the slips
            (392, 393, protesto), (394, 394, "9"), (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        detalhe("1001", 1, "NF1001", "150425", 15000, "000000", 0, 0, "01", "52998224725", "José da Silva",
                "Av. Brasil1500", "Jardim América", "01430000", "São Paulo", "SP", "", b(2), 2),
        # Discount 23.45 until 20/04/2025 in all three discount fields; interest 1.17; protest
        # 5 days after the due date (05/05/2025).
        detalhe("1002", 2, "NF1002", "300425", 234567, "200425", 2345, 117, "02", "11444777000161",
                "Metalúrgica Horizonte S.A.", "Rodovia BR-116km 98", "Distrito Industrial", "89219500",
                "Joinville", "SC", "", "05", 3),
        detalhe("1003", 3, "NF1003", "150525", 9990, "000000", 0, 0, "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro45apto 12", "Centro", "80020310", "Curitiba",
                "PR", "Garantia Sul Ltda", b(2), 4),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/hsbc400.rem", linhas)


def retorno400():
    """A CSB return: header 'COBRANCA', one detail per occurrence kind."""
    header = registro(400, [
        (1, 9, "02RETORNO"), (10, 11, "01"), (12, 26, a("COBRANCA", 15)), (27, 27, "0"), (28, 31, "1234"),
        (32, 33, "55"), (34, 37, "1234"), (38, 42, "67890"), (43, 44, "01"), (45, 46, b(2)),
        (47, 76, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (77, 79, "399"), (80, 94, a("HSBC", 15)),
        (95, 100, "110325"), (101, 108, b(8)), (109, 119, "00000123456"), (120, 125, "120325"),
        (126, 388, b(263)), (389, 393, "00042"), (394, 394, " "), (395, 400, "000001"),
    ])

    def detalhe(seu, ocorrencia, data, doc, nosso, venc, valor, tarifa, recebido, mora, c295, motivos, seq):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 18, "0"), (19, 22, "1234"), (23, 24, "55"),
            (25, 35, "00001234678"), (36, 37, b(2)), (38, 62, a(seu, 25)), (63, 73, nosso), (74, 107, "0" * 34),
            (108, 108, "1"), (109, 110, ocorrencia), (111, 116, data), (117, 126, a(doc, 10)),
            (127, 137, nosso), (138, 146, b(9)), (147, 152, venc), (153, 165, z(valor, 13)),
            (166, 168, "399"), (169, 173, "01234"), (174, 175, "01"), (176, 188, z(tarifa, 13)),
            (189, 227, "0" * 39), (228, 240, "0" * 13), (241, 253, "0" * 13), (254, 266, z(recebido, 13)),
            (267, 279, z(mora, 13)), (280, 294, b(15)), (295, 295, c295), (296, 318, b(23)),
            (319, 328, motivos), (329, 394, b(66)), (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        # Liquidation: the first motive is kept even when it is 00.
        detalhe("1001", "06", "160425", "NF1001", "12345000010", "150425", 15000, 250, 15120, 120, " ",
                "00" + b(8), 2),
        # Entry refused with motives 09 and 48; the blanks read 00 and are skipped.
        detalhe("1002", "03", "110325", "NF1002", "12345000026", "300425", 234567, 0, 0, 0, " ",
                "0948" + b(6), 3),
        # Protest instruction received and accepted.
        detalhe("1003", "19", "120325", "NF1003", "12345000031", "150525", 9990, 0, 0, 0, "A", b(10), 4),
        registro(400, [(1, 1, "9"), (2, 4, "201"), (5, 7, "399"), (8, 394, b(387)), (395, 400, "000005")]),
    ]
    gravar("fixtures/hsbc400.ret", linhas)


def retorno240():
    header = registro(240, [
        (1, 3, "399"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, b(20)), (53, 57, "01234"), (58, 58, " "), (59, 70, "000000012345"), (71, 71, "6"),
        (72, 72, " "), (73, 102, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (103, 132, a("HSBC", 30)),
        (133, 142, b(10)), (143, 143, "2"), (144, 151, "11032025"), (152, 157, "083000"),
        (158, 163, "000077"), (164, 240, b(77)),
    ])
    lote = registro(240, [(1, 3, "399"), (4, 7, "0001"), (8, 8, "1"), (9, 17, b(9)), (18, 18, "2"),
                          (19, 33, "0" + CNPJ), (34, 199, b(166)), (200, 207, "12032025"), (208, 240, b(33))])

    def t(seq, ocorrencia, nosso, doc, venc, valor, banco, tarifa, motivos):
        return registro(240, [
            (1, 3, "399"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "T"), (15, 15, " "),
            (16, 17, ocorrencia), (18, 37, b(20)), (38, 50, nosso), (51, 57, b(7)), (58, 58, "2"),
            (59, 73, a(doc, 15)), (74, 81, venc), (82, 96, z(valor, 15)), (97, 99, banco),
            (100, 104, "01234"), (105, 198, b(94)), (199, 213, z(tarifa, 15)), (214, 223, motivos),
            (224, 240, b(17)),
        ])

    def u(seq, mora, pago, liquido, ocorr_data, credito):
        return registro(240, [
            (1, 3, "399"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "U"), (15, 15, " "),
            (16, 17, "06"), (18, 32, z(mora, 15)), (33, 77, "0" * 45), (78, 92, z(pago, 15)),
            (93, 107, z(liquido, 15)), (108, 137, "0" * 30), (138, 145, ocorr_data), (146, 153, credito),
            (154, 240, b(87)),
        ])

    linhas = [
        header, lote,
        u(1, 999, 999, 999, "01012025", "02012025"),  # no title yet: skipped
        # A CNR title liquidated at the bank itself (000 reads as HSBC).
        t(2, "06", "0000000000077", "NF1001", "15042025", 15000, "000", 250, "00" + b(8)),
        u(3, 120, 15120, 14870, "16042025", "17042025"),
        # Refused, the collecting bank blank.
        t(4, "03", "0000000000078", "NF1002", "30042025", 234567, b(3), 0, "0948" + b(6)),
        u(5, 0, 0, 0, "00000000", "00000000"),
        registro(240, [(1, 3, "399"), (4, 7, "0001"), (8, 8, "5"), (9, 240, b(232))]),
        registro(240, [(1, 3, "399"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)),
                       (18, 29, "000001000009"), (30, 240, b(211))]),
    ]
    gravar("fixtures/hsbc240.ret", linhas)


if __name__ == "__main__":
    hsbc400()
    retorno400()
    retorno240()
    terminar()
