#!/usr/bin/env python3
"""Builds the Santander reference remittances (golden/santander240.rem, santander400.rem)
straight from the published record positions of the CNAB 240 (file 040, lot 030) and CNAB 400
(353/033) layouts, one field at a time, with the values worked out by hand from the harness
titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
TRANSMISSAO = "17777751042700080112"
HOJE6 = "100325"
CHAVE = "PIX@RIBEIRA.COM.BR"


def digito(nosso):
    """Modulo 11 of the last seven digits, weights 2 to 9 from the right; 0 for remainders 0 and 1."""
    texto = str(nosso).zfill(12)[-7:]
    soma = sum(int(c) * (2 + i % 8) for i, c in enumerate(reversed(texto)))
    resto = soma % 11
    return "0" if resto < 2 else str(11 - resto)


HEADER = registro(400, [
    (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z(TRANSMISSAO, 20)),
    (47, 76, a("Comércio de Peças Ribeira Ltda".upper(), 30)), (77, 79, "033"), (80, 94, a("SANTANDER", 15)),
    (95, 100, HOJE6), (101, 116, "0" * 16), (117, 391, b(275)), (392, 394, "000"), (395, 400, "000001"),
])


# Carteira 101 (code 5: collecting agency 1234 + digit 5), the beneficiary's account
# 00000067890 digit 1 (last character "0"), a PIX key of type e-mail:
#  2: fine 2 % from 01/05/2025, interest 1.17, discount 23.45 until 20/04/2025, protest 5
#     days after 30/04/2025: instruction 1 becomes 06 and the days 05;
#  3: two message lines.
def detalhe(seq, nosso, seu, multa, data_multa, doc, venc, valor, i1, mora, data_desc, desc, tipo_sac, doc_sac,
            nome, endereco, bairro, cep, cidade, uf, dias):
    return registro(400, [
        (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 37, TRANSMISSAO), (38, 62, a(seu, 25)),
        (63, 69, z(nosso, 7)), (70, 70, digito(nosso)), (71, 76, "000000"), (77, 77, " "),
        (78, 78, "4" if multa else "0"), (79, 82, z(multa, 4)), (83, 84, "00"), (85, 97, "0" * 13),
        (98, 101, b(4)), (102, 107, data_multa), (108, 108, "5"), (109, 110, "01"), (111, 120, a(doc, 10)),
        (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "033"), (143, 147, "12345"), (148, 149, "01"),
        (150, 150, "N"), (151, 156, HOJE6), (157, 158, i1), (159, 160, "00"), (161, 173, z(mora, 13)),
        (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
        (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 274, a(nome.upper(), 40)),
        (275, 314, a(endereco.upper(), 40)), (315, 326, a(bairro.upper(), 12)), (327, 334, a(cep, 8)),
        (335, 349, a(cidade.upper(), 15)), (350, 351, uf), (352, 381, b(30)), (382, 383, " I"),
        (384, 384, "0"), (385, 385, "1"), (386, 391, b(6)), (392, 393, dias), (394, 394, " "),
        (395, 400, z(seq, 6)),
    ])


def mensagem(seq, linhas):
    linhas = (linhas + ["", "", ""])[:3]
    return registro(400, [
        (1, 1, "2"), (2, 17, b(16)), (18, 37, TRANSMISSAO), (38, 47, b(10)), (48, 49, "01"),
        (50, 99, a(linhas[0].upper(), 50)), (100, 101, "02"), (102, 151, a(linhas[1].upper(), 50)),
        (152, 153, "02"), (154, 203, a(linhas[2].upper(), 50)), (204, 382, b(179)), (383, 383, "I"),
        (384, 384, "0"), (385, 385, "1"), (386, 394, b(9)), (395, 400, z(seq, 6)),
    ])


def pix(seq, valor):
    return registro(400, [
        (1, 1, "8"), (2, 3, "01"), (4, 5, "00"), (6, 6, "2"), (7, 19, z(valor, 13)), (20, 24, "00000"),
        (25, 37, z(valor, 13)), (38, 42, "00000"), (43, 43, "4"), (44, 120, a(CHAVE, 77)), (121, 155, b(35)),
        (156, 394, b(239)), (395, 400, z(seq, 6)),
    ])


def santander400():
    linhas = [
        HEADER,
        detalhe(2, 1, "1001", 0, "000000", "NF1001", "150425", 15000, "00", 0, "000000", 0, "01", "52998224725",
                "José da Silva", "Av. Brasil 1500", "Jardim América", "01430000", "São Paulo", "SP", "00"),
        mensagem(3, []),
        pix(4, 15000),
        detalhe(5, 2, "1002", 200, "010525", "NF1002", "300425", 234567, "06", 117, "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98", "Distrito Industrial",
                "89219500", "Joinville", "SC", "05"),
        mensagem(6, []),
        pix(7, 234567),
        detalhe(8, 3, "1003", 0, "000000", "NF1003", "150525", 9990, "00", 0, "000000", 0, "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro 45", "Centro", "80020310", "Curitiba", "PR",
                "00"),
        mensagem(9, ["Referente ao pedido 3344", "Nao receber apos 30 dias"]),
        pix(10, 9990),
        registro(400, [(1, 1, "9"), (2, 7, "000011"), (8, 20, z(15000 + 234567 + 9990, 13)),
                       (21, 394, "0" * 374), (395, 400, "000011")]),
    ]
    gravar("golden/santander400.rem", linhas)


NOME = "Comércio de Peças Ribeira Ltda"
TRANSMISSAO240 = "123456789012345"
HOJE8 = "10032025"


def inicio(seq, segmento):
    return [(1, 3, "033"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "),
            (16, 17, "01")]


# Agency 1234 digit 5, account 000067890 digit 1 (the last nine digits), carteira 101; the
# check digit of the whole 12-digit nosso número (1 -> 9, 2 -> 7, 3 -> 5).
def segmento_p(seq, nosso, doc, venc, valor, aceite, mora_cod, mora_data, mora, desc_cod, desc_data, desc, seu,
               protesto):
    return registro(240, inicio(seq, "P") + [
        (18, 21, "1234"), (22, 22, "5"), (23, 31, "000067890"), (32, 32, "1"), (33, 41, "000067890"),
        (42, 42, "1"), (43, 44, b(2)), (45, 57, z(str(nosso) + digito(nosso), 13)), (58, 58, "1"),
        (59, 59, "2"), (60, 60, "1"), (61, 62, b(2)), (63, 77, a(doc, 15)), (78, 85, venc),
        (86, 100, z(valor, 15)), (101, 104, "0000"), (105, 105, "0"), (106, 106, " "), (107, 108, "02"),
        (109, 109, aceite), (110, 117, HOJE8), (118, 118, mora_cod), (119, 126, mora_data),
        (127, 141, z(mora, 15)), (142, 142, desc_cod), (143, 150, desc_data), (151, 165, z(desc, 15)),
        (166, 180, z(0, 15)), (181, 195, z(0, 15)), (196, 220, a(seu, 25)), (221, 224, protesto),
        (225, 225, "0"), (226, 227, "00"), (228, 229, "00"), (230, 240, b(11)),
    ])


def segmento_q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, tipo_aval, doc_aval, nome_aval):
    return registro(240, inicio(seq, "Q") + [
        (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(endereco, 40)),
        (114, 128, a(bairro, 15)), (129, 133, cep[:5]), (134, 136, cep[5:]), (137, 151, a(cidade, 15)),
        (152, 153, uf), (154, 154, tipo_aval), (155, 169, z(doc_aval, 15)), (170, 209, a(nome_aval, 40)),
        (210, 221, "0" * 12), (222, 240, b(19)),
    ])


def segmento_y(seq):
    return registro(240, inicio(seq, "Y") + [
        (18, 19, "03"), (20, 80, b(61)), (81, 81, "4"), (82, 158, a(CHAVE.lower(), 77)), (159, 193, b(35)),
        (194, 240, b(47)),
    ])


def segmento_s(seq):
    return registro(240, inicio(seq, "S") + [(18, 18, "2"), (19, 218, b(200)), (219, 240, b(22))])


def santander240():
    linhas = [
        registro(240, [
            (1, 3, "033"), (4, 7, "0000"), (8, 8, "0"), (9, 16, b(8)), (17, 17, "2"), (18, 32, z(CNPJ, 15)),
            (33, 47, TRANSMISSAO240), (48, 72, b(25)), (73, 102, a(NOME, 30)), (103, 132, a("BANCO SANTANDER", 30)),
            (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8), (152, 157, b(6)), (158, 163, "000001"),
            (164, 166, "040"), (167, 240, b(74)),
        ]),
        registro(240, [
            (1, 3, "033"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
            (14, 16, "030"), (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, b(20)),
            (54, 68, TRANSMISSAO240), (69, 73, b(5)), (74, 103, a(NOME, 30)), (104, 183, b(80)),
            (184, 191, "00000001"), (192, 199, HOJE8), (200, 240, b(41)),
        ]),
        # 1: no interest, discount or protest (protest code 0, days 00, write-off code 2).
        segmento_p(1, 1, "NF1001", "15042025", 15000, "N", "3", "0" * 8, 0, "0", "0" * 8, 0, "1001", "0002"),
        segmento_q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000",
                   "São Paulo", "SP", "1", "", ""),
        segmento_y(3),
        segmento_s(4),
        # 2: interest 1.17 a day from 01/05/2025 (code 1), discount 23.45 until 20/04/2025, protest 5
        #    calendar days (code 1), fine 2 % from 01/05/2025 in segment R.
        segmento_p(5, 2, "NF1002", "30042025", 234567, "A", "1", "01052025", 117, "1", "20042025", 2345, "1002",
                   "1052"),
        segmento_q(6, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ",
                   "Distrito Industrial", "89219500", "Joinville", "SC", "1", "", ""),
        registro(240, inicio(7, "R") + [
            (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
            (51, 65, "0" * 15), (66, 66, "2"), (67, 74, "01052025"), (75, 89, z(200, 15)), (90, 99, b(10)),
            (100, 179, b(80)), (180, 240, b(61)),
        ]),
        segmento_y(8),
        segmento_s(9),
        # 3: a company guarantor (its CNPJ as digits); two message lines leave segment S blank.
        segmento_p(10, 3, "NF1003", "15052025", 9990, "N", "3", "0" * 8, 0, "0", "0" * 8, 0, "1003", "0002"),
        segmento_q(11, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
                   "80020310", "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        segmento_y(12),
        segmento_s(13),
        registro(240, [(1, 3, "033"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, z(13 + 2, 6)),
                       (24, 240, b(217))]),
        registro(240, [(1, 3, "033"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, z(13 + 4, 6)), (30, 240, b(211))]),
    ]
    gravar("golden/santander240.rem", linhas)


santander240()
santander400()
terminar()
