#!/usr/bin/env python3
"""Builds the Sisprime reference remittance (golden/sisprime400.rem) straight from the published
record positions (the cooperative's CNAB 400 on Bradesco's 400_posicoes.txt), one field at a time,
with the values worked out by hand from the harness titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def digito(carteira, nosso):
    """Modulo 11 over carteira + nosso número, weights 2..7 from the right; remainder 1 is "P"."""
    soma, peso = 0, 2
    for c in reversed(carteira + nosso):
        soma += int(c) * peso
        peso = 2 if peso == 7 else peso + 1
    r = soma % 11
    return "P" if r == 1 else "0" if r == 0 else str(11 - r)


def maiusculas(texto):
    """Upper case of a-z only, as the layout's records are upper-cased: accented letters stay."""
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in texto)


# The beneficiary (harness): agency 1234-5, account 67890-1, code 123456, written on 10/03/2025;
# carteira 09, nosso números 1-3.
NOME = "Comércio de Peças Ribeira Ltda"
HOJE6 = "100325"
AG, CC, DG = "1234", "67890", "1"
CART = "09"

T1 = dict(seu="1001", doc="NF1001", venc="150425", valor=15000, nosso=1, tipo="01", insc="52998224725",
          nome="José da Silva", rua="Av. Brasil", num="1500", compl="", bairro="Jardim América", cep="01430000",
          cidade="São Paulo", uf="SP")
T2 = dict(seu="1002", doc="NF1002", venc="300425", valor=234567, nosso=2, tipo="02", insc="11444777000161",
          nome="Metalúrgica Horizonte S.A.", rua="Rodovia BR-116", num="km 98", compl="",
          bairro="Distrito Industrial", cep="89219500", cidade="Joinville", uf="SC")
T3 = dict(seu="1003", doc="NF1003", venc="150525", valor=9990, nosso=3, tipo="01", insc="11144477735",
          nome="Maria Aparecida Gonçalves", rua="Rua XV de Novembro", num="45", compl="apto 12", bairro="Centro",
          cep="80020310", cidade="Curitiba", uf="PR")


def detalhe(seq, t, multa, instrucao, mora, desc_data, desc):
    nosso = z(t["nosso"], 11)
    return maiusculas(registro(400, [
        (1, 1, "1"), (2, 20, b(19)), (21, 21, "0"), (22, 24, z(CART, 3)), (25, 29, z(AG, 5)), (30, 36, z(CC, 7)),
        (37, 37, DG), (38, 62, a(t["seu"], 25)), (63, 65, "084"), (66, 66, "2" if multa else "0"),
        (67, 70, z(multa * 100, 4)), (71, 81, nosso), (82, 82, digito(CART, nosso)), (83, 92, b(10)),
        (93, 93, "2"),  # tceCedente: the beneficiary issues
        (94, 108, b(15)), (109, 110, "01"), (111, 120, a(t["doc"], 10)), (121, 126, t["venc"]),
        (127, 139, z(t["valor"], 13)), (140, 147, b(8)), (148, 149, "01"), (150, 150, "N"), (151, 156, HOJE6),
        (157, 160, instrucao), (161, 173, z(mora, 13)), (174, 179, desc_data), (180, 192, z(desc, 13)),
        (193, 205, b(13)), (206, 218, "0" * 13), (219, 220, t["tipo"]), (221, 234, z(t["insc"], 14)),
        (235, 274, a(t["nome"], 40)), (275, 314, a(t["rua"] + " " + t["num"] + " " + t["compl"], 40)),
        (315, 326, b(12)), (327, 334, t["cep"]), (335, 354, a(t["bairro"], 20)), (355, 392, a(t["cidade"], 38)),
        (393, 394, t["uf"]), (395, 400, z(seq, 6)),
    ]))


def sisprime400():
    linhas = [
        registro(400, [
            (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z("123456", 20)),
            (47, 76, a(maiusculas(NOME), 30)), (77, 79, "084"), (80, 94, a("SISPRIME", 15)), (95, 100, HOJE6),
            (101, 108, b(8)), (109, 110, "MX"), (111, 117, "0000001"), (118, 394, b(277)), (395, 400, "000001"),
        ]),
        # No protest nor negativation: instruction 03, days 00.
        detalhe(2, T1, 0, "0300", 0, "000000", 0),
        # Protest 5 calendar days after the due date: instruction 01, days 05; fine 2 %, interest
        # 1.17, discount 23.45 until 20/04/2025.
        detalhe(3, T2, 2, "0105", 117, "200425", 2345),
        detalhe(4, T3, 0, "0300", 0, "000000", 0),
        # Title 3's message lines 1 and 2.
        maiusculas(registro(400, [
            (1, 1, "2"), (2, 81, a("Referente ao pedido 3344", 80)), (82, 161, a("Não receber após 30 dias", 80)),
            (162, 241, b(80)), (242, 321, b(80)), (322, 394, b(73)), (395, 400, "000005"),
        ])),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/sisprime400.rem", linhas)


if __name__ == "__main__":
    sisprime400()
    terminar()
