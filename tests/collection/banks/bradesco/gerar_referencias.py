#!/usr/bin/env python3
"""Builds the Bradesco reference remittances (golden/*.rem) straight from the published record
positions (the bank's 400_posicoes.txt and 240_posicoes.txt, and the generic CNAB 240 headers and
trailers Bradesco keeps), one field at a time, with the values worked out by hand from the harness
titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def digito_bradesco(carteira, nosso):
    """Modulo 11 over carteira + nosso número, weights 2..7 from the right; remainder 1 is "P",
    remainder 0 is "0"."""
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
CHAVE_NFE = "35250311222333000181550010000010021000010020"


def nn(i):
    return z(i, 11)


# The three harness titles, as the layouts on Bradesco numbering see them.
T1 = dict(seu="1001", doc="NF1001", venc="150425", venc8="15042025", valor=15000, nosso=1, tipo="01",
          insc="52998224725", nome="José da Silva", end="Av. Brasil 1500  Jardim América",
          bairro="Jardim América", cep="01430000", cidade="São Paulo", uf="SP")
T2 = dict(seu="1002", doc="NF1002", venc="300425", venc8="30042025", valor=234567, nosso=2, tipo="02",
          insc="11444777000161", nome="Metalúrgica Horizonte S.A.", end="Rodovia BR-116 km 98  Distrito Industrial",
          bairro="Distrito Industrial", cep="89219500", cidade="Joinville", uf="SC")
T3 = dict(seu="1003", doc="NF1003", venc="150525", venc8="15052025", valor=9990, nosso=3, tipo="01",
          insc="11144477735", nome="Maria Aparecida Gonçalves", end="Rua XV de Novembro 45 apto 12 Centro",
          bairro="Centro", cep="80020310", cidade="Curitiba", uf="PR")


# The generic header upper-cases every letter, accented ones included.
def header400(banco="237", nome_banco="BRADESCO", codigo="123456"):
    return registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z(codigo, 20)),
        (47, 76, a(NOME.upper(), 30)), (77, 79, banco), (80, 94, a(nome_banco, 15)), (95, 100, HOJE6),
        (101, 107, b(7)), (108, 110, " MX"), (111, 117, "0000001"), (118, 394, b(277)), (395, 400, "000001"),
    ])


def trailer400(seq):
    return registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(seq, 6))])


def detalhe400(seq, t, multa, mora, protesto, desc_data, desc, fim, nfe=""):
    """Type-1 record; fim is positions 335-394 (guarantor or first message line)."""
    nosso = nn(t["nosso"])
    campos = [
        (1, 1, "1"), (2, 20, "0" * 19), (21, 21, "0"), (22, 24, z(CART, 3)), (25, 29, z(AG, 5)),
        (30, 36, z(CC, 7)), (37, 37, DG), (38, 62, a(t["seu"], 25)), (63, 65, "000"),
        (66, 66, "2" if multa else "0"), (67, 70, z(multa * 100, 4)), (71, 81, nosso),
        (82, 82, digito_bradesco(CART, nosso)), (83, 92, "0" * 10),
        (93, 93, "2"),  # the beneficiary issues (tbCliEmite, carteira de envio tceCedente)
        (94, 94, " "), (95, 104, b(10)), (105, 105, " "), (106, 106, "2"), (107, 108, b(2)),
        (109, 110, "01"), (111, 120, a(t["doc"], 10)), (121, 126, t["venc"]), (127, 139, z(t["valor"], 13)),
        (140, 147, "0" * 8), (148, 149, "01"), (150, 150, "N"), (151, 156, HOJE6), (157, 160, protesto),
        (161, 173, z(mora, 13)), (174, 179, desc_data), (180, 192, z(desc, 13)), (193, 205, "0" * 13),
        (206, 218, "0" * 13), (219, 220, t["tipo"]), (221, 234, z(t["insc"], 14)), (235, 274, a(t["nome"], 40)),
        (275, 314, a(t["end"], 40)), (315, 326, b(12)), (327, 334, t["cep"]), (335, 394, fim),
        (395, 400, z(seq, 6)),
    ]
    if nfe:
        campos.append((401, 444, nfe))
    return maiusculas(registro(444 if nfe else 400, campos))


def detalhes400(seq, nfe=""):
    """The harness titles from sequence number seq on: title 1 plain; title 2 with fine 2%, interest
    1.17 a day, discount 23.45 until 20/04/2025 and protest 5 days after the due date (base
    instruction 06 + days); title 3 with a guarantor and two message lines (type-2 with the second
    line, type-7 with the guarantor's empty address)."""
    nosso3 = nn(3)
    dg3 = digito_bradesco(CART, nosso3)
    avalista = z(CNPJ, 15) + b(2) + a("Garantia Sul Ltda", 43)
    return [
        detalhe400(seq, T1, 0, 0, "0000", "000000", 0, b(60)),
        detalhe400(seq + 1, T2, 2, 117, "0605", "200425", 2345, b(60), nfe),
        detalhe400(seq + 2, T3, 0, 0, "0000", "000000", 0, avalista),
        registro(400, [
            (1, 1, "2"), (2, 81, a(sem_acento("Não receber após 30 dias").upper(), 80)), (82, 161, b(80)),
            (162, 241, b(80)), (242, 321, b(80)), (322, 327, "000000"), (328, 340, "0" * 13),
            (341, 346, "000000"), (347, 359, "0" * 13), (360, 366, b(7)), (367, 369, z(CART, 3)),
            (370, 374, z(AG, 5)), (375, 381, z(CC, 7)), (382, 382, DG), (383, 393, nosso3), (394, 394, dg3),
            (395, 400, z(seq + 3, 6)),
        ]),
        registro(400, [
            (1, 1, "7"), (2, 46, b(45)), (47, 54, "00000000"), (55, 74, b(20)), (75, 76, b(2)),
            (77, 366, b(290)), (367, 369, z(CART, 3)), (370, 374, z(AG, 5)), (375, 381, z(CC, 7)),
            (382, 382, DG), (383, 393, nosso3), (394, 394, dg3), (395, 400, z(seq + 4, 6)),
        ]),
    ]


def bradesco400():
    gravar("golden/bradesco400.rem", [header400()] + detalhes400(2) + [trailer400(7)])
    # Title 2 carries an electronic invoice: its detail grows to 444 characters.
    gravar("golden/bradesco444.rem", [header400()] + detalhes400(2, CHAVE_NFE) + [trailer400(7)])


# ---------------------------------------------------------------------------------
# CNAB 240: the generic file and lot headers and trailers with Bradesco's constants
# (layout 084, lot 042, density 06250), segments P, Q and R (R only for title 2's fine).
def linhas240(banco="237", nome_banco="BRADESCO"):
    """The whole CNAB 240 file; layouts on Bradesco's writer put their own number in every record."""
    conta = z(CC, 12) + DG + " "
    arquivo = registro(240, [
        (1, 3, banco), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, z("7654321", 20)), (53, 57, z(AG, 5)), (58, 58, AGDG), (59, 72, conta), (73, 102, a(NOME, 30)),
        (103, 132, a(nome_banco, 30)), (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8),
        (152, 157, HORA), (158, 163, "000001"), (164, 166, "084"), (167, 171, "06250"),
        (172, 191, b(20)), (192, 211, a("REMESSA-PRODUCAO", 20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, banco), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "042"), (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, z("7654321", 20)),
        (54, 58, z(AG, 5)), (59, 59, AGDG), (60, 73, conta), (74, 103, a(NOME, 30)), (104, 183, b(80)),
        (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "00000000"), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg),
                (15, 15, " "), (16, 17, "01")]

    def p(seq, t, aceite, mora_cod, mora_data, mora, desc_cod, desc_data, desc, prot, dias):
        nosso = nn(t["nosso"])
        return registro(240, inicio(seq, "P") + [
            (18, 22, z(AG, 5)), (23, 23, AGDG), (24, 35, z(CC, 12)), (36, 36, DG), (37, 37, " "),
            (38, 40, z(CART, 3)), (41, 45, "00000"), (46, 56, nosso), (57, 57, digito_bradesco(CART, nosso)),
            (58, 58, "1"), (59, 59, "1"), (60, 60, "1"), (61, 61, "2"), (62, 62, "2"), (63, 77, a(t["doc"], 15)),
            (78, 85, t["venc8"]), (86, 100, z(t["valor"], 15)), (101, 105, "00000"), (106, 106, "0"),
            (107, 108, "02"), (109, 109, aceite), (110, 117, HOJE8), (118, 118, mora_cod),
            (119, 126, mora_data), (127, 141, z(mora, 15)), (142, 142, desc_cod), (143, 150, desc_data),
            (151, 165, z(desc, 15)), (166, 180, "0" * 15), (181, 195, "0" * 15), (196, 220, a(t["seu"], 25)),
            (221, 221, prot), (222, 223, dias), (224, 224, "2"), (225, 227, "000"), (228, 229, "09"),
            (230, 239, "0" * 10), (240, 240, " "),
        ])

    def q(seq, t, doc_av, nome_av):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, "2" if t["tipo"] == "02" else "1"), (19, 33, z(t["insc"], 15)), (34, 73, a(t["nome"], 40)),
            (74, 113, a(t["end"], 40)), (114, 128, a(t["bairro"], 15)), (129, 136, t["cep"]),
            (137, 151, a(t["cidade"], 15)), (152, 153, t["uf"]), (154, 154, "0"), (155, 169, z(doc_av, 15)),
            (170, 209, a(nome_av, 40)), (210, 212, "000"), (213, 240, b(28)),
        ])

    def r(seq, multa_data, multa):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
            (51, 65, "0" * 15), (66, 66, "2"), (67, 74, multa_data), (75, 89, z(multa, 15)), (90, 127, b(38)),
            (128, 135, "0" * 8), (136, 199, b(64)), (200, 215, "0" * 16), (216, 216, " "), (217, 228, "0" * 12),
            (229, 230, b(2)), (231, 231, "3"), (232, 240, b(9)),
        ])

    linhas = [
        arquivo, lote,
        p(1, T1, "N", "3", "00000000", 0, "0", "00000000", 0, "3", "00"),
        q(2, T1, "", ""),
        # Interest 1.17 a day from 01/05 (code 1), fixed discount until 20/04 (code 1), protest
        # 5 calendar days (kind 1).
        p(3, T2, "A", "1", "01052025", 117, "1", "20042025", 2345, "1", "05"),
        q(4, T2, "", ""),
        r(5, "01052025", 200),
        p(6, T3, "N", "3", "00000000", 0, "0", "00000000", 0, "3", "00"),
        q(7, T3, CNPJ, "Garantia Sul Ltda"),
        # Lot trailer: 7 segments + 2; the writer keeps no collection count nor sum.
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000009"),
                       (24, 29, "000000"), (30, 46, "0" * 17), (47, 115, "0" * 69), (116, 123, b(8)),
                       (124, 240, b(117))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000011"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    return linhas


def bradesco240():
    gravar("golden/bradesco240.rem", linhas240())


# Athena: its own header (bank "000", "ATHENABANCO", letters a-z upper-cased) and one record per
# title, the Bradesco detail with positions 21-37 zeroed; no message nor guarantor records.
def athena400():
    header = maiusculas(registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z("123456", 20)), (47, 76, a(NOME, 30)),
        (77, 79, "000"), (80, 94, a("ATHENABANCO", 15)), (95, 100, HOJE6), (101, 107, b(7)), (108, 110, " MX"),
        (111, 117, "0000001"), (118, 394, b(277)), (395, 400, "000001"),
    ]))
    detalhes = detalhes400(2, CHAVE_NFE)[:3]
    detalhes = [registro(len(x), [(1, 20, x[:20]), (21, 37, "0" * 17), (38, len(x), x[37:])]) for x in detalhes]
    gravar("golden/athena400.rem", [header] + detalhes + [trailer400(5)])


