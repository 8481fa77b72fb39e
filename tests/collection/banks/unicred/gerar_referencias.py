#!/usr/bin/env python3
"""Builds the reference remittances (golden/*.rem), return fixtures (fixtures/*.ret) and what
the readers must find in them (golden/*.ret.txt) of the three Unicred layouts, field by
field from the published positions (Unicred do Brasil's CNAB 240 and CNAB 400 layouts of
remittance and return, and the positions Unicred RS and Unicred SC share with the generic
FEBRABAN records), with values worked out by hand from the harness titles. It does not run
the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import cnab_referencias  # noqa: E402
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

PASTA = os.path.dirname(os.path.abspath(__file__))
gravar = gravador(PASTA)


gravar_texto = cnab_referencias.gravador_texto(PASTA)


def titulo_lido(nn, carteira, seu, doc, ocorrencia, venc, data_oc, credito, valores, liquidacao="0/",
                codigo_liq="", motivos=()):
    doc_, receb, pago, juros, desc, abat, iof, desp, outras, creditos = valores
    return [
        "NossoNumero=%s Carteira=%s SeuNumero=%s NumeroDocumento=%s Ocorrencia=%s" % (nn, carteira, seu, doc,
                                                                                     ocorrencia),
        "  Vencimento=%s DataOcorrencia=%s DataCredito=%s" % (venc, data_oc, credito),
        "  ValorDocumento=%s ValorRecebido=%s ValorPago=%s ValorMoraJuros=%s ValorDesconto=%s ValorAbatimento=%s "
        "ValorIOF=%s" % (doc_, receb, pago, juros, desc, abat, iof),
        "  ValorDespesaCobranca=%s ValorOutrasDespesas=%s ValorOutrosCreditos=%s" % (desp, outras, creditos),
        "  Liquidacao=%s CodigoLiquidacao=%s" % (liquidacao, codigo_liq),
    ] + ["  Motivo=%s %s" % m for m in motivos]


def modulo11(texto, peso_max):
    """Weights 2..peso_max from the right; remainders 0 and 1 give 0."""
    soma, peso = 0, 2
    for c in reversed(texto):
        soma += int(c) * peso
        peso = 2 if peso == peso_max else peso + 1
    r = soma % 11
    return "0" if r <= 1 else str(11 - r)


# ---------------------------------------------------------------------------------
# Beneficiary (harness): company, CNPJ 11.222.333/0001-81, agency 1234 digit 5, account
# 67890 digit 1, beneficiary code 123456, convênio 7654321, in PR. Written on 10/03/2025 at
# 10:20:30. Titles numbered 1, 2 and 3.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8 = "10032025"


def nn_rs(n):  # Unicred RS: carteira 009 ("09") and the 10-digit number, weights 2 to 7
    numero = z(n, 10)
    return numero, modulo11("09" + numero, 7)


def nn_br(n):  # Unicred do Brasil: the number alone, weights 2 to 9
    numero = z(n, 10)
    return numero, modulo11(numero, 9)


def nn_sc(n):  # Unicred SC: carteira 009 ("09") and the 11-digit number, weights 2 to 7
    numero = z(n, 11)
    return numero, modulo11("09" + numero, 7)


def header400(banco, nome_banco, parametro, numero):  # the generic FEBRABAN header
    return registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z("123456", 20)), (47, 76, a(NOME.upper(), 30)),
        (77, 79, banco), (80, 94, a(nome_banco, 15)), (95, 100, "100325"), (101, 107, b(7)),
        (108, 110, d(parametro, 3)), (111, 117, z(numero, 7)), (118, 394, b(277)), (395, 400, "000001"),
    ])


def trailer400(seq):
    return registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(seq, 6))])


def mensagem400(seq, linhas, carteira, conta, nn, dv):  # the generic message record
    linhas = (linhas[1:] + [""] * 4)[:4]
    return registro(400, [
        (1, 1, "2")] + [(2 + 80 * i, 81 + 80 * i, a(linhas[i].upper(), 80)) for i in range(4)] + [
        (322, 327, "000000"), (328, 340, "0" * 13), (341, 346, "000000"), (347, 359, "0" * 13), (360, 366, b(7)),
        (367, 369, carteira), (370, 374, "01234"), (375, 381, conta), (382, 382, "1"), (383, 393, z(nn, 11)),
        (394, 394, dv), (395, 400, z(seq, 6)),
    ])


# The three harness titles as the CNAB 400 payer blocks take them (before upper-casing).
PAGADORES = [
    ("01", "52998224725", "José da Silva", "Av. Brasil 1500", "Jardim América", "01430-000", "São Paulo", "SP"),
    ("02", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98", "Distrito Industrial",
     "89219-500", "Joinville", "SC"),
    ("01", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45", "Centro", "80020-310", "Curitiba",
     "PR"),
]


def az(texto):
    """Upper case of the letters a-z only, as Unicred SC's detail is written."""
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)
TITULOS = [  # seu/número, document, due, value (cents)
    ("1001", "NF1001", "150425", 15000),
    ("1002", "NF1002", "300425", 234567),
    ("1003", "NF1003", "150525", 9990),
]


