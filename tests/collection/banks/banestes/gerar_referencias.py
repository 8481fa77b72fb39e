#!/usr/bin/env python3
"""Builds the Banestes reference remittances (golden/*.rem) field by field from the bank's
published CNAB 240 and CNAB 400 positions with the values of the harness titles worked
out by hand. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

HOJE6, HOJE8 = "100325", "10032025"
NOME = "Comércio de Peças Ribeira Ltda"
CNPJ = "11222333000181"
CONTA = "00001454204"  # account 1454204 at the layout's 11 digits
DIGITO = "7"


def modulo11(texto):
    soma, peso = 0, 2
    for c in reversed(texto):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "0" if r < 2 else str(11 - r)


def digitos(nosso):
    d1 = modulo11(nosso)
    return d1 + modulo11(nosso + d1)


assert digitos("69240101") == "68"  # the bank's published example
assert digitos("00000040") == "06" and digitos("00000068") == "07"


def maiusculas(texto):  # the CNAB 400 records upper-case a-z only
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)


def banestes400():
    conta400 = CONTA[1:12] + DIGITO
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 37, z(conta400, 11)), (38, 46, b(9)),
        (47, 76, a(maiusculas(NOME), 30)), (77, 79, "021"), (80, 87, "BANESTES"), (88, 94, b(7)),
        (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(seu, nosso, multa, avalista, doc, venc, valor, aceite, instrucoes, mora, desc_data, desconto,
                tipo, doc_sac, nome, endereco, bairro, cep, cidade, uf, msg, seq):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 28, z(conta400, 11)), (29, 37, b(9)),
            (38, 62, a(seu, 25)), (63, 72, nosso + digitos(nosso)), (73, 73, "1" if multa else "0"),
            (74, 82, z(multa, 9)), (83, 88, b(6)), (89, 92, "0000"), (93, 93, "2" if avalista else "0"),
            (94, 107, z(avalista, 14)),
            (108, 108, "1"),  # carteira 11 keeps its first digit
            (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc), (127, 129, "000"),
            (130, 139, z(valor, 10)), (140, 142, "021"), (143, 147, "00501"), (148, 149, "01"),
            (150, 150, aceite), (151, 156, HOJE6), (157, 160, instrucoes),
            (161, 161, "0"),  # interest per day
            (162, 173, z(mora, 12)), (174, 179, desc_data), (180, 192, z(desconto, 13)), (193, 205, z(0, 13)),
            (206, 218, z(0, 13)), (219, 220, tipo), (221, 234, z(doc_sac, 14)),
            (235, 274, a(maiusculas(nome), 40)), (275, 314, a(maiusculas(endereco), 40)),
            (315, 326, a(maiusculas(bairro), 12)), (327, 334, a(cep, 8)), (335, 349, a(maiusculas(cidade), 15)),
            (350, 351, uf), (352, 391, a(maiusculas(msg), 40)), (392, 393, "00"), (394, 394, "0"),
            (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        detalhe("1001", "00000001", 0, "", "NF1001", "150425", 15000, "N", "0000", 0, "000000", 0, "01",
                "52998224725", "José da Silva", "Av. Brasil1500", "Jardim América", "01430000", "São Paulo", "SP",
                "", 2),
        detalhe("1002", "00000002", 200, "", "NF1002", "300425", 234567, "A", "P605", 117, "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116km 98", "Distrito Industrial",
                "89219500", "Joinville", "SC", "", 3),
        detalhe("1003", "00000003", 0, CNPJ, "NF1003", "150525", 9990, "N", "0000", 0, "000000", 0, "01",
                "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro45", "Centro", "80020310",
                "Curitiba", "PR", "Referente ao pedido 3344", 4),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/banestes400.rem", linhas)


def banestes240():
    header = registro(240, [
        (1, 8, "02100000"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ), (33, 52, b(20)), (53, 57, "00000"),
        (58, 58, " "), (59, 70, z(CONTA, 12)), (71, 71, "0"), (72, 72, "0"), (73, 102, a(NOME, 30)),
        (103, 132, a("BANESTES", 30)), (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8),
        (152, 157, "102030"), (158, 163, "000001"), (164, 166, "040"), (167, 171, "00000"),
        (172, 178, "REMESSA"), (179, 240, b(62)),
    ])
    lote = registro(240, [
        (1, 3, "021"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)), (14, 16, "040"),
        (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, b(20)), (54, 58, "00000"), (59, 59, " "),
        (60, 71, z(CONTA, 12)), (72, 72, "0"), (73, 73, " "), (74, 103, a(NOME, 30)), (104, 183, b(80)),
        (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "00000000"), (208, 240, b(33)),
    ])

    def inicio(seq, segmento):
        return [(1, 8, "02100013"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "), (16, 17, "01")]

    def p(seq, nosso, doc, venc, valor, aceite, juros, desconto, seu, protesto):
        return registro(240, inicio(seq, "P") + [
            (18, 22, "00000"), (23, 23, " "), (24, 35, z(CONTA, 12)), (36, 36, "0"), (37, 37, " "),
            (38, 47, nosso + digitos(nosso)), (48, 57, b(10)),
            (58, 58, "1"),  # carteira 11
            (59, 59, "1"), (60, 60, " "),
            (61, 61, "2"), (62, 62, "2"),  # issued and sent by the beneficiary
            (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, "0"),
            (107, 108, "02"),  # DM
            (109, 109, aceite), (110, 117, HOJE8), (118, 141, juros), (142, 165, desconto), (166, 180, z(0, 15)),
            (181, 195, z(0, 15)), (196, 220, a(seu, 25)), (221, 223, protesto),
            (224, 227, "2000"),  # no write-off date
            (228, 229, "09"), (230, 239, z(0, 10)), (240, 240, " "),
        ])

    def q(seq, tipo, doc, nome, logradouro, bairro, cep, cidade, uf, avalista):
        tipo_av, doc_av, nome_av = avalista
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(logradouro, 40)),
            (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)), (152, 153, uf),
            (154, 154, tipo_av), (155, 169, z(doc_av, 15)), (170, 209, a(nome_av, 40)), (210, 212, "000"),
            (213, 218, b(6)), (219, 220, "00"), (221, 222, "00"), (223, 240, b(18)),
        ])

    def r(seq, multa, msgs):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, z(0, 8)), (27, 41, z(0, 15)), (42, 42, "0"), (43, 50, z(0, 8)),
            (51, 65, z(0, 15)), (66, 89, multa), (90, 99, b(10)), (100, 139, a(msgs[0], 40)),
            (140, 179, a(msgs[1], 40)), (180, 199, b(20)), (200, 207, z(0, 8)), (208, 210, "000"),
            (211, 215, "00000"), (216, 216, " "), (217, 228, z(0, 12)), (229, 229, "0"), (230, 230, "0"),
            (231, 231, "0"), (232, 240, b(9)),
        ])

    def s(seq, msgs):
        return registro(240, inicio(seq, "S") + [
            (18, 18, "3"), (19, 218, "".join(a(m, 40) for m in msgs)), (219, 240, b(22)),
        ])

    isento = "3" + "00000000" + z(0, 15)  # interest code 3: no date
    sem_desconto = "0" + "00000000" + z(0, 15)
    sem_avalista = ("0", "", "")
    sem_msg = ["", "", "", "", ""]
    msgs3 = ["Referente ao pedido 3344", "Não receber após 30 dias", "", "", ""]
    linhas = [
        header, lote,
        p(1, "00000001", "NF1001", "15042025", 15000, "N", isento, sem_desconto, "1001", "000"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil", "Jardim América", "01430000", "São Paulo", "SP",
          sem_avalista),
        r(3, "1" + "00000000" + z(0, 15), sem_msg), s(4, sem_msg),
        # Interest code 1 from 01/05, a fixed discount until 20/04, protest in 5 running days,
        # a percentage fine of 2 % from 01/05.
        p(5, "00000002", "NF1002", "30042025", 234567, "A", "1" + "01052025" + z(117, 15),
          "1" + "20042025" + z(2345, 15), "1002", "105"),
        q(6, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116", "Distrito Industrial",
          "89219500", "Joinville", "SC", sem_avalista),
        r(7, "2" + "01052025" + z(200, 15), sem_msg), s(8, sem_msg),
        p(9, "00000003", "NF1003", "15052025", 9990, "N", isento, sem_desconto, "1003", "000"),
        q(10, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro", "Centro", "80020310",
          "Curitiba", "PR", ("2", CNPJ, "Garantia Sul Ltda")),
        r(11, "1" + "00000000" + z(0, 15), msgs3), s(12, msgs3),
        registro(240, [(1, 8, "02100015"), (9, 17, b(9)), (18, 23, "000014"), (24, 29, "000003"),
                       (30, 46, z(15000 + 234567 + 9990, 17)), (47, 49, "000"), (50, 55, "000000"),
                       (56, 72, z(0, 17)), (73, 75, "000"), (76, 81, "000000"), (82, 98, z(0, 17)),
                       (99, 101, "000"), (102, 107, "000000"), (108, 124, z(0, 17)), (125, 127, "000"),
                       (128, 240, b(113))]),
        registro(240, [(1, 3, "021"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 35, z(0, 18)),
                       (36, 240, b(205))]),
    ]
    gravar("golden/banestes240.rem", linhas)


if __name__ == "__main__":
    banestes400()
    banestes240()
    terminar()
