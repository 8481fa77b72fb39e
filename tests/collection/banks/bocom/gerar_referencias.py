#!/usr/bin/env python3
"""Builds the BOCOM BBM reference remittance (golden/bocom400.rem) straight from the published
record positions (Bradesco's 400_posicoes.txt, which the bank uses as Bradesco's correspondent),
one field at a time, with the values worked out by hand from the harness titles. The type-7
guarantor record is Bradesco's, taken from the Bradesco generator. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(AQUI))
sys.path.insert(0, os.path.join(os.path.dirname(AQUI), "bradesco"))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402
import gerar_referencias as bradesco  # noqa: E402  (the Bradesco generator, as a module)
from gerar_referencias import AG, CART, CC, CNPJ, DG, HOJE6, NOME, T1, T2, T3, digito_bradesco, maiusculas  # noqa: E402

gravar = gravador(AQUI)


def detalhe(seq, t, multa, protesto, mora, desc_data, desc, av_doc, av_nome):
    nosso = z(t["nosso"], 11)
    return maiusculas(registro(400, [
        (1, 1, "1"), (2, 20, "0" * 19), (21, 21, "0"), (22, 24, z(CART, 3)), (25, 29, z(AG, 5)),
        (30, 36, z(CC, 7)), (37, 37, DG), (38, 62, a(t["seu"], 25)), (63, 65, "237"),
        (66, 66, "2" if multa else "0"), (67, 70, z(multa * 100, 4)), (71, 81, nosso),
        (82, 82, digito_bradesco(CART, nosso)), (83, 92, "0" * 10),
        (93, 93, "2"),  # tceCedente: the beneficiary issues
        (94, 94, "N"), (95, 108, b(14)), (109, 110, "01"), (111, 120, a(t["doc"], 10)), (121, 126, t["venc"]),
        (127, 139, z(t["valor"], 13)), (140, 147, "0" * 8),
        (148, 149, "01"),  # DM in the generic CNAB 400 table
        (150, 150, "N"), (151, 156, HOJE6), (157, 160, protesto), (161, 173, z(mora, 13)),
        (174, 179, desc_data), (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
        (219, 220, t["tipo"]), (221, 234, z(t["insc"], 14)), (235, 274, a(t["nome"], 40)),
        (275, 314, a(t["end"], 40)), (315, 326, b(12)), (327, 334, t["cep"]), (335, 349, z(av_doc, 15)),
        (350, 351, b(2)), (352, 394, a(av_nome, 43)), (395, 400, z(seq, 6)),
    ]))


def bocom400():
    nosso3 = z(3, 11)
    # The first title has no guarantor: the beneficiary's name heads the file.
    header = maiusculas(registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z("123456", 20)), (47, 76, a(NOME, 30)),
        (77, 79, "237"), (80, 94, a("BRADESCO", 15)), (95, 100, HOJE6), (101, 108, b(8)), (109, 110, "MX"),
        (111, 117, "0000001"), (118, 394, b(277)), (395, 400, "000001"),
    ]))
    linhas = [
        header,
        detalhe(2, T1, 0, "0000", 0, "000000", 0, "", ""),
        # Fine 2 %, interest 1.17 as stored, discount 23.45 until 20/04/2025, protest 5 days
        # after the due date (generic instruction 06 + days).
        detalhe(3, T2, 2, "0605", 117, "200425", 2345, "", ""),
        detalhe(4, T3, 0, "0000", 0, "000000", 0, CNPJ, "Garantia Sul Ltda"),
        # Bradesco's message record, with the message as it stands (the record upper-cased a-z).
        maiusculas(registro(400, [
            (1, 1, "2"), (2, 81, a("Não receber após 30 dias", 80)), (82, 161, b(80)), (162, 241, b(80)),
            (242, 321, b(80)), (322, 327, "000000"), (328, 340, "0" * 13), (341, 346, "000000"),
            (347, 359, "0" * 13), (360, 366, b(7)), (367, 369, z(CART, 3)), (370, 374, z(AG, 5)),
            (375, 381, z(CC, 7)), (382, 382, DG), (383, 393, nosso3), (394, 394, digito_bradesco(CART, nosso3)),
            (395, 400, "000005"),
        ])),
        bradesco.detalhes400(2)[4],  # Bradesco's type-7 record (sequence 6)
        bradesco.trailer400(7),
    ]
    gravar("golden/bocom400.rem", linhas)


if __name__ == "__main__":
    bocom400()
    terminar()