def pagador400(i):
    tipo, doc, nome, end, bairro, cep, cidade, uf = [c.upper() for c in PAGADORES[i]]
    return [(219, 220, tipo), (221, 234, z(doc, 14)), (235, 274, a(nome, 40)), (275, 314, a(end, 40)),
            (315, 326, a(bairro, 12)), (327, 334, a(cep, 8)), (335, 354, a(cidade, 20)), (355, 356, uf),
            (357, 394, b(38))]


# Unicred RS, CNAB 400: carteira 009; title 2 accepted, interest 1.17, discount 23.45 until
# 20/04/2025, protest 5 days after due ("06" "05"); title 3's two message lines give the
# base message record with the second line.
def unicredrs400():
    linhas = [header400("091", "UNICRED", "113", 1)]
    extras = [(0, "000000", 0, "0000"), (117, "200425", 2345, "0605"), (0, "000000", 0, "0000")]
    for i, (seu, doc, venc, valor) in enumerate(TITULOS):
        nn, dv = nn_rs(i + 1)
        juros, data_desc, desc, instrucoes = extras[i]
        linhas.append(registro(400, [
            (1, 1, "1"), (2, 6, "01234"), (7, 7, "5"), (8, 19, z("0067890", 12)), (20, 20, "1"), (21, 21, "0"),
            (22, 24, "009"), (25, 37, "01234" + "0067890" + "1"), (38, 62, a(seu, 25)), (63, 65, "091"),
            (66, 67, "00"), (68, 82, z(nn + dv, 15)), (83, 92, z(0, 10)), (93, 93, "0"), (94, 105, b(12)),
            (106, 106, "0"), (107, 108, b(2)), (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc),
            (127, 139, z(valor, 13)), (140, 150, "0" * 11), (151, 156, "100325"), (157, 160, instrucoes),
            (161, 173, z(juros, 13)), (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 202, nn), (203, 203, dv),
            (204, 205, "00"), (206, 218, z(0, 13))] + pagador400(i) + [(395, 400, z(len(linhas) + 1, 6))]))
        if i == 2:
            linhas.append(mensagem400(len(linhas) + 1, ["Referente ao pedido 3344", "Nao receber apos 30 dias"],
                                      "009", "0067890", nn, dv))
    linhas.append(trailer400(len(linhas) + 1))
    gravar("golden/unicredrs400.rem", linhas)


