#!/usr/bin/env python3
"""Builds the reference remittances of the Cresol family (golden/*.rem) straight from the published
record positions (integrada_remessa_cnab400_cresol 133.txt, Bradesco's 240_posicoes.txt and the
generic CNAB 240 headers and trailers), one field at a time, with the values worked out by hand
from the harness titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def digito_cresol(carteira, nosso):
    """Modulo 11 over carteira + nosso número, weights 2..7 from the right; remainder 1 is "P"."""
    soma, peso = 0, 2
    for c in reversed(carteira + nosso):
        soma += int(c) * peso
        peso = 2 if peso == 7 else peso + 1
    r = soma % 11
    return "P" if r == 1 else "0" if r == 0 else str(11 - r)


def maiusculas(texto):
    """Upper case of a-z only, as the layout's records are upper-cased: accented letters stay."""
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in texto)


def sem_acento(texto):
    return "".join(c for c in unicodedata.normalize("NFD", texto) if unicodedata.category(c) != "Mn")


# The beneficiary (harness): CNPJ 11.222.333/0001-81, agency 1234-5, account 67890-1, convênio
# 7654321, written on 10/03/2025 at 10:20:30; carteira 09, nosso números 1-3.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8, HORA, HOJE6 = "10032025", "102030", "100325"
AG, AGDG, CC, DG = "1234", "5", "67890", "1"
CART = "09"

T1 = dict(seu="1001", doc="NF1001", venc="150425", venc8="15042025", valor=15000, nosso=1, tipo="01",
          insc="52998224725", nome="José da Silva", rua="Av. Brasil", num="1500", compl="",
          bairro="Jardim América", cep="01430000", cidade="São Paulo", uf="SP")
T2 = dict(seu="1002", doc="NF1002", venc="300425", venc8="30042025", valor=234567, nosso=2, tipo="02",
          insc="11444777000161", nome="Metalúrgica Horizonte S.A.", rua="Rodovia BR-116", num="km 98", compl="",
          bairro="Distrito Industrial", cep="89219500", cidade="Joinville", uf="SC")
T3 = dict(seu="1003", doc="NF1003", venc="150525", venc8="15052025", valor=9990, nosso=3, tipo="01",
          insc="11144477735", nome="Maria Aparecida Gonçalves", rua="Rua XV de Novembro", num="45",
          compl="apto 12", bairro="Centro", cep="80020310", cidade="Curitiba", uf="PR")


