#!/usr/bin/env python3
"""Builds the CrediSIS references field by field from the layout's record tables: the CNAB 400
remittances of both variants (golden/credisis400_curto.rem for a 6-character convênio,
golden/credisis400_longo.rem for a 7-character one) and a return of the long variant
(fixtures/credisis400_longo.ret) and the CNAB 240 remittance (golden/credisis240.rem), with the values worked out by hand from the harness titles in
carteira 18. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))
HOJE6 = "100325"
NOME = "COMÉRCIO DE PEÇAS RIBEIRA LTDA"


def dv(nosso):
    """Modulo 11, weights 2 to 9 from the right; remainder 0 gives 1, remainder 1 gives 0."""
    soma, peso = 0, 2
    for c in reversed(nosso):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "1" if r == 0 else "0" if r == 1 else str(11 - r)


def header(longo):
    return registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 30, "1234"), (31, 31, "5"), (32, 39, "00067890"),
        (40, 40, "1"), (41, 46, "000000" if longo else "765432"), (47, 76, a(NOME, 30)), (77, 79, "097"),
        (80, 94, a("097CENTRALCRED", 15)), (95, 100, HOJE6), (101, 107, "0000001"), (108, 129, b(22)),
        (130, 136, "7654321" if longo else b(7)), (137, 394, b(258)), (395, 400, "000001"),
    ])


def detalhe(longo, seu, nosso, venc, valor, aceite, instrucao, juros, data_desc, desconto, tipo, doc, nome,
            endereco, bairro, cep, cidade, uf, msg, seq):
    inicio = [(1, 1, "7" if longo else "1"), (2, 3, "02"), (4, 17, "11222333000181"), (18, 21, "1234"),
              (22, 22, "5"), (23, 30, "00067890"), (31, 31, "1")]
    if longo:
        # convênio 7654321 and the last ten digits of the six-digit nosso número
        inicio += [(32, 38, "7654321"), (39, 63, a(seu, 25)), (64, 80, z("7654321" + nosso, 17)), (81, 84, "0000"),
                   (85, 91, b(7)), (92, 94, "000"), (95, 101, z(0, 7))]
    else:
        # convênio 765432 and, in the 11 places left, the last five digits of the nosso número
        inicio += [(32, 37, "765432"), (38, 62, a(seu, 25)), (63, 73, "765432" + nosso[-5:]), (74, 74, dv(nosso)),
                   (75, 78, "0000"), (79, 85, b(7)), (86, 88, "000"), (89, 101, z(0, 13))]
    return registro(400, inicio + [
        (102, 106, b(5)), (107, 108, "18"), (109, 110, "01"), (111, 120, a(seu and "NF" + seu, 10)), (121, 126, venc),
        (127, 139, z(valor, 13)), (140, 142, "001"), (143, 146, "0000"), (147, 147, " "), (148, 149, "DM"),
        (150, 150, aceite), (151, 156, HOJE6), (157, 160, instrucao), (161, 173, z(juros, 13)), (174, 179, data_desc),
        (180, 192, z(desconto, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)), (219, 220, tipo),
        (221, 234, z(doc, 14)), (235, 271, a(nome, 37)), (272, 274, b(3)), (275, 314, a(endereco, 40)),
        (315, 326, a(bairro, 12)), (327, 334, d(cep, 8)), (335, 349, a(cidade, 15)), (350, 351, uf),
        (352, 391, a(msg, 40)), (392, 393, b(2)), (394, 394, " "), (395, 400, z(seq, 6)),
    ])


def multa(codigo, data, valor, seq):
    return registro(400, [(1, 3, "599"), (4, 4, codigo), (5, 10, data), (11, 22, z(valor, 12)), (23, 394, b(372)),
                          (395, 400, z(seq, 6))])


def remessa(longo):
    linhas = [
        header(longo),
        # No protest date: instruction 07 (do not protest), no days.
        detalhe(longo, "1001", "000001", "150425", 15000, "N", "0700", 0, "000000", 0, "01", "52998224725",
                "JOSÉ DA SILVA", "AV. BRASIL, 1500, ", "JARDIM AMÉRICA", "01430000", "SÃO PAULO", "SP", "", 2),
        multa("9", "000000", 0, 3),
        # Protest 5 days after the due date: instruction 05, days blank; fine 2 % dated by the interest date.
        detalhe(longo, "1002", "000002", "300425", 234567, "A", "0500", 117, "200425", 2345, "02", "11444777000161",
                "METALÚRGICA HORIZONTE S.A.", "RODOVIA BR-116, KM 98, ", "DISTRITO INDUSTRIAL", "89219500",
                "JOINVILLE", "SC", "", 4),
        multa("2", "010525", 200, 5),
        detalhe(longo, "1003", "000003", "150525", 9990, "N", "0700", 0, "000000", 0, "01", "11144477735",
                "MARIA APARECIDA GONÇALVES", "RUA XV DE NOVEMBRO, 45, APTO 12", "CENTRO", "80020310", "CURITIBA",
                "PR", "REFERENTE AO PEDIDO 3344", 6),
        multa("9", "000000", 0, 7),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000008")]),
    ]
    gravar("golden/credisis400_%s.rem" % ("longo" if longo else "curto"), linhas)


def retorno_longo():
    """Header of the long variant (convênio at 150-156) and one refused command, motive 19."""
    header = registro(400, [
        (1, 9, "02RETORNO"), (10, 11, "01"), (12, 26, a("COBRANCA", 15)), (27, 30, "1234"), (31, 31, "5"),
        (32, 39, "00067890"), (40, 40, "1"), (41, 46, "000000"), (47, 76, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)),
        (77, 79, "097"), (80, 94, a("097CENTRALCRED", 15)), (95, 100, "110325"), (101, 107, "0000042"),
        (108, 149, b(42)), (150, 156, "7654321"), (157, 394, b(238)), (395, 400, "000001"),
    ])
    detalhe = registro(400, [
        (1, 1, "7"), (2, 3, "02"), (4, 17, "11222333000181"), (18, 21, "1234"), (22, 22, "5"), (23, 30, "00067890"),
        (31, 31, "1"), (32, 38, "7654321"), (39, 63, a("1001", 25)), (64, 70, "7654321"), (71, 80, "0000000047"),
        (81, 86, z(0, 6)), (87, 88, "19"), (89, 106, b(18)), (107, 108, "18"), (109, 110, "03"), (111, 116, "110325"),
        (117, 126, a("NF1001", 10)), (127, 146, b(20)), (147, 152, "150425"), (153, 165, z(15000, 13)),
        (166, 175, b(10)), (176, 181, "000000"), (182, 188, z(0, 7)), (189, 201, z(0, 13)), (202, 214, b(13)),
        (215, 292, z(0, 78)), (293, 394, b(102)), (395, 400, "000002"),
    ])
    trailer = registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000003")])
    gravar("fixtures/credisis400_longo.ret", [header, detalhe, trailer])


def remessa240():
    """CNAB 240 of the convênio 765432: file and lot headers, P, Q and R per title, trailers."""
    nome = "Comércio de Peças Ribeira Ltda"
    arquivo = registro(240, [
        (1, 8, "09700000"), (9, 17, b(9)), (18, 18, "2"), (19, 32, "11222333000181"), (33, 52, z(765432, 20)),
        (53, 57, "01234"), (58, 58, " "), (59, 70, "000000067890"), (71, 71, "1"), (72, 72, " "),
        (73, 102, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (103, 132, a("097CENTRALCREDI", 30)), (133, 142, b(10)),
        (143, 143, "1"), (144, 157, "10032025102030"), (158, 163, "000001"), (164, 166, "101"), (167, 222, b(56)),
        (223, 225, "CSP"), (226, 240, b(15)),
    ])
    lote = registro(240, [
        (1, 11, "09700011R01"), (12, 13, b(2)), (14, 16, "060"), (17, 17, " "), (18, 18, "2"),
        (19, 33, "011222333000181"), (34, 53, z(765432, 20)), (54, 58, "01234"), (59, 59, " "),
        (60, 71, "000000067890"), (72, 72, "1"), (73, 73, " "), (74, 103, a(nome, 30)), (104, 183, b(80)),
        (184, 191, "00000001"), (192, 199, "10032025"), (200, 240, b(41)),
    ])

    def inicio(seq, segmento):
        return [(1, 8, "09700013"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "), (16, 17, "01")]

    def p(seq, nosso, doc, venc, valor, aceite, juros, desconto, seu, protesto):
        return registro(240, inicio(seq, "P") + [
            (18, 22, "01234"), (23, 23, " "), (24, 35, "000000067890"), (36, 36, "1"), (37, 37, " "),
            (38, 57, a("097" + dv(nosso) + "1234" + "765432" + nosso, 20)), (58, 59, "11"), (60, 60, " "),
            (61, 62, "22"), (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "01234"),
            (106, 106, " "), (107, 108, "DM"), (109, 109, aceite), (110, 117, "10032025"), (118, 141, juros),
            (142, 165, desconto), (166, 195, b(30)), (196, 220, a(seu, 25)), (221, 223, protesto), (224, 227, b(4)),
            (228, 229, "09"), (230, 240, b(11)),
        ])

    def q(seq, tipo, doc, nome_sacado, endereco, bairro, cep, cidade, uf, nosso):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome_sacado, 40)), (74, 113, a(endereco, 40)),
            (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)), (152, 153, uf), (154, 209, b(56)),
            (210, 212, "097"), (213, 232, a("097" + dv(nosso) + "1234" + "765432" + nosso, 20)), (233, 240, b(8)),
        ])

    def r(seq, multa):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, "00000000"), (27, 41, b(15)), (42, 42, "0"), (43, 65, b(23)), (66, 89, multa),
            (90, 99, b(10)), (100, 139, b(40)), (140, 179, b(40)), (180, 240, b(61)),
        ])

    sem_juros = "3" + "0" * 8 + "0" * 15
    sem_desconto = "0" + "0" * 8 + "0" * 15
    sem_multa = "1" + b(8) + "0" * 15
    linhas = [
        arquivo, lote,
        p(1, "000001", "NF1001", "15042025", 15000, "N", sem_juros, sem_desconto, "1001", "300"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo",
          "SP", "000001"),
        r(3, sem_multa),
        # Interest 1.17 from 01/05 and discount 23.45 until 20/04, in cents and two zeros; protest
        # in calendar days, 5 days after the due date; fine 2 % from 01/05.
        p(4, "000002", "NF1002", "30042025", 234567, "A", "1" + "01052025" + "0000000000117" + "00",
          "1" + "20042025" + "0000000002345" + "00", "1002", "105"),
        q(5, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial",
          "89219500", "Joinville", "SC", "000002"),
        r(6, "2" + "01052025" + "0000000000200" + "00"),
        p(7, "000003", "NF1003", "15052025", 9990, "N", sem_juros, sem_desconto, "1003", "300"),
        q(8, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro", "80020310",
          "Curitiba", "PR", "000003"),
        r(9, sem_multa),
        # Four items (headers and three titles): lot 3 x 4 - 1 records, file 3 x 3 + 4.
        registro(240, [(1, 8, "09700015"), (9, 17, b(9)), (18, 23, "000011"), (24, 29, "000000"),
                       (30, 46, z(0, 17)), (47, 240, b(194))]),
        registro(240, [(1, 8, "09799999"), (9, 17, b(9)), (18, 23, "000001"), (24, 29, "000013"),
                       (30, 240, b(211))]),
    ]
    gravar("golden/credisis240.rem", linhas)


assert dv("000001") == "9" and dv("000006") == "0" and dv("000000") == "1" and dv("000047") == "7"
remessa(False)
remessa(True)
retorno_longo()
remessa240()
terminar()