# Unicred SC, CNAB 400 (the arrangement of the bank it presents): carteira 009, 11-digit
# nosso número, fine code "2" and 0200 for title 2; the first message line at 315-326.
def unicredsc400():
    linhas = [header400("237", "BRADESCO", "MX", 1)]
    extras = [("0", "0000", 0, "000000", 0, "0000", ""), ("2", "0200", 117, "200425", 2345, "0605", ""),
              ("0", "0000", 0, "000000", 0, "0000", "REFERENTE AO PEDIDO 3344")]
    for i, (seu, doc, venc, valor) in enumerate(TITULOS):
        nn, dv = nn_sc(i + 1)
        cod_multa, multa, juros, data_desc, desc, instrucoes, msg = extras[i]
        tipo, docp, nome, end, bairro, cep, cidade, uf = [az(c) for c in PAGADORES[i]]
        linhas.append(registro(400, [
            (1, 1, "1"), (2, 20, b(19)), (21, 21, "0"), (22, 24, "009"), (25, 25, "0"), (26, 29, "1234"),
            (30, 36, "0067890"), (37, 37, "1"), (38, 62, a(seu, 25)), (63, 65, "000"), (66, 66, cod_multa),
            (67, 70, multa), (71, 81, nn), (82, 82, dv), (83, 92, z(0, 10)), (93, 93, "2"), (94, 105, b(12)),
            (106, 106, "2"), (107, 108, b(2)), (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc),
            (127, 139, z(valor, 13)), (140, 142, "000"), (143, 147, "00000"), (148, 149, "01"), (150, 150, "N"),
            (151, 156, "100325"), (157, 160, instrucoes), (161, 173, z(juros, 13)), (174, 179, data_desc),
            (180, 192, z(desc, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)), (219, 220, tipo),
            (221, 234, z(docp, 14)), (235, 274, a(nome, 40)),  # accented letters stay as they are
            (275, 314, a(end, 40)), (315, 326, a(msg, 12)), (327, 334, a(cep, 8)), (335, 354, a(bairro, 20)),
            (355, 392, a(cidade, 38)), (393, 394, uf), (395, 400, z(len(linhas) + 1, 6))]))
        if i == 2:
            linhas.append(mensagem400(len(linhas) + 1, ["Referente ao pedido 3344", "Nao receber apos 30 dias"],
                                      "009", "0067890", nn, dv))
    linhas.append(trailer400(len(linhas) + 1))
    gravar("golden/unicredsc400.rem", linhas)


# Unicred do Brasil, CNAB 400: carteira 21, no message record; title 1 without fine ("3")
# and without interest ("5"); title 2 fine code "1" at 2% of 2345.67 cut to the cent
# (46.91), interest by the day ("1"), protest code "1" with 5 days.
def unicredbr400():
    linhas = [header400("136", "UNICRED DO BRASIL", "000", 1)]
    extras = [("3", 0, "5", "3", "00", 0, "000000"), ("1", 4691, "1", "1", "05", 117, "200425"),
              ("3", 0, "5", "3", "00", 0, "000000")]
    for i, (seu, doc, venc, valor) in enumerate(TITULOS):
        nn, dv = nn_br(i + 1)
        cod_multa, multa, cod_mora, cod_prot, dias, juros, data_desc = extras[i]
        linhas.append(registro(400, [
            (1, 1, "1"), (2, 6, "01234"), (7, 7, "5"), (8, 19, z("0067890", 12)), (20, 20, "1"), (21, 21, "0"),
            (22, 24, "021"), (25, 37, "0" * 13), (38, 62, a(seu, 25)), (63, 65, "136"), (66, 67, "00"),
            (68, 92, b(25)), (93, 93, "0"), (94, 94, cod_multa), (95, 104, z(multa, 10)), (105, 105, cod_mora),
            (106, 106, "N"), (107, 107, "N"), (108, 108, " "), (109, 110, "01"), (111, 120, a(seu, 10)),
            (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "000"), (143, 147, "00000"), (148, 149, "00"),
            (150, 150, "0"), (151, 156, "100325"), (157, 157, "0"), (158, 158, cod_prot), (159, 160, dias),
            (161, 173, z(juros, 13)), (174, 179, data_desc), (180, 192, z(0, 13)), (193, 203, nn + dv),
            (204, 205, "00"), (206, 218, z(0, 13))] + pagador400(i) + [(395, 400, z(len(linhas) + 1, 6))]))
    linhas.append(trailer400(len(linhas) + 1))
    gravar("golden/unicredbr400.rem", linhas)


