#!/usr/bin/env python3
"""Builds the Banrisul reference remittances (golden/*.rem) field by field from the bank's
CNAB 400 and CNAB 240 layouts (BANRISUL/novos/400_posicoes.txt and 240_posicoes.txt) with
the values of the harness titles worked out by hand. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def asbace(chave):
    """The two ASBACE digits: weights 2,1 (mod 10), then 2..7 (mod 11) with D1 appended."""
    soma = 0
    for i, c in enumerate(reversed(chave)):
        p = int(c) * (2 if i % 2 == 0 else 1)
        soma += p - 9 if p > 9 else p
    d1 = (10 - soma % 10) % 10
    while True:
        soma, peso = 0, 2
        for c in reversed(chave + str(d1)):
            soma += int(c) * peso
            peso = 2 if peso == 7 else peso + 1
        r = soma % 11
        if r != 1:
            return f"{d1}{0 if r == 0 else 11 - r}"
        d1 = (d1 + 1) % 10


# The manual's example: nosso número 22832563 prints 22832563-51; the key of its bar code.
assert asbace("22832563") == "51"
assert asbace("21110290001502283256340") == "59"


def maiusculas(texto):  # the records upper-case a-z only
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)


HOJE6 = "100325"
CHAVE = "0012349000150"  # agency 1234 + code 9000150, zero-filled to 13


def banrisul400():
    header = registro(400, [
        (1, 9, "01REMESSA"), (10, 26, b(17)), (27, 39, CHAVE), (40, 46, b(7)),
        (47, 76, a(maiusculas("Comércio de Peças Ribeira Ltda"), 30)), (77, 87, "041BANRISUL"),
        (88, 94, b(7)), (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(seu, nosso, msg, doc, venc, valor, aceite, instr1, instr2, mora, desc_data, desconto, tipo,
                doc_sac, nome, endereco, multa, dias_mora, cep, cidade, uf, dias_prot, seq):
        return registro(400, [
            (1, 1, "1"), (2, 17, b(16)), (18, 30, CHAVE), (31, 37, b(7)), (38, 62, a(seu, 25)),
            (63, 70, nosso), (71, 72, asbace(nosso)), (73, 104, a(maiusculas(msg), 32)), (105, 107, b(3)),
            (108, 108, "1"),  # simple collection
            (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 142, "041"), (143, 147, b(5)),
            (148, 149, "08"),  # slips issued by the beneficiary
            (150, 150, aceite), (151, 156, HOJE6), (157, 158, d(instr1, 2)), (159, 160, d(instr2, 2)),
            (161, 161, "0"), (162, 173, z(mora, 12) if mora else b(12)), (174, 179, desc_data or b(6)),
            (180, 192, z(desconto, 13) if desconto else b(13)), (193, 205, b(13)), (206, 218, b(13)),
            (219, 220, tipo), (221, 234, z(doc_sac, 14)), (235, 269, a(maiusculas(nome), 35)), (270, 274, b(5)),
            (275, 314, a(maiusculas(endereco), 40)), (315, 321, b(7)), (322, 324, multa or b(3)),
            (325, 326, dias_mora), (327, 334, cep), (335, 349, a(maiusculas(cidade), 15)), (350, 351, uf),
            (352, 369, b(18)), (370, 371, dias_prot or b(2)), (372, 394, b(23)), (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        # No protest or write-off date: instruction 23 (do not protest).
        detalhe("1001", "00000001", "", "NF1001", "150425", 15000, "N", "23", "", 0, "", 0, "01", "52998224725",
                "José da Silva", "Av. Brasil 1500 ", "", "00", "01430000", "São Paulo", "SP", "", 2),
        # Protest 5 days after 30/04 (instruction 09), fine 2.0 % (instruction 18, 020),
        # interest 1.17 from 01/05 (1 day), discount 23.45 until 20/04.
        detalhe("1002", "00000002", "", "NF1002", "300425", 234567, "A", "09", "18", 117, "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "020", "01",
                "89219500", "Joinville", "SC", "05", 3),
        detalhe("1003", "00000003", "Referente ao pedido 3344", "NF1003", "150525", 9990, "N", "23", "", 0, "", 0,
                "01", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "", "00",
                "80020310", "Curitiba", "PR", "", 4),
        registro(400, [(1, 1, "9"), (2, 27, b(26)), (28, 40, z(15000 + 234567 + 9990, 13)), (41, 394, b(354)),
                       (395, 400, "000005")]),
    ]
    gravar("golden/banrisul400.rem", linhas)


HOJE8 = "10032025"
NOME = "Comércio de Peças Ribeira Ltda"


def banrisul240(novo):
    """File version 040 (lot 020) or the new layout 103 (lot 060)."""
    versao, versao_lote = ("103", "060") if novo else ("040", "020")
    header = registro(240, [
        (1, 3, "041"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, "11222333000181"),
        (33, 45, z("7654321", 13)), (46, 52, b(7)), (53, 53, "0"), (54, 57, "1234"), (58, 58, "5"),
        (59, 70, z("67890", 12)), (71, 71, "1"), (72, 72, " "), (73, 102, a(NOME, 30)), (103, 132, a("BANRISUL", 30)),
        (133, 142, b(10)), (143, 143, "1"), (144, 157, HOJE8 + "102030"), (158, 163, "000001"),
        (164, 166, versao), (167, 171, "00000"), (172, 240, b(69)),
    ])
    lote = registro(240, [
        (1, 3, "041"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2) if novo else "00"),
        (14, 16, versao_lote), (17, 17, " "), (18, 18, "2"), (19, 33, z("11222333000181", 15)),
        (34, 46, z("7654321", 13)), (47, 53, b(7)), (54, 58, "01234"), (59, 59, "5"), (60, 71, z("67890", 12)),
        (72, 72, "1"), (73, 73, " "), (74, 103, a(NOME, 30) if novo else d(NOME, 30)), (104, 183, b(80)),
        (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, b(8) if novo else "00000000"), (208, 240, b(33)),
    ])

    def p(seq, nosso, doc, venc, valor, aceite, juros, desconto, seu, protesto, contrato):
        return registro(240, [
            (1, 3, "041"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "P"), (15, 15, " "),
            (16, 17, "01"), (18, 22, "01234"), (23, 23, "5"), (24, 35, z("67890", 12)), (36, 36, "1"),
            (37, 37, " "), (38, 47, nosso + asbace(nosso)), (48, 57, b(10)),
            (58, 58, "1"),  # simple collection
            (59, 59, "1"), (60, 60, "1" if novo else "0"),
            (61, 61, "2"),  # issued by the beneficiary
            (62, 62, "2" if novo else "0"),  # the beneficiary distributes
            (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, "0"),
            (107, 108, "02"), (109, 109, aceite), (110, 117, HOJE8), (118, 141, juros), (142, 165, desconto),
            (166, 180, z(0, 15)), (181, 195, z(0, 15)), (196, 220, a(seu, 25)), (221, 223, protesto),
            (224, 224, " "), (225, 227, b(3)), (228, 229, "09"), (230, 239, z(contrato, 10)),
            (240, 240, "1" if novo else " "),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf):
        return registro(240, [
            (1, 3, "041"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "Q"), (15, 15, " "),
            (16, 17, "01"), (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(endereco, 40)),
            (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)), (152, 153, uf),
            (154, 169, z(0, 16)), (170, 209, b(40)), (210, 212, "000"), (213, 240, b(28)),
        ])

    def r(seq, data_multa, multa):
        final = (b(20) + z(0, 16) + " " + z(0, 12) + b(2) + "0" + b(9)) if novo else (z(0, 28) + b(33))
        return registro(240, [
            (1, 3, "041"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "R"), (15, 15, " "),
            (16, 17, "01"), (18, 18, "0"), (19, 26, z(0, 8)), (27, 41, z(0, 15)), (42, 42, "0"), (43, 50, z(0, 8)),
            (51, 65, z(0, 15)),
            (66, 66, "2"),  # a percentage
            (67, 74, data_multa), (75, 89, z(multa, 15)), (90, 99, b(10)), (100, 179, b(80)), (180, 240, final),
        ])

    sem_juros = "3" + z(0, 23) if novo else z(0, 24)
    sem_desconto = "0" + z(0, 23)
    contrato = "805076" if novo else "0"
    linhas = [
        header, lote,
        p(1, "00000001", "NF1001", "15042025", 15000, "N", sem_juros, sem_desconto, "1001", "000", contrato),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo",
          "SP"),
        # Interest 1.17 from 01/05 (the old layout takes any interest with a date; the new one
        # needs interest code 1 or 2: the test gives code 1), discount 23.45 until 20/04,
        # protest 5 days after 30/04, fine 2.0 % from 01/05 as 2.0 x 10 followed by 0.
        p(3, "00000002", "NF1002", "30042025", 234567, "A", "1" + "01052025" + z(117, 15),
          "1" + "20042025" + z(2345, 15), "1002", "105", contrato),
        q(4, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial",
          "89219500", "Joinville", "SC"),
        r(5, "01052025", 200),
        p(6, "00000003", "NF1003", "15052025", 9990, "N", sem_juros, sem_desconto, "1003", "000", contrato),
        q(7, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
          "80020310", "Curitiba", "PR"),
        # Lot: header, 3 P, 3 Q, 1 R and trailer; total 150.00 + 2345.67 + 99.90.
        registro(240, [(1, 3, "041"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000009"),
                       (24, 29, "000003"), (30, 46, z(15000 + 234567 + 9990, 17)),
                       (47, 240, z(0, 69) + b(125) if novo else z(0, 77) + b(117))]),
        registro(240, [(1, 3, "041"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000011"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/banrisul240_novo.rem" if novo else "golden/banrisul240.rem", linhas)


if __name__ == "__main__":
    banrisul400()
    banrisul240(False)
    banrisul240(True)
    terminar()
