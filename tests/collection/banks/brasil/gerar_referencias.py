#!/usr/bin/env python3
"""Builds the reference remittances (golden/*.rem) and the return fixtures
(fixtures/*.ret) of the Banco do Brasil layouts straight from the published record
positions, one field at a time, with the values worked out by hand from the test
titles (see the comments). It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv_bb(numero):
    """Check digit of a Banco do Brasil nosso número: weights 9..2 from the right, mod 11, 10 -> X."""
    soma, peso = 0, 9
    for c in reversed(numero):
        soma += int(c) * peso
        peso = 9 if peso == 2 else peso - 1
    r = soma % 11
    return "X" if r == 10 else str(r)


# ---------------------------------------------------------------------------------
# The beneficiary of every file (harness): CNPJ 11.222.333/0001-81, agency 1234-5,
# account 67890-1 (12 digits for Banco do Brasil: 000000067890), convênio 7654321,
# modalidade 019. The remittance is written on 10/03/2025 at 10:20:30.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"  # 30 characters
HOJE8, HORA, HOJE6 = "10032025", "102030", "100325"

# ---------------------------------------------------------------------------------
# CNAB 240 remittance, Banco do Brasil, convênio 7654321, carteira 17, three titles:
#  1: NF1001, due 15/04/2025, 150.00, person, sent by e-mail (P Q R S);
#  2: NF1002, due 30/04/2025, 2345.67, company, interest 1.17 from 01/05/2025,
#     fine 2% from 01/05/2025, discount 23.45 until 20/04/2025, protest 5 calendar days;
#  3: NF1003, due 15/05/2025, 99.90, species NP, guarantor company, messages,
#     write-off date 14/06/2025 (30 days).
def bb240():
    banco = "001"
    arquivo = registro(240, [
        (1, 3, banco), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"),
        (19, 32, CNPJ), (33, 41, "007654321"), (42, 45, "0014"), (46, 47, "17"),
        (48, 50, "019"), (51, 52, b(2)), (53, 57, "01234"), (58, 58, "5"),
        (59, 70, "000000067890"), (71, 71, "1"), (72, 72, " "),
        (73, 102, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (103, 132, a("BANCO DO BRASIL", 30)),
        (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8), (152, 157, HORA),
        (158, 163, "000001"), (164, 166, "030"), (167, 171, "00000"), (172, 191, b(20)),
        (192, 211, "0" * 20), (212, 222, b(11)), (223, 225, "CSP"), (226, 228, "000"),
        (229, 240, b(12)),
    ])
    lote = registro(240, [
        (1, 3, banco), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "020"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 42, "007654321"),
        (43, 46, "0014"), (47, 48, "17"), (49, 51, "019"), (52, 53, b(2)), (54, 58, "01234"),
        (59, 59, "5"), (60, 71, "000000067890"), (72, 72, "1"), (73, 73, " "), (74, 103, a(NOME, 30)),
        (104, 143, b(40)), (144, 183, b(40)), (184, 191, "00000001"), (192, 199, HOJE8),
        (200, 207, "00000000"), (208, 240, b(33)),
    ])

    def p(seq, nosso, doc, venc, valor, especie, aceite, mora_cod, mora_data, mora_valor,
          desc_cod, desc_data, desc_valor, seu, protesto, baixa):
        return registro(240, [
            (1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "P"), (15, 15, " "),
            (16, 17, "01"), (18, 22, "01234"), (23, 23, "5"), (24, 35, "000000067890"), (36, 36, "1"),
            (37, 37, " "), (38, 57, a(nosso, 20)),
            (58, 58, "7"),  # carteira 17, simple title
            (59, 59, "1"), (60, 60, "1"), (61, 62, "22"),  # beneficiary issues the slip
            (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 106, "00000 "),
            (107, 108, especie), (109, 109, aceite), (110, 117, "10032025"), (118, 118, mora_cod),
            (119, 126, mora_data), (127, 141, z(mora_valor, 15)), (142, 142, desc_cod),
            (143, 150, desc_data), (151, 165, z(desc_valor, 15)), (166, 180, "0" * 15),
            (181, 195, "0" * 15), (196, 220, a(seu, 25)), (221, 223, protesto), (224, 224, "0"),
            (225, 227, baixa), (228, 229, "09"), (230, 239, "0" * 10), (240, 240, " "),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, tipo_av, doc_av, nome_av):
        return registro(240, [
            (1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "Q"), (15, 15, " "),
            (16, 17, "01"), (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)),
            (74, 113, a(endereco, 40)), (114, 128, a(bairro, 15)), (129, 136, cep),
            (137, 151, a(cidade, 15)), (152, 153, uf), (154, 154, tipo_av), (155, 169, z(doc_av, 15)),
            (170, 209, a(nome_av, 40)), (210, 212, "000"), (213, 240, b(28)),
        ])

    def r(seq, desc_cod, multa_cod, multa_data, multa_valor, mensagem):
        return registro(240, [
            (1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "R"), (15, 15, " "),
            (16, 17, "01"), (18, 18, desc_cod), (19, 26, "00000000"), (27, 41, "0" * 15),
            (42, 42, desc_cod), (43, 50, "00000000"), (51, 65, "0" * 15), (66, 66, multa_cod),
            (67, 74, multa_data), (75, 89, z(multa_valor, 15)), (90, 99, b(10)),
            (100, 139, a(mensagem, 40)), (140, 199, b(60)), (200, 207, "0" * 8), (208, 231, "0" * 24),
            (232, 240, b(9)),
        ])

    s = registro(240, [
        (1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, "00004"), (14, 14, "S"), (15, 15, " "),
        (16, 17, "01"), (18, 18, "8"), (19, 20, "00"), (21, 160, a("jose@exemplo.com.br", 140)),
        (161, 162, "00"), (163, 240, b(78)),
    ])
    # Nosso número: convênio 7654321 + sequence in 10 digits, no check digit.
    linhas = [
        arquivo, lote,
        p(1, "76543210000000001", "NF1001", "15042025", 15000, "02", "N", "3", "00000000", 0,
          "0", "00000000", 0, "1001", "300", "000"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000",
          "São Paulo", "SP", "0", "0", ""),
        r(3, "0", "0", "00000000", 0, ""),
        s,
        p(5, "76543210000000002", "NF1002", "30042025", 234567, "02", "A", "1", "01052025", 117,
          "1", "20042025", 2345, "1002", "105", "000"),
        q(6, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ",
          "Distrito Industrial", "89219500", "Joinville", "SC", "0", "0", ""),
        r(7, "1", "2", "01052025", 200, ""),
        p(8, "76543210000000003", "NF1003", "15052025", 9990, "12", "N", "3", "00000000", 0,
          "0", "00000000", 0, "1003", "300", "030"),
        q(9, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
          "80020310", "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        r(10, "0", "0", "00000000", 0, "Referente ao pedido 3344"),
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000012"),
                       (24, 115, "0" * 92), (116, 240, b(125))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000014"), (30, 240, b(211))]),
    ]
    gravar("golden/brasil240.rem", linhas)


# ---------------------------------------------------------------------------------
# CNAB 400 remittance, 7-digit convênio (detail type 7), the same three titles.
def detalhe400_comum(carteira, doc, venc6, valor, especie, aceite, instrucoes, mora, data_desc, desconto,
                     tipo_sac, doc_sac, nome, endereco, bairro, cep, cidade, uf, obs, dias, seq, comando="01"):
    return [
        (102, 106, b(5)), (107, 108, carteira), (109, 110, comando), (111, 120, a(doc, 10)),
        (121, 126, venc6), (127, 139, z(valor, 13)), (140, 142, "001"), (143, 146, "0000"),
        (147, 147, " "), (148, 149, especie), (150, 150, aceite), (151, 156, HOJE6),
        (157, 160, instrucoes), (161, 173, z(mora, 13)), (174, 179, data_desc), (180, 192, z(desconto, 13)),
        (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)),
        (235, 271, a(nome, 37)), (272, 274, b(3)), (275, 314, a(endereco, 40)), (315, 326, a(bairro, 12)),
        (327, 334, cep), (335, 349, a(cidade, 15)), (350, 351, uf), (352, 391, a(obs, 40)),
        (392, 393, dias), (394, 394, " "), (395, 400, z(seq, 6)),
    ]


def multa400(codigo, data, valor, baixa, seq):
    return registro(400, [(1, 1, "5"), (2, 3, "99"), (4, 4, codigo), (5, 10, data), (11, 22, z(valor, 12)),
                          (23, 25, baixa), (26, 394, b(369)), (395, 400, z(seq, 6))])


def detalhe400_convenio7(seu, nosso, avalista, resto):
    return registro(400, [
        (1, 1, "7"), (2, 3, "02"), (4, 17, CNPJ), (18, 21, "1234"), (22, 22, "5"), (23, 30, "00067890"),
        (31, 31, "1"), (32, 38, "7654321"), (39, 63, a(seu, 25)), (64, 80, nosso), (81, 84, "0000"),
        (85, 87, b(3)), (88, 88, avalista), (89, 91, b(3)), (92, 94, "019"), (95, 101, "0" * 7),
    ] + resto)


def bb400_convenio7():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 30, "1234"), (31, 31, "5"),
        (32, 39, "00067890"), (40, 40, "1"), (41, 46, "000000"), (47, 76, a(NOME.upper(), 30)),
        (77, 79, "001"), (80, 94, "BANCO DO BRASIL"), (95, 100, HOJE6), (101, 107, "0000001"),
        (108, 129, b(22)), (130, 136, "7654321"), (137, 394, b(258)), (395, 400, "000001"),
    ])

    detalhe = detalhe400_convenio7
    linhas = [
        header,
        # No protest date: instructions 0000, days blank.
        detalhe("1001", "76543210000000001", " ", detalhe400_comum(
            "17", "NF1001", "150425", 15000, "01", "N", "0000", 0, "000000", 0, "01", "52998224725",
            "JOSÉ DA SILVA", "AV. BRASIL, 1500, ", "JARDIM AMÉRI", "01430000", "SÃO PAULO", "SP", "",
            "  ", 2)),
        multa400("9", "000000", 0, "   ", 3),
        # Protest 5 calendar days after the due date: instruction 05 takes the days.
        detalhe("1002", "76543210000000002", " ", detalhe400_comum(
            "17", "NF1002", "300425", 234567, "01", "A", "0500", 117, "200425", 2345, "02", "11444777000161",
            "METALÚRGICA HORIZONTE S.A.", "RODOVIA BR-116, KM 98, ", "DISTRITO IND", "89219500",
            "JOINVILLE", "SC", "", "  ", 4)),
        multa400("2", "010525", 200, "   ", 5),
        detalhe("1003", "76543210000000003", "A", detalhe400_comum(
            "17", "NF1003", "150525", 9990, "02", "N", "0000", 0, "000000", 0, "01", "11144477735",
            "MARIA APARECIDA GONÇALVES", "RUA XV DE NOVEMBRO, 45, APTO 12", "CENTRO", "80020310",
            "CURITIBA", "PR", "REFERENTE AO PEDIDO 3344", "  ", 6)),
        multa400("9", "000000", 0, "030", 7),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000008")]),
    ]
    gravar("golden/brasil400_convenio7.rem", linhas)


# CNAB 400 remittance, 4-digit convênio 4821 (detail type 1), carteira 18:
#  1: nosso número 5 (4821 0000005, digit 3), no instructions ("00"/"00"), protest 10
#     calendar days after the due date 15/04/2025: instructions 0006, days 10;
#  2: nosso número 7 (4821 0000007, digit X), instruction 1 "88" (negativação) with
#     órgão 1 and 15 days of negativação: instructions 8800, days 15, record 508 01.
def bb400_convenio4():
    assert dv_bb("48210000005") == "3" and dv_bb("48210000007") == "X"
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 30, "1234"), (31, 31, "5"),
        (32, 39, "00067890"), (40, 40, "1"), (41, 46, "004821"), (47, 76, a(NOME.upper(), 30)),
        (77, 79, "001"), (80, 94, "BANCO DO BRASIL"), (95, 100, HOJE6), (101, 107, "0000002"),
        (108, 394, b(287)), (395, 400, "000001"),
    ])

    def detalhe(seu, nosso, dv, resto):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 21, "1234"), (22, 22, "5"), (23, 30, "00067890"),
            (31, 31, "1"), (32, 37, "004821"), (38, 62, a(seu, 25)), (63, 73, nosso), (74, 74, dv),
            (75, 78, "0000"), (79, 81, b(3)), (82, 82, " "), (83, 85, b(3)), (86, 88, "019"),
            (89, 101, "0" * 13),
        ] + resto)

    linhas = [
        header,
        detalhe("2001", "48210000005", "3", detalhe400_comum(
            "18", "NF2001", "150425", 15000, "01", "N", "0006", 0, "000000", 0, "01", "52998224725",
            "JOSÉ DA SILVA", "AV. BRASIL, 1500, ", "JARDIM AMÉRI", "01430000", "SÃO PAULO", "SP", "",
            "10", 2)),
        multa400("9", "000000", 0, "   ", 3),
        detalhe("2002", "48210000007", "X", detalhe400_comum(
            "18", "NF2002", "150425", 15000, "01", "N", "8800", 0, "000000", 0, "01", "52998224725",
            "JOSÉ DA SILVA", "AV. BRASIL, 1500, ", "JARDIM AMÉRI", "01430000", "SÃO PAULO", "SP", "",
            "15", 4)),
        multa400("9", "000000", 0, "   ", 5),
        registro(400, [(1, 1, "5"), (2, 3, "08"), (4, 5, "01"), (6, 400, b(395))]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000007")]),
    ]
    gravar("golden/brasil400_convenio4.rem", linhas)


# ---------------------------------------------------------------------------------
# The remittances the collection module writes (tests/finance/cobranca): the same
# beneficiary, its name as the company register holds it, carteira 17, remittance 1 of
# 10/03/2025 at 10:20:30, species DM, no instructions, two receivables issued on 10/03/2025
# and due on 15/04/2025 whose boleto numbers are 1 and 2 (nosso número: convênio, then the
# carteira and the boleto number in 10 digits, no check digit):
#  1: 150.00, JOSE DA SILVA, CPF 529.982.247-25, to be registered (command 01);
#  2: 2345.67, OFICINA MODELO LTDA, CNPJ 11.444.777/0001-61, paid at the store: written off
#     (command 02, the bank's request for write-off; no protest days, no fine record in 400).
# Both payers live at RUA DAS FLORES 100, CENTRO, CEP 01310-100, SAO PAULO SP.
COBRANCA_TITULOS = [
    ("01", "76543210000000171", "1", 15000, "1", "52998224725", "JOSE DA SILVA"),
    ("02", "76543210000000172", "2", 234567, "2", "11444777000161", "OFICINA MODELO LTDA"),
]
EMPRESA = "COMERCIO DE PECAS RIBEIRA LTDA"


def cobranca240():
    banco = "001"
    linhas = [
        registro(240, [
            (1, 3, banco), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
            (33, 41, "007654321"), (42, 45, "0014"), (46, 47, "17"), (48, 50, "019"), (51, 52, b(2)),
            (53, 57, "01234"), (58, 58, "5"), (59, 70, "000000067890"), (71, 71, "1"), (72, 72, " "),
            (73, 102, a(EMPRESA, 30)), (103, 132, a("BANCO DO BRASIL", 30)), (133, 142, b(10)),
            (143, 143, "1"), (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"), (164, 166, "030"),
            (167, 171, "00000"), (172, 191, b(20)), (192, 211, "0" * 20), (212, 222, b(11)),
            (223, 225, "CSP"), (226, 228, "000"), (229, 240, b(12)),
        ]),
        registro(240, [
            (1, 3, banco), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
            (14, 16, "020"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 42, "007654321"),
            (43, 46, "0014"), (47, 48, "17"), (49, 51, "019"), (52, 53, b(2)), (54, 58, "01234"),
            (59, 59, "5"), (60, 71, "000000067890"), (72, 72, "1"), (73, 73, " "), (74, 103, a(EMPRESA, 30)),
            (104, 183, b(80)), (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "00000000"),
            (208, 240, b(33)),
        ]),
    ]
    seq = 0
    for movimento, nosso, doc, valor, tipo, documento, nome in COBRANCA_TITULOS:
        def inicio(segmento):
            return [(1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, segmento),
                    (15, 15, " "), (16, 17, movimento)]
        seq += 1
        linhas.append(registro(240, inicio("P") + [
            (18, 22, "01234"), (23, 23, "5"), (24, 35, "000000067890"), (36, 36, "1"), (37, 37, " "),
            (38, 57, a(nosso, 20)), (58, 58, "7"), (59, 59, "1"), (60, 60, "1"), (61, 62, "22"),
            (63, 77, a(doc, 15)), (78, 85, "15042025"), (86, 100, z(valor, 15)), (101, 106, "00000 "),
            (107, 108, "02"), (109, 109, "N"), (110, 117, HOJE8), (118, 118, "3"), (119, 126, "0" * 8),
            (127, 141, "0" * 15), (142, 142, "0"), (143, 150, "0" * 8), (151, 195, "0" * 45),
            (196, 220, b(25)), (221, 223, "300"), (224, 224, "0"),
            # days to write-off: for an entry only
            (225, 227, "000" if movimento == "01" else b(3)), (228, 229, "09"), (230, 239, "0" * 10),
            (240, 240, " "),
        ]))
        seq += 1
        linhas.append(registro(240, inicio("Q") + [
            (18, 18, tipo), (19, 33, z(documento, 15)), (34, 73, a(nome, 40)),
            (74, 113, a("RUA DAS FLORES 100 ", 40)), (114, 128, a("CENTRO", 15)), (129, 136, "01310100"),
            (137, 151, a("SAO PAULO", 15)), (152, 153, "SP"), (154, 154, "0"), (155, 169, "0" * 15),
            (170, 209, b(40)), (210, 212, "000"), (213, 240, b(28)),
        ]))
        seq += 1
        linhas.append(registro(240, inicio("R") + [
            (18, 18, "0"), (19, 41, "0" * 23), (42, 42, "0"), (43, 65, "0" * 23), (66, 66, "0"),
            (67, 89, "0" * 23), (90, 139, b(50)), (140, 199, b(60)), (200, 231, "0" * 32), (232, 240, b(9)),
        ]))
    linhas += [
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000008"),
                       (24, 115, "0" * 92), (116, 240, b(125))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000010"), (30, 240, b(211))]),
    ]
    gravar("golden/cobranca240.rem", linhas)


def cobranca400():
    linhas = [registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 30, "1234"), (31, 31, "5"),
        (32, 39, "00067890"), (40, 40, "1"), (41, 46, "000000"), (47, 76, a(EMPRESA, 30)),
        (77, 79, "001"), (80, 94, "BANCO DO BRASIL"), (95, 100, HOJE6), (101, 107, "0000001"),
        (108, 129, b(22)), (130, 136, "7654321"), (137, 394, b(258)), (395, 400, "000001"),
    ])]
    for movimento, nosso, doc, valor, tipo, documento, nome in COBRANCA_TITULOS:
        # a write-off has no protest days to leave blank: they are zeros, and no fine record
        entrada = movimento == "01"
        linhas.append(detalhe400_convenio7("", nosso, " ", detalhe400_comum(
            "17", doc, "150425", valor, "01", "N", "0000", 0, "000000", 0, "0" + tipo, documento, nome,
            "RUA DAS FLORES, 100, ", "CENTRO", "01310100", "SAO PAULO", "SP", "", "  " if entrada else "00",
            len(linhas) + 1, movimento)))
        if entrada:
            linhas.append(multa400("9", "000000", 0, "   ", len(linhas) + 1))
    linhas.append(registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(len(linhas) + 1, 6))]))
    gravar("golden/cobranca400.rem", linhas)


# ---------------------------------------------------------------------------------
# CNAB 240 remittance of the Sicoob correspondent: convênio 7654321 (10 digits:
# 0007654321), transmission code 123, account 00067890-1, the three titles with
# nosso números 1, 2, 3 (7 digits) and carteira 01, processed on 10/03/2025.
def sicoob240():
    header = registro(240, [
        (1, 3, "756"), (4, 7, "0000"), (8, 8, "1"), (9, 9, "R"), (10, 16, "0000000"), (17, 18, b(2)),
        (19, 22, "1234"), (23, 29, "0000123"), (30, 40, "00000678901"), (41, 70, b(30)),
        (71, 100, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (101, 180, b(80)), (181, 188, "00000001"),
        (189, 196, HOJE8), (197, 207, "0" * 11), (208, 240, b(33)),
    ])

    def p(seq, nosso, especie, seu, venc, valor, aceite, enc_cod, enc_valor, desc_data, desc_valor, doc,
          prot_cod, prot_dias):
        return registro(240, [
            (1, 8, "00000003"), (9, 13, z(seq, 5)), (14, 14, "P"), (15, 15, " "), (16, 17, "01"),
            (18, 40, b(23)), (41, 57, "0007654321" + nosso), (58, 58, "9"), (59, 60, especie), (61, 61, "2"),
            (62, 62, " "), (63, 77, d(seu, 15)), (78, 85, venc), (86, 100, z(valor, 15)),
            (101, 106, "000000"), (107, 107, aceite), (108, 109, b(2)), (110, 117, HOJE8),
            (118, 118, enc_cod), (119, 133, z(enc_valor, 15)), (134, 142, "0" * 9), (143, 150, desc_data),
            (151, 165, z(desc_valor, 15)), (166, 180, b(15)), (181, 195, "0" * 15), (196, 220, d(doc, 25)),
            (221, 221, prot_cod), (222, 223, prot_dias), (224, 227, "0000"), (228, 229, "09"),
            (230, 239, "0" * 10), (240, 240, "0"),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, tipo_av, doc_av, nome_av):
        return registro(240, [
            (1, 8, "00000003"), (9, 13, z(seq, 5)), (14, 14, "Q"), (15, 15, " "), (16, 17, "01"),
            (18, 19, tipo), (20, 33, z(doc, 14)), (34, 73, d(nome, 40)), (74, 113, d(endereco, 40)),
            (114, 128, d(bairro, 15)), (129, 136, cep), (137, 151, d(cidade, 15)), (152, 153, uf),
            (154, 155, tipo_av), (156, 169, z(doc_av, 14)), (170, 209, a(nome_av, 40)), (210, 240, b(31)),
        ])

    linhas = [
        header,
        p(1, "0000001", "02", "1001", "15042025", 15000, "N", "1", 0, "00000000", 0, "NF1001", "0", "00"),
        q(2, "01", "52998224725", "José da Silva", "Av. Brasil, 1500", "Jardim América", "01430000",
          "São Paulo", "SP", "01", "0", ""),
        # Fine 2% wins over interest; protest 5 days after the due date.
        p(3, "0000002", "02", "1002", "30042025", 234567, "A", "3", 200, "20042025", 2345, "NF1002", "1",
          "05"),
        q(4, "02", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116, km 98",
          "Distrito Industrial", "89219500", "Joinville", "SC", "01", "0", ""),
        p(5, "0000003", "12", "1003", "15052025", 9990, "N", "1", 0, "00000000", 0, "NF1003", "0", "00"),
        q(6, "01", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro, 45, apto 12", "Centro",
          "80020310", "Curitiba", "PR", "02", CNPJ, "Garantia Sul Ltda"),
        # 4 entries (header + 3 titles) x 2; total 150.00 + 2345.67 + 99.90 = 2595.57.
        registro(240, [(1, 8, "00000005"), (9, 17, b(9)), (18, 23, "000008"), (24, 40, z(259557, 17)),
                       (41, 46, "000000"), (47, 240, b(194))]),
    ]
    gravar("golden/sicoob240.rem", linhas)


# ---------------------------------------------------------------------------------
# Return files.
def bb240_retorno():
    header = registro(240, [
        (1, 3, "001"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, a("007654321001417019", 20)), (53, 57, "01234"), (58, 58, "5"), (59, 70, "000000067890"),
        (71, 71, "1"), (72, 72, " "), (73, 102, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)),
        (103, 132, a("BANCO DO BRASIL", 30)), (133, 142, b(10)), (143, 143, "2"), (144, 151, "11032025"),
        (152, 157, "083000"), (158, 163, "000123"), (164, 166, "030"), (167, 240, b(74)),
    ])
    lote = registro(240, [(1, 3, "001"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "T"), (10, 240, b(231))])

    def t(seq, ocorrencia, nosso, carteira, doc, venc, valor, seu, tarifa, motivos):
        return registro(240, [
            (1, 3, "001"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "T"), (15, 15, " "),
            (16, 17, ocorrencia), (18, 22, "01234"), (23, 23, "5"), (24, 35, "000000067890"), (36, 36, "1"),
            (37, 37, " "), (38, 57, a(nosso, 20)), (58, 58, carteira), (59, 73, a(doc, 15)), (74, 81, venc),
            (82, 96, z(valor, 15)), (97, 99, "001"), (100, 104, "01234"), (105, 105, "5"),
            (106, 130, a(seu, 25)), (131, 132, "09"), (133, 133, "1"), (134, 148, z("52998224725", 15)),
            (149, 188, a("JOSE DA SILVA", 40)), (189, 198, "0" * 10), (199, 213, z(tarifa, 15)),
            (214, 223, motivos), (224, 240, b(17)),
        ])

    def u(seq, ocorrencia, mora, pago, liquido, ocorr_data, credito):
        return registro(240, [
            (1, 3, "001"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "U"), (15, 15, " "),
            (16, 17, ocorrencia), (18, 32, z(mora, 15)), (33, 47, "0" * 15), (48, 62, "0" * 15),
            (63, 77, "0" * 15), (78, 92, z(pago, 15)), (93, 107, z(liquido, 15)), (108, 122, "0" * 15),
            (123, 137, "0" * 15), (138, 145, ocorr_data), (146, 153, credito), (154, 240, b(87)),
        ])

    linhas = [
        header, lote,
        # A U segment with no title before it is skipped.
        u(1, "06", 999, 99999, 99999, "01012025", "02012025"),
        t(2, "06", "76543210000000001", "7", "NF1001", "15042025", 15000, "1001", 250, "04" + b(8)),
        u(3, "06", 120, 15120, 14870, "16042025", "17042025"),
        t(4, "03", "76543210000000002", "7", "NF1002", "30042025", 234567, "1002", 0,
          "A3" + b(2) + "17" + b(4)),
        u(5, "03", 0, 0, 0, "00000000", "00000000"),
        t(6, "02", "76543210000000003", "7", "NF1003", "15052025", 9990, "1003", 0, "00" + b(8)),
        u(7, "02", 0, 0, 0, "11032025", "00000000"),
        registro(240, [(1, 3, "001"), (4, 7, "0001"), (8, 8, "5"), (9, 240, b(232))]),
        registro(240, [(1, 3, "001"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)),
                       (18, 29, "000001000011"), (30, 240, b(211))]),
    ]
    gravar("fixtures/brasil240.ret", linhas)
    gravar("fixtures/brasil240_sem_brancos.ret", linhas, strip=True)


def header400(convenio6, convenio7, numero):
    return registro(400, [
        (1, 1, "0"), (2, 2, "2"), (3, 9, "RETORNO"), (10, 11, "01"), (12, 26, a("COBRANCA", 15)),
        (27, 30, "1234"), (31, 31, "5"), (32, 39, "00067890"), (40, 40, "1"), (41, 46, convenio6),
        (47, 76, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (77, 79, "001"), (80, 94, "BANCO DO BRASIL"),
        (95, 100, "110325"), (101, 107, numero), (108, 149, b(42)), (150, 156, convenio7),
        (157, 394, b(238)), (395, 400, "000001"),
    ])


def detalhe400_retorno(inicio, carteira, ocorrencia, data_ocorr, doc, venc, valor, credito, tarifa,
                       recebido, mora, seq):
    return registro(400, inicio + [
        (107, 108, carteira), (109, 110, ocorrencia), (111, 116, data_ocorr), (117, 126, a(doc, 10)),
        (127, 146, b(20)), (147, 152, venc), (153, 165, z(valor, 13)), (166, 168, "001"), (169, 172, "1234"),
        (173, 175, b(3)), (176, 181, credito), (182, 188, z(tarifa, 7)), (189, 201, "0" * 13),
        (202, 214, "0" * 13), (215, 227, "0" * 13), (228, 240, "0" * 13), (241, 253, "0" * 13),
        (254, 266, z(recebido, 13)), (267, 279, z(mora, 13)), (280, 292, "0" * 13), (293, 394, b(102)),
        (395, 400, z(seq, 6)),
    ])


def bb400_convenio7_retorno():
    def inicio(tipo, seu, nosso, carac, motivo):
        return [
            (1, 1, tipo), (2, 3, "02"), (4, 17, CNPJ), (18, 21, "1234"), (22, 22, "5"), (23, 30, "00067890"),
            (31, 31, "1"), (32, 38, "7654321"), (39, 63, a(seu, 25)), (64, 80, nosso), (81, 81, carac),
            (82, 86, b(5)), (87, 88, motivo), (89, 106, b(18)),
        ]

    linhas = [
        header400("000000", "7654321", "0000045"),
        detalhe400_retorno(inicio("7", "1001", "76543210000000001", "4", "01"), "17", "06", "160425",
                           "NF1001", "150425", 15000, "170425", 250, 15120, 120, 2),
        detalhe400_retorno(inicio("7", "1002", "76543210000000002", "0", "23"), "17", "03", "110325",
                           "NF1002", "300425", 234567, "000000", 0, 0, 0, 3),
        detalhe400_retorno(inicio("7", "1003", "76543210000000003", "0", "05"), "17", "05", "120325",
                           "NF1003", "150525", 9990, "130325", 0, 9990, 0, 4),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("fixtures/brasil400_convenio7.ret", linhas)


# Convênio 482193, carteira 11: the nosso número is the convênio and the sequence (11 digits).
def bb400_convenio6_retorno():
    def inicio(seu, nosso, motivo):
        return [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 21, "1234"), (22, 22, "5"), (23, 30, "00067890"),
            (31, 31, "1"), (32, 37, "482193"), (38, 62, a(seu, 25)), (63, 73, nosso), (74, 74, "0"),
            (75, 80, b(6)), (81, 82, motivo), (83, 106, b(24)),
        ]

    linhas = [
        header400("482193", "0000000", "0000046"),
        detalhe400_retorno(inicio("3001", "48219300123", "00"), "11", "02", "110325", "NF3001", "150425",
                           15000, "000000", 0, 0, 0, 2),
        detalhe400_retorno(inicio("3002", "48219300124", "02"), "11", "06", "160425", "NF3002", "300425",
                           5000, "170425", 180, 5000, 0, 3),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000004")]),
    ]
    gravar("fixtures/brasil400_convenio6.ret", linhas)


def sicoob240_retorno():
    header = registro(240, [
        (1, 3, "756"), (4, 7, "0000"), (8, 8, "0"), (9, 70, b(62)),
        (71, 100, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (101, 142, b(42)), (143, 143, "2"),
        (144, 157, b(14)), (158, 163, "000077"), (164, 188, b(25)), (189, 196, "12032025"), (197, 240, b(44)),
    ])
    # The first line after the header carries the beneficiary's kind and document.
    lote = registro(240, [(1, 3, "756"), (4, 7, "0001"), (8, 8, "1"), (9, 133, b(125)), (134, 135, "02"),
                          (136, 149, CNPJ), (150, 240, b(91))])

    def t(seq, ocorrencia, nosso, doc, venc, valor, seu, tarifa, motivos):
        return registro(240, [
            (1, 7, "7560001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "T"), (15, 15, " "),
            (16, 17, ocorrencia), (18, 37, b(20)), (38, 57, a(nosso, 20)), (58, 59, "01"), (60, 74, a(doc, 15)),
            (75, 82, venc), (83, 97, z(valor, 15)), (98, 105, b(8)), (106, 130, a(seu, 25)),
            (131, 199, b(69)), (200, 214, z(tarifa, 15)), (215, 224, motivos), (225, 240, b(16)),
        ])

    def u(seq, mora, iof, pago, ocorr_data, credito):
        return registro(240, [
            (1, 7, "7560001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "U"), (15, 15, " "), (16, 17, "06"),
            (18, 32, z(mora, 15)), (33, 47, "0" * 15), (48, 62, "0" * 15), (63, 77, z(iof, 15)),
            (78, 92, z(pago, 15)), (93, 122, "0" * 30), (123, 137, "0" * 15), (138, 145, ocorr_data),
            (146, 153, credito), (154, 240, b(87)),
        ])

    linhas = [
        header, lote,
        t(1, "06", "00076543210000001", "NF1001", "15042025", 15000, "1001", 250, "01" + b(8)),
        u(2, 120, 30, 15120, "16042025", "17042025"),
        t(3, "03", "00076543210000002", "NF1002", "30042025", 234567, "1002", 0, "08" + b(2) + "48" + b(4)),
        u(4, 0, 0, 0, "00000000", "00000000"),
        registro(240, [(1, 8, "75600015"), (9, 240, b(232))]),
        registro(240, [(1, 7, "7569999"), (8, 8, "9"), (9, 17, b(9)), (18, 29, "000001000008"),
                       (30, 240, b(211))]),
    ]
    gravar("fixtures/sicoob240.ret", linhas)


if __name__ == "__main__":
    bb240()
    bb400_convenio7()
    bb400_convenio4()
    cobranca240()
    cobranca400()
    sicoob240()
    bb240_retorno()
    bb400_convenio7_retorno()
    bb400_convenio6_retorno()
    sicoob240_retorno()
    terminar()