# ---------------------------------------------------------------------------------
# CNAB 240 segments of Unicred RS (and, with its differences, Unicred do Brasil).
Q_TITULOS = [
    ("1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo", "SP",
     "0", "", ""),
    ("2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial",
     "89219500", "Joinville", "SC", "0", "", ""),
    ("1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro", "80020310",
     "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
]


def inicio(banco, seq, segmento):
    return [(1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "),
            (16, 17, "01")]


def segmentos240(banco, nn_dv, carteira, caucionada, protestos, multa):
    """P, Q and (title 2, the one with a fine) R of the three titles, numbered 3i+1, 3i+2, 3i+3."""
    linhas = []
    p_extras = [("N", "1", 0, "00000000", 0), ("A", "1", 117, "20042025", 2345), ("N", "1", 0, "00000000", 0)]
    vencs = ["15042025", "30042025", "15052025"]
    for i, (seu, doc, _, valor) in enumerate(TITULOS):
        aceite, mora, juros, data_desc, desc = p_extras[i]
        nn, dv = nn_dv(i + 1)
        linhas.append(registro(240, inicio(banco, 3 * i + 1, "P") + [
            (18, 22, "01234"), (23, 23, "5"), (24, 35, z("67890", 12)), (36, 36, "1"), (37, 37, "0"),
            (38, 48, (nn + dv).ljust(11, "0")), (49, 56, b(8)), (57, 58, carteira), (59, 62, b(4)),
            (63, 77, a(doc, 15)), (78, 85, vencs[i]), (86, 100, z(valor, 15)), (101, 106, b(6)), (107, 107, "N"),
            (108, 108, caucionada), (109, 109, aceite), (110, 117, HOJE8), (118, 118, mora), (119, 126, b(8)),
            (127, 141, z(juros, 15)), (142, 142, "0"), (143, 150, data_desc), (151, 165, z(desc, 15)),
            (166, 180, b(15)), (181, 195, z(0, 15)), (196, 220, a(seu, 25)), (221, 221, protestos[i][0]),
            (222, 223, protestos[i][1]), (224, 227, b(4)), (228, 229, "09"), (230, 239, "0" * 10), (240, 240, " "),
        ]))
        tipo, docp, nome, end, bairro, cep, cidade, uf, tipo_av, doc_av, av = Q_TITULOS[i]
        linhas.append(registro(240, inicio(banco, 3 * i + 2, "Q") + [
            (18, 18, tipo), (19, 33, z(docp, 15)), (34, 73, a(nome, 40)), (74, 113, a(end, 40)),
            (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)), (152, 153, uf),
            (154, 154, tipo_av), (155, 169, z(doc_av, 15)), (170, 209, a(av, 40)), (210, 232, b(23)),
            (233, 240, b(8)),
        ]))
        if i == 1:  # fine code "1" (a value): 2% of 2345.67
            linhas.append(registro(240, inicio(banco, 3 * i + 3, "R") + [
                (18, 65, b(48)), (66, 66, "1"), (67, 74, b(8)), (75, 89, z(multa, 15)), (90, 240, b(151)),
            ]))
    return linhas


def rodape_base(banco, titulos):  # the generic trailers: three records per title
    return [
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, z(3 * titulos + 2, 6)),
                       (24, 29, "000000"), (30, 46, "0" * 17), (47, 52, "000000"), (53, 69, "0" * 17),
                       (70, 75, "000000"), (76, 92, "0" * 17), (93, 98, "000000"), (99, 115, "0" * 17),
                       (116, 240, b(125))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, z(3 * titulos + 4, 6)), (30, 35, "000000"), (36, 240, b(205))]),
    ]


