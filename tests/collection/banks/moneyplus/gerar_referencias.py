#!/usr/bin/env python3
"""Builds the MoneyPlus reference remittances (golden/*.rem) straight from the published record
positions (Bradesco's 400_posicoes.txt and 240_posicoes.txt as MoneyPlus uses them, and the generic
headers and trailers), one field at a time, with the values worked out by hand from the harness
titles: the three CNAB 400 variants (standard, version 2 with the guarantor record, version 3 with
the payer record) and CNAB 240. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def digito(carteira, nosso):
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


# The beneficiary (harness): CNPJ 11.222.333/0001-81, agency 1234-5, account 67890-1, code
# 123456, convênio 7654321, written on 10/03/2025 at 10:20:30; carteira 09, nosso números 1-3.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8, HORA, HOJE6 = "10032025", "102030", "100325"
AG, AGDG, CC, DG = "1234", "5", "67890", "1"
CART = "09"
MSG1, MSG2 = "Referente ao pedido 3344", "Não receber após 30 dias"

T1 = dict(seu="1001", doc="NF1001", venc="150425", venc8="15042025", valor=15000, nosso=1, tipo="01",
          insc="52998224725", nome="José da Silva", rua="Av. Brasil", num="1500", compl="",
          bairro="Jardim América", cep="01430000", cidade="São Paulo", uf="SP")
T2 = dict(seu="1002", doc="NF1002", venc="300425", venc8="30042025", valor=234567, nosso=2, tipo="02",
          insc="11444777000161", nome="Metalúrgica Horizonte S.A.", rua="Rodovia BR-116", num="km 98", compl="",
          bairro="Distrito Industrial", cep="89219500", cidade="Joinville", uf="SC")
T3 = dict(seu="1003", doc="NF1003", venc="150525", venc8="15052025", valor=9990, nosso=3, tipo="01",
          insc="11144477735", nome="Maria Aparecida Gonçalves", rua="Rua XV de Novembro", num="45",
          compl="apto 12", bairro="Centro", cep="80020310", cidade="Curitiba", uf="PR")

# The generic header upper-cases every letter, accented ones included.
HEADER400 = registro(400, [
    (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z("123456", 20)),
    (47, 76, a(NOME.upper(), 30)), (77, 79, "274"), (80, 94, a("MONEYPLUS", 15)), (95, 100, HOJE6),
    (101, 107, b(7)), (108, 110, " MX"), (111, 117, "0000001"), (118, 394, b(277)), (395, 400, "000001"),
])


def trailer400(seq):
    return registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(seq, 6))])


def detalhe400(v2, seq, t, multa, mora, protesto, desc_data, desc, av_tipo, av_doc, av_nome, msg1):
    nosso = z(t["nosso"], 11)
    if v2:
        fim = [(335, 394, a(msg1, 60))]
    else:
        fim = [(335, 335, av_tipo), (336, 349, z(av_doc, 14)), (350, 389, a(av_nome, 40)), (390, 394, b(5))]
    return maiusculas(registro(400, [
        (1, 1, "1"), (2, 6, "00000"), (7, 7, "0"), (8, 12, "00000"), (13, 19, "0" * 7), (20, 20, "0"),
        (21, 21, "0"), (22, 24, z(CART, 3)), (25, 29, z(AG, 5)), (30, 36, z(CC, 7)), (37, 37, DG),
        (38, 52, a(t["seu"], 15)), (53, 62, b(10)), (63, 65, "274" if v2 else "000"),
        (66, 66, "2" if multa else "0"), (67, 70, z(multa * 100, 4)), (71, 81, nosso),
        (82, 82, digito(CART, nosso)), (83, 92, "0" * 10),
        (93, 93, " " if v2 else "2"),  # tceCedente: the beneficiary issues
        (94, 94, " " if v2 else "N"), (95, 104, b(10)), (105, 105, " "), (106, 106, " " if v2 else "2"),
        (107, 108, "01" if v2 else b(2)), (109, 110, "01"), (111, 120, a(t["doc"], 10)), (121, 126, t["venc"]),
        (127, 139, z(t["valor"], 13)), (140, 142, "000"), (143, 147, "00000"),
        (148, 149, "01" if v2 else "02"),  # DM in each variant's table
        (150, 150, "N"), (151, 156, HOJE6), (157, 160, b(4) if v2 else protesto), (161, 173, z(mora, 13)),
        (174, 179, desc_data), (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
        (219, 220, t["tipo"]), (221, 234, z(t["insc"], 14)), (235, 274, a(t["nome"], 40)),
        (275, 314, a(t["rua"] + " " + t["num"] + " " + t["compl"], 40)), (315, 326, b(12)),
        (327, 334, t["cep"]),
    ] + fim + [(395, 400, z(seq, 6))]))


def cnab400(versao):
    v2 = versao == 2
    nosso3 = z(3, 11)
    dg3 = digito(CART, nosso3)
    linhas = [
        HEADER400,
        # Guarantors the titles do not have keep the default kind: person, "1".
        detalhe400(v2, 2, T1, 0, 0, "0000", "000000", 0, "1", "", "", ""),
        # Fine 2 %, interest 1.17, discount 23.45 until 20/04/2025, protest 5 days after the due
        # date (base instruction 06 + days).
        detalhe400(v2, 3, T2, 2, 117, "0605", "200425", 2345, "1", "", "", ""),
        detalhe400(v2, 4, T3, 0, 0, "0000", "000000", 0, "2", CNPJ, "Garantia Sul Ltda", MSG1),
        # The base message record: lines 2 to 5, transliterated.
        maiusculas(registro(400, [
            (1, 1, "2"), (2, 81, a(sem_acento(MSG2), 80)), (82, 161, b(80)), (162, 241, b(80)), (242, 321, b(80)),
            (322, 327, "000000"), (328, 340, "0" * 13), (341, 346, "000000"), (347, 359, "0" * 13),
            (360, 366, b(7)), (367, 369, z(CART, 3)), (370, 374, z(AG, 5)), (375, 381, z(CC, 7)), (382, 382, DG),
            (383, 393, nosso3), (394, 394, dg3), (395, 400, "000005"),
        ])),
    ]
    if versao == 3:
        # The payer record: message lines 1 to 4 as they stand, and the payer's number, district,
        # state and city.
        linhas.append(maiusculas(registro(400, [
            (1, 1, "2"), (2, 81, a(MSG1, 80)), (82, 161, a(MSG2, 80)), (162, 241, b(80)), (242, 321, b(80)),
            (322, 327, a(T3["num"], 6)), (328, 347, a(T3["bairro"], 20)), (348, 349, T3["uf"]),
            (350, 379, a(T3["cidade"], 30)), (380, 394, b(15)), (395, 400, "000006"),
        ])))
    if v2:
        # The guarantor record; the guarantor has no address: blanks, and the city and state in
        # 20 and 2 positions.
        linhas.append(registro(400, [
            (1, 1, "7"), (2, 46, b(45)), (47, 54, b(8)), (55, 74, b(20)), (75, 76, b(2)), (77, 366, b(290)),
            (367, 369, z(CART, 3)), (370, 374, z(AG, 5)), (375, 381, z(CC, 7)), (382, 382, DG),
            (383, 393, nosso3), (394, 394, dg3), (395, 400, "000006"),
        ]))
    linhas.append(trailer400(len(linhas) + 1))
    return linhas


def moneyplus240():
    conta = z(CC, 12) + DG + " "
    arquivo = registro(240, [
        (1, 3, "274"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, z("7654321", 20)), (53, 57, z(AG, 5)), (58, 58, AGDG), (59, 72, conta), (73, 102, a(NOME, 30)),
        (103, 132, a("MONEYPLUS", 30)), (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8),
        (152, 157, HORA), (158, 163, "000001"), (164, 166, "084"), (167, 171, "06250"),
        (172, 191, b(20)), (192, 211, a("REMESSA-PRODUCAO", 20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, "274"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "042"), (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, z("7654321", 20)),
        (54, 58, z(AG, 5)), (59, 59, AGDG), (60, 73, conta), (74, 103, a(NOME, 30)), (104, 183, b(80)),
        (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "00000000"), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, "274"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg),
                (15, 15, " "), (16, 17, "01")]

    def segmentos(i, t, aceite, mora_cod, mora_data, mora, desc_cod, desc_data, desc, prot, dias,
                  multa_cod, multa_data, multa):
        nosso = z(t["nosso"], 11)
        seq = 3 * i
        p = registro(240, inicio(seq + 1, "P") + [
            (18, 22, z(AG, 5)), (23, 23, AGDG), (24, 35, z(CC, 12)), (36, 36, DG), (37, 37, " "),
            (38, 40, z(CART, 3)), (41, 45, "00000"), (46, 56, nosso), (57, 57, digito(CART, nosso)),
            (58, 58, "1"), (59, 59, "1"), (60, 60, "1"), (61, 61, "2"), (62, 62, "2"), (63, 77, a(t["doc"], 15)),
            (78, 85, t["venc8"]), (86, 100, z(t["valor"], 15)), (101, 105, "00000"), (106, 106, "0"),
            (107, 108, "02"), (109, 109, aceite), (110, 117, HOJE8), (118, 118, mora_cod), (119, 126, mora_data),
            (127, 141, z(mora, 15)), (142, 142, desc_cod), (143, 150, desc_data), (151, 165, z(desc, 15)),
            (166, 180, "0" * 15), (181, 195, "0" * 15), (196, 220, a(t["seu"], 25)), (221, 221, prot),
            (222, 223, dias), (224, 224, "2"), (225, 227, "000"), (228, 229, "09"), (230, 239, "0" * 10),
            (240, 240, " "),
        ])
        q = registro(240, inicio(seq + 2, "Q") + [
            (18, 18, "2" if t["tipo"] == "02" else "1"), (19, 33, z(t["insc"], 15)), (34, 73, a(t["nome"], 40)),
            (74, 113, a(t["rua"] + " " + t["num"] + " " + t["compl"], 40)), (114, 128, a(t["bairro"], 15)),
            (129, 136, t["cep"]), (137, 151, a(t["cidade"], 15)), (152, 153, t["uf"]), (154, 154, "0"),
            (155, 169, "0" * 15), (170, 209, b(40)), (210, 212, "000"), (213, 232, b(20)), (233, 240, b(8)),
        ])
        r = registro(240, inicio(seq + 3, "R") + [
            (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
            (51, 65, "0" * 15), (66, 66, multa_cod), (67, 74, multa_data), (75, 89, z(multa, 15)),
            (90, 199, b(110)), (200, 207, "0" * 8), (208, 210, "000"), (211, 215, "00000"), (216, 216, " "),
            (217, 228, "0" * 12), (229, 230, b(2)), (231, 231, "3"), (232, 240, b(9)),
        ])
        return [p, q, r]

    linhas = [arquivo, lote]
    linhas += segmentos(0, T1, "N", "3", "00000000", 0, "0", "00000000", 0, "3", "00", "0", "00000000", 0)
    linhas += segmentos(1, T2, "A", "1", "01052025", 117, "1", "20042025", 2345, "1", "05", "2", "01052025", 200)
    linhas += segmentos(2, T3, "N", "3", "00000000", 0, "0", "00000000", 0, "3", "00", "0", "00000000", 0)
    # The writer leaves the lot count at 0: the trailer takes 3 x 4 entries - 3 = 9 (+2, +4).
    linhas += [
        registro(240, [(1, 3, "274"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000011"),
                       (24, 29, "000000"), (30, 46, "0" * 17), (47, 115, "0" * 69), (116, 123, b(8)),
                       (124, 240, b(117))]),
        registro(240, [(1, 3, "274"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000013"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/moneyplus240.rem", linhas)


if __name__ == "__main__":
    gravar("golden/moneyplus400.rem", cnab400(84))
    gravar("golden/moneyplus400_v2.rem", cnab400(2))
    gravar("golden/moneyplus400_v3.rem", cnab400(3))
    moneyplus240()
    terminar()