# ---------------------------------------------------------------------------------
# CNAB 400 (Cresol SCRS as bank 237 "Bradesco", and Cresol as bank 133 "Cresol"): header with the
# convênio and the name right-aligned, type-1 detail, type-2 with message lines 2-5, trailer.
def cnab400(banco, nome_banco):
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z("7654321", 20)),
        (47, 76, d(maiusculas(NOME), 30)), (77, 79, banco), (80, 94, a(maiusculas(nome_banco), 15)),
        (95, 100, HOJE6), (101, 110, b(10)), (111, 117, "0000001"), (118, 394, b(277)), (395, 400, "000001"),
    ])

    def detalhe(seq, t, multa, mora, desc_data, desc):
        nosso = z(t["nosso"], 11)
        endereco = " ".join([t["rua"], t["num"], t["bairro"], t["cidade"], t["uf"]])
        return maiusculas(registro(400, [
            (1, 1, "1"), (2, 20, b(19)), (21, 21, "0"), (22, 24, z(CART, 3)), (25, 29, z(AG, 5)),
            (30, 36, z(CC, 7)), (37, 37, DG), (38, 62, a(t["seu"], 25)), (63, 65, b(3)),
            (66, 66, "2" if multa else "0"), (67, 70, z(multa * 100, 4)), (71, 81, nosso),
            (82, 82, digito_cresol(CART, nosso)), (83, 92, b(10)),
            (93, 93, "2"),  # the beneficiary issues: carteira de envio tceCedente
            (94, 105, b(12)), (106, 106, "2"), (107, 108, b(2)), (109, 110, "01"), (111, 120, a(t["doc"], 10)),
            (121, 126, t["venc"]), (127, 139, z(t["valor"], 13)), (140, 147, b(8)),
            (148, 149, "02"),  # DM
            (150, 150, " "), (151, 156, HOJE6), (157, 160, b(4)), (161, 173, z(mora, 13)), (174, 179, desc_data),
            (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, t["tipo"]),
            (221, 234, z(t["insc"], 14)), (235, 274, a(t["nome"], 40)), (275, 314, a(endereco, 40)),
            (315, 326, b(12)), (327, 334, t["cep"]), (335, 394, b(60)), (395, 400, z(seq, 6)),
        ]))

    nosso3 = z(3, 11)
    linhas = [
        header,
        detalhe(2, T1, 0, 0, "000000", 0),
        # Fine 2 %, interest 1.17 (the amount itself), discount 23.45 until 20/04/2025.
        detalhe(3, T2, 2, 117, "200425", 2345),
        detalhe(4, T3, 0, 0, "000000", 0),
        # Title 3's second message line; the first is written nowhere.
        maiusculas(registro(400, [
            (1, 1, "2"), (2, 81, a("Não receber após 30 dias", 80)), (82, 161, b(80)), (162, 241, b(80)),
            (242, 321, b(80)), (322, 327, "000000"), (328, 340, "0" * 13), (341, 346, "000000"),
            (347, 359, "0" * 13), (360, 366, b(7)), (367, 369, z(CART, 3)), (370, 374, z(AG, 5)),
            (375, 381, z(CC, 7)), (382, 382, DG), (383, 393, nosso3), (394, 394, digito_cresol(CART, nosso3)),
            (395, 400, "000005"),
        ])),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    return linhas


def cresol240():
    conta = z(CC, 12) + DG + " "
    nome_banco = "CRESOL CONFEDERAÇÃO"
    arquivo = registro(240, [
        (1, 3, "133"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, z("7654321", 20)), (53, 57, z(AG, 5)), (58, 58, AGDG), (59, 72, conta), (73, 102, a(NOME, 30)),
        (103, 132, a(nome_banco, 30)), (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8),
        (152, 157, HORA), (158, 163, "000001"), (164, 166, "084"), (167, 171, "00000"),
        (172, 191, b(20)), (192, 211, a("REMESSA-PRODUCAO", 20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, "133"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "042"), (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, z("7654321", 20)),
        (54, 58, z(AG, 5)), (59, 59, AGDG), (60, 73, conta), (74, 103, a(NOME, 30)), (104, 183, b(80)),
        (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "00000000"), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, "133"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg),
                (15, 15, " "), (16, 17, "01")]

    def p(seq, t, aceite, mora_cod, mora_data, mora, desc_tipo, desc_data, desc, prot, dias):
        nosso = z(t["nosso"], 11)
        return registro(240, inicio(seq, "P") + [
            (18, 22, z(AG, 5)), (23, 23, "0"), (24, 35, z(CC, 12)), (36, 36, DG), (37, 37, " "),
            (38, 45, "00000000"), (46, 57, z(nosso + digito_cresol(CART, nosso), 12)), (58, 58, CART[0]),
            (59, 59, "0"), (60, 60, "0"),
            (61, 61, "2"),  # tbCliEmite
            (62, 62, "2"),  # tceCedente
            (63, 77, a(t["doc"], 15)), (78, 85, t["venc8"]), (86, 100, z(t["valor"], 15)), (101, 105, "00000"),
            (106, 106, " "), (107, 108, "02"), (109, 109, aceite), (110, 117, HOJE8), (118, 118, mora_cod),
            (119, 126, mora_data), (127, 141, z(mora, 15)), (142, 142, desc_tipo), (143, 150, desc_data),
            (151, 165, z(desc, 15)), (166, 180, "0" * 15), (181, 195, "0" * 15), (196, 220, a(t["seu"], 25)),
            (221, 221, prot), (222, 223, dias), (224, 224, "0"), (225, 227, b(3)), (228, 229, "09"),
            (230, 240, "0" * 11),
        ])

    def q(seq, t):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, "2" if len(t["insc"]) > 11 else "1"), (19, 33, z(t["insc"], 15)), (34, 73, a(t["nome"], 40)),
            (74, 113, a(t["rua"] + " " + t["num"] + " " + t["compl"], 40)), (114, 128, a(t["bairro"], 15)),
            (129, 136, t["cep"]), (137, 151, a(t["cidade"], 15)), (152, 153, t["uf"]), (154, 154, "0"),
            (155, 169, "0" * 15), (170, 209, b(40)), (210, 212, "000"), (213, 240, b(28)),
        ])

    r = registro(240, inicio(5, "R") + [
        (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
        (51, 65, "0" * 15), (66, 66, "2"), (67, 74, "01052025"), (75, 89, z(200, 15)), (90, 99, b(10)),
        (100, 139, b(40)), (140, 179, b(40)), (180, 199, b(20)), (200, 207, "0" * 8), (208, 210, "000"),
        (211, 215, "00000"), (216, 216, " "), (217, 228, "0" * 12), (229, 229, " "), (230, 230, " "),
        (231, 231, "0"), (232, 240, b(9)),
    ])
    linhas = [
        arquivo, lote,
        p(1, T1, "N", "0", "00000000", 0, "0", "00000000", 0, "3", "00"),
        q(2, T1),
        # Interest 1.17 a day without a code: code 1 (cjValorDia); fixed discount (kind 1); protest 5 days.
        p(3, T2, "A", "1", "01052025", 117, "1", "20042025", 2345, "1", "05"),
        q(4, T2),
        r,
        p(6, T3, "N", "0", "00000000", 0, "0", "00000000", 0, "3", "00"),
        q(7, T3),
        # The layout keeps no collection count nor sum: 7 segments + 2, + 4.
        registro(240, [(1, 3, "133"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000009"),
                       (24, 29, "000000"), (30, 46, "0" * 17), (47, 115, "0" * 69), (116, 123, b(8)),
                       (124, 240, b(117))]),
        registro(240, [(1, 3, "133"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000011"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/cresol240.rem", linhas)


if __name__ == "__main__":
    gravar("golden/cresolscrs400.rem", cnab400("237", "Bradesco"))
    gravar("golden/cresol400.rem", cnab400("133", "Cresol"))
    cresol240()
    terminar()
