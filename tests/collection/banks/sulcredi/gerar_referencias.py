#!/usr/bin/env python3
"""Builds the reference remittance (golden/sulcredi240.rem), the return fixture
(fixtures/sulcredi240.ret) and what the reader must find in it (golden/sulcredi240.ret.txt)
of the Sulcredi layout, field by field from its published CNAB 240 positions (FEBRABAN
segments P, Q, R, T and U as the co-operative fills them), with values worked out by hand
from the harness titles. It does not run the C++ code.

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


def modulo10(texto):
    """Weights 2 and 1 from the right, a product above 9 adds its digits; 10 - sum mod 10, 10 -> 0."""
    soma, peso = 0, 2
    for c in reversed(texto):
        p = int(c) * peso
        soma += p // 10 + p % 10
        peso = 1 if peso == 2 else 2
    return str((10 - soma % 10) % 10)


# Beneficiary (harness): company, CNPJ 11.222.333/0001-81, agency 1234, account 67890 digit
# 1, no agency/account digit, convênio 7654321, simple collection, document kind 1.
# Written on 10/03/2025 at 10:20:30. Nosso número: convênio, "9", the number in 11 digits.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"


def nosso(n):
    base = "7654321" + "9" + z(n, 11)
    return base + modulo10(base)


def inicio(seq, segmento):
    return [(1, 3, "322"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "),
            (16, 17, "01")]


def sulcredi240():
    arquivo = registro(240, [
        (1, 3, "322"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, d("7654321", 20)), (53, 57, "01234"), (58, 58, " "), (59, 70, z("67890", 12)), (71, 71, "1"),
        (72, 72, " "), (73, 102, a(NOME, 30)), (103, 132, a("SULCREDI", 30)), (133, 142, b(10)), (143, 143, "1"),
        (144, 151, "10032025"), (152, 157, "102030"), (158, 163, "000001"), (164, 166, "103"),
        (167, 171, "00000"), (172, 240, b(69)),
    ])
    lote = registro(240, [
        (1, 3, "322"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)), (14, 16, "060"),
        (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, d("7654321", 20)), (54, 58, "01234"),
        (59, 59, " "), (60, 71, z("67890", 12)), (72, 72, "1"), (73, 73, " "), (74, 103, a(NOME, 30)),
        (104, 183, b(80)), (184, 191, "00000001"), (192, 199, "10032025"), (200, 207, "0" * 8), (208, 240, b(33)),
    ])
    linhas = [arquivo, lote]
    # 1: no interest (code 3), no discount, no protest; 2: accepted, interest 1.17 a day from
    # 01/05/2025 (1), discount 23.45 until 20/04/2025 (1), protest 5 calendar days (1), fine 2%
    # from 01/05/2025 (2); 3: a company guarantor (its document by its digits).
    titulos = [
        ("NF1001", "15042025", 15000, "N", ("3", "0" * 8, 0), ("0", "0" * 8, 0), "1001", ("3", "00"),
         ("1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo",
          "SP", "1", "", ""), ("0", "0" * 8, 0)),
        ("NF1002", "30042025", 234567, "A", ("1", "01052025", 117), ("1", "20042025", 2345), "1002", ("1", "05"),
         ("2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial",
          "89219500", "Joinville", "SC", "1", "", ""), ("2", "01052025", 200)),
        ("NF1003", "15052025", 9990, "N", ("3", "0" * 8, 0), ("0", "0" * 8, 0), "1003", ("3", "00"),
         ("1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro", "80020310",
          "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"), ("0", "0" * 8, 0)),
    ]
    seq = 0
    for i, (doc, venc, valor, aceite, mora, desc, seu, prot, q, r) in enumerate(titulos):
        seq += 1
        linhas.append(registro(240, inicio(seq, "P") + [
            (18, 22, "01234"), (23, 23, " "), (24, 35, z("67890", 12)), (36, 36, "1"), (37, 37, " "),
            (38, 57, nosso(i + 1)), (58, 58, "1"), (59, 59, "2"), (60, 60, "1"), (61, 61, "2"), (62, 62, "2"),
            (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, "0"),
            (107, 108, "02"), (109, 109, aceite), (110, 117, "10032025"), (118, 118, mora[0]), (119, 126, mora[1]),
            (127, 141, z(mora[2], 15)), (142, 142, desc[0]), (143, 150, desc[1]), (151, 165, z(desc[2], 15)),
            (166, 180, z(0, 15)), (181, 195, z(0, 15)), (196, 220, a(seu, 25)), (221, 221, prot[0]),
            (222, 223, prot[1]), (224, 224, " "), (225, 227, b(3)), (228, 229, "09"), (230, 239, "0" * 10),
            (240, 240, "1"),
        ]))
        tipo, docp, nome, end, bairro, cep, cidade, uf, tipo_av, doc_av, av = q
        seq += 1
        linhas.append(registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(docp, 15)), (34, 73, a(nome, 40)), (74, 113, a(end, 40)),
            (114, 128, a(bairro, 15)), (129, 133, cep[:5]), (134, 136, cep[5:]), (137, 151, a(cidade, 15)),
            (152, 153, uf), (154, 154, tipo_av), (155, 169, z(doc_av, 15)), (170, 209, a(av, 40)),
            (210, 212, "000"), (213, 240, b(28)),
        ]))
        seq += 1
        linhas.append(registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
            (51, 65, "0" * 15), (66, 66, r[0]), (67, 74, r[1]), (75, 89, z(r[2], 15)), (90, 199, b(110)),
            (200, 207, "0" * 8), (208, 210, "000"), (211, 215, "00000"), (216, 216, " "), (217, 228, "0" * 12),
            (229, 230, b(2)), (231, 231, "0"), (232, 240, b(9)),
        ]))
    linhas.append(registro(240, [
        (1, 3, "322"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, z(seq, 6)), (24, 29, z(3, 6)),
        (30, 46, z(15000 + 234567 + 9990, 17)), (47, 115, "0" * 69), (116, 240, b(125)),
    ]))
    linhas.append(registro(240, [
        (1, 3, "322"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"), (24, 29, z(seq + 4, 6)),
        (30, 35, "000000"), (36, 240, b(205)),
    ]))
    gravar("golden/sulcredi240.rem", linhas)


# Return: header (file 000042 of 11/03/2025); a settlement (06, motive 00 recorded, fee
# 2.50, interest 1.20, received 151.20, other expenses 0.40, other credits 0.10); a
# rejected entry (03, motives 48 and 99 of which 99 has no text of its own); a confirmed
# entry without document number, which takes the nosso número.
def retorno240():
    def t(seq, ocorrencia, nn11, doc, venc, valor, seu, tarifa, motivos):
        return registro(240, [
            (1, 3, "322"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "T"), (15, 15, " "),
            (16, 17, ocorrencia), (18, 41, b(24)), (42, 52, nn11), (53, 57, b(5)), (58, 58, "1"),
            (59, 73, a(doc, 15)), (74, 81, venc), (82, 96, z(valor, 15)), (97, 105, b(9)), (106, 130, a(seu, 25)),
            (131, 198, b(68)), (199, 213, z(tarifa, 15)), (214, 223, a(motivos, 10)), (224, 240, b(17)),
        ])

    def u(seq, juros, recebido, despesas, creditos, data_oc, credito):
        return registro(240, [
            (1, 3, "322"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "U"), (15, 15, " "),
            (16, 17, "06"), (18, 32, z(juros, 15)), (33, 77, "0" * 45), (78, 92, z(recebido, 15)),
            (93, 107, z(recebido, 15)), (108, 122, z(despesas, 15)), (123, 137, z(creditos, 15)),
            (138, 145, data_oc), (146, 153, credito), (154, 240, b(87)),
        ])

    linhas = [
        registro(240, [(1, 3, "322"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
                       (33, 52, d("7654321", 20)), (53, 72, b(20)), (73, 102, a("COMERCIO DE PECAS RIBEIRA", 30)),
                       (103, 132, a("SULCREDI", 30)), (133, 142, b(10)), (143, 143, "2"), (144, 151, "11032025"),
                       (152, 157, "080000"), (158, 163, "000042"), (164, 240, b(77))]),
        registro(240, [(1, 3, "322"), (4, 7, "0001"), (8, 8, "1"), (9, 240, b(232))]),
        t(1, "06", z(1, 11), "NF1001", "15042025", 15000, "1001", 250, "00"),
        u(2, 120, 15120, 40, 10, "16042025", "17042025"),
        t(3, "03", z(2, 11), "NF1002", "30042025", 234567, "1002", 0, "4899"),
        u(4, 0, 0, 0, 0, "00000000", "00000000"),
        t(5, "02", z(3, 11), "", "15052025", 9990, "1003", 0, ""),
        u(6, 0, 0, 0, 0, "12032025", "00000000"),
        registro(240, [(1, 3, "322"), (4, 7, "0001"), (8, 8, "5"), (9, 240, b(232))]),
        registro(240, [(1, 3, "322"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)),
                       (18, 29, "000001000010"), (30, 240, b(211))]),
    ]
    gravar("fixtures/sulcredi240.ret", linhas)

    def lido(nn, doc, ocorrencia, venc, data_oc, credito, valores, motivos=()):
        doc_, receb, juros, desp, outras, creditos = valores
        return [
            "NossoNumero=%s Carteira=01 SeuNumero=100%s NumeroDocumento=%s Ocorrencia=%s" % (nn, nn[-1], doc,
                                                                                          ocorrencia),
            "  Vencimento=%s DataOcorrencia=%s DataCredito=%s" % (venc, data_oc, credito),
            "  ValorDocumento=%s ValorRecebido=%s ValorPago=0.00 ValorMoraJuros=%s ValorDesconto=0.00 "
            "ValorAbatimento=0.00 ValorIOF=0.00" % (doc_, receb, juros),
            "  ValorDespesaCobranca=%s ValorOutrasDespesas=%s ValorOutrosCreditos=%s" % (desp, outras, creditos),
            "  Liquidacao=0/ CodigoLiquidacao=",
        ] + ["  Motivo=%s %s" % m for m in motivos]

    gravar_texto("golden/sulcredi240.ret.txt", ["NumeroArquivo=42 DataArquivo=11/03/2025 DataCreditoLanc="] +
                 lido(z(1, 11), "NF1001", "toRetornoLiquidado", "15/04/2025", "16/04/2025", "17/04/2025",
                      ("150.00", "151.20", "1.20", "2.50", "0.40", "0.10"),
                      [("00", "00-Titulo pago com dinheiro")]) +
                 lido(z(2, 11), "NF1002", "toRetornoRegistroRecusado", "30/04/2025", "", "",
                      ("2345.67", "0.00", "0.00", "0.00", "0.00", "0.00"),
                      [("48", "48-CEP inválido"), ("99", "99 - Outros Motivos")]) +
                 lido(z(3, 11), z(3, 11), "toRetornoRegistroConfirmado", "15/05/2025", "12/03/2025", "",
                      ("99.90", "0.00", "0.00", "0.00", "0.00", "0.00")))


sulcredi240()
retorno240()
terminar()
