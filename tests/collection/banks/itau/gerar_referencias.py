#!/usr/bin/env python3
"""Builds the Itaú reference remittances (golden/*.rem) straight from the published record
positions (240_posicoes.txt and COBRANCA 400 BYTES), one field at a time, with the values
worked out by hand from the test titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dac_itau(texto):
    """Modulo 10, weights 2,1 from the right, products above 9 summed by digit."""
    soma, peso = 0, 2
    for c in reversed(texto):
        p = int(c) * peso
        soma += p // 10 + p % 10
        peso = 1 if peso == 2 else 2
    return str((10 - soma % 10) % 10)


# The beneficiary (harness): CNPJ 11.222.333/0001-81, agency 1234 (digit 5, unused by
# Itaú), account 67890-1, written on 10/03/2025 at 10:20:30.
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8, HORA, HOJE6 = "10032025", "102030", "100325"
AG, CC, DG = "1234", "67890", "1"


def dac(carteira, nosso):
    return dac_itau(AG + CC + carteira + z(nosso, 8))


# ---------------------------------------------------------------------------------
# CNAB 240, carteira 109, three titles:
#  1: NF1001 due 15/04/2025 150.00, person, second discount 10.00 until 10/04/2025 (P Q R);
#  2: NF1002 due 30/04/2025 2345.67, company, aceite A, interest 1.17 from 01/05/2025,
#     fine 2% from 01/05/2025, discount 23.45 until 20/04/2025, protest 5 calendar days
#     (protest date 05/05/2025: days 05) (P Q R);
#  3: NF1003 due 15/05/2025 99.90, guarantor company, no fine nor discounts (P Q).
def itau240():
    conta = z(CC, 12) + " " + DG
    arquivo = registro(240, [
        (1, 3, "341"), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, b(20)), (53, 57, "01234"), (58, 58, " "), (59, 72, conta), (73, 102, a(NOME, 30)),
        (103, 132, a("BANCO ITAU SA", 30)), (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8),
        (152, 157, HORA), (158, 163, "000001"), (164, 166, "040"), (167, 171, "00000"),
        (172, 225, b(54)), (226, 228, "000"), (229, 240, b(12)),
    ])
    lote = registro(240, [
        (1, 3, "341"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "030"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 53, b(20)),
        (54, 58, "01234"), (59, 59, " "), (60, 73, conta), (74, 103, a(NOME, 30)), (104, 183, b(80)),
        (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "00000000"), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, "341"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg),
                (15, 15, " "), (16, 17, "01")]

    def p(seq, nosso, doc, venc, valor, aceite, mora_data, mora, desc_data, desc, seu, prot, dias):
        return registro(240, inicio(seq, "P") + [
            (18, 18, "0"), (19, 22, AG), (23, 23, " "), (24, 30, "0000000"), (31, 35, CC), (36, 36, " "),
            (37, 37, DG), (38, 40, "109"), (41, 48, z(nosso, 8)), (49, 49, dac("109", nosso)),
            (50, 57, b(8)), (58, 62, "00000"), (63, 72, a(doc, 10)), (73, 77, b(5)), (78, 85, venc),
            (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, "0"), (107, 108, "01"),
            (109, 109, aceite), (110, 117, HOJE8), (118, 118, "0"), (119, 126, mora_data),
            (127, 141, z(mora, 15)), (142, 142, "0"), (143, 150, desc_data), (151, 165, z(desc, 15)),
            (166, 180, "0" * 15), (181, 195, "0" * 15), (196, 220, a(seu, 25)), (221, 221, prot),
            (222, 223, dias), (224, 224, "0"), (225, 226, "00"), (227, 239, "0" * 13), (240, 240, " "),
        ])

    def q(seq, tipo, doc, nome, end, bairro, cep, cidade, uf, tipo_av, doc_av, nome_av):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 63, a(nome, 30)), (64, 73, b(10)),
            (74, 113, a(end, 40)), (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)),
            (152, 153, uf), (154, 154, tipo_av), (155, 169, z(doc_av, 15)), (170, 199, a(nome_av, 30)),
            (200, 209, b(10)), (210, 212, "000"), (213, 240, b(28)),
        ])

    def r(seq, d2_data, d2, multa_cod, multa_data, multa):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, d2_data), (27, 41, z(d2, 15)), (42, 42, "0"), (43, 50, "00000000"),
            (51, 65, "0" * 15), (66, 66, multa_cod), (67, 74, multa_data), (75, 89, z(multa, 15)),
            (90, 99, b(10)), (100, 139, b(40)), (140, 199, b(60)), (200, 207, "0" * 8), (208, 215, "0" * 8),
            (216, 216, " "), (217, 228, "0" * 12), (229, 230, b(2)), (231, 231, "0"), (232, 240, b(9)),
        ])

    linhas = [
        arquivo, lote,
        p(1, 1, "NF1001", "15042025", 15000, "N", "00000000", 0, "00000000", 0, "1001", "0", "00"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000",
          "São Paulo", "SP", "1", "0", ""),
        r(3, "10042025", 1000, "0", "00000000", 0),
        p(4, 2, "NF1002", "30042025", 234567, "A", "01052025", 117, "20042025", 2345, "1002", "1", "05"),
        q(5, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ",
          "Distrito Industrial", "89219500", "Joinville", "SC", "1", "0", ""),
        r(6, "00000000", 0, "2", "01052025", 200),
        p(7, 3, "NF1003", "15052025", 9990, "N", "00000000", 0, "00000000", 0, "1003", "0", "00"),
        q(8, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
          "80020310", "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        registro(240, [(1, 3, "341"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000010"),
                       (24, 29, "000003"), (30, 46, z(15000 + 234567 + 9990, 17)), (47, 115, "0" * 69),
                       (116, 240, b(125))]),
        registro(240, [(1, 3, "341"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000012"), (30, 35, "000000"), (36, 240, b(205))]),
    ]
    gravar("golden/itau240.rem", linhas)


# ---------------------------------------------------------------------------------
# CNAB 400, the same titles in carteira 109 (ordinary detail). The beneficiary has the PIX
# key pix@ribeira.com.br; title 1 an e-mail; title 2 a QR code with txid TXID123abc.
HEADER400 = registro(400, [
    (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 30, AG), (31, 32, "00"), (33, 37, CC),
    (38, 38, DG), (39, 46, b(8)), (47, 76, a(NOME.upper(), 30)), (77, 79, "341"),
    (80, 94, a("BANCO ITAU SA", 15)), (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
])


def trailer400(seq):
    return registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(seq, 6))])


def itau400():
    def detalhe(seq, tipo, doc_emp, seu, nosso, doc, venc, valor, aceite, i1, mora, desc_data, desc,
                tipo_sac, doc_sac, nome, end, bairro, cep, cidade, uf, sacador, dias):
        return registro(400, [
            (1, 1, "1"), (2, 3, tipo), (4, 17, doc_emp), (18, 21, AG), (22, 23, "00"), (24, 28, CC),
            (29, 29, DG), (30, 33, b(4)), (34, 37, "0000"), (38, 62, a(seu, 25)), (63, 70, z(nosso, 8)),
            (71, 83, "0" * 13), (84, 86, "109"), (87, 107, b(21)), (108, 108, "I"), (109, 110, "01"),
            (111, 120, a(doc, 10)), (121, 126, venc), (127, 139, z(valor, 13)), (140, 142, "341"),
            (143, 147, "00000"), (148, 149, "01"), (150, 150, aceite), (151, 156, HOJE6),
            (157, 158, i1), (159, 160, "00"), (161, 173, z(mora, 13)), (174, 179, desc_data),
            (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, tipo_sac),
            (221, 234, z(doc_sac, 14)), (235, 264, a(nome, 30)), (265, 274, b(10)), (275, 314, a(end, 40)),
            (315, 326, a(bairro, 12)), (327, 334, cep), (335, 349, a(cidade, 15)), (350, 351, uf),
            (352, 391, sacador), (392, 393, dias), (394, 394, " "), (395, 400, z(seq, 6)),
        ])

    def pix(seq, chave, txid):
        return registro(400, [(1, 1, "3"), (2, 78, a(chave, 77)), (79, 142, a(txid, 64)), (143, 394, b(252)),
                              (395, 400, z(seq, 6))])

    def email(seq, mail, tipo_av, doc_av, d2_data, d2):
        return registro(400, [
            (1, 1, "5"), (2, 121, a(mail, 120)), (122, 123, tipo_av), (124, 137, z(doc_av, 14)),
            (138, 177, b(40)), (178, 189, b(12)), (190, 197, "00000000"), (198, 212, b(15)), (213, 214, b(2)),
            (215, 353, b(139)), (354, 359, d2_data), (360, 372, d2), (373, 378, b(6)), (379, 391, b(13)),
            (392, 394, b(3)), (395, 400, z(seq, 6)),
        ])

    chave = "pix@ribeira.com.br"  # the PIX record keeps the case of the key and of the id
    linhas = [
        HEADER400,
        detalhe(2, "02", CNPJ, "1001", 1, "NF1001", "150425", 15000, "N", "00", 0, "000000", 0, "01",
                "52998224725", "JOSÉ DA SILVA", "AV. BRASIL 1500 ", "JARDIM AMÉRICA", "01430000", "SÃO PAULO",
                "SP", b(34) + "000000", "00"),
        pix(3, chave, ""),
        email(4, "JOSE@EXEMPLO.COM.BR", "01", "0", "100425", z(1000, 13)),
        # Protest 5 calendar days after the due date: instruction 81, days 05.
        detalhe(5, "02", CNPJ, "1002", 2, "NF1002", "300425", 234567, "A", "81", 117, "200425", 2345, "02",
                "11444777000161", "METALÚRGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 ", "DISTRITO INDUSTRIAL",
                "89219500", "JOINVILLE", "SC", b(34) + "010525", "05"),
        registro(400, [(1, 1, "2"), (2, 2, "2"), (3, 10, "01052025"), (11, 23, z(200, 13)), (24, 394, b(371)),
                       (395, 400, "000006")]),
        pix(7, "", "TXID123abc"),
        # The guarantor's CNPJ identifies the company: type 04.
        detalhe(8, "04", CNPJ, "1003", 3, "NF1003", "150525", 9990, "N", "00", 0, "000000", 0, "01",
                "11144477735", "MARIA APARECIDA GONÇALVES", "RUA XV DE NOVEMBRO 45 APTO 12", "CENTRO", "80020310",
                "CURITIBA", "PR", a("GARANTIA SUL LTDA", 30) + b(4) + "000000", "00"),
        pix(9, chave, ""),
        email(10, "", "02", CNPJ, b(6), b(13)),
        trailer400(11),
    ]
    gravar("golden/itau400.rem", linhas)


# CNAB 400, carteira 102 (direct collection): records 61, and 62 for title 3's messages.
def itau400_direta():
    local = "PAGAVEL EM QUALQUER BANCO ATE O VENCIMENTO"

    def direta(seq, nosso, valor, seu, venc, aceite, tipo_sac, doc_sac, nome, end, bairro, cep, cidade, uf, nome_av, doc_av):
        return registro(400, [
            (1, 2, "61"), (3, 6, AG), (7, 8, "00"), (9, 13, CC), (14, 14, DG), (15, 17, "102"),
            (18, 25, z(nosso, 8)), (26, 26, dac("102", nosso)), (27, 27, "0"), (28, 31, "R$  "),
            (32, 44, z(valor, 13)), (45, 54, a(seu, 10)), (55, 60, venc), (61, 62, "01"), (63, 63, aceite),
            (64, 69, HOJE6), (70, 71, tipo_sac), (72, 86, z(doc_sac, 15)), (87, 116, a(nome, 30)),
            (117, 125, b(9)), (126, 165, a(end, 40)), (166, 177, a(bairro, 12)), (178, 185, cep),
            (186, 200, a(cidade, 15)), (201, 202, uf), (203, 232, a(nome_av, 30)), (233, 236, b(4)),
            (237, 291, a(local, 55)), (292, 346, b(55)), (347, 348, "01"), (349, 363, z(doc_av, 15)),
            (364, 394, b(31)), (395, 400, z(seq, 6)),
        ])

    linhas = [
        HEADER400,
        direta(2, 1, 15000, "1001", "150425", "N", "01", "52998224725", "JOSÉ DA SILVA", "AV. BRASIL 1500 ",
               "JARDIM AMÉRICA", "01430000", "SÃO PAULO", "SP", "", "0"),
        direta(3, 2, 234567, "1002", "300425", "A", "02", "11444777000161", "METALÚRGICA HORIZONTE S.A.",
               "RODOVIA BR-116 KM 98 ", "DISTRITO INDUSTRIAL", "89219500", "JOINVILLE", "SC", "", "0"),
        direta(4, 3, 9990, "1003", "150525", "N", "01", "11144477735", "MARIA APARECIDA GONÇALVES",
               "RUA XV DE NOVEMBRO 45 APTO 12", "CENTRO", "80020310", "CURITIBA", "PR", "GARANTIA SUL LTDA", CNPJ),
        registro(400, [(1, 2, "62"), (3, 71, a("REFERENTE AO PEDIDO 3344", 69)),
                       (72, 140, a("NÃO RECEBER APÓS 30 DIAS", 69)), (141, 347, b(207)), (348, 394, b(47)),
                       (395, 400, "000005")]),
        trailer400(6),
    ]
    gravar("golden/itau400_direta.rem", linhas)


itau240()
itau400()
itau400_direta()
terminar()
