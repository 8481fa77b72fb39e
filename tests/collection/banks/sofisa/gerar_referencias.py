#!/usr/bin/env python3
"""Builds the Sofisa reference remittances (golden/*.rem) straight from the published record
positions of Sofisa's CNAB 400 (through Itaú and through Santander), one field at a time,
with the values worked out by hand from the test titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
TRANSMISSAO = "0637000012345"
HOJE6 = "100325"


def maiusculas_az(texto):
    """Upper case of a-z only: accented letters keep their case."""
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)


HEADER = registro(400, [
    (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, a(TRANSMISSAO, 20)),
    (47, 76, a(maiusculas_az("Comércio de Peças Ribeira Ltda"), 30)), (77, 79, "637"),
    (80, 94, "BANCO SOFISA SA"), (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
])


def trailer(seq):
    return registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(seq, 6))])


# Sofisa through Itaú, carteira 109 (code 4), the three harness titles:
#  2: fine 2% (x 10000 = 20000) from 01/05/2025, one day after the due date 30/04/2025;
#     protest 5 days after the due date: instruction 1 becomes 06, days 05;
#  3: two message lines: message record 20 after the detail.
def sofisa_itau():
    def detalhe(seq, seu, nosso, multa_cod, multa, multa_dias, doc, venc, valor, i1, mora, desc_data, desc,
                tipo_sac, doc_sac, nome, end, bairro, cep, cidade, uf, dias):
        return registro(444, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 37, a(TRANSMISSAO, 20)), (38, 62, a(seu, 25)),
            (63, 73, "0" * 11), (74, 86, z(nosso, 13)), (87, 89, b(3)), (90, 90, multa_cod),
            (91, 103, z(multa, 13)), (104, 105, multa_dias), (106, 107, b(2)), (108, 108, "4"),
            (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 142, "341"), (143, 147, "00000"), (148, 149, "01"), (150, 150, "N"), (151, 156, HOJE6),
            (157, 158, i1), (159, 160, "00"), (161, 173, z(mora, 13)), (174, 179, desc_data),
            (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, tipo_sac),
            (221, 234, z(doc_sac, 14)), (235, 274, a(nome, 40)), (275, 314, a(end, 40)),
            (315, 326, a(bairro, 12)), (327, 334, a(cep, 8)), (335, 349, a(cidade, 15)), (350, 351, uf),
            (352, 381, a(nome, 30)), (382, 391, b(10)), (392, 393, dias), (394, 394, "0"),
            (395, 400, z(seq, 6)), (401, 444, "0" * 44),
        ])

    linhas = [
        HEADER,
        detalhe(2, "1001", 1, "0", 0, "00", "NF1001", "150425", 15000, "00", 0, "000000", 0, "01",
                "52998224725", "JOSé DA SILVA", "AV. BRASIL 1500", "JARDIM AMéRICA", "01430000", "SãO PAULO",
                "SP", "00"),
        detalhe(3, "1002", 2, "2", 20000, "01", "NF1002", "300425", 234567, "06", 117, "200425", 2345, "02",
                "11444777000161", "METALúRGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98", "DISTRITO INDUSTRIAL",
                "89219500", "JOINVILLE", "SC", "05"),
        detalhe(4, "1003", 3, "0", 0, "00", "NF1003", "150525", 9990, "00", 0, "000000", 0, "01",
                "11144477735", "MARIA APARECIDA GONçALVES", "RUA XV DE NOVEMBRO 45", "CENTRO", "80020310",
                "CURITIBA", "PR", "00"),
        registro(400, [(1, 2, "20"), (3, 71, a("REFERENTE AO PEDIDO 3344", 69)),
                       (72, 140, a("NãO RECEBER APóS 30 DIAS", 69)), (141, 347, b(207)), (348, 394, b(47)),
                       (395, 400, "000005")]),
        trailer(6),
    ]
    gravar("golden/sofisa_itau400.rem", linhas)


# Sofisa through Santander, carteira 102 (code 5: collecting agency 1234 + digit 5), the
# same three titles: the nosso número in 12 digits and its modulo-11 digit (1 -> 9, 2 -> 7,
# 3 -> 5), instruction 2 always 00, the guarantor's name or else the beneficiary's.
def sofisa_santander():
    cedente = maiusculas_az("Comércio de Peças Ribeira Ltda")

    def detalhe(seq, seu, nosso, dv, multa_cod, multa, multa_dias, doc, venc, valor, i1, mora, desc_data, desc,
                tipo_sac, doc_sac, nome, end, bairro, cep, cidade, uf, nome2, dias):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 37, a(TRANSMISSAO, 20)), (38, 62, a(seu, 25)),
            (63, 73, "0" * 11), (74, 85, z(nosso, 12)), (86, 86, dv), (87, 89, b(3)), (90, 90, multa_cod),
            (91, 103, z(multa, 13)), (104, 105, multa_dias), (106, 107, b(2)), (108, 108, "5"),
            (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 142, "033"), (143, 147, "12345"), (148, 149, "01"), (150, 150, "N"), (151, 156, HOJE6),
            (157, 158, i1), (159, 160, "00"), (161, 173, z(mora, 13)), (174, 179, desc_data),
            (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, tipo_sac),
            (221, 234, z(doc_sac, 14)), (235, 274, a(nome, 40)), (275, 314, a(end, 40)),
            (315, 326, a(bairro, 12)), (327, 334, a(cep, 8)), (335, 349, a(cidade, 15)), (350, 351, uf),
            (352, 381, a(nome2, 30)), (382, 391, b(10)), (392, 393, dias), (394, 394, "0"),
            (395, 400, z(seq, 6)),
        ])

    linhas = [
        HEADER,
        detalhe(2, "1001", 1, "9", "0", 0, "00", "NF1001", "150425", 15000, "00", 0, "000000", 0, "01",
                "52998224725", "JOSé DA SILVA", "AV. BRASIL 1500", "JARDIM AMéRICA", "01430000", "SãO PAULO",
                "SP", cedente, "00"),
        detalhe(3, "1002", 2, "7", "2", 20000, "01", "NF1002", "300425", 234567, "06", 117, "200425", 2345, "02",
                "11444777000161", "METALúRGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98", "DISTRITO INDUSTRIAL",
                "89219500", "JOINVILLE", "SC", cedente, "05"),
        detalhe(4, "1003", 3, "5", "0", 0, "00", "NF1003", "150525", 9990, "00", 0, "000000", 0, "01",
                "11144477735", "MARIA APARECIDA GONçALVES", "RUA XV DE NOVEMBRO 45", "CENTRO", "80020310",
                "CURITIBA", "PR", "GARANTIA SUL LTDA", "00"),
        registro(400, [(1, 2, "20"), (3, 71, a("REFERENTE AO PEDIDO 3344", 69)),
                       (72, 140, a("NãO RECEBER APóS 30 DIAS", 69)), (141, 347, b(207)), (348, 394, b(47)),
                       (395, 400, "000005")]),
        trailer(6),
    ]
    gravar("golden/sofisa_santander400.rem", linhas)


sofisa_itau()
sofisa_santander()
terminar()
