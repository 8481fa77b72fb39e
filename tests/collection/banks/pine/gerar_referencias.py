#!/usr/bin/env python3
"""Builds the Pine reference remittances (golden/*.rem) straight from the published record positions
of Banco Pine's CNAB 400 (Pine itself, bank 643, and Pine collected through Bradesco), one field at
a time, with the values worked out by hand from the harness titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def maiusculas(texto):
    """Upper case of a-z only, as the layout's records are upper-cased: accented letters stay."""
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in texto)


def modulo10_pine(texto):
    """Weights 2, 1 from the right, products above 9 summed by digit; 10 becomes 0."""
    soma, peso = 0, 2
    for c in reversed(texto):
        p = int(c) * peso
        soma += p // 10 + p % 10
        peso = 1 if peso == 2 else 2
    return str((10 - soma % 10) % 10)


def modulo11_bradesco(texto):
    soma, peso = 0, 2
    for c in reversed(texto):
        soma += int(c) * peso
        peso = 2 if peso == 7 else peso + 1
    r = soma % 11
    return "P" if r == 1 else "0" if r == 0 else str(11 - r)


# The beneficiary (harness): CNPJ 11.222.333/0001-81, agency 1234, code 123456, written on
# 10/03/2025; carteira 09 (stored 009 by Pine's three-digit width), nosso números 1-3.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE6 = "100325"
AG = "1234"

T1 = dict(seu="1001", doc="NF1001", venc="150425", valor=15000, nosso=1, tipo="01", insc="52998224725",
          nome="José da Silva", rua="Av. Brasil", num="1500", compl="", bairro="Jardim América", cep="01430000",
          cidade="São Paulo", uf="SP")
T2 = dict(seu="1002", doc="NF1002", venc="300425", valor=234567, nosso=2, tipo="02", insc="11444777000161",
          nome="Metalúrgica Horizonte S.A.", rua="Rodovia BR-116", num="km 98", compl="",
          bairro="Distrito Industrial", cep="89219500", cidade="Joinville", uf="SC")
T3 = dict(seu="1003", doc="NF1003", venc="150525", valor=9990, nosso=3, tipo="01", insc="11144477735",
          nome="Maria Aparecida Gonçalves", rua="Rua XV de Novembro", num="45", compl="apto 12", bairro="Centro",
          cep="80020310", cidade="Curitiba", uf="PR")


def nosso_remessa(correspondente, i):
    if correspondente:  # 11 zeros, nosso número (11) + modulo 11 digit zero-filled to 13, 3 blanks
        nosso = z(i, 11)
        return "0" * 11 + z(nosso + modulo11_bradesco("09" + nosso), 13) + b(3)
    nosso = z(i, 10)  # nosso número (10) + modulo 10 digit over agency, carteira, nosso número
    return nosso + modulo10_pine(AG + "009" + nosso) + b(16)


def pine400(correspondente):
    banco = "237" if correspondente else "643"
    header = maiusculas(registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, a("123456", 20)), (47, 76, a(NOME, 30)),
        (77, 79, "643"), (80, 94, a("BANCO PINE", 15)), (95, 100, HOJE6), (101, 394, b(294)),
        (395, 400, "000001"),
    ]))

    def detalhe(seq, t, multa_cod, multa, multa_dias, aceite, mora, desc_data, desc, avalista, prot_dias):
        return maiusculas(registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 37, a("123456", 20)), (38, 62, a(t["doc"], 25)),
            (63, 89, nosso_remessa(correspondente, t["nosso"])), (90, 90, multa_cod), (91, 103, z(multa, 13)),
            (104, 105, multa_dias), (106, 107, b(2)),
            (108, 108, "4" if correspondente else "D"),  # the beneficiary issues (tbCliEmite)
            (109, 110, "01"), (111, 120, a(t["seu"], 10)), (121, 126, t["venc"]), (127, 139, z(t["valor"], 13)),
            (140, 142, banco), (143, 147, "00000"), (148, 149, "01"), (150, 150, aceite), (151, 156, HOJE6),
            (157, 158, "00"), (159, 160, "00"), (161, 173, z(mora, 13)), (174, 179, desc_data),
            (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, t["tipo"]),
            (221, 234, z(t["insc"], 14)), (235, 264, a(t["nome"], 30)), (265, 274, b(10)),
            (275, 314, a(t["rua"] + " " + t["num"] + " " + t["compl"], 40)), (315, 326, a(t["bairro"], 12)),
            (327, 334, d(t["cep"], 8)), (335, 349, a(t["cidade"], 15)), (350, 351, t["uf"]),
            (352, 391, a(avalista, 40)), (392, 393, prot_dias), (394, 394, "0"), (395, 400, z(seq, 6)),
        ]))

    linhas = [
        header,
        detalhe(2, T1, "0", 0, "00", "N", 0, "000000", 0, "", "00"),
        # A fixed-kind fine (the default) of 2.00: code 1, the amount in cents, 1 day between the
        # fine date 01/05 and the due date 30/04; protest 5 days after the due date.
        detalhe(3, T2, "1", 200, "01", "A", 117, "200425", 2345, "", "05"),
        detalhe(4, T3, "0", 0, "00", "N", 0, "000000", 0, "Garantia Sul Ltda", "00"),
        maiusculas(registro(400, [
            (1, 2, "20"), (3, 71, a("Referente ao pedido 3344", 69)), (72, 140, a("Não receber após 30 dias", 69)),
            (141, 347, b(207)), (348, 394, b(47)), (395, 400, "000005"),
        ])),
    ]
    if not correspondente:  # the guarantor record: a company without address
        linhas.append(maiusculas(registro(400, [
            (1, 1, "5"), (2, 121, b(120)), (122, 123, "02"), (124, 137, CNPJ), (138, 177, b(40)), (178, 189, b(12)),
            (190, 197, "00000000"), (198, 212, b(15)), (213, 214, b(2)), (215, 394, b(180)), (395, 400, "000006"),
        ])))
    linhas.append(registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(len(linhas) + 1, 6))]))
    return linhas


if __name__ == "__main__":
    gravar("golden/pine400.rem", pine400(False))
    gravar("golden/pinebradesco400.rem", pine400(True))
    terminar()
