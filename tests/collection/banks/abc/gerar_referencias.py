#!/usr/bin/env python3
"""Builds the reference remittances of Banco ABC Brasil (golden/*.rem) from the published
record positions, field by field, with the values worked out by hand from the harness
titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv10(numero):
    """Modulo 10, weights 2 and 1 from the right, products above 9 as the sum of their digits."""
    soma, peso = 0, 2
    for c in reversed(numero):
        p = int(c) * peso
        soma += p // 10 + p % 10
        peso = 1 if peso == 2 else 2
    return str((10 - soma % 10) % 10)


# The harness beneficiary: CNPJ 11.222.333/0001-81, agency 1234 (digit 5), transmission code
# 0001123456789, convênio 7654321, modalidade 121, operação 0000120; carteira 110.
# Files written on 10/03/2025 at 10:20:30.
CNPJ = "11222333000181"
TRANSMISSAO = "0001123456789"
CONVENIO = "7654321"
HOJE6, HOJE8, HORA = "100325", "10032025", "102030"
NOSSO = ["0000000001", "0000000002", "0000000003"]
DV = [dv10("1234" + "110" + n) for n in NOSSO]
# The four NF-e documents of title 1 (number, cents, emission, key).
NFES = [("5001", 10000, "01032025", "35250311222333000181550010000050011000050010"),
        ("5002", 20050, "02032025", "35250311222333000181550010000050021000050020"),
        ("5003", 30000, "03032025", "35250311222333000181550010000050031000050030"),
        ("5004", 40099, "04032025", "35250311222333000181550010000050041000050040")]


def abc400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, a(TRANSMISSAO, 20)),
        # a-z only are upper-cased: the accented letters stay
        (47, 76, a("COMéRCIO DE PEçAS RIBEIRA LTDA", 30)), (77, 79, "246"), (80, 94, a("ABC BRASIL", 15)),
        (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(seq, insc, doc, seu, i, multa_cod, multa, multa_dias, numdoc, venc, valor, especie, aceite,
                instr, mora, data_desc, desc, tipo_sac, doc_sac, nome, endereco, bairro, cep, cidade, uf,
                avalista, dias):
        return registro(400, [
            (1, 1, "1"), (2, 3, insc), (4, 17, doc), (18, 37, a(TRANSMISSAO, 20)), (38, 62, a(seu, 25)),
            (63, 72, NOSSO[i]), (73, 73, DV[i]), (74, 86, b(13)), (87, 89, b(3)), (90, 90, multa_cod),
            (91, 103, z(multa, 13)), (104, 105, multa_dias), (106, 107, b(2)),
            (108, 108, "4"),  # carteira 110
            (109, 110, "01"), (111, 120, a(numdoc, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 142, "246"), (143, 146, "0000"), (147, 147, "0"), (148, 149, especie), (150, 150, aceite),
            (151, 156, HOJE6), (157, 158, instr), (159, 160, "00"), (161, 173, z(mora, 13)),
            (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 264, a(nome, 30)), (265, 274, b(10)),
            (275, 314, a(endereco, 40)), (315, 326, a(bairro, 12)), (327, 334, cep), (335, 349, a(cidade, 15)),
            (350, 351, uf), (352, 381, d(avalista, 30)), (382, 385, b(4)), (386, 391, b(6)),
            (392, 393, dias), (394, 394, "0"), (395, 400, z(seq, 6)),
        ])

    def nfe(seq, docs):
        campos = [(1, 1, "4")]
        inicio = 2
        for k in range(3):
            if k < len(docs):
                num, valor, emissao, chave = docs[k]
                slot = a(num, 15) + z(valor, 13) + emissao + z(chave, 44)
            else:
                slot = b(15) + "0" * 65
            campos.append((inicio, inicio + 79, slot))
            inicio += 80
        campos += [(242, 394, b(153)), (395, 400, z(seq, 6))]
        return registro(400, campos)

    linhas = [
        header,
        # Title 1: no fine, no protest (instruction 10), four NF-e in two type 4 records.
        detalhe(2, "02", CNPJ, "1001", 0, "0", 0, "00", "NF1001", "150425", 15000, "01", "N", "10", 0,
                "000000", 0, "01", "52998224725", "JOSE DA SILVA", "AV. BRASIL 1500 ", "JARDIM AMERI",
                "01430000", "SAO PAULO", "SP", "", "00"),
        nfe(3, NFES[:3]),
        nfe(4, NFES[3:]),
        # Title 2: fine 2 % (code 2, 2 x 10000), protest 5 days (instruction 00, days 05).
        detalhe(5, "02", CNPJ, "1002", 1, "2", 20000, "01", "NF1002", "300425", 234567, "01", "A", "00", 117,
                "200425", 2345, "02", "11444777000161", "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 ",
                "DISTRITO IND", "89219500", "JOINVILLE", "SC", "", "05"),
        # Title 3: a company guarantor: kind 04 with its document, then its type 5 record and
        # the type 2 record of the two message lines.
        detalhe(6, "04", CNPJ, "1003", 2, "0", 0, "00", "NF1003", "150525", 9990, "01", "N", "10", 0,
                "000000", 0, "01", "11144477735", "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO 45 APTO 12",
                "CENTRO", "80020310", "CURITIBA", "PR", "GARANTIA SUL LTDA", "00"),
        registro(400, [(1, 1, "5"), (2, 121, b(120)), (122, 123, "04"), (124, 137, CNPJ), (138, 177, a("  ", 40)),
                       (178, 189, b(12)), (190, 197, "00000000"), (198, 212, b(15)), (213, 214, b(2)),
                       (215, 394, b(180)), (395, 400, "000007")]),
        registro(400, [(1, 2, "20"), (3, 71, a("REFERENTE AO PEDIDO 3344", 69)),
                       (72, 140, a("NAO RECEBER APOS 30 DIAS", 69)), (141, 209, b(69)), (210, 278, b(69)),
                       (279, 347, b(69)), (348, 394, b(47)), (395, 400, "000008")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000009")]),
    ]
    gravar("golden/abc400.rem", linhas)


def abc240():
    nome = a("COMERCIO DE PECAS RIBEIRA LTDA", 30)
    arquivo = registro(240, [
        (1, 3, "246"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, a(CONVENIO, 20)), (53, 72, a(CONVENIO, 20)), (73, 102, nome), (103, 132, a("BANCO ABC BRASIL", 30)),
        (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"),
        (164, 166, "040"), (167, 171, "00000"), (172, 191, b(20)), (192, 211, b(20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, "246"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)), (14, 16, "030"),
        (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 53, a(CONVENIO, 20)), (54, 73, a(CONVENIO, 20)),
        (74, 103, nome), (104, 143, b(40)), (144, 183, b(40)), (184, 191, "00000001"), (192, 199, HOJE8),
        (200, 207, "00000000"), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, "246"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg), (15, 15, " "),
                (16, 17, "01")]

    def p(seq, i, kind, seu, venc, valor, aceite, mora_cod, mora_data, mora, desc_cod, desc_data, desc,
          protesto, dias_protesto):
        return registro(240, inicio(seq, "P") + [
            (18, 37, a(CONVENIO, 20)), (38, 38, "5"), (39, 41, "000"), (42, 43, "00"), (44, 46, "121"),
            (47, 56, NOSSO[i]), (57, 57, DV[i]), (58, 58, kind), (59, 59, "1"), (60, 60, "2"), (61, 61, "2"),
            (62, 62, "2"),  # the beneficiary distributes (the default)
            (63, 77, a(seu, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, "0"),
            (107, 108, "02"), (109, 109, aceite), (110, 117, HOJE8), (118, 118, mora_cod), (119, 126, mora_data),
            (127, 141, z(mora, 15)), (142, 142, desc_cod), (143, 150, desc_data), (151, 165, z(desc, 15)),
            (166, 180, z(0, 15)), (181, 195, z(0, 15)), (196, 220, a(NOSSO[i] + DV[i], 25)),
            (221, 221, protesto), (222, 223, dias_protesto), (224, 224, "2"), (225, 227, "000"),
            (228, 229, "09"), (230, 239, "0" * 10), (240, 240, " "),
        ])

    def q(seq, kind, doc, nome_sac, endereco, bairro, cep5, cep3, cidade, uf, kind_av, doc_av, nome_av):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, kind), (19, 33, z(doc, 15)), (34, 73, a(nome_sac, 40)), (74, 113, a(endereco, 40)),
            (114, 128, a(bairro, 15)), (129, 133, cep5), (134, 136, cep3), (137, 151, a(cidade, 15)),
            (152, 153, uf), (154, 154, kind_av), (155, 169, z(doc_av, 15)), (170, 209, a(nome_av, 40)),
            (210, 212, "000"), (213, 240, b(28)),
        ])

    def r(seq, cod, data, multa):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
            (51, 65, "0" * 15), (66, 66, cod), (67, 74, data), (75, 89, z(multa, 15)), (90, 240, b(151)),
        ])

    def s(seq, texto):
        return registro(240, inicio(seq, "S") + [
            (18, 18, "1"), (19, 20, "01"), (21, 160, texto), (161, 162, "01"), (163, 240, b(78)),
        ])

    n1, n2 = NFES[0], NFES[1]
    y = registro(240, inicio(5, "Y") + [
        (18, 19, "52"), (20, 34, a(n1[0], 15)), (35, 49, z(n1[1], 15)), (50, 57, n1[2]), (58, 101, n1[3]),
        (102, 116, a(n2[0], 15)), (117, 131, z(n2[1], 15)), (132, 139, n2[2]), (140, 183, n2[3]),
        (184, 240, b(57)),
    ])
    linhas = [
        arquivo, lote,
        # Title 1, simple collection, no protest (3, 00), write-off code 2; NF-e in segment Y.
        p(1, 0, "1", "1001", "15042025", 15000, "N", "3", "00000000", 0, "0", "00000000", 0, "3", "00"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500", "Jardim América", "01430", "000",
          "São Paulo", "SP", "0", "0", ""),
        r(3, "0", "00000000", 0),
        s(4, b(140)),
        y,
        # Title 2, discounted collection, mora 1.17 from 01/05, discount until 20/04,
        # protest 5 days after the due date (code 1, days 05), fine 2 % (20000).
        p(6, 1, "4", "1002", "30042025", 234567, "S", "1", "01052025", 117, "1", "20042025", 2345, "1", "05"),
        q(7, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98", "Distrito Indust",
          "89219", "500", "Joinville", "SC", "0", "0", ""),
        r(8, "2", "01052025", 20000),
        s(9, b(140)),
        # Title 3, simple, company guarantor, two message lines in segment S.
        p(10, 2, "1", "1003", "15052025", 9990, "N", "3", "00000000", 0, "0", "00000000", 0, "3", "00"),
        q(11, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45apto 12", "Centro", "80020",
          "310", "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        r(12, "0", "00000000", 0),
        s(13, a("Referente ao pedido 3344", 70) + a("Não receber após 30 dias", 70)),
        # 13 segments: the batch counts 15; simple 2 titles (150.00 + 99.90), discounted 1 (2345.67).
        registro(240, [(1, 3, "246"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000015"),
                       (24, 29, "000002"), (30, 46, z(24990, 17)), (47, 52, "000000"), (53, 69, z(0, 17)),
                       (70, 75, "000000"), (76, 92, z(0, 17)), (93, 98, "000001"), (99, 115, z(234567, 17)),
                       (116, 240, b(125))]),
        registro(240, [(1, 3, "246"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000017"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/abc240.rem", linhas)


abc400()
abc240()
terminar()
