#!/usr/bin/env python3
"""Builds the reference CNAB 240 remittance of BTG Pactual (golden/btg240.rem) field by field
from the FEBRABAN 240 positions (Layout_FEBRABAN_CNAB240 V10.6: file and lot headers, segments
P, Q, R, lot and file trailers) and the layout's own tables, with the values worked out by hand
from the harness titles in carteira 01. It does not run the C++ code.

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


def inicio(seq, segmento):
    return [(1, 3, "208"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "),
            (16, 17, "01")]


def p(seq, nosso, doc, venc, valor, aceite, mora_data, mora, desc_cod, desc_data, desconto, seu, protesto):
    return registro(240, inicio(seq, "P") + [
        (18, 22, "01234"), (23, 23, " "), (24, 35, "000000067890"), (36, 36, "1"), (37, 37, " "),
        (38, 57, a(nosso, 20)), (58, 58, "1"), (59, 59, "2"), (60, 60, "1"), (61, 61, "2"), (62, 62, "2"),
        (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, " "),
        (107, 108, "02"), (109, 109, aceite), (110, 117, HOJE8), (118, 118, " "), (119, 126, mora_data),
        (127, 141, z(mora, 15)), (142, 142, desc_cod), (143, 150, desc_data), (151, 165, z(desconto, 15)),
        (166, 180, z(0, 15)), (181, 195, z(0, 15)), (196, 220, a(seu, 25)), (221, 223, protesto),
        (224, 224, "2"), (225, 227, b(3)), (228, 229, "09"), (230, 239, z(0, 10)), (240, 240, " "),
    ])


def q(seq, tipo, doc, nome, endereco, bairro, cep, sufixo, cidade, uf, tipo_av, doc_av, nome_av):
    return registro(240, inicio(seq, "Q") + [
        (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(endereco, 40)),
        (114, 128, a(bairro, 15)), (129, 133, cep), (134, 136, sufixo), (137, 151, a(cidade, 15)), (152, 153, uf),
        (154, 154, tipo_av), (155, 169, z(doc_av, 15)), (170, 209, a(nome_av, 40)), (210, 212, "000"),
        (213, 232, z(0, 20)), (233, 240, b(8)),
    ])


def r(seq, multa_cod, multa_data, multa, msg1, msg2):
    return registro(240, inicio(seq, "R") + [
        (18, 18, "0"), (19, 26, z(0, 8)), (27, 41, z(0, 15)), (42, 42, "0"), (43, 50, z(0, 8)), (51, 65, z(0, 15)),
        (66, 66, multa_cod), (67, 74, multa_data), (75, 89, z(multa, 15)), (90, 99, b(10)), (100, 139, a(msg1, 40)),
        (140, 179, a(msg2, 40)), (180, 199, b(20)), (200, 207, z(0, 8)), (208, 210, "000"), (211, 215, z(0, 5)),
        (216, 216, " "), (217, 228, z(0, 12)), (229, 230, b(2)), (231, 231, "0"), (232, 240, b(9)),
    ])


def btg240():
    arquivo = registro(240, [
        (1, 3, "208"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, a("7654321", 20)), (53, 57, "01234"), (58, 58, "5"), (59, 70, "000000067890"), (71, 71, "1"),
        (72, 72, " "), (73, 102, a(NOME, 30)), (103, 132, a("BANCO BTG PACTUAL S.A.", 30)), (133, 142, b(10)),
        (143, 143, "1"), (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"), (164, 166, "103"),
        (167, 171, "01600"), (172, 240, b(69)),
    ])
    lote = registro(240, [
        (1, 3, "208"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)), (14, 16, "060"),
        (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 53, a("7654321", 20)), (54, 58, "01234"),
        (59, 59, "5"), (60, 71, "000000067890"), (72, 72, "1"), (73, 73, " "), (74, 103, a(NOME, 30)),
        (104, 183, b(80)), (184, 191, "00000000"), (192, 199, HOJE8), (200, 207, "00000000"), (208, 240, b(33)),
    ])
    linhas = [
        arquivo, lote,
        # 1: no fine, no messages: P and Q only.
        p(1, "00000000001", "NF1001", "15042025", 15000, "N", "00000000", 0, "0", "00000000", 0, "1001", "300"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil, 1500", "Jardim América", "01430", "000",
          "São Paulo", "SP", "0", "0", ""),
        # 2: interest 1.17 from 01/05, discount 23.45 until 20/04, protest 5 days, fine 2 %: P, Q, R.
        p(3, "00000000002", "NF1002", "30042025", 234567, "A", "01052025", 117, "1", "20042025", 2345, "1002",
          "105"),
        q(4, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116, km 98", "Distrito Industrial",
          "89219", "500", "Joinville", "SC", "0", "0", ""),
        r(5, "2", "01052025", 200, "", ""),
        # 3: guarantor company and two message lines: P, Q, R with the messages.
        p(6, "00000000003", "NF1003", "15052025", 9990, "N", "00000000", 0, "0", "00000000", 0, "1003", "300"),
        q(7, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro, 45", "Centro", "80020", "310",
          "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        r(8, "0", "00000000", 0, "Referente ao pedido 3344", "Não receber após 30 dias"),
        # Eight segments: lot 10 records, file 12; 150.00 + 2345.67 + 99.90 = 2595.57.
        registro(240, [(1, 3, "208"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000010"),
                       (24, 29, "000000"), (30, 46, z(259557, 17)), (47, 115, "0" * 69), (116, 240, b(125))]),
        registro(240, [(1, 3, "208"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000012"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/btg240.rem", linhas)


btg240()
terminar()