# Sicoob titles through Bradesco: header to partner bank 756 "BANCOOB", nosso número of year,
# convênio (first 3) and the 6-digit number, with a modulo 11 digit over "9" and that base.
def sicoob400():
    def digito9(base):
        soma, peso = 0, 2
        for c in reversed("9" + base):
            soma += int(c) * peso
            peso = 2 if peso == 7 else peso + 1
        r = soma % 11
        return "P" if r == 1 else "0" if r == 0 else str(11 - r)

    def detalhe(seq, t, protesto, mora, desc_data, desc, msg1, av_doc, av_tipo, av_nome):
        base = "25" + "765" + z(t["nosso"], 6)
        endereco = {1: "Av. Brasil 1500 Jardim América São Paulo SP",
                    2: "Rodovia BR-116 km 98 Distrito Industrial Joinville SC",
                    3: "Rua XV de Novembro 45 Centro Curitiba PR"}[t["nosso"]]
        return maiusculas(registro(400, [
            (1, 1, "1"), (2, 20, "0" * 19), (21, 30, z(AG + AGDG, 10)), (31, 37, z("123456", 7)),
            (38, 62, a(t["seu"], 25)), (63, 70, "0" * 8), (71, 81, base), (82, 82, digito9(base)),
            (83, 92, "0" * 10), (93, 93, "2"), (94, 94, "N"), (95, 108, b(14)), (109, 110, "01"),
            (111, 120, a(t["doc"], 10)), (121, 126, t["venc"]), (127, 139, z(t["valor"], 13)), (140, 147, "0" * 8),
            (148, 149, "01"), (150, 150, "N"), (151, 156, HOJE6), (157, 160, protesto), (161, 173, z(mora, 13)),
            (174, 179, desc_data), (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
            (219, 220, t["tipo"]), (221, 234, z(t["insc"], 14)), (235, 274, a(t["nome"], 40)),
            (275, 314, a(endereco, 40)), (315, 326, a(msg1, 12)), (327, 334, a(t["cep"], 8)), (335, 335, " "),
            (336, 349, z(av_doc, 14)), (350, 351, av_tipo), (352, 394, a(av_nome, 43)), (395, 400, z(seq, 6)),
        ]))

    linhas = [
        maiusculas(registro(400, [
            (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 39, z(AG + AGDG, 13)), (40, 46, z("123456", 7)),
            (47, 76, a(NOME, 30)), (77, 79, "756"), (80, 94, a("BANCOOB", 15)), (95, 100, HOJE6), (101, 108, b(8)),
            (109, 110, "SX"), (111, 117, "0000001"), (118, 394, b(277)), (395, 400, "000001"),
        ])),
        # Guarantors the titles do not have keep the default kind, person: "01".
        detalhe(2, T1, "0000", 0, "000000", 0, "", "", "01", ""),
        detalhe(3, T2, "0605", 117, "200425", 2345, "", "", "01", ""),
        detalhe(4, T3, "0000", 0, "000000", 0, "Referente ao pedido 3344", CNPJ, "02", "Garantia Sul Ltda"),
        maiusculas(registro(400, [
            (1, 1, "2"), (2, 81, a("Não receber após 30 dias", 80)), (82, 161, b(80)), (162, 241, b(80)),
            (242, 321, b(80)), (322, 366, b(45)), (367, 369, z(CART, 3)), (370, 394, "0" * 25), (395, 400, "000005"),
        ])),
        trailer400(6),
    ]
    gravar("golden/bradescosicoob400.rem", linhas)


if __name__ == "__main__":
    bradesco400()
    bradesco240()
    athena400()
    sicoob400()
    terminar()
