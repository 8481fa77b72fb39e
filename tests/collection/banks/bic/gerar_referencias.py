#!/usr/bin/env python3
"""Builds the Bic Banco reference remittance (golden/bic400.rem) straight from the published record
positions of its CNAB 400 (sent to bank 320), one field at a time, with the values worked out by
hand from the harness titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def maiusculas(texto):
    """Upper case of a-z only, as the layout's records are upper-cased: accented letters stay."""
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in texto)


def digito_arquivo(texto):
    """Modulo 11, weights 2..9 from the right: remainder 0 gives "1", 1 gives "0", else 11 - r."""
    soma, peso = 0, 2
    for c in reversed(texto):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "1" if r == 0 else "0" if r == 1 else str(11 - r)[-1]


# The beneficiary (harness) with Bic's own data: modality 019 and transmission code 1234567890;
# carteira 09 (written "4"), nosso números 000001-000003, written on 10/03/2025.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE6 = "100325"
MODALIDADE, TRANSMISSAO = "019", "1234567890"

T1 = dict(seu="1001", venc="150425", multa_data="160425", valor=15000, nosso=1, tipo="01",
          insc="52998224725", nome="José da Silva", end="Av. Brasil1500", bairro="Jardim América", cep="01430000",
          cidade="São Paulo", uf="SP")
T2 = dict(seu="1002", venc="300425", multa_data="010525", valor=234567, nosso=2, tipo="02",
          insc="11444777000161", nome="Metalúrgica Horizonte S.A.", end="Rodovia BR-116km 98",
          bairro="Distrito Industrial", cep="89219500", cidade="Joinville", uf="SC")
T3 = dict(seu="1003", venc="150525", multa_data="160525", valor=9990, nosso=3, tipo="01",
          insc="11144477735", nome="Maria Aparecida Gonçalves", end="Rua XV de Novembro45", bairro="Centro",
          cep="80020310", cidade="Curitiba", uf="PR")


def inicio(tipo, nosso):
    return [(1, 1, tipo), (2, 3, "02"), (4, 18, z(CNPJ, 15)), (19, 28, TRANSMISSAO), (29, 37, b(9)),
            (38, 62, b(25)), (63, 63, "0"), (64, 70, a(nosso + digito_arquivo(MODALIDADE + nosso), 7)),
            (71, 107, b(37))]


def titulo(seq, t, instrucoes, mora, desc_data, desc, multa, dias, av_tipo, av_doc):
    nosso = z(t["nosso"], 6)
    um = registro(400, inicio("1", nosso) + [
        (108, 108, "4"), (109, 110, "01"), (111, 120, a(t["seu"], 10)), (121, 126, t["venc"]),
        (127, 139, z(t["valor"], 13)), (140, 142, "320"), (143, 147, "00900"), (148, 149, "01"), (150, 150, "N"),
        (151, 156, HOJE6), (157, 160, instrucoes), (161, 173, z(mora, 13)), (174, 179, desc_data),
        (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, t["tipo"]),
        (221, 235, z(t["insc"], 15)), (236, 275, a(t["nome"], 40)), (276, 315, a(t["end"], 40)),
        (316, 327, a(t["bairro"], 12)), (328, 335, t["cep"]), (336, 350, a(t["cidade"], 15)), (351, 352, t["uf"]),
        (353, 353, "2" if multa else "3"), (354, 359, t["multa_data"]), (360, 372, z(multa, 13)),
        (373, 391, b(19)), (392, 393, dias), (394, 394, "9"), (395, 400, z(seq, 6)),
    ])
    dois = registro(400, inicio("2", nosso) + [
        (108, 147, a(t["nome"], 40)), (148, 149, av_tipo), (150, 164, z(av_doc, 15)), (165, 204, b(40)),
        (205, 394, b(190)), (395, 400, z(seq + 1, 6)),
    ])
    return [maiusculas(um), maiusculas(dois)]


def bic400():
    linhas = [maiusculas(registro(400, [
        (1, 1, "0"), (2, 2, "1"), (3, 9, "REMESSA"), (10, 11, "02"), (12, 26, a("COBRANCA", 15)),
        (27, 36, TRANSMISSAO), (37, 43, b(7)), (44, 46, MODALIDADE), (47, 76, a(NOME, 30)), (77, 79, "320"),
        (80, 94, a("BICBANCO", 15)), (95, 100, HOJE6), (101, 105, "01600"), (106, 108, "BPI"),
        (109, 115, "0000001"), (116, 394, b(279)), (395, 400, "000001"),
    ]))]
    linhas += titulo(2, T1, "0000", 0, "000000", 0, 0, b(2), b(2), "")
    # Protest 5 days after the due date: instructions 0700, days 05; fine 2 % from the next day.
    linhas += titulo(4, T2, "0700", 117, "200425", 2345, 200, "05", b(2), "")
    linhas += titulo(6, T3, "0000", 0, "000000", 0, 0, b(2), "02", CNPJ)
    linhas.append(registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000008")]))
    gravar("golden/bic400.rem", linhas)


if __name__ == "__main__":
    bic400()
    terminar()
