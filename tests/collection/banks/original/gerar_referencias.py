#!/usr/bin/env python3
"""Builds the reference CNAB 400 remittance of Banco Original (golden/original400.rem) field by
field from the layout's record tables (the AutBank CNAB 400 positions of
LAYOUT AUTK_novoCNAB400), with the values worked out by hand from the harness titles in carteira
112 and operation 0000987. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))
HOJE6 = "100325"
CODIGO = "090" + "1234" + "5" + "0000987"  # agency, agency digit, operation


def dv10(numero):
    soma, peso = 0, 2
    for c in reversed(numero):
        p = int(c) * peso
        soma += p // 10 + p % 10
        peso = 1 if peso == 2 else 2
    return str((10 - soma % 10) % 10)


def detalhe(seu, nosso, multa, venc, valor, aceite, protesto, mora, desc_data, desconto, tipo, doc, nome, endereco,
            bairro, cep, cidade, uf, seq):
    multa_cod, multa_valor, multa_ind = multa
    protesto_instrucao, protesto_dias = protesto
    return registro(400, [
        (1, 1, "1"), (2, 3, "02"), (4, 17, "11222333000181"), (18, 37, a(CODIGO, 20)), (38, 62, a(seu, 25)),
        (63, 72, nosso), (73, 73, dv10("1234" + "112" + nosso)), (74, 86, b(13)), (87, 89, b(3)), (90, 90, multa_cod),
        (91, 103, z(multa_valor, 13)), (104, 105, multa_ind), (106, 107, b(2)),
        (108, 108, "D"),  # the beneficiary issues its slips
        (109, 110, "01"), (111, 120, a(seu, 10)), (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "212"),
        (143, 146, "0000"), (147, 147, "0"), (148, 149, "01"), (150, 150, aceite), (151, 156, HOJE6),
        (157, 158, protesto_instrucao), (159, 160, "00"), (161, 173, z(mora, 13)), (174, 179, desc_data),
        (180, 192, z(desconto, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)), (219, 220, tipo),
        (221, 234, z(doc, 14)), (235, 264, a(nome, 30)), (265, 274, b(10)), (275, 314, a(endereco, 40)),
        (315, 326, a(bairro, 12)), (327, 334, cep), (335, 349, a(cidade, 15)), (350, 351, uf), (352, 381, b(30)),
        (382, 391, b(10)), (392, 393, protesto_dias), (394, 394, "0"), (395, 400, z(seq, 6)),
    ])


def original400():
    linhas = [
        registro(400, [(1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, a(CODIGO, 20)),
                       (47, 76, a("COMéRCIO DE PEçAS RIBEIRA LTDA", 30)), (77, 79, "212"),
                       (80, 94, a("BANCO ORIGINAL", 15)), (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001")]),
        # No fine, no protest days: fine code 0 and instruction 10 (no protest).
        detalhe("1001", "0000000001", ("0", 0, "00"), "150425", 15000, "N", ("10", "00"), 0, "000000", 0, "01",
                "52998224725", "JOSE DA SILVA", "AV. BRASIL 1500 ", "JARDIM AMERICA", "01430000", "SAO PAULO", "SP", 2),
        # Fine 2 %, protest 5 days, interest 1.17, discount 23.45 until 20/04/2025.
        detalhe("1002", "0000000002", ("2", 200, "01"), "300425", 234567, "A", ("00", "05"), 117, "200425", 2345,
                "02", "11444777000161", "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 ", "DISTRITO INDUSTRIAL",
                "89219500", "JOINVILLE", "SC", 3),
        detalhe("1003", "0000000003", ("0", 0, "00"), "150525", 9990, "N", ("10", "00"), 0, "000000", 0, "01",
                "11144477735", "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO 45 APTO 12", "CENTRO", "80020310",
                "CURITIBA", "PR", 4),
        # The third title's informative line, accents removed.
        registro(400, [(1, 2, "20"), (3, 71, a("PAGAVEL ATE 30 DIAS", 69)), (72, 140, b(69)), (141, 209, b(69)),
                       (210, 278, b(69)), (279, 347, b(69)), (348, 394, b(47)), (395, 400, "000005")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/original400.rem", linhas)


original400()
terminar()
