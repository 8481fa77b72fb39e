#!/usr/bin/env python3
"""Builds the reference remittance of the Inter layout (golden/inter400.rem) field by field
from the record positions of the bank's CNAB 400 manual (header, detail) and the layout's own
tables (type-3 e-mail and guarantor record, trailer), with the values worked out by hand from
the harness titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def maiusculas(texto):  # letters a-z only: accented letters stay as they are
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in texto)


def dv10(numero):
    """Modulo 10, weights 2 and 1 from the right, products above 9 summed digit by digit."""
    soma, peso = 0, 2
    for c in reversed(numero):
        p = int(c) * peso
        soma += p // 10 + p % 10
        peso = 1 if peso == 2 else 2
    return str((10 - soma % 10) % 10)


HOJE6 = "100325"  # 10/03/2025


def header():
    return registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, b(20)),
        (47, 76, a(maiusculas("Comércio de Peças Ribeira Ltda"), 30)), (77, 79, "077"), (80, 94, a("INTER", 15)),
        (95, 100, HOJE6), (101, 110, b(10)), (111, 117, "0000007"), (118, 394, b(277)), (395, 400, "000001"),
    ])


def detalhe(carteira, seu, multa, nosso, doc, venc, valor, mora, desconto, insc, doc_sac, nome, endereco, cep,
            mensagem, seq):
    multa_cod, multa_valor, multa_perc, multa_data = multa
    mora_cod, mora_valor, mora_perc, mora_data = mora
    desc_cod, desc_valor, desc_data = desconto
    return registro(400, [
        (1, 1, "1"), (2, 20, b(19)), (21, 23, carteira), (24, 27, "0001"),
        (28, 37, "0000678901"),  # account 67890 in 9 digits and its digit 1
        (38, 62, a(seu, 25)), (63, 65, b(3)), (66, 66, multa_cod), (67, 79, z(multa_valor, 13)),
        (80, 83, z(multa_perc, 4)), (84, 89, multa_data), (90, 100, nosso), (101, 108, b(8)), (109, 110, "01"),
        (111, 120, a(doc, 10)), (121, 126, venc), (127, 139, z(valor, 13)), (140, 141, "00"), (142, 147, b(6)),
        (148, 149, "01"),  # species DM
        (150, 150, "N"), (151, 159, b(9)), (160, 160, mora_cod), (161, 173, z(mora_valor, 13)),
        (174, 177, z(mora_perc, 4)), (178, 183, mora_data), (184, 184, desc_cod), (185, 197, z(desc_valor, 13)),
        (198, 201, "0000"), (202, 207, desc_data), (208, 220, z(0, 13)), (221, 222, insc), (223, 236, z(doc_sac, 14)),
        (237, 276, a(nome, 40)), (277, 316, a(endereco, 40)), (317, 324, cep), (325, 394, a(mensagem, 70)),
        (395, 400, z(seq, 6)),
    ])


def inter400():
    sem_multa = ("0", 0, 0, "000000")
    sem_mora = ("0", 0, 0, "000000")
    sem_desconto = ("0", 0, "000000")
    # Title 2, carteira 109: ten-digit nosso número 0000000002 and its modulo-10 digit over
    # agency 1234, carteira 109 and the number.
    nosso2 = "0000000002" + dv10("1234" + "109" + "0000000002")
    linhas = [
        header(),
        # Carteira 112: the bank numbers the title, eleven zeros.
        detalhe("112", "1001", sem_multa, "0" * 11, "NF1001", "150425", 15000, sem_mora, sem_desconto, "01",
                "52998224725", "JOSE DA SILVA", "AV. BRASIL 1500 JARDIM AMERICA SAO PAULO", "01430000", "", 2),
        # Fine 2 % from 01/05/2025, interest 1.17 a day from 01/05/2025, discount 23.45 until 20/04/2025.
        detalhe("109", "1002", ("2", 0, 200, "010525"), nosso2, "NF1002", "300425", 234567,
                ("1", 117, 0, "010525"), ("1", 2345, "200425"), "02", "11444777000161",
                "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 DISTRITO INDUSTRIAL", "89219500", "", 3),
        detalhe("112", "1003", sem_multa, "0" * 11, "NF1003", "150525", 9990, sem_mora, sem_desconto, "01",
                "11144477735", "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO 45 APTO 12 CENTRO CURITIBA PR",
                "80020310", maiusculas("Referente ao pedido 3344 Não receber após 30 dias"), 4),
        # The guarantor has a document: the type-3 record follows its detail.
        registro(400, [
            (1, 1, "3"), (2, 51, b(50)), (52, 61, b(10)), (62, 63, "02"), (64, 77, "11222333000181"),
            (78, 137, d("GARANTIA SUL LTDA", 60)), (138, 197, b(60)), (198, 242, b(45)), (243, 250, "00000000"),
            (251, 280, b(30)), (281, 282, b(2)), (283, 394, b(112)), (395, 400, "000005"),
        ]),
        registro(400, [(1, 1, "9"), (2, 7, "000004"), (8, 394, b(387)), (395, 400, "000006")]),
    ]
    gravar("golden/inter400.rem", linhas)


inter400()
terminar()