# Unicred RS, CNAB 240: the generic headers with the beneficiary code in the account block;
# mora code "1" (a value a day) even without interest; the fine rounded to the cent (46.91).
def unicredrs240():
    arquivo = registro(240, [
        (1, 3, "091"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, z("7654321", 20)), (53, 57, "01234"), (58, 58, "5"), (59, 72, z("123456", 14)),
        (73, 102, a(NOME, 30)), (103, 132, a("UNICRED", 30)), (133, 142, b(10)), (143, 143, "1"),
        (144, 151, HOJE8), (152, 157, "102030"), (158, 163, "000001"), (164, 166, "000"), (167, 171, "00000"),
        (172, 191, b(20)), (192, 211, a("REMESSA-PRODUCAO", 20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, "091"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)), (14, 16, "000"),
        (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, z("7654321", 20)), (54, 58, "01234"),
        (59, 59, "5"), (60, 73, z("123456", 14)), (74, 103, a(NOME, 30)), (104, 183, b(80)),
        (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "0" * 8), (208, 240, b(33)),
    ])
    linhas = [arquivo, lote]
    linhas += segmentos240("091", nn_rs, "09", " ", [("3", "00"), ("1", "05"), ("3", "00")], 4691)
    linhas += rodape_base("091", 3)
    gravar("golden/unicredrs240.rem", linhas)


# Unicred do Brasil, CNAB 240: its own headers (file version 085, lot 044); the caucionada
# flag "N"; protest code by the negativation code ("0" for none); the fine cut to the cent.
def unicredbr240():
    arquivo = registro(240, [
        (1, 3, "136"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ), (33, 52, b(20)),
        (53, 57, "01234"), (58, 58, "5"), (59, 72, z("123456", 14)), (73, 102, a(NOME, 30)),
        (103, 132, a("UNICRED DO BRASIL", 30)), (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8),
        (152, 157, "102030"), (158, 163, "000001"), (164, 166, "085"), (167, 171, "00000"), (172, 174, "000"),
        (175, 191, "REMESSA-PRODUCAO "), (192, 240, b(49)),
    ])
    lote = registro(240, [
        (1, 3, "136"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)), (14, 16, "044"),
        (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, b(20)), (54, 58, "01234"), (59, 59, "5"),
        (60, 72, z("67890", 13)), (73, 73, "1"), (74, 103, a(NOME, 30)), (104, 183, b(80)), (184, 191, "00000001"),
        (192, 199, HOJE8), (200, 207, "0" * 8), (208, 209, "00"), (210, 240, b(31)),
    ])
    linhas = [arquivo, lote]
    linhas += segmentos240("136", nn_br, "21", "N", [("0", "00"), ("1", "05"), ("0", "00")], 4691)
    linhas += rodape_base("136", 3)
    gravar("golden/unicredbr240.rem", linhas)


# ---------------------------------------------------------------------------------
# Returns of Unicred do Brasil. CNAB 400 (its return layout): a settlement (movement 06,
# paid 151.20 by bank 748 agency 0101, credit 17/04/2025, fee 2.50) and a write-off
# instruction confirmed (movement 02 with complement A5): the title carries the command.
def detalhe_br400(seq, nn17, ocorrencia, data_oc, venc, valor, banco_ag, credito, tarifa, juros, pago, seu,
                  motivos, movimento):
    return registro(400, [
        (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 21, "1234"), (22, 22, "5"), (23, 30, d("67890", 8)),
        (31, 31, "1"), (32, 45, z("123456", 14)), (46, 62, nn17), (63, 73, b(11)), (74, 74, "0"), (75, 75, "1"),
        (76, 85, b(10)), (86, 88, "019"), (89, 106, "0" * 18), (107, 108, "18"), (109, 110, ocorrencia),
        (111, 116, data_oc), (117, 146, b(30)), (147, 152, venc), (153, 165, z(valor, 13)),
        (166, 172, banco_ag), (173, 173, " "), (174, 175, b(2)), (176, 181, credito), (182, 188, z(tarifa, 7)),
        (189, 227, b(39)), (228, 240, z(0, 13)), (241, 253, z(0, 13)), (254, 266, z(pago, 13)),
        (267, 279, z(juros, 13)), (280, 305, a(seu, 26)), (306, 318, z(pago, 13)), (319, 326, a(motivos, 8)),
        (327, 328, movimento), (329, 394, b(66)), (395, 400, z(seq, 6)),
    ])


