#!/usr/bin/env python3
"""Builds the Santander reference remittance (golden/santander400.rem) straight from the
published CNAB 400 record positions (layout 353/033), one field at a time, with the values
worked out by hand from the harness titles. It does not run the C++ code.

Run: python3 gerar_referencias.py (add --conferir to compare with the committed files)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
TRANSMISSAO = "17777751042700080112"
HOJE6 = "100325"
CHAVE = "PIX@RIBEIRA.COM.BR"


def digito(nosso):
    """Modulo 11 of the last seven digits, weights 2 to 9 from the right; 0 for remainders 0 and 1."""
    texto = str(nosso).zfill(12)[-7:]
    soma = sum(int(c) * (2 + i % 8) for i, c in enumerate(reversed(texto)))
    resto = soma % 11
    return "0" if resto < 2 else str(11 - resto)


HEADER = registro(400, [
    (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z(TRANSMISSAO, 20)),
    (47, 76, a("Comércio de Peças Ribeira Ltda".upper(), 30)), (77, 79, "033"), (80, 94, a("SANTANDER", 15)),
    (95, 100, HOJE6), (101, 116, "0" * 16), (117, 391, b(275)), (392, 394, "000"), (395, 400, "000001"),
])


# Carteira 101 (code 5: collecting agency 1234 + digit 5), the beneficiary's account
# 00000067890 digit 1 (last character "0"), a PIX key of type e-mail:
#  2: fine 2 % from 01/05/2025, interest 1.17, discount 23.45 until 20/04/2025, protest 5
#     days after 30/04/2025: instruction 1 becomes 06 and the days 05;
#  3: two message lines.
def detalhe(seq, nosso, seu, multa, data_multa, doc, venc, valor, i1, mora, data_desc, desc, tipo_sac, doc_sac,
            nome, endereco, bairro, cep, cidade, uf, dias):
    return registro(400, [
        (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 37, TRANSMISSAO), (38, 62, a(seu, 25)),
        (63, 69, z(nosso, 7)), (70, 70, digito(nosso)), (71, 76, "000000"), (77, 77, " "),
        (78, 78, "4" if multa else "0"), (79, 82, z(multa, 4)), (83, 84, "00"), (85, 97, "0" * 13),
        (98, 101, b(4)), (102, 107, data_multa), (108, 108, "5"), (109, 110, "01"), (111, 120, a(doc, 10)),
        (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "033"), (143, 147, "12345"), (148, 149, "01"),
        (150, 150, "N"), (151, 156, HOJE6), (157, 158, i1), (159, 160, "00"), (161, 173, z(mora, 13)),
        (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
        (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 274, a(nome.upper(), 40)),
        (275, 314, a(endereco.upper(), 40)), (315, 326, a(bairro.upper(), 12)), (327, 334, a(cep, 8)),
        (335, 349, a(cidade.upper(), 15)), (350, 351, uf), (352, 381, b(30)), (382, 383, " I"),
        (384, 384, "0"), (385, 385, "1"), (386, 391, b(6)), (392, 393, dias), (394, 394, " "),
        (395, 400, z(seq, 6)),
    ])


def mensagem(seq, linhas):
    linhas = (linhas + ["", "", ""])[:3]
    return registro(400, [
        (1, 1, "2"), (2, 17, b(16)), (18, 37, TRANSMISSAO), (38, 47, b(10)), (48, 49, "01"),
        (50, 99, a(linhas[0].upper(), 50)), (100, 101, "02"), (102, 151, a(linhas[1].upper(), 50)),
        (152, 153, "02"), (154, 203, a(linhas[2].upper(), 50)), (204, 382, b(179)), (383, 383, "I"),
        (384, 384, "0"), (385, 385, "1"), (386, 394, b(9)), (395, 400, z(seq, 6)),
    ])


def pix(seq, valor):
    return registro(400, [
        (1, 1, "8"), (2, 3, "01"), (4, 5, "00"), (6, 6, "2"), (7, 19, z(valor, 13)), (20, 24, "00000"),
        (25, 37, z(valor, 13)), (38, 42, "00000"), (43, 43, "4"), (44, 120, a(CHAVE, 77)), (121, 155, b(35)),
        (156, 394, b(239)), (395, 400, z(seq, 6)),
    ])


def santander400():
    linhas = [
        HEADER,
        detalhe(2, 1, "1001", 0, "000000", "NF1001", "150425", 15000, "00", 0, "000000", 0, "01", "52998224725",
                "José da Silva", "Av. Brasil 1500", "Jardim América", "01430000", "São Paulo", "SP", "00"),
        mensagem(3, []),
        pix(4, 15000),
        detalhe(5, 2, "1002", 200, "010525", "NF1002", "300425", 234567, "06", 117, "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98", "Distrito Industrial",
                "89219500", "Joinville", "SC", "05"),
        mensagem(6, []),
        pix(7, 234567),
        detalhe(8, 3, "1003", 0, "000000", "NF1003", "150525", 9990, "00", 0, "000000", 0, "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro 45", "Centro", "80020310", "Curitiba", "PR",
                "00"),
        mensagem(9, ["Referente ao pedido 3344", "Nao receber apos 30 dias"]),
        pix(10, 9990),
        registro(400, [(1, 1, "9"), (2, 7, "000011"), (8, 20, z(15000 + 234567 + 9990, 13)),
                       (21, 394, "0" * 374), (395, 400, "000011")]),
    ]
    gravar("golden/santander400.rem", linhas)


santander400()
terminar()
