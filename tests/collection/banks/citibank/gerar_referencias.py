#!/usr/bin/env python3
"""Builds the Citibank reference remittance (golden/citibank240.rem) field by field from the
published record positions, with the values of the harness titles worked out by hand. It does
not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8, HORA = "10032025", "102030"
CONTA = z("67890", 12)
CODIGO = a("123456", 20)


def dv_citi(nosso):
    """Weights 2 to 9 from the right, repeating; remainders 0 and 1 give 0, else 11 - r."""
    soma, peso = 0, 2
    for c in reversed(nosso):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "0" if r < 2 else str(11 - r)


assert dv_citi("00000000005") == "1" and dv_citi("00000000006") == "0"


def citibank240():
    banco = "745"
    arquivo = registro(240, [
        (1, 3, banco), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, CODIGO), (53, 57, "00000"), (58, 58, " "), (59, 70, CONTA), (71, 71, " "), (72, 72, " "),
        (73, 102, a(NOME, 30)), (103, 132, a("CITIBANK", 30)), (133, 142, b(10)), (143, 143, "1"),
        (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"), (164, 166, "040"), (167, 171, "01600"),
        (172, 191, b(20)), (192, 211, b(20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, banco), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "030"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 53, CODIGO),
        (54, 58, "00000"), (59, 59, " "), (60, 71, CONTA), (72, 72, " "), (73, 73, " "), (74, 103, a(NOME, 30)),
        (104, 143, b(40)), (144, 183, b(40)), (184, 191, "0" * 8), (192, 199, HOJE8), (200, 207, "0" * 8),
        (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg), (15, 15, " "),
                (16, 17, "01")]

    def p(seq, nn, doc, venc, valor, aceite, juros, ddata, desc, pcod, pdias):
        nosso = z(nn, 11)
        return registro(240, inicio(seq, "P") + [
            (18, 22, "00000"), (23, 23, " "), (24, 35, CONTA), (36, 36, " "), (37, 37, " "),
            (38, 49, a(nosso + dv_citi(nosso), 12)), (50, 57, b(8)), (58, 58, "3"), (59, 59, "1"),
            (60, 60, " "), (61, 61, "2"), (62, 62, "2"), (63, 72, a(doc, 10)), (73, 77, b(5)), (78, 85, venc),
            (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, " "), (107, 108, "03"), (109, 109, aceite),
            (110, 117, HOJE8), (118, 118, "1"), (119, 126, "0" * 8), (127, 141, z(juros, 15)), (142, 142, "1"),
            (143, 150, ddata), (151, 165, z(desc, 15)), (166, 180, "0" * 15), (181, 195, "0" * 15),
            (196, 220, a(doc, 25)), (221, 221, pcod), (222, 223, pdias), (224, 224, "2"), (225, 227, b(3)),
            (228, 229, "09"), (230, 239, "0" * 10), (240, 240, " "),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, tav, docav, nomeav):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(endereco, 40)),
            (114, 128, a(bairro, 15)), (129, 133, cep[:5]), (134, 136, cep[5:]), (137, 151, a(cidade, 15)),
            (152, 153, uf), (154, 154, tav), (155, 169, docav[:15].ljust(15, "0")), (170, 209, a(nomeav, 40)),
            (210, 212, "000"), (213, 215, "000"), (216, 218, "000"), (219, 232, b(14)), (233, 240, b(8)),
        ])

    linhas = [
        arquivo, lote,
        p(1, 1, "NF1001", "15042025", 15000, "N", 0, "0" * 8, 0, "3", "00"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil, 1500", "Jardim América", "01430000",
          "São Paulo", "SP", "0", "", ""),
        # 2: the discount carries the due date; protest 5 days after the due date.
        p(3, 2, "NF1002", "30042025", 234567, "A", 117, "30042025", 2345, "1", "05"),
        q(4, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116, km 98", "Distrito Indust",
          "89219500", "Joinville", "SC", "0", "", ""),
        # 3: the guarantor's document is zero-filled on the right; its kind follows the guarantor.
        p(5, 3, "NF1003", "15052025", 9990, "N", 0, "0" * 8, 0, "3", "00"),
        q(6, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro, 45", "Centro", "80020310",
          "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000008"),
                       (24, 29, "000003"), (30, 46, z(15000 + 234567 + 9990, 17)), (47, 115, "0" * 69),
                       (116, 123, b(8)), (124, 240, b(117))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000010"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/citibank240.rem", linhas)


citibank240()
terminar()
