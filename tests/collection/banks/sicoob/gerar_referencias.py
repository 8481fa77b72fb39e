#!/usr/bin/env python3
"""Builds the Sicoob reference remittances (golden/*.rem) field by field from the published
record positions, with the values of the harness titles worked out by hand. It does not
run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8, HORA, HOJE6 = "10032025", "102030", "100325"
AGENCIA, CODIGO, MODALIDADE = "1234", "123456", "01"


def maiusculas(texto):
    """The 400 writers upper-case ASCII letters only; accented letters stay."""
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)


def dv_sicoob(nosso, agencia=AGENCIA, codigo=CODIGO):
    """Weights 3197... over agency (4) + code (10) + nosso número (7); 11 - remainder, above 9 -> 0."""
    base = agencia.zfill(4) + codigo.zfill(10) + nosso.lstrip("0").zfill(7)
    soma = sum(int(c) * int(p) for c, p in zip(base, "319731973197319731973"))
    r = 11 - soma % 11
    return "0" if r > 9 else str(r)


assert dv_sicoob("3", "3069", "987650") == "7" and dv_sicoob("2", "3069", "987650") == "0"
MSG_240 = "Referente ao pedido 3344" + "Não receber após 30 dias"
MSG3 = MSG_240[:40].strip()  # the 400 detail joins the lines and cuts them to 40


def sicoob400():
    header = maiusculas(registro(400, [
        (1, 11, "01REMESSA01"), (12, 19, a("COBRANÇA", 8)), (20, 26, b(7)), (27, 30, d(AGENCIA, 4)),
        (31, 31, "5"), (32, 40, z(CODIGO, 9)), (41, 46, b(6)), (47, 76, d(NOME, 30)),
        (77, 94, a("756BANCOOBCED", 18)), (95, 100, HOJE6), (101, 107, "0000001"), (108, 394, b(287)),
        (395, 400, "000001"),
    ]))

    def detalhe(seq, seu, nn, doc, venc, valor, esp, aceite, mora, multa, distrib, ddata, desc, tipo, docsac,
                nome, endereco, bairro, cep, cidade, uf, mensagem, protesto):
        return maiusculas(registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 21, AGENCIA), (22, 22, "5"), (23, 30, "00067890"),
            (31, 31, "1"), (32, 37, "000000"), (38, 62, a(seu, 25)), (63, 74, z(nn + dv_sicoob(nn), 12)),
            (75, 76, "01"), (77, 78, "00"), (79, 85, b(7)), (86, 101, "0" * 16), (102, 105, b(4)),
            (106, 106, "2"), (107, 108, MODALIDADE), (109, 110, "01"), (111, 120, a(doc, 10)),
            (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "756"), (143, 146, AGENCIA), (147, 147, "5"),
            (148, 149, esp), (150, 150, aceite), (151, 156, HOJE6), (157, 158, "00"), (159, 160, "00"),
            (161, 166, z(mora, 6)), (167, 172, z(multa, 6)), (173, 173, distrib), (174, 179, ddata),
            (180, 192, z(desc, 13)), (193, 193, "9"), (194, 218, "0" * 25), (219, 220, tipo),
            (221, 234, z(docsac, 14)), (235, 274, a(nome, 40)), (275, 311, a(endereco, 37)),
            (312, 326, a(bairro, 15)), (327, 334, a(cep, 8)), (335, 349, a(cidade, 15)), (350, 351, uf),
            (352, 391, a(mensagem, 40)), (392, 393, z(protesto, 2)), (394, 394, " "), (395, 400, z(seq, 6)),
        ]))

    linhas = [
        header,
        # 1: beneficiary distributes (2); no mora, fine or discount.
        detalhe(2, "1001", "1", "NF1001", "150425", 15000, "01", "0", 0, 0, "2", "000000", 0, "01",
                "52998224725", "José da Silva", "Av. Brasil 1500", "Jardim América", "01430000", "São Paulo",
                "SP", "", 0),
        # 2: bank distributes (1); mora 1.17 and fine 2% times 10 000; protest after 5 days.
        detalhe(3, "1002", "2", "NF1002", "300425", 234567, "01", "1", 11700, 20000, "1", "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98", "Distrito Indust",
                "89219500", "Joinville", "SC", "", 5),
        # 3: the two message lines joined and cut to 40.
        detalhe(4, "1003", "3", "NF1003", "150525", 9990, "01", "0", 0, 0, "2", "000000", 0, "01",
                "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45", "Centro", "80020310",
                "Curitiba", "PR", MSG3, 0),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/sicoob400.rem", linhas)


def sicoob240():
    banco = "756"
    arquivo = registro(240, [
        (1, 3, banco), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, a("7654321", 20)), (53, 57, "0" + AGENCIA), (58, 58, "5"), (59, 70, z("67890", 12)),
        (71, 71, "1"), (72, 72, "0"), (73, 102, a(NOME, 30)), (103, 132, a("SICOOB", 30)), (133, 142, b(10)),
        (143, 143, "1"), (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"), (164, 166, "081"),
        (167, 171, "00000"), (172, 240, b(69)),
    ])
    lote = registro(240, [
        (1, 3, banco), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "040"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 53, b(20)),
        (54, 58, "0" + AGENCIA), (59, 59, "5"), (60, 71, z("67890", 12)), (72, 72, "1"), (73, 73, " "),
        (74, 103, a(NOME, 30)), (104, 183, b(80)), (184, 191, "00000001"), (192, 199, HOJE8),
        (200, 207, "0" * 8), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg), (15, 15, " "),
                (16, 17, "01")]

    def p(seq, nn, distrib, doc, venc, valor, aceite, mcod, mdata, mora, dcod, ddata, desc, seu, pcod, pdias):
        return registro(240, inicio(seq, "P") + [
            (18, 22, "0" + AGENCIA), (23, 23, "5"), (24, 35, z("67890", 12)), (36, 36, "1"), (37, 37, " "),
            (38, 47, z(z(nn, 7) + dv_sicoob(nn), 10)), (48, 49, "01"), (50, 51, MODALIDADE), (52, 52, "4"),
            (53, 57, b(5)), (58, 58, "1"), (59, 59, "0"), (60, 60, " "), (61, 61, "2"), (62, 62, distrib),
            (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, " "),
            (107, 108, "02"), (109, 109, aceite), (110, 117, HOJE8), (118, 118, mcod), (119, 126, mdata),
            (127, 141, z(mora, 15)), (142, 142, dcod), (143, 150, ddata), (151, 165, z(desc, 15)),
            (166, 180, "0" * 15), (181, 195, "0" * 15), (196, 220, a(seu, 25)), (221, 221, pcod),
            (222, 223, pdias), (224, 224, "0"), (225, 227, b(3)), (228, 229, "09"), (230, 239, "0" * 10),
            (240, 240, " "),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, tav, docav, nomeav):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(endereco, 40)),
            (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)), (152, 153, uf),
            (154, 154, tav), (155, 169, z(docav, 15)), (170, 199, a(nomeav, 30)), (200, 209, b(10)),
            (210, 212, "000"), (213, 240, b(28)),
        ])

    def r(seq, mcod, mdata, multa):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
            (51, 65, "0" * 15), (66, 66, mcod), (67, 74, mdata), (75, 89, z(multa, 15)), (90, 199, b(110)),
            (200, 207, "0" * 8), (208, 210, "000"), (211, 215, "00000"), (216, 216, " "), (217, 228, "0" * 12),
            (229, 229, " "), (230, 230, " "), (231, 231, "0"), (232, 240, b(9)),
        ])

    def s(seq, linhas):
        return registro(240, inicio(seq, "S") + [
            (18, 18, "3"), (19, 218, "".join(a(linha, 40) for linha in (linhas + [""] * 5)[:5])),
            (219, 240, b(22)),
        ])

    linhas = [
        arquivo, lote,
        # 1: no mora, discount, fine or protest (code 3, days 00); beneficiary distributes.
        p(1, "1", "2", "NF1001", "15042025", 15000, "N", "0", "0" * 8, 0, "0", "0" * 8, 0, "1001", "3", "00"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000",
          "São Paulo", "SP", "0", "0", ""),
        r(3, "0", "0" * 8, 0),
        s(4, []),
        # 2: mora per day from 01/05, fixed discount (code 1) until 20/04, fine 2% (code 2, x100),
        #    protest 5 calendar days; the bank distributes.
        p(5, "2", "1", "NF1002", "30042025", 234567, "A", "1", "01052025", 117, "1", "20042025", 2345, "1002",
          "1", "05"),
        q(6, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Indust",
          "89219500", "Joinville", "SC", "0", "0", ""),
        r(7, "2", "01052025", 200),
        s(8, []),
        # 3: guarantor (company); the two message lines run on and are cut every 40 characters.
        p(9, "3", "2", "NF1003", "15052025", 9990, "N", "0", "0" * 8, 0, "0", "0" * 8, 0, "1003", "3", "00"),
        q(10, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
          "80020310", "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        r(11, "0", "0" * 8, 0),
        s(12, [MSG_240[:40], MSG_240[40:80]]),
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000014"),
                       (24, 29, "000003"), (30, 46, z(15000 + 234567 + 9990, 17)), (47, 115, "0" * 69),
                       (116, 123, b(8)), (124, 240, b(117))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000016"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/sicoob240.rem", linhas)


sicoob400()
sicoob240()
terminar()
