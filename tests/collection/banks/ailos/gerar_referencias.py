#!/usr/bin/env python3
"""Builds the reference remittances (golden/*.rem), the return fixtures (fixtures/*.ret) and
what the readers must find in them (golden/*.ret.txt) for the Ailos layouts, field by field
from the published positions (the co-operative system's CNAB 240 technical manual, v. 08,
and the bank's CNAB 400 positions), with the values worked out by hand from the harness
titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import cnab_referencias  # noqa: E402
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def plano(texto):
    return unicodedata.normalize("NFKD", texto).encode("ascii", "ignore").decode()


gravar_texto = cnab_referencias.gravador_texto(os.path.dirname(os.path.abspath(__file__)))


def titulo_lido(nn, carteira, seu, doc, ocorrencia, venc, data_oc, credito, valores, liquidacao="0/",
                codigo_liq="", motivos=()):
    doc_, receb, pago, juros, desc, abat, iof, desp, outras, creditos = valores
    linhas = [
        "NossoNumero=%s Carteira=%s SeuNumero=%s NumeroDocumento=%s Ocorrencia=%s" % (nn, carteira, seu, doc,
                                                                                     ocorrencia),
        "  Vencimento=%s DataOcorrencia=%s DataCredito=%s" % (venc, data_oc, credito),
        "  ValorDocumento=%s ValorRecebido=%s ValorPago=%s ValorMoraJuros=%s ValorDesconto=%s ValorAbatimento=%s "
        "ValorIOF=%s" % (doc_, receb, pago, juros, desc, abat, iof),
        "  ValorDespesaCobranca=%s ValorOutrasDespesas=%s ValorOutrosCreditos=%s" % (desp, outras, creditos),
        "  Liquidacao=%s CodigoLiquidacao=%s" % (liquidacao, codigo_liq),
    ]
    linhas += ["  Motivo=%s %s" % m for m in motivos]
    return linhas


# ---------------------------------------------------------------------------------
# Beneficiary (harness): company, CNPJ 11.222.333/0001-81, agency 1234 digit 5, account
# 67890 (held as 00067890) digit 1, convênio 7654321. Written on 10/03/2025 at 10:20:30.
# Carteira "1" is held as "01". Nosso número: the account with its digit as a number
# (678901) in 8 digits and the sequence in 9: 00678901 000000001.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"


def nosso(n):
    return "00678901" + z(n, 9)


def header400(numero):
    return registro(400, [
        (1, 19, "01REMESSA01COBRANCA"), (20, 26, b(7)), (27, 30, "1234"), (31, 31, "5"), (32, 39, "00067890"),
        (40, 40, "1"), (41, 46, "000000"), (47, 76, a(NOME.upper(), 30)), (77, 94, a("085AILOS", 18)),
        (95, 100, "100325"), (101, 107, z(numero, 7)), (108, 129, b(22)), (130, 136, "7654321"),
        (137, 394, b(258)), (395, 400, "000001"),
    ])


def detalhe400(seq, n, seu, doc, venc, valor, aceite, instrucao, juros, desc, tipo_pag, doc_pag, nome, endereco,
               bairro, cep, cidade, uf, mensagem, dias):
    return registro(400, [
        (1, 1, "7"), (2, 3, "02"), (4, 17, CNPJ), (18, 21, "1234"), (22, 22, "5"), (23, 30, "00067890"),
        (31, 31, "1"), (32, 38, "7654321"), (39, 63, a(seu, 25)), (64, 80, nosso(n)), (81, 84, "0000"),
        (85, 91, b(7)), (92, 94, "000"), (95, 101, "0000000"), (102, 106, b(5)), (107, 108, "01"),
        (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "085"),
        (143, 146, "0000"), (147, 147, " "), (148, 149, "01"),  # DM
        (150, 150, aceite), (151, 156, "100325"), (157, 158, instrucao), (159, 160, "00"),
        (161, 173, z(juros, 13)), (174, 179, "000000"), (180, 192, z(desc, 13)), (193, 205, z(0, 13)),
        (206, 218, z(0, 13)), (219, 220, tipo_pag), (221, 234, z(doc_pag, 14)), (235, 271, a(nome.upper(), 37)),
        (272, 274, b(3)), (275, 314, a(endereco.upper(), 40)), (315, 326, a(bairro.upper(), 12)),
        (327, 334, d(cep, 8)), (335, 349, a(cidade.upper(), 15)), (350, 351, uf), (352, 391, a(mensagem.upper(), 40)),
        (392, 393, dias), (394, 394, " "), (395, 400, z(seq, 6)),
    ])


# The harness titles: 1 a person without extras; 2 a company, accepted, interest 1.17, fine
# 2% (record 5 with the interest date 01/05/2025), discount 23.45, protest 5 days after
# due: instruction 06 and "05"; 3 a person with two message lines (the first is printed).
def ailos400():
    linhas = [header400(1)]
    linhas.append(detalhe400(2, 1, "1001", "NF1001", "150425", 15000, "N", "00", 0, 0, "01", "52998224725",
                             "José da Silva", "Av. Brasil, 1500", "Jardim América", "01430000", "São Paulo", "SP",
                             "", b(2)))
    linhas.append(detalhe400(3, 2, "1002", "NF1002", "300425", 234567, "A", "06", 117, 2345, "02", "11444777000161",
                             "Metalúrgica Horizonte S.A.", "Rodovia BR-116, km 98", "Distrito Industrial",
                             "89219500", "Joinville", "SC", "", "05"))
    linhas.append(registro(400, [(1, 1, "5"), (2, 3, "99"), (4, 4, "2"), (5, 10, "010525"), (11, 22, z(200, 12)),
                                 (23, 394, b(372)), (395, 400, z(4, 6))]))
    linhas.append(detalhe400(5, 3, "1003", "NF1003", "150525", 9990, "N", "00", 0, 0, "01", "11144477735",
                             "Maria Aparecida Gonçalves", "Rua XV de Novembro, 45", "Centro", "80020310", "Curitiba",
                             "PR", "Referente ao pedido 3344", b(2)))
    linhas.append(registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(6, 6))]))
    gravar("golden/ailos400.rem", linhas)


# ---------------------------------------------------------------------------------
# CNAB 240 (manual v. 08): headers, P and Q for every title, R with a fine, S with messages.
CONTA14 = "000000067890" + "1" + " "


def cabecalho240(numero):
    arquivo = registro(240, [
        (1, 3, "085"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, a("7654321", 20)), (53, 57, "01234"), (58, 58, "5"), (59, 72, CONTA14),
        (73, 102, a(plano(NOME).upper(), 30)), (103, 132, a("AILOS", 30)), (133, 142, b(10)), (143, 143, "1"),
        (144, 151, "10032025"), (152, 157, "102030"), (158, 163, z(numero, 6)), (164, 166, "087"),
        (167, 171, "00000"), (172, 240, b(69)),
    ])
    lote = registro(240, [
        (1, 3, "085"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)), (14, 16, "045"),
        (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, a("7654321", 20)), (54, 58, "01234"),
        (59, 59, "5"), (60, 73, CONTA14), (74, 103, a(NOME, 30)), (104, 183, b(80)), (184, 191, z(numero, 8)),
        (192, 199, "10032025"), (200, 207, "00000000"), (208, 240, b(33)),
    ])
    return [arquivo, lote]


def inicio(seq, segmento):
    return [(1, 3, "085"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "),
            (16, 17, "01")]


def segmento_p(seq, n, doc, venc, valor, aceite, juros, desc, seu, protesto):
    cod_juros, data_juros, vlr_juros = juros
    cod_desc, data_desc, vlr_desc = desc
    return registro(240, inicio(seq, "P") + [
        (18, 22, "01234"), (23, 23, "5"), (24, 35, "000000067890"), (36, 36, "1"), (37, 37, " "),
        (38, 57, a(nosso(n), 20)), (58, 58, "1"), (59, 59, "1"), (60, 60, "1"), (61, 62, "22"),
        (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 106, "00000 "), (107, 108, "02"),
        (109, 109, aceite), (110, 117, "10032025"), (118, 118, cod_juros), (119, 126, data_juros),
        (127, 141, z(vlr_juros, 15)), (142, 142, cod_desc), (143, 150, data_desc), (151, 165, z(vlr_desc, 15)),
        (166, 180, z(0, 15)), (181, 195, z(0, 15)), (196, 220, a(seu, 25)), (221, 221, protesto[0]),
        (222, 223, protesto[1]), (224, 224, "2"), (225, 227, b(3)), (228, 229, "09"), (230, 239, "0" * 10),
        (240, 240, " "),
    ])


def segmento_q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf):
    return registro(240, inicio(seq, "Q") + [
        (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(endereco, 40)),
        (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)), (152, 153, uf), (154, 154, "0"),
        (155, 169, "0" * 15), (170, 209, b(40)), (210, 212, "000"), (213, 232, b(20)), (233, 240, b(8)),
    ])


def segmento_r(seq, codigo, data, valor):
    return registro(240, inicio(seq, "R") + [
        (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8), (51, 65, "0" * 15),
        (66, 66, codigo), (67, 74, data), (75, 89, z(valor, 15)), (90, 199, b(110)), (200, 207, "0" * 8),
        (208, 215, "000" + "00000"), (216, 216, " "), (217, 228, "0" * 12), (229, 230, b(2)), (231, 231, "0"),
        (232, 240, b(9)),
    ])


def segmento_s(seq, texto):
    return registro(240, inicio(seq, "S") + [(18, 18, "1")] + [
        (19 + 40 * i, 58 + 40 * i, a(texto[40 * i:40 * i + 40], 40)) for i in range(5)] + [(219, 240, b(22))])


def rodape240(registros, titulos, total):
    return [
        registro(240, [(1, 3, "085"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, z(registros + 2, 6)),
                       (24, 29, z(titulos, 6)), (30, 46, z(total, 17)),
                       (47, 52, "0" * 6), (53, 69, "0" * 17), (70, 75, "0" * 6), (76, 92, "0" * 17), (93, 98, "0" * 6),
                       (99, 115, "0" * 17), (116, 240, b(125))]),
        registro(240, [(1, 3, "085"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, z(registros + 4, 6)), (30, 35, "000000"), (36, 240, b(205))]),
    ]


# 1: interest code 3 (no interest), no discount, no protest (3, 00). 2: accepted, interest
# 1.17 a day from 01/05/2025 (1), discount 23.45 until 20/04/2025 with code 0 (no discount
# code was chosen), protest 5 calendar days (1, 05), fine 2% as a percentage with two
# decimals (code 2) dated with the interest date. 3: the two message lines in segment S.
def ailos240():
    linhas = cabecalho240(1)
    linhas.append(segmento_p(1, 1, "NF1001", "15042025", 15000, "N", ("3", "0" * 8, 0), ("0", "0" * 8, 0), "1001",
                             ("3", "00")))
    linhas.append(segmento_q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América",
                             "01430000", "São Paulo", "SP"))
    linhas.append(segmento_p(3, 2, "NF1002", "30042025", 234567, "A", ("1", "01052025", 117),
                             ("0", "20042025", 2345), "1002", ("1", "05")))
    linhas.append(segmento_q(4, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ",
                             "Distrito Industrial", "89219500", "Joinville", "SC"))
    linhas.append(segmento_r(5, "2", "01052025", 200))
    linhas.append(segmento_p(6, 3, "NF1003", "15052025", 9990, "N", ("3", "0" * 8, 0), ("0", "0" * 8, 0), "1003",
                             ("3", "00")))
    linhas.append(segmento_q(7, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12",
                             "Centro", "80020310", "Curitiba", "PR"))
    linhas.append(segmento_s(8, "Referente ao pedido 3344 Não receber após 30 dias"))
    linhas += rodape240(2 * 3 + 1 + 1, 3, 15000 + 234567 + 9990)
    gravar("golden/ailos240.rem", linhas)


# ---------------------------------------------------------------------------------
# Returns. CNAB 240: header (file 000042 of 11/03/2025), a settlement (06, motive 04, credit
# 17/04/2025, interest 1.20, received 151.20, other expenses 0.30 at 108-122, other credits 0.50
# at 123-137), a rejected entry (03,
# motives 08 and 45) and a segment U before any T, which is ignored.
def inicio_ret(seq, segmento, ocorrencia):
    return [(1, 3, "085"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "),
            (16, 17, ocorrencia)]


def segmento_t(seq, ocorrencia, n, doc, venc, valor, seu, tarifa, motivos):
    return registro(240, inicio_ret(seq, "T", ocorrencia) + [
        (18, 37, b(20)), (38, 57, a(nosso(n), 20)), (58, 58, "1"), (59, 73, a(doc, 15)), (74, 81, venc),
        (82, 96, z(valor, 15)), (97, 105, b(9)), (106, 130, a(seu, 25)), (131, 198, b(68)),
        (199, 213, z(tarifa, 15)), (214, 223, a(motivos, 10)), (224, 240, b(17)),
    ])


def segmento_u(seq, ocorrencia, juros, recebido, despesas, creditos, data_oc, credito):
    return registro(240, inicio_ret(seq, "U", ocorrencia) + [
        (18, 32, z(juros, 15)), (33, 47, z(0, 15)), (48, 62, z(0, 15)), (63, 77, z(0, 15)),
        (78, 92, z(recebido, 15)), (93, 107, z(recebido, 15)), (108, 122, z(despesas, 15)),
        (123, 137, z(creditos, 15)),
        (138, 145, data_oc), (146, 153, credito), (154, 240, b(87)),
    ])


def retorno240():
    linhas = [
        registro(240, [(1, 3, "085"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
                       (33, 52, a("7654321", 20)), (53, 57, "01234"), (58, 58, "5"), (59, 72, CONTA14),
                       (73, 102, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)), (103, 132, a("AILOS", 30)),
                       (133, 142, b(10)), (143, 143, "2"), (144, 151, "11032025"), (152, 157, "080000"),
                       (158, 163, "000042"), (164, 166, "087"), (167, 240, b(74))]),
        registro(240, [(1, 3, "085"), (4, 7, "0001"), (8, 8, "1"), (9, 240, b(232))]),
        segmento_u(1, "06", 999, 999, 0, 0, "01012025", "01012025"),
        segmento_t(2, "06", 1, "NF1001", "15042025", 15000, "1001", 250, "04"),
        segmento_u(3, "06", 120, 15120, 30, 50, "16042025", "17042025"),
        segmento_t(4, "03", 2, "NF1002", "30042025", 234567, "1002", 0, "0845"),
        segmento_u(5, "03", 0, 0, 0, 0, "00000000", "00000000"),
        registro(240, [(1, 3, "085"), (4, 7, "0001"), (8, 8, "5"), (9, 240, b(232))]),
        registro(240, [(1, 3, "085"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)),
                       (18, 29, "000001000009"), (30, 240, b(211))]),
    ]
    gravar("fixtures/ailos240.ret", linhas)
    gravar_texto("golden/ailos240.ret.txt", ["NumeroArquivo=42 DataArquivo=11/03/2025 DataCreditoLanc="] +
                 titulo_lido(nosso(1), "01", "1001", "NF1001", "toRetornoLiquidado", "15/04/2025", "16/04/2025",
                             "17/04/2025", ("150.00", "151.20", "0.00", "1.20", "0.00", "0.00", "0.00", "2.50",
                                            "0.30", "0.50"),
                             motivos=[("04", "04-Compensação Eletrônica")]) +
                 titulo_lido(nosso(2), "01", "1002", "NF1002", "toRetornoRegistroRecusado", "30/04/2025", "", "",
                             ("2345.67", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"),
                             motivos=[("08", "08-Nosso Número Inválido"), ("45", "45-Nome do Sacado Não Informado")]))


# CNAB 400: header (file 000042, 11/03/2025), a settlement (06, motive 01; CodigoLiquidacao 06), a
# refused command (03, motive 80 at 87-88) and a write-off (09, motive 00), a trailer.
def detalhe_ret400(seq, n, seu, motivo, ocorrencia, data_oc, doc, venc, valor, credito, tarifa, juros, recebido):
    return registro(400, [
        (1, 1, "7"), (2, 3, "02"), (4, 17, CNPJ), (18, 38, b(21)), (39, 63, a(seu, 25)), (64, 80, nosso(n)),
        (81, 86, b(6)), (87, 88, motivo), (89, 106, b(18)), (107, 108, "01"), (109, 110, ocorrencia),
        (111, 116, data_oc), (117, 126, a(doc, 10)), (127, 146, b(20)), (147, 152, venc), (153, 165, z(valor, 13)),
        (166, 175, b(10)), (176, 181, credito), (182, 188, z(tarifa, 7)), (189, 201, z(0, 13)), (202, 214, b(13)),
        (215, 227, z(0, 13)), (228, 240, z(0, 13)), (241, 253, z(0, 13)), (254, 266, z(recebido, 13)),
        (267, 279, z(juros, 13)), (280, 292, z(0, 13)), (293, 305, b(13)), (306, 318, z(recebido, 13)),
        (319, 394, b(76)), (395, 400, z(seq, 6)),
    ])


def retorno400():
    linhas = [
        registro(400, [(1, 26, a("02RETORNO01COBRANCA", 26)), (27, 30, "1234"), (31, 31, "5"), (32, 39, "00067890"),
                       (40, 40, "1"), (41, 46, "000042"), (47, 76, a("COMERCIO DE PECAS RIBEIRA LTDA", 30)),
                       (77, 94, a("085AILOS", 18)), (95, 100, "110325"), (101, 394, b(294)), (395, 400, "000001")]),
        detalhe_ret400(2, 1, "1001", "01", "06", "160425", "NF1001", "150425", 15000, "170425", 250, 120, 15120),
        detalhe_ret400(3, 2, "1002", "80", "03", "110325", "NF1002", "300425", 234567, "000000", 0, 0, 0),
        detalhe_ret400(4, 3, "1003", "00", "09", "120325", "NF1003", "150525", 9990, "000000", 0, 0, 0),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(5, 6))]),
    ]
    gravar("fixtures/ailos400.ret", linhas)
    zero = ("0.00",) * 7
    gravar_texto("golden/ailos400.ret.txt", ["NumeroArquivo=42 DataArquivo=11/03/2025 DataCreditoLanc="] +
                 titulo_lido(nosso(1), "01", "1001", "NF1001", "toRetornoLiquidado", "15/04/2025", "16/04/2025",
                             "17/04/2025", ("150.00", "151.20", "0.00", "1.20", "0.00", "0.00", "0.00", "2.50",
                                            "0.00", "0.00"), codigo_liq="06",
                             motivos=[("01", "01-Liquidação normal")]) +
                 titulo_lido(nosso(2), "01", "1002", "NF1002", "toRetornoComandoRecusado", "30/04/2025",
                             "11/03/2025", "", ("2345.67",) + zero + ("0.00", "0.00"),
                             motivos=[("80", "80-Nosso número inválido")]) +
                 titulo_lido(nosso(3), "01", "1003", "NF1003", "toRetornoBaixado", "15/05/2025", "12/03/2025", "",
                             ("99.90",) + zero + ("0.00", "0.00"),
                             motivos=[("00", "00-Solicitada pelo cliente")]))


ailos400()
ailos240()
retorno240()
retorno400()
terminar()
