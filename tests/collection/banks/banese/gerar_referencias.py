#!/usr/bin/env python3
"""Builds the Banese reference remittances (golden/*.rem) field by field from the bank's
published CNAB 400 and CNAB 240 positions with the values of the harness titles worked
out by hand. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

HOJE6, HOJE8 = "100325", "10032025"
NOME = "Comércio de Peças Ribeira Ltda"
CNPJ = "11222333000181"
CONTA = "345678"


def digito(nosso9):
    """Modulo 11, weights 2..9 from the right, over the agency (3) and the last 8 digits."""
    soma, peso = 0, 2
    for c in reversed("012" + nosso9[-8:]):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "0" if r < 2 else str(11 - r)


# The published example: agency 51, nosso número 000048260 gives 3.
_soma, _peso = 0, 2
for _c in reversed("05100048260"):
    _soma += int(_c) * _peso
    _peso = 2 if _peso == 9 else _peso + 1
assert 11 - _soma % 11 == 3


def maiusculas(texto):  # the CNAB 400 records upper-case a-z only
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)


def banese400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 37, z(CONTA, 11)), (38, 46, b(9)),
        (47, 76, a(maiusculas(NOME), 30)), (77, 79, "047"), (80, 87, a("BANESE", 8)), (88, 94, b(7)),
        (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(seu, nosso9, multa, avalista, doc, venc, valor, aceite, instrucoes, mora, desc_data, desconto,
                tipo, doc_sac, nome, endereco, bairro, cep, cidade, uf, msg, seq):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, a(CNPJ, 14).replace(" ", "0")), (18, 28, z(CONTA, 11)),
            (29, 37, b(9)), (38, 62, a(seu, 25)), (63, 72, (nosso9[-8:] + digito(nosso9)).ljust(10, "0")),
            (73, 73, "1" if multa else "0"), (74, 82, z(multa, 9)), (83, 88, b(6)), (89, 90, "00"), (91, 92, "00"),
            (93, 93, "2" if avalista else "0"), (94, 107, z(avalista, 14)), (108, 108, "1"), (109, 110, "01"),
            (111, 120, a(doc, 10)), (121, 126, venc), (127, 129, "000"), (130, 139, z(valor, 10)),
            (140, 142, "047"),
            (143, 147, "00501"), (148, 149, "01"),  # slips issued by the beneficiary
            (150, 150, aceite), (151, 156, HOJE6), (157, 160, instrucoes), (161, 161, "0" if mora else "9"),
            (162, 173, z(mora, 12)), (174, 179, desc_data), (180, 192, z(desconto, 13)), (193, 205, z(0, 13)),
            (206, 218, z(0, 13)), (219, 220, tipo), (221, 234, z(doc_sac, 14)), (235, 274, a(maiusculas(nome), 40)),
            (275, 314, a(maiusculas(endereco), 40)), (315, 326, a(maiusculas(bairro), 12)), (327, 334, a(cep, 8)),
            (335, 349, a(maiusculas(cidade), 15)), (350, 351, uf), (352, 391, a(maiusculas(msg), 40)),
            (392, 393, "00"), (394, 394, "0"), (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        detalhe("1001", "000000001", 0, "", "NF1001", "150425", 15000, "N", "0000", 0, "000000", 0, "01",
                "52998224725", "José da Silva", "Av. Brasil1500", "Jardim América", "01430000", "São Paulo", "SP",
                "", 2),
        # Fine 2.00 %, protest 5 days after the due date (P6 05), interest 1.17, discount until 20/04.
        detalhe("1002", "000000002", 200, "", "NF1002", "300425", 234567, "A", "P605", 117, "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116km 98", "Distrito Industrial",
                "89219500", "Joinville", "SC", "", 3),
        detalhe("1003", "000000003", 0, CNPJ, "NF1003", "150525", 9990, "N", "0000", 0, "000000", 0, "01",
                "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro45", "Centro", "80020310",
                "Curitiba", "PR", "Referente ao pedido 3344", 4),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/banese400.rem", linhas)


def banese240():
    header = registro(240, [
        (1, 3, "047"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, z("7654321", 20)), (53, 57, "00012"), (58, 58, "5"), (59, 70, z(CONTA, 12)), (71, 71, "9"),
        (72, 72, " "), (73, 102, a(NOME, 30)), (103, 132, a("BANESE", 30)), (133, 142, b(10)), (143, 143, "1"),
        (144, 151, HOJE8), (152, 157, "102030"), (158, 163, "000001"), (164, 166, "101"), (167, 171, "00000"),
        (172, 191, b(20)), (192, 211, d("REMESSA-PRODUCAO", 20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, "047"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)), (14, 16, "060"),
        (17, 17, " "), (18, 18, "2"), (19, 33, z(CNPJ, 15)), (34, 53, z("7654321", 20)), (54, 58, "00012"),
        (59, 59, "5"), (60, 71, z(CONTA, 12)), (72, 72, "9"), (73, 73, " "), (74, 103, d(NOME, 30)),
        (104, 183, b(80)), (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "00000000"), (208, 240, b(33)),
    ])

    def inicio(seq, segmento):
        return [(1, 3, "047"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, segmento), (15, 15, " "),
                (16, 17, "01")]

    def p(seq, nosso9, doc, venc, valor, aceite, juros, desconto, seu, protesto, baixa):
        return registro(240, inicio(seq, "P") + [
            (18, 22, "00012"), (23, 23, "5"), (24, 35, z(CONTA, 12)), (36, 36, "9"), (37, 37, " "),
            (38, 57, z(nosso9[2:19], 20)),
            (58, 62, "11122"),  # carteira, registration, document, issuer and distribution
            (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, " "),
            (107, 108, "02"),  # DM
            (109, 109, aceite), (110, 117, HOJE8), (118, 141, juros), (142, 165, desconto), (166, 180, z(0, 15)),
            (181, 195, z(0, 15)), (196, 220, z(seu, 25)), (221, 223, protesto), (224, 227, baixa),
            (228, 229, "09"), (230, 239, z(0, 10)), (240, 240, "1"),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, avalista):
        tipo_av, doc_av, nome_av = avalista
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, d(nome, 40)), (74, 113, d(endereco, 40)),
            (114, 128, d(bairro, 15)), (129, 136, cep), (137, 151, d(cidade, 15)), (152, 153, uf),
            (154, 154, tipo_av), (155, 169, z(doc_av, 15)), (170, 209, d(nome_av, 40)), (210, 212, "000"),
            (213, 232, z(0, 20)), (233, 240, b(8)),
        ])

    def r(seq, multa):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, z(0, 8)), (27, 41, z(0, 15)), (42, 42, "0"), (43, 50, z(0, 8)),
            (51, 65, z(0, 15)), (66, 89, multa), (90, 199, b(110)), (200, 207, z(0, 8)), (208, 210, "000"),
            (211, 215, "00000"), (216, 216, "0"), (217, 228, z(0, 12)), (229, 230, b(2)), (231, 231, "0"),
            (232, 240, b(9)),
        ])

    sem_juros = "3" + z(0, 23)
    sem_desconto = "0" + z(0, 23)
    sem_avalista = ("0", "", "")
    sem_multa = "0" + z(0, 23)
    linhas = [
        header, lote,
        p(1, "000000001", "NF1001", "15042025", 15000, "N", sem_juros, sem_desconto, "1001", "300", "1060"),
        q(1, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo",
          "SP", sem_avalista),
        r(1, sem_multa),
        # Interest 1.17 without a code (1), discount until 20/04, protest in 5 days with no
        # write-off date (write-off code 2, 60 days), fine 2.00 % from 01/05.
        p(2, "000000002", "NF1002", "30042025", 234567, "A", "1" + "01052025" + z(117, 15),
          "1" + "20042025" + z(2345, 15), "1002", "105", "2060"),
        q(2, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial",
          "89219500", "Joinville", "SC", sem_avalista),
        r(2, "2" + "01052025" + z(200, 15)),
        p(3, "000000003", "NF1003", "15052025", 9990, "N", sem_juros, sem_desconto, "1003", "300", "1060"),
        q(3, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
          "80020310", "Curitiba", "PR", ("2", CNPJ, "Garantia Sul Ltda")),
        r(3, sem_multa),
        registro(240, [(1, 3, "047"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000011"),
                       (24, 29, "000003"), (30, 46, z(15000 + 234567 + 9990, 17)), (47, 115, z(0, 69)),
                       (116, 240, b(125))]),
        registro(240, [(1, 3, "047"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000013"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/banese240.rem", linhas)


if __name__ == "__main__":
    banese400()
    banese240()
    terminar()
