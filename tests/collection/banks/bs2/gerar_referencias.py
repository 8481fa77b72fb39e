#!/usr/bin/env python3
"""Builds the reference CNAB 400 remittance of Banco BS2 (golden/bs2400.rem) field by field from
the layout's record tables, with the values worked out by hand from the harness titles (the
first two in carteira 09, the third in carteira 41, which adds the e-mail and NF-e record). It
does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv11(nosso):
    """Modulo 11, weights 2 to 9 from the right; remainders 0 and 1 give 1 before version 6."""
    soma, peso = 0, 2
    for c in reversed(nosso):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "1" if r < 2 else str(11 - r)


def detalhe(avalista, seu, nosso, multa, carteira, doc, venc, valor, aceite, mora, desc_data, desconto, tipo, cpf,
            nome, rua, bairro, cep, cidade, uf, seq):
    av_tipo, av_doc = avalista
    multa_pct = multa
    return registro(400, [
        (1, 1, "1"), (2, 11, "0" * 10), (12, 16, b(5)), (17, 17, av_tipo), (18, 31, z(av_doc, 14)), (32, 34, b(3)),
        (35, 59, a(seu, 25)), (60, 70, nosso[1:] + dv11(nosso)), (71, 80, z(123456, 10)), (81, 90, b(10)),
        (91, 91, "2"), (92, 103, z(0, 12)), (104, 107, z(multa_pct, 4)), (108, 109, carteira), (110, 111, "01"),
        (112, 121, a(doc, 10)), (122, 129, venc), (130, 142, z(valor, 13)), (143, 147, b(5)),
        (148, 148, "0"), (149, 149, "0"), (150, 150, aceite), (151, 158, "10032025"), (159, 160, b(2)),
        (161, 161, "0"), (162, 173, z(mora, 12)), (174, 181, desc_data), (182, 194, z(desconto, 13)),
        (195, 205, z(multa_pct, 11)),  # version 1 repeats the fine percentage
        (206, 218, "00000000" + "00000"),  # version 1: no payment limit, five zeros
        (219, 220, tipo), (221, 234, z(cpf, 14)), (235, 274, a(nome, 40)), (275, 314, a(rua, 40)),
        (315, 326, a(bairro, 12)), (327, 334, cep), (335, 349, a(cidade, 15)), (350, 351, uf), (352, 391, a(nome, 40)),
        (392, 393, "00"), (394, 394, "0"), (395, 400, z(seq, 6)),
    ])


def bs2400():
    linhas = [
        registro(400, [(1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 40, "11222333000181"), (41, 46, b(6)),
                       (47, 76, a("COMéRCIO DE PEçAS RIBEIRA LTDA", 30)), (77, 79, "218"), (80, 94, a("BS2", 15)),
                       (95, 102, "10032025"), (103, 111, "0" * 9), (112, 119, "0" * 8), (120, 122, "000"),
                       (123, 286, b(164)), (287, 289, "001"), (290, 389, b(100)), (390, 394, "00003"),
                       (395, 400, "000001")]),
        detalhe(("0", 0), "1001", "00000000001", 0, "09", "NF1001", "15042025", 15000, "N", 0, "00000000", 0, "01",
                "52998224725", "JOSE DA SILVA", "AV. BRASIL", "JARDIM AMERICA", "01430000", "SAO PAULO", "SP", 2),
        detalhe(("0", 0), "1002", "00000000002", 200, "09", "NF1002", "30042025", 234567, "A", 117, "20042025", 2345,
                "02", "11444777000161", "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116", "DISTRITO INDUSTRIAL",
                "89219500", "JOINVILLE", "SC", 3),
        # Carteira 41 with a company guarantor: the e-mail record follows, 44 zeros for no NF-e.
        detalhe(("2", 11222333000181), "1003", "00000000003", 0, "41", "NF1003", "15052025", 9990, "N", 0, "00000000",
                0, "01", "11144477735", "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO", "CENTRO", "80020310",
                "CURITIBA", "PR", 4),
        registro(400, [(1, 1, "2"), (2, 121, b(120)), (122, 350, b(229)), (351, 394, "0" * 44), (395, 400, "000005")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/bs2400.rem", linhas)


bs2400()
terminar()
