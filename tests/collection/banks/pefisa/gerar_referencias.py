#!/usr/bin/env python3
"""Builds the reference remittances of Pefisa (golden/pefisa400*.rem: header, 710-character
details, message record, trailer) from the published record positions, field by field,
with the values worked out by hand from the harness titles. Every record is upper-cased
and stripped of accents. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv11(numero):
    """Modulo 11, weights 2 to 7 from the right; remainder 0 gives 0, 1 gives P."""
    soma, peso = 0, 2
    for c in reversed(numero):
        soma += int(c) * peso
        peso = 2 if peso == 7 else peso + 1
    r = soma % 11
    return "0" if r == 0 else "P" if r == 1 else str(11 - r)


# The harness beneficiary: CNPJ 11.222.333/0001-81, code 123456, transmission code
# 000123456789, Rua das Acácias 120, Curitiba PR 80010-000. Carteira 20. Written on 10/03/2025.
CNPJ = "11222333000181"
TRANSMISSAO = "000123456789"
NOME = "COMERCIO DE PECAS RIBEIRA LTDA"
HOJE6 = "100325"
CARTEIRA = "20"
NOSSO = ["0000000001", "0000000002", "0000000003"]
DV = [dv11(CARTEIRA + n) for n in NOSSO]


def pefisa400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 19, "COBRANCA"), (20, 26, b(7)), (27, 38, z("123456", 12)), (39, 46, b(8)),
        (47, 76, a(NOME, 30)), (77, 79, "174"), (80, 94, b(15)), (95, 100, HOJE6), (101, 120, b(20)),
        (121, 386, b(266)), (387, 394, "00000001"), (395, 400, "000001"),
    ])

    def detalhe(seq, i, seu, numdoc, venc, valor, aceite, instr, mora, data_desc, desc, data_multa, tipo_sac,
                doc_sac, nome, endereco, bairro, cep, cidade, uf, multa_cod, multa, data_mora, dias, pagamento):
        return registro(710, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 29, a(TRANSMISSAO, 12)), (30, 37, b(8)),
            (38, 62, a(seu, 25)), (63, 74, "0" + NOSSO[i] + DV[i]), (75, 82, b(8)), (83, 85, b(3)),
            (86, 106, b(21)), (107, 108, CARTEIRA), (109, 110, "01"), (111, 120, a(numdoc, 10)),
            (121, 126, venc), (127, 139, z(valor, 13)), (140, 147, b(8)), (148, 149, "01"), (150, 150, aceite),
            (151, 156, HOJE6), (157, 160, instr), (161, 173, z(mora, 13)), (174, 179, data_desc),
            (180, 192, z(desc, 13)), (193, 198, data_multa), (199, 205, b(7)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 274, a(nome, 40)), (275, 314, a(endereco, 40)),
            (315, 326, a(bairro, 12)), (327, 334, a(cep, 8)), (335, 349, a(cidade, 15)), (350, 351, uf),
            (352, 381, b(30)), (382, 382, multa_cod), (383, 384, z(multa, 2)), (385, 385, " "),
            (386, 391, data_mora), (392, 393, z(dias, 2)), (394, 394, " "), (395, 400, z(seq, 6)),
            (401, 402, "02"), (403, 416, CNPJ), (417, 456, a(NOME, 40)), (457, 496, a("RUA DAS ACACIAS 120 ", 40)),
            (497, 511, a("CURITIBA", 15)), (512, 513, "PR"), (514, 521, "80010000"), (522, 641, b(120)),
            (642, 647, b(6)), (648, 660, b(13)), (661, 666, b(6)), (667, 679, b(13)), (680, 710, pagamento),
        ])

    # Title 1 accepts payments between 10.00 and 200.00 in up to 3 parts: type "2", "V".
    pagamento1 = "2" + "V" + z(1000, 13) + z(20000, 13) + " " + "03"
    pagamento_livre = "1" + b(30)
    linhas = [
        header,
        # Title 1: a fixed fine of 3.00 on 150.00 goes as 2 %.
        detalhe(2, 0, "1001", "NF1001", "150425", 15000, "N", "0000", 0, "000000", 0, "000000", "01",
                "52998224725", "JOSE DA SILVA", "AV. BRASIL 1500 ", "JARDIM AMERI", "01430000", "SAO PAULO", "SP",
                "2", 2, "000000", 0, pagamento1),
        # Title 2: aceite, 1.17 a day from 01/05, discount until 20/04, fine 2 % from 01/05,
        # protest 5 days after the due date (instruction 06, days 05).
        detalhe(3, 1, "1002", "NF1002", "300425", 234567, "A", "0605", 117, "200425", 2345, "010525", "02",
                "11444777000161", "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 ", "DISTRITO IND", "89219500",
                "JOINVILLE", "SC", "2", 2, "010525", 5, pagamento_livre),
        # Title 3: its second message line goes to the type 2 record, the first nowhere.
        detalhe(4, 2, "1003", "NF1003", "150525", 9990, "N", "0000", 0, "000000", 0, "000000", "01", "11144477735",
                "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO 45 APTO 12", "CENTRO", "80020310", "CURITIBA", "PR",
                "0", 0, "000000", 0, pagamento_livre),
        registro(400, [(1, 1, "2"), (2, 81, a("NAO RECEBER APOS 30 DIAS", 80)), (82, 161, b(80)), (162, 241, b(80)),
                       (242, 321, b(80)), (322, 365, b(44)), (366, 375, a("NF1003", 10)), (376, 381, "150525"),
                       (382, 394, z(9990, 13)), (395, 400, "000005")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/pefisa400.rem", linhas)


def pefisa400_regras():
    """The branches the first file does not take: a minimum-only payment with a percentage
    ("P", the amounts still written), divergent payments refused while the count of parts
    is still written, a monthly interest rate, second and third discounts, the payer's
    e-mail, and a single message line, which goes nowhere."""
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 19, "COBRANCA"), (20, 26, b(7)), (27, 38, z("123456", 12)), (39, 46, b(8)),
        (47, 76, a(NOME, 30)), (77, 79, "174"), (80, 94, b(15)), (95, 100, HOJE6), (101, 120, b(20)),
        (121, 386, b(266)), (387, 394, "00000002"), (395, 400, "000001"),
    ])

    def detalhe(seq, i, seu, numdoc, venc, valor, aceite, instr, mora, data_desc, desc, data_multa, tipo_sac,
                doc_sac, nome, endereco, bairro, cep, cidade, uf, multa_cod, multa, data_mora, dias, email, descontos,
                pagamento):
        return registro(710, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 29, a(TRANSMISSAO, 12)), (30, 37, b(8)),
            (38, 62, a(seu, 25)), (63, 74, "0" + NOSSO[i] + DV[i]), (75, 82, b(8)), (83, 85, b(3)),
            (86, 106, b(21)), (107, 108, CARTEIRA), (109, 110, "01"), (111, 120, a(numdoc, 10)),
            (121, 126, venc), (127, 139, z(valor, 13)), (140, 147, b(8)), (148, 149, "01"), (150, 150, aceite),
            (151, 156, HOJE6), (157, 160, instr), (161, 173, z(mora, 13)), (174, 179, data_desc),
            (180, 192, z(desc, 13)), (193, 198, data_multa), (199, 205, b(7)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 274, a(nome, 40)), (275, 314, a(endereco, 40)),
            (315, 326, a(bairro, 12)), (327, 334, a(cep, 8)), (335, 349, a(cidade, 15)), (350, 351, uf),
            (352, 381, b(30)), (382, 382, multa_cod), (383, 384, z(multa, 2)), (385, 385, " "),
            (386, 391, data_mora), (392, 393, z(dias, 2)), (394, 394, " "), (395, 400, z(seq, 6)),
            (401, 402, "02"), (403, 416, CNPJ), (417, 456, a(NOME, 40)), (457, 496, a("RUA DAS ACACIAS 120 ", 40)),
            (497, 511, a("CURITIBA", 15)), (512, 513, "PR"), (514, 521, "80010000"), (522, 641, a(email, 120)),
            (642, 679, descontos), (680, 710, pagamento),
        ])

    sem_descontos = b(6) + b(13) + b(6) + b(13)
    linhas = [
        header,
        # Title 1: minimum only (type 4), with a minimum percentage: "P", yet the amounts.
        detalhe(2, 0, "1001", "NF1001", "150425", 15000, "N", "0000", 0, "000000", 0, "000000", "01",
                "52998224725", "JOSE DA SILVA", "AV. BRASIL 1500 ", "JARDIM AMERI", "01430000", "SAO PAULO", "SP",
                "0", 0, "000000", 0, "", sem_descontos, "4" + "P" + z(1000, 13) + z(2000, 13) + " " + b(2)),
        # Title 2: 3 % a month on 2345.67 is 2.34567 a day, 2.35 by the ABNT rule; second and
        # third discounts.
        detalhe(3, 1, "1002", "NF1002", "300425", 234567, "A", "0605", 235, "200425", 2345, "010525", "02",
                "11444777000161", "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 ", "DISTRITO IND", "89219500",
                "JOINVILLE", "SC", "2", 2, "010525", 5, "",
                "250425" + z(1000, 13) + "280425" + z(500, 13), "1" + b(30)),
        # Title 3: divergent payments refused (type 3), the count of parts still written.
        detalhe(4, 2, "1003", "NF1003", "150525", 9990, "N", "0000", 0, "000000", 0, "000000", "01", "11144477735",
                "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO 45 APTO 12", "CENTRO", "80020310", "CURITIBA", "PR",
                "0", 0, "000000", 0, "MARIA@EXEMPLO.COM.BR", sem_descontos, "3" + b(27) + " " + "03"),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/pefisa400regras.rem", linhas)


pefisa400()
pefisa400_regras()
terminar()
