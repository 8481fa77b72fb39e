#!/usr/bin/env python3
"""Builds the Banco Safra references straight from the published record positions (the bank's
CNAB 400 manual and its CNAB 240 records), one field at a time, with the values of the harness
titles worked out by hand. It does not run the C++ code.

  golden/safra400.rem, golden/safrabradesco400.rem, golden/safra240.rem: remittances
  fixtures/safra400.ret, fixtures/safrabradesco400.ret, fixtures/safra240.ret: returns

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def maiusculas(texto):
    """Upper case of a-z only: accented letters stay as they are."""
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in texto)


# The harness beneficiary: agency 1234 (Safra keeps five digits: 01234), digit 5, account
# 67890 (eight digits: 00067890), digit 1; files written on 10/03/2025 at 10:20:30.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE6, HOJE8, HORA = "100325", "10032025", "102030"
EMPRESA_SAFRA = "01234" + "00067890" + "1"        # agency (5) + account (8) + digit
EMPRESA_BRADESCO = "12345006789001"               # the code the bank gave (14 digits)
TOTAL = 15000 + 234567 + 9990                     # 2595.57 in cents


def header400(empresa):
    return maiusculas(registro(400, [
        (1, 1, "0"), (2, 2, "1"), (3, 9, "REMESSA"), (10, 11, "01"), (12, 19, "COBRANCA"), (20, 26, b(7)),
        (27, 40, empresa), (41, 46, b(6)), (47, 76, a(NOME, 30)), (77, 79, "422"), (80, 90, "BANCO SAFRA"),
        (91, 94, b(4)), (95, 100, HOJE6), (101, 391, b(291)), (392, 394, "001"), (395, 400, "000001"),
    ]))


def trailer400(seq):
    return registro(400, [(1, 1, "9"), (2, 368, b(367)), (369, 376, "00000003"), (377, 391, z(TOTAL, 15)),
                          (392, 394, "001"), (395, 400, z(seq, 6))])


# Sacados of the three harness titles (the CEP as its eight digits).
T1 = dict(seu="1001", doc="NF1001", venc="150425", valor=15000, nosso="000000001", tipo="01",
          insc="52998224725", nome="José da Silva", end="Av. Brasil 1500", bairro="Jardim América",
          cep="01430000", cidade="São Paulo", uf="SP", avalista="")
T2 = dict(seu="1002", doc="NF1002", venc="300425", valor=234567, nosso="000000002", tipo="02",
          insc="11444777000161", nome="Metalúrgica Horizonte S.A.", end="Rodovia BR-116 km 98",
          bairro="Distrito Industrial", cep="89219500", cidade="Joinville", uf="SC", avalista="")
T3 = dict(seu="1003", doc="NF1003", venc="150525", valor=9990, nosso="000000003", tipo="01",
          insc="11144477735", nome="Maria Aparecida Gonçalves", end="Rua XV de Novembro 45", bairro="Centro",
          cep="80020310", cidade="Curitiba", uf="PR", avalista="Garantia Sul Ltda")


def detalhe400(t, seq, empresa, uso, juros_data, instr3, carteira, banco, agencia, especie, aceite, i1, i2,
               mora, desc_data, desc, abat_multa, baixa, tipo_desc):
    return registro(400, [
        (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 31, empresa), (32, 37, b(6)), (38, 62, a(uso, 25)),
        (63, 71, t["nosso"]), (72, 85, b(14)), (86, 91, juros_data), (92, 101, b(10)), (102, 102, "0"),
        (103, 104, "00"), (105, 105, " "), (106, 107, instr3), (108, 108, carteira), (109, 110, "01"),
        (111, 120, a(t["doc"] if banco == "422" else t["seu"], 10)), (121, 126, t["venc"]),
        (127, 139, z(t["valor"], 13)), (140, 142, banco), (143, 147, agencia), (148, 149, especie),
        (150, 150, aceite), (151, 156, HOJE6), (157, 158, i1), (159, 160, i2), (161, 173, z(mora, 13)),
        (174, 179, desc_data), (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, abat_multa),
        (219, 220, t["tipo"]), (221, 234, z(t["insc"], 14)), (235, 274, a(t["nome"], 40)),
        (275, 314, a(t["end"], 40)), (315, 324, a(t["bairro"], 10)), (325, 326, b(2)), (327, 334, t["cep"]),
        (335, 349, a(t["cidade"], 15)), (350, 351, t["uf"]), (352, 381, a(t["avalista"], 30)),
        (382, 384, baixa), (385, 387, b(3)), (388, 388, tipo_desc), (389, 391, "422"), (392, 394, "001"),
        (395, 400, z(seq, 6)),
    ])


def safra400():
    """Carteira 1. Title 2: fine through the first instruction 16 (from 01/05/25, 2.00 %) and
    protest in 5 days (third instruction 05, second 10); title 3: species NP, rebate 5.00 and
    write-off 30 days after the due date."""
    def det(t, seq, **k):
        return detalhe400(t, seq, EMPRESA_SAFRA, t["seu"], carteira="1", banco="422", agencia="00000", **k)

    linhas = [
        header400(EMPRESA_SAFRA),
        det(T1, 2, juros_data=b(6), instr3="00", especie="01", aceite="N", i1="00", i2="00", mora=0,
            desc_data="000000", desc=0, abat_multa="0" * 13, baixa="000", tipo_desc="0"),
        det(T2, 3, juros_data="010525", instr3="05", especie="01", aceite="A", i1="16", i2="10", mora=117,
            desc_data="200425", desc=2345, abat_multa="010525" + "0200" + "000", baixa="000", tipo_desc="1"),
        det(T3, 4, juros_data=b(6), instr3="00", especie="02", aceite="N", i1="00", i2="00", mora=0,
            desc_data="000000", desc=0, abat_multa=z(500, 13), baixa="030", tipo_desc="0"),
        trailer400(5),
    ]
    gravar("golden/safra400.rem", linhas)


def safrabradesco400():
    """Agency 1234-5, company code 12345006789001. Title 2: linked collection (characteristic 2),
    second instruction 10 with protest 5 days after the due date, fine 2.00 % from 01/05/25;
    title 3: species DP written as it is. Every record in upper case."""
    def det(t, seq, carac, i2, dias, especie, aceite, mora, desc_data, desc, multa):
        linha = detalhe400(t, seq, EMPRESA_BRADESCO, "", b(6), dias, carac, "237", "12345", especie, aceite,
                           "00", i2, mora, desc_data, desc, multa, b(3), " ")
        return maiusculas(linha)

    linhas = [
        header400(EMPRESA_BRADESCO),
        det(T1, 2, "1", "00", "00", "01", "N", 0, "000000", 0, "000000" + "0000" + "000"),
        det(T2, 3, "2", "10", "05", "01", "A", 117, "200425", 2345, "010525" + "0200" + "000"),
        det(T3, 4, "1", "00", "00", "DP", "N", 0, "000000", 0, "000000" + "0000" + "000"),
        maiusculas(trailer400(5)),
    ]
    gravar("golden/safrabradesco400.rem", linhas)


def safra240():
    """Beneficiary code 01234000678901 and simple collection. Titles 1 and 2 are registrations
    (P, Q, R); title 3 a write-off (P only) with species NP, rebate 5.00, write-off code 1 and
    30 days. Title 2: interest 1.17 from 01/05/2025, discount 23.45 up to 20/04/2025, protest in
    5 calendar days, fine 2.00 % from 01/05/2025. Title 3 has two message lines but no R."""
    conta = ["01234", "5", "000000067890", "1", " "]

    def inicio(seq, seg):
        return [(1, 3, "422"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg), (15, 15, " ")]

    def p(seq, mov, t, especie, aceite, juros_cod, juros_data, juros, desc_cod, desc_data, desc, abat,
          protesto, baixa):
        return registro(240, inicio(seq, "P") + [
            (16, 17, mov), (18, 22, conta[0]), (23, 23, conta[1]), (24, 35, conta[2]), (36, 36, conta[3]),
            (37, 37, " "), (38, 57, a(t["nosso"], 20)), (58, 58, "1"), (59, 59, "2"), (60, 60, "1"),
            (61, 61, "1"), (62, 62, "2"), (63, 77, a(t["doc"], 15)), (78, 85, t["venc"][:4] + "20" + t["venc"][4:]),
            (86, 100, z(t["valor"], 15)), (101, 105, "01234"), (106, 106, " "), (107, 108, especie),
            (109, 109, aceite), (110, 117, HOJE8), (118, 118, juros_cod), (119, 126, juros_data),
            (127, 141, z(juros, 15)), (142, 142, desc_cod), (143, 150, desc_data), (151, 165, z(desc, 15)),
            (166, 180, "0" * 15), (181, 195, z(abat, 15)), (196, 220, a(t["seu"], 25)), (221, 223, protesto),
            (224, 227, baixa), (228, 229, "09"), (230, 239, "0" * 10), (240, 240, " "),
        ])

    def q(seq, t, tipo, bairro, av_tipo, av_doc, av_nome, complemento=""):
        return registro(240, inicio(seq, "Q") + [
            (16, 17, "01"), (18, 18, tipo), (19, 33, z(t["insc"], 15)), (34, 73, a(t["nome"], 40)),
            (74, 113, a(t["end"] + " " + complemento, 40)), (114, 128, a(bairro, 15)), (129, 133, t["cep"][:5]),
            (134, 136, t["cep"][5:]), (137, 151, a(t["cidade"], 15)), (152, 153, t["uf"]), (154, 154, av_tipo),
            (155, 169, z(av_doc, 15)), (170, 209, a(av_nome, 40)), (210, 212, "422"),
            (213, 232, a(t["nosso"], 20)), (233, 240, b(8)),
        ])

    def r(seq, multa_cod, multa_data, multa, mensagens):
        return registro(240, inicio(seq, "R") + [
            (16, 17, "01"), (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"),
            (43, 50, "0" * 8), (51, 65, "0" * 15), (66, 66, multa_cod), (67, 74, multa_data),
            (75, 89, z(multa, 15)), (90, 99, b(10)), (100, 179, mensagens), (180, 240, b(61)),
        ])

    empresa = d(EMPRESA_SAFRA, 20)
    linhas = [
        maiusculas(registro(240, [
            (1, 3, "422"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
            (33, 52, empresa), (53, 57, conta[0]), (58, 58, conta[1]), (59, 70, conta[2]), (71, 71, conta[3]),
            (72, 72, " "), (73, 102, a(NOME, 30)), (103, 132, a("BANCO SAFRA S/A", 30)), (133, 142, b(10)),
            (143, 143, "1"), (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"), (164, 166, "087"),
            (167, 171, "01600"), (172, 191, b(20)), (192, 211, b(20)), (212, 240, b(29)),
        ])),
        maiusculas(registro(240, [
            (1, 3, "422"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
            (14, 16, "045"), (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, empresa),
            (54, 58, conta[0]), (59, 59, conta[1]), (60, 71, conta[2]), (72, 72, conta[3]), (73, 73, " "),
            (74, 103, a(NOME, 30)), (104, 143, b(40)), (144, 183, b(40)), (184, 191, "00000001"),
            (192, 199, HOJE8), (200, 207, "00000000"), (208, 240, b(33)),
        ])),
        # Without a protest date: protest code 3, period 00.
        p(1, "01", T1, "02", "N", "3", "0" * 8, 0, "0", "0" * 8, 0, 0, "300", " 000"),
        q(2, T1, "1", "Jardim América", "0", "", ""),
        r(3, "0", "0" * 8, 0, b(80)),
        # Protest 5 calendar days after the due date: code 1, period 05.
        p(4, "01", T2, "02", "A", "1", "01052025", 117, "1", "20042025", 2345, 0, "105", " 000"),
        q(5, T2, "2", "Distrito Indust", "0", "", ""),
        r(6, "2", "01052025", 200, b(80)),
        p(7, "02", T3, "12", "N", "3", "0" * 8, 0, "0", "0" * 8, 0, 500, "300", "1030"),
        registro(240, [
            (1, 3, "422"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000009"), (24, 29, "000003"),
            (30, 46, z(TOTAL, 17)), (47, 52, "0" * 6), (53, 69, "0" * 17), (70, 75, "0" * 6), (76, 92, "0" * 17),
            (93, 98, "0" * 6), (99, 115, "0" * 17), (116, 123, b(8)), (124, 240, b(117)),
        ]),
        registro(240, [
            (1, 3, "422"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"), (24, 29, "000011"),
            (30, 35, "000000"), (36, 240, b(205)),
        ]),
    ]
    gravar("golden/safra240.rem", linhas)


# ---------------------------------------------------------------------------------
# Return files, as the manual lays out the bank's CNAB 400 return.
def header_retorno400(empresa):
    return registro(400, [
        (1, 1, "0"), (2, 2, "2"), (3, 9, "RETORNO"), (10, 11, "01"), (12, 19, "COBRANCA"), (20, 26, b(7)),
        (27, 40, empresa), (41, 46, b(6)), (47, 76, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (77, 79, "422"),
        (80, 84, "SAFRA"), (85, 94, b(10)), (95, 100, "110325"), (101, 391, b(291)), (392, 394, "045"),
        (395, 400, "000001"),
    ])


def detalhe_retorno400(seq, empresa, seu, nosso, motivo, ocorrencia, data, doc, venc, valor, especie, tarifa,
                       iof, abat, desc, pago, juros, credito):
    return registro(400, [
        (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 31, empresa), (32, 37, b(6)), (38, 62, a(seu, 25)),
        (63, 71, nosso), (72, 102, b(31)), (103, 104, "01"), (105, 107, motivo), (108, 108, "1"),
        (109, 110, ocorrencia), (111, 116, data), (117, 126, a(doc, 10)), (127, 135, nosso), (136, 146, b(11)),
        (147, 152, venc), (153, 165, z(valor, 13)), (166, 168, "422"), (169, 173, "01234"),
        (174, 175, especie), (176, 188, z(tarifa, 13)), (189, 201, "0" * 13), (202, 214, "0" * 13),
        (215, 227, z(iof, 13)), (228, 240, z(abat, 13)), (241, 253, z(desc, 13)), (254, 266, z(pago, 13)),
        (267, 279, z(juros, 13)), (280, 292, "0" * 13), (293, 295, "000"), (296, 301, credito),
        (302, 307, b(6)), (308, 321, "0" * 14), (322, 322, "N"), (323, 324, b(2)), (325, 376, b(52)),
        (377, 391, z(seu, 15)), (392, 394, "045"), (395, 400, z(seq, 6)),
    ])


def trailer_retorno400(seq):
    return registro(400, [(1, 1, "9"), (2, 2, "2"), (3, 4, "01"), (5, 7, "422"), (8, 391, b(384)),
                          (392, 394, "045"), (395, 400, z(seq, 6))])


def retornos400():
    """Title 1 paid on 16/04/25 (fee 2.50, interest 1.20, 151.20 paid, credit 17/04/25); title 2
    rejected with motive 042; title 3 confirmed with motive 029 in the field."""
    for nome, empresa in (("safra400", EMPRESA_SAFRA), ("safrabradesco400", EMPRESA_BRADESCO)):
        gravar("fixtures/%s.ret" % nome, [
            header_retorno400(empresa),
            detalhe_retorno400(2, empresa, "1001", "000000001", "000", "06", "160425", "NF1001", "150425", 15000,
                               "01", 250, 0, 0, 0, 15120, 120, "170425"),
            detalhe_retorno400(3, empresa, "1002", "000000002", "042", "03", "110325", "NF1002", "300425",
                               234567, "01", 0, 0, 0, 0, 0, 0, "000000"),
            detalhe_retorno400(4, empresa, "1003", "000000003", "029", "02", "110325", "NF1003", "150525", 9990,
                               "02", 0, 0, 500, 0, 0, 0, "000000"),
            trailer_retorno400(5),
        ])


def retorno240():
    """A U with no title before it (skipped), title 1 paid, title 2 rejected (motives 42 and 29)
    and with no U of its own, title 3 confirmed, a W segment between title 3 and its U (skipped)."""
    def inicio(seq, seg, ocorrencia):
        return [(1, 3, "422"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg),
                (15, 15, " "), (16, 17, ocorrencia)]

    def t(seq, ocorrencia, nosso, doc, venc, valor, seu, tarifa, motivos):
        return registro(240, inicio(seq, "T", ocorrencia) + [
            (18, 22, "01234"), (23, 23, "5"), (24, 35, "000000067890"), (36, 36, "1"), (37, 37, " "),
            (38, 57, a(nosso, 20)), (58, 58, "1"), (59, 73, a(doc, 15)), (74, 81, venc), (82, 96, z(valor, 15)),
            (97, 99, "422"), (100, 104, "01234"), (105, 105, "5"), (106, 130, a(seu, 25)), (131, 132, "09"),
            (133, 133, "1"), (134, 148, z("52998224725", 15)), (149, 188, a("JOSE DA SILVA", 40)),
            (189, 198, "0" * 10), (199, 213, z(tarifa, 15)), (214, 223, motivos), (224, 240, b(17)),
        ])

    def u(seq, seg, ocorrencia, mora, pago, liquido, ocorr_data, credito):
        return registro(240, inicio(seq, seg, ocorrencia) + [
            (18, 32, z(mora, 15)), (33, 47, "0" * 15), (48, 62, "0" * 15), (63, 77, "0" * 15),
            (78, 92, z(pago, 15)), (93, 107, z(liquido, 15)), (108, 122, "0" * 15), (123, 137, "0" * 15),
            (138, 145, ocorr_data), (146, 153, credito), (154, 240, b(87)),
        ])

    linhas = [
        registro(240, [
            (1, 3, "422"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
            (33, 41, "000123456"), (42, 52, b(11)), (53, 57, "01234"), (58, 58, "5"), (59, 70, "000000067890"),
            (71, 71, "1"), (72, 72, " "), (73, 102, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)),
            (103, 132, a("BANCO SAFRA S/A", 30)), (133, 142, b(10)), (143, 143, "2"), (144, 151, "11032025"),
            (152, 157, "083000"), (158, 163, "000045"), (164, 166, "087"), (167, 240, b(74)),
        ]),
        registro(240, [(1, 3, "422"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "T"), (10, 240, b(231))]),
        u(1, "U", "06", 999, 99999, 99999, "01012025", "02012025"),
        t(2, "06", "000000001", "NF1001", "15042025", 15000, "1001", 250, b(10)),
        u(3, "U", "06", 120, 15120, 14870, "16042025", "17042025"),
        t(4, "03", "000000002", "NF1002", "30042025", 234567, "1002", 0, "4229" + b(6)),
        t(5, "02", "000000003", "NF1003", "15052025", 9990, "1003", 0, "00" + b(8)),
        u(6, "W", "02", 777, 777, 777, "01012025", "02012025"),
        u(7, "U", "02", 0, 0, 0, "11032025", "00000000"),
        registro(240, [(1, 3, "422"), (4, 7, "0001"), (8, 8, "5"), (9, 240, b(232))]),
        registro(240, [(1, 3, "422"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)),
                       (18, 29, "000001000011"), (30, 240, b(211))]),
    ]
    gravar("fixtures/safra240.ret", linhas)


if __name__ == "__main__":
    safra400()
    safrabradesco400()
    safra240()
    retornos400()
    retorno240()
    terminar()
