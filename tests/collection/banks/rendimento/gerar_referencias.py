#!/usr/bin/env python3
"""Builds the reference CNAB 400 remittance of Banco Rendimento (golden/rendimento400.rem)
field by field from the layout's record tables (the AutBank CNAB 400 of
LAYOUT AUTK_novoCNAB400), with the values worked out by hand from the harness titles. It does
not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))
HOJE6 = "100325"


def detalhe(insc, multa, doc, venc, valor, mora, desc_data, desconto, cpf, nome, endereco, bairro, cep, cidade, uf,
            avalista, protesto, seq):
    multa_cod, multa_valor = multa
    return registro(400, [
        (1, 1, "1"), (2, 3, insc), (4, 17, "11222333000181"), (18, 31, z(123456, 14)), (32, 62, b(31)),
        (63, 73, "0" * 11), (74, 89, b(16)), (90, 90, multa_cod), (91, 103, z(multa_valor, 13)), (104, 105, "01"),
        (106, 107, b(2)), (108, 108, "1"), (109, 110, "01"), (111, 119, a(doc, 9)), (120, 120, " "),
        (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "633"), (143, 147, "00000"), (148, 149, "01"),
        (150, 150, "N"), (151, 156, HOJE6), (157, 160, "0000"), (161, 173, z(mora, 13)), (174, 179, desc_data),
        (180, 192, z(desconto, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)), (219, 220, insc),
        (221, 234, z(cpf, 14)), (235, 274, a(nome, 40)), (275, 314, a(endereco, 40)), (315, 326, a(bairro, 12)),
        (327, 334, a(cep, 8)), (335, 349, a(cidade, 15)), (350, 351, uf), (352, 381, a(avalista, 30)),
        (382, 391, b(10)), (392, 393, protesto), (394, 400, z(seq, 7)),
    ])


def rendimento400():
    linhas = [
        registro(400, [(1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 40, z(123456, 14)), (41, 46, b(6)),
                       (47, 76, a("COMéRCIO DE PEçAS RIBEIRA LTDA", 30)), (77, 79, "633"),
                       (80, 94, a("RENDIMENTO", 15)), (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001")]),
        # Letters a-z are upper-cased, accented ones stay; the CEP goes as its eight digits.
        detalhe("01", ("0", 0), "NF1001", "150425", 15000, 0, "000000", 0, "52998224725", "JOSé DA SILVA",
                "AV. BRASIL 1500 ", "JARDIM AMéRICA", "01430000", "SãO PAULO", "SP", "", "00", 2),
        # Fine 2 % written as 2 x 10000; protest 5 days after the due date.
        detalhe("02", ("2", 20000), "NF1002", "300425", 234567, 117, "200425", 2345, "11444777000161",
                "METALúRGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 ", "DISTRITO INDUSTRIAL", "89219500", "JOINVILLE",
                "SC", "", "05", 3),
        detalhe("01", ("0", 0), "NF1003", "150525", 9990, 0, "000000", 0, "11144477735", "MARIA APARECIDA GONçALVES",
                "RUA XV DE NOVEMBRO 45 APTO 12", "CENTRO", "80020310", "CURITIBA", "PR", "GARANTIA SUL LTDA", "00", 4),
        # Its message record starts with the first line.
        registro(400, [(1, 2, "20"), (3, 82, a("REFERENTE AO PEDIDO 3344", 80)), (83, 162, a("NãO RECEBER APóS 30 DIAS", 80)),
                       (163, 242, b(80)), (243, 322, b(80)), (323, 394, b(72)), (395, 400, "000005")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/rendimento400.rem", linhas)


rendimento400()
terminar()