def retorno_br400():
    linhas = [registro(400, [
        (1, 26, a("02RETORNO01COBRANCA", 26)), (27, 46, b(20)), (47, 76, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)),
        (77, 94, a("136UNICREDDOBRASIL", 18)), (95, 100, "110325"), (101, 107, "0000042"),
        (108, 121, z("123456", 14)), (122, 394, b(273)), (395, 400, "000001"),
    ])]
    linhas.append(detalhe_br400(2, z(1, 17), "06", "160425", "150425", 15000, "7480101", "170425", 250, 120, 15120,
                                "1001", "", "06"))
    linhas.append(detalhe_br400(3, z(2, 17), "02", "110325", "300425", 234567, "0" * 7, "000000", 0, 0, 0,
                                "1002", "A5", "02"))
    linhas.append(trailer400(4))
    gravar("fixtures/unicredbr400.ret", linhas)
    zero = ("0.00",) * 3
    sem = "00 - Sem Complemento a informar"
    gravar_texto("golden/unicredbr400.ret.txt", ["NumeroArquivo=42 DataArquivo=11/03/2025 DataCreditoLanc="] +
                 titulo_lido(z(1, 17), "", "1001", "", "toRetornoLiquidado", "15/04/2025", "16/04/2025",
                             "17/04/2025", ("150.00", "151.20", "151.20", "1.20", "0.00", "0.00", "0.00", "2.50",
                                            "0.00", "0.00"), liquidacao="748/0101",
                             motivos=[("00", sem)] * 4) +
                 titulo_lido(z(2, 17), "", "1002", "", "toRemessaBaixar", "30/04/2025", "11/03/2025", "",
                             ("2345.67", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00") + zero[:2],
                             liquidacao="0/0000", motivos=[("A5", "A5 - Título Liquidado")] + [("00", sem)] * 3))


# CNAB 240 (its return layout): the nosso número read from 39 with 19 digits (carteira 21 at
# its start), document and seu número both from 59-73, the complement at 214-221, the
# settlement channel at 108-110 of segment U (other expenses are not kept).
def retorno_br240():
    def t(seq, ocorrencia, nn19, doc, venc, valor, tarifa, complemento):
        return registro(240, [
            (1, 3, "136"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "T"), (15, 15, " "),
            (16, 17, ocorrencia), (18, 38, b(21)), (39, 57, nn19), (58, 58, "1"), (59, 73, a(doc, 15)),
            (74, 81, venc), (82, 96, z(valor, 15)), (97, 198, b(102)), (199, 213, z(tarifa, 15)),
            (214, 221, a(complemento, 8)), (222, 240, b(19)),
        ])

    def u(seq, ocorrencia, juros, pago, canal, creditos, data_oc, credito):
        return registro(240, [
            (1, 3, "136"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "U"), (15, 15, " "),
            (16, 17, ocorrencia), (18, 32, z(juros, 15)), (33, 77, "0" * 45), (78, 92, z(pago, 15)),
            (93, 107, z(pago, 15)), (108, 110, canal), (111, 122, b(12)), (123, 137, z(creditos, 15)),
            (138, 145, data_oc), (146, 153, credito), (154, 240, b(87)),
        ])

    linhas = [
        registro(240, [(1, 3, "136"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
                       (33, 52, b(20)), (53, 57, "01234"), (58, 58, "5"), (59, 72, z("123456", 14)),
                       (73, 102, a(NOME, 30)), (103, 132, a("UNICRED DO BRASIL", 30)), (133, 142, b(10)),
                       (143, 143, "2"), (144, 151, "11032025"), (152, 157, "080000"), (158, 163, "000042"),
                       (164, 240, b(77))]),
        registro(240, [(1, 3, "136"), (4, 7, "0001"), (8, 8, "1"), (9, 240, b(232))]),
        t(1, "06", "21" + z(1, 17), "1001", "15042025", 15000, 250, ""),
        u(2, "06", 120, 15120, "161", 30, "16042025", "17042025"),
        t(3, "03", "21" + z(2, 17), "1002", "30042025", 234567, 0, "48"),
        u(4, "03", 0, 0, "000", 0, "00000000", "00000000"),
        registro(240, [(1, 3, "136"), (4, 7, "0001"), (8, 8, "5"), (9, 240, b(232))]),
        registro(240, [(1, 3, "136"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)),
                       (18, 29, "000001000008"), (30, 240, b(211))]),
    ]
    gravar("fixtures/unicredbr240.ret", linhas)
    gravar_texto("golden/unicredbr240.ret.txt", ["NumeroArquivo=42 DataArquivo=11/03/2025 DataCreditoLanc="] +
                 titulo_lido("21" + z(1, 17), "21", "1001", "1001", "toRetornoLiquidado", "15/04/2025",
                             "16/04/2025", "17/04/2025", ("150.00", "151.20", "0.00", "1.20", "0.00", "0.00", "0.00",
                                                          "2.50", "0.00", "0.30"), codigo_liq="161") +
                 titulo_lido("21" + z(2, 17), "21", "1002", "1002", "toRetornoInstrucaoRejeitada", "30/04/2025",
                             "", "", ("2345.67",) + ("0.00",) * 9, codigo_liq="000",
                             motivos=[("48", "48 - CEP Inválido")]))


# Unicred RS, CNAB 400 return (the generic reader): the beneficiary code at 27-46, agency
# at 26 and the account at 30-41 (blank-filled) of the first detail, nosso número at 71,
# carteira at 22; a settlement (motive 00: paid in cash) and a refused entry with motives 48
# and 63. The seu número field (38-62) overlaps the account's end and its digit: "78901".
def retorno_rs400():
    def detalhe(seq, nn, ocorrencia, data_oc, venc, valor, recebido, motivos):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 21, b(4)), (22, 24, "009"), (25, 25, " "),
            (26, 29, "1234"), (30, 41, d("67890", 12)), (42, 42, "1"), (43, 70, b(28)), (71, 80, nn), (81, 108, b(28)),
            (109, 110, ocorrencia), (111, 116, data_oc), (117, 126, a("NF100%d" % (seq - 1), 10)), (127, 146, b(20)),
            (147, 152, venc), (153, 165, z(valor, 13)), (166, 172, "0" * 7), (173, 175, b(3)), (176, 188, z(0, 13)),
            (189, 201, z(0, 13)), (202, 214, b(13)), (215, 253, "0" * 39), (254, 266, z(recebido, 13)),
            (267, 292, "0" * 26), (293, 295, b(3)), (296, 301, "000000"), (302, 318, b(17)),
            (319, 328, a(motivos, 10)), (329, 394, b(66)), (395, 400, z(seq, 6)),
        ])

    linhas = [registro(400, [
        (1, 26, a("02RETORNO01COBRANCA", 26)), (27, 46, z("123456", 20)), (47, 76, a("COMERCIO DE PECAS", 30)),
        (77, 79, "091"), (80, 94, a("UNICRED", 15)), (95, 100, "110325"), (101, 108, b(8)), (109, 113, "00042"),
        (114, 394, b(281)), (395, 400, "000001"),
    ])]
    linhas.append(detalhe(2, z(1, 10), "06", "160425", "150425", 15000, 15120, "00"))
    linhas.append(detalhe(3, z(2, 10), "03", "110325", "300425", 234567, 0, "4863"))
    linhas.append(trailer400(4))
    gravar("fixtures/unicredrs400.ret", linhas)
    gravar_texto("golden/unicredrs400.ret.txt", ["NumeroArquivo=42 DataArquivo=11/03/2025 DataCreditoLanc="] +
                 titulo_lido(z(1, 10), "009", "78901", "NF1001", "toRetornoLiquidado", "15/04/2025", "16/04/2025",
                             "", ("150.00", "151.20", "151.20") + ("0.00",) * 7, liquidacao="0/0000",
                             motivos=[("00", "00-Titulo pago com dinheiro")]) +
                 titulo_lido(z(2, 10), "009", "78901", "NF1002", "toRetornoRegistroRecusado", "30/04/2025",
                             "11/03/2025", "", ("2345.67",) + ("0.00",) * 9, liquidacao="0/0000",
                             motivos=[("48", "48-CEP inválido"), ("63", "63-Entrada para título já cadastrado")]))


unicredrs400()
unicredsc400()
unicredbr400()
unicredrs240()
unicredbr240()
retorno_br400()
retorno_br240()
retorno_rs400()
terminar()
