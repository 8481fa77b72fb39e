#!/usr/bin/env python3
"""Builds the Banco da Amazônia reference remittance (golden/amazonia240.rem) field by field
from the published record positions, with the values of the harness titles worked out by hand.
It does not run the C++ code. The bank writes no CNAB 400 remittance.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8, HORA = "10032025", "102030"
AGENCIA, CONVENIO = "00123", "4821"  # agency 123 digit 5; a four-character agreement
CONTA = z("67890", 12)


def sem_acento(texto):
    return unicodedata.normalize("NFKD", texto).encode("ascii", "ignore").decode("ascii")


def dv_amazonia(nosso):
    """The first 11 positions of the 16-digit number, weights 7 8 9 2 3 4 5 6 7 8 9; r 0 -> 0, 1 -> X."""
    soma = sum(int(c) * p for c, p in zip(nosso.zfill(16)[:11], (7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9)))
    r = soma % 11
    return "0" if r == 0 else "X" if r == 1 else str(11 - r)


assert dv_amazonia("1000000000000000") == "4" and dv_amazonia("0000000000000001") == "0"


def campo_nosso_numero(n):
    """Width 16 for a four-character agreement; the digit follows, then leading zeros go."""
    nosso = z(n, 16)
    return a((nosso + dv_amazonia(nosso)).lstrip("0"), 20)


def amazonia240():
    banco = "003"
    conta = [(53, 57, AGENCIA), (58, 58, "5"), (59, 70, CONTA), (71, 71, "1"), (72, 72, " ")]
    arquivo = registro(240, [
        (1, 3, banco), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, a(CONVENIO, 20))] + conta + [
        (73, 102, a(sem_acento(NOME), 30)), (103, 132, a("BANCO DA AMAZONIA", 30)), (133, 142, b(10)),
        (143, 143, "1"), (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"), (164, 166, "090"),
        (167, 171, "00000"), (172, 191, b(20)), (192, 211, a("REMESSA-PRODUCAO", 20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, banco), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "047"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 53, a(CONVENIO, 20)),
        (54, 58, AGENCIA), (59, 59, "5"), (60, 71, CONTA), (72, 72, "1"), (73, 73, " "),
        (74, 103, a(sem_acento(NOME), 30)), (104, 183, b(80)), (184, 191, "00000001"), (192, 199, HOJE8),
        (200, 207, "0" * 8), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg), (15, 15, " "),
                (16, 17, "01")]

    def p(seq, nn, doc, venc, valor, aceite, jcod, jdata, juros, dcod, ddata, desc, seu, pcod, pdias, baixa):
        return registro(240, inicio(seq, "P") + [
            (18, 22, AGENCIA), (23, 23, "5"), (24, 35, CONTA), (36, 36, "1"), (37, 37, " "),
            (38, 57, campo_nosso_numero(nn)), (58, 58, "2"), (59, 59, "1"), (60, 60, "1"), (61, 62, "22"),
            (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, AGENCIA), (106, 106, "5"),
            (107, 108, "02"), (109, 109, aceite), (110, 117, HOJE8), (118, 118, jcod), (119, 126, jdata),
            (127, 141, z(juros, 15)), (142, 142, dcod), (143, 150, ddata), (151, 165, z(desc, 15)),
            (166, 180, "0" * 15), (181, 195, "0" * 15), (196, 220, a(seu, 25)), (221, 221, pcod),
            (222, 223, pdias), (224, 224, baixa), (225, 227, "000"), (228, 229, "09"), (230, 239, "0" * 10),
            (240, 240, " "),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(sem_acento(nome), 40)),
            (74, 113, a(sem_acento(endereco), 40)), (114, 128, a(sem_acento(bairro), 15)), (129, 136, cep),
            (137, 151, a(sem_acento(cidade), 15)), (152, 153, uf), (154, 154, "0"), (155, 169, "0" * 15),
            (170, 209, b(40)), (210, 212, "000"), (213, 232, b(20)), (233, 240, b(8)),
        ])

    def r(seq, mcod, mdata, multa):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
            (51, 65, "0" * 15), (66, 66, mcod), (67, 74, mdata), (75, 89, z(multa, 15)), (90, 99, b(10)),
            (100, 139, b(40)), (140, 179, b(40)), (180, 199, b(20)), (200, 207, "0" * 8), (208, 210, "000"),
            (211, 215, "00000"), (216, 216, "0"), (217, 228, "0" * 12), (229, 229, "0"), (230, 230, "0"),
            (231, 231, "0"), (232, 240, b(9)),
        ])

    linhas = [
        arquivo, lote,
        # 1: no mora (code 3), no discount, no protest: write-off code 1.
        p(1, 1, "NF1001", "15042025", 15000, "N", "3", "0" * 8, 0, "0", "0" * 8, 0, "1001", "3", "00", "1"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000",
          "São Paulo", "SP"),
        r(3, "0", "0" * 8, 0),
        # 2: protest 5 days after the due date (not more than 5: code 2) and write-off code 2;
        #    the fine takes the mora date.
        p(4, 2, "NF1002", "30042025", 234567, "A", "1", "01052025", 117, "1", "20042025", 2345, "1002", "2",
          "05", "2"),
        q(5, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Indust",
          "89219500", "Joinville", "SC"),
        r(6, "2", "01052025", 200),
        p(7, 3, "NF1003", "15052025", 9990, "N", "3", "0" * 8, 0, "0", "0" * 8, 0, "1003", "3", "00", "1"),
        q(8, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
          "80020310", "Curitiba", "PR"),
        r(9, "0", "0" * 8, 0),
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000011"),
                       (24, 29, "000000"), (30, 46, "0" * 17), (47, 52, "000000"), (53, 69, "0" * 17),
                       (70, 75, "000000"), (76, 92, "0" * 17), (93, 98, "000000"), (99, 115, "0" * 17),
                       (116, 123, b(8)), (124, 240, b(117))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000013"), (30, 35, b(6)), (36, 240, b(205))]),
    ]
    gravar("golden/amazonia240.rem", linhas)


amazonia240()
terminar()
