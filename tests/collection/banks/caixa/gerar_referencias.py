#!/usr/bin/env python3
"""Builds the Caixa Econômica Federal reference remittances (golden/*.rem) field by field
from the published record positions (the bank's CNAB 240 and 400 layouts), with the values
of the harness titles worked out by hand. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv_caixa(digitos):
    """Caixa's modulo 11: weights 9 down to 2 from the right, the remainder is the digit, 10 -> 0."""
    soma, peso = 0, 9
    for c in reversed(digitos):
        soma += int(c) * peso
        peso = 9 if peso == 2 else peso - 1
    r = soma % 11
    return "0" if r == 10 else str(r)


assert dv_caixa("005507") == "7" and dv_caixa("14000000000000001") == "4"
# Beneficiary: CNPJ 11.222.333/0001-81, agency 01234 digit 5, code 123456 (6-digit form,
# check digit 2: 6x9+5x8+4x7+3x6+2x5+1x4 = 154, 154 mod 11 = 0... computed below).
CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8, HORA, HOJE6 = "10032025", "102030", "100325"
CODIGO = "123456"

# The three titles: (carteira RG) 1: beneficiary issues -> modality 14; 2: bank issues ->
# 11; 3: beneficiary issues -> 14, species NP, write-off 14/06/2025, two message lines.
MSG1, MSG2 = "Referente ao pedido 3344", "Não receber após 30 dias"


def caixa240():
    banco = "104"
    arquivo = registro(240, [
        (1, 3, banco), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 52, "0" * 20), (53, 57, "01234"), (58, 58, "5"), (59, 65, CODIGO + "0"), (66, 71, "0" * 6),
        (72, 72, "0"), (73, 102, a(NOME, 30)), (103, 132, a("CAIXA ECONOMICA FEDERAL", 30)),
        (133, 142, b(10)), (143, 143, "1"), (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"),
        (164, 166, "050"), (167, 171, "00000"), (172, 191, b(20)), (192, 211, a("REMESSA-PRODUCAO", 20)),
        (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, banco), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, "00"),
        (14, 16, "030"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 40, CODIGO + "0"),
        (41, 53, "0" * 13), (54, 58, "01234"), (59, 59, "5"), (60, 65, CODIGO), (66, 72, "0" * 7),
        (73, 73, "0"), (74, 103, a(NOME, 30)), (104, 143, b(40)), (144, 183, b(40)), (184, 191, "00000001"),
        (192, 199, HOJE8), (200, 207, "0" * 8), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg), (15, 15, " "),
                (16, 17, "01")]

    def p(seq, mod, nn, doc, venc, valor, esp, aceite, jcod, jdata, juros, dcod, ddata, desc, seu,
          pcod, pdias, bcod, bdias):
        return registro(240, inicio(seq, "P") + [
            (18, 22, "01234"), (23, 23, "5"), (24, 30, CODIGO + "0"), (31, 40, "0" * 10), (41, 42, mod),
            (43, 57, nn), (58, 58, "1"), (59, 59, "1"), (60, 60, "2"), (61, 62, "20"), (63, 73, a(doc, 11)),
            (74, 77, b(4)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, "0"),
            (107, 108, esp), (109, 109, aceite), (110, 117, HOJE8), (118, 118, jcod), (119, 126, jdata),
            (127, 141, z(juros, 15)), (142, 142, dcod), (143, 150, ddata), (151, 165, z(desc, 15)),
            (166, 180, "0" * 15), (181, 195, "0" * 15), (196, 220, a(seu, 25)), (221, 221, pcod),
            (222, 223, pdias), (224, 224, bcod), (225, 227, bdias), (228, 229, "09"), (230, 239, "0" * 10),
            (240, 240, " "),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, tav, docav, nomeav):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(endereco, 40)),
            (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)), (152, 153, uf),
            (154, 154, tav), (155, 169, z(docav, 15)), (170, 209, a(nomeav, 40)),
            (210, 212, b(3)),  # version 050: no correspondent bank
            (213, 232, b(20)), (233, 240, b(8)),
        ])

    def r(seq, mcod, mdata, multa, mensagens, email):
        return registro(240, inicio(seq, "R") + [
            (18, 18, "0"), (19, 26, "0" * 8), (27, 41, "0" * 15), (42, 42, "0"), (43, 50, "0" * 8),
            (51, 65, "0" * 15), (66, 66, mcod), (67, 74, mdata), (75, 89, z(multa, 15)), (90, 99, b(10)),
            (100, 179, mensagens), (180, 229, a(email, 50)), (230, 240, b(11)),
        ])

    s = registro(240, inicio(10, "S") + [(18, 18, "3"), (19, 218, b(200)), (219, 240, b(22))])
    linhas = [
        arquivo, lote,
        # 1: no interest, discount or protest; write-off code 1 (no protest date).
        p(1, "14", z(1, 15), "NF1001", "15042025", 15000, "02", "N", "3", "0" * 8, 0, "0", "0" * 8, 0, "1001",
          "3", "00", "1", "000"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000",
          "São Paulo", "SP", "0", "0", ""),
        r(3, "0", "0" * 8, 0, b(80), "jose@exemplo.com.br"),
        # 2: protest 5 days after 30/04/2025 (05/05/2025): write-off code 2.
        p(4, "11", z(2, 15), "NF1002", "30042025", 234567, "02", "A", "1", "01052025", 117, "1", "20042025",
          2345, "1002", "1", "05", "2", "000"),
        q(5, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Indust",
          "89219500", "Joinville", "SC", "0", "0", ""),
        r(6, "2", "01052025", 200, b(80), ""),
        # 3: write-off 30 days after 15/05/2025; messages in R (two lines) and S (none left).
        p(7, "14", z(3, 15), "NF1003", "15052025", 9990, "12", "N", "3", "0" * 8, 0, "0", "0" * 8, 0, "1003",
          "3", "00", "1", "030"),
        q(8, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
          "80020310", "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        r(9, "0", "0" * 8, 0, a(MSG1, 40) + a(MSG2, 40), ""),
        s,
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000012"),
                       (24, 29, "000003"), (30, 46, z(15000 + 234567 + 9990, 17)), (47, 92, "0" * 46),
                       (93, 240, b(148))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000014"), (30, 240, b(211))]),
    ]
    gravar("golden/caixa240.rem", linhas)


def caixa400():
    header = registro(400, [
        (1, 1, "0"), (2, 2, "1"), (3, 9, "REMESSA"), (10, 11, "01"), (12, 26, a("COBRANCA", 15)),
        (27, 30, "1234"), (31, 37, a(CODIGO, 7)), (38, 46, b(9)), (47, 76, a(NOME.upper(), 30)),
        (77, 79, "104"), (80, 94, a("C ECON FEDERAL", 15)), (95, 100, HOJE6), (101, 103, b(3)),
        (104, 389, b(286)), (390, 394, "00001"), (395, 400, "000001"),
    ])

    def detalhe(seq, seu, mod, nn, jdata, dcod, doc, venc, valor, esp, aceite, instr1, juros, ddata, desc,
                tipo, docsac, nome, endereco, bairro, cep, cidade, uf, mdata, multa, avalista, prazo):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 27, "1234" + CODIGO), (28, 29, "20"), (30, 31, "00"),
            (32, 56, a(seu, 25)), (57, 58, mod), (59, 73, nn), (74, 77, b(4)), (78, 83, jdata), (84, 84, dcod),
            (85, 106, b(22)), (107, 108, "01"), (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc),
            (127, 139, z(valor, 13)), (140, 142, "104"), (143, 147, "00000"), (148, 149, esp),
            (150, 150, aceite), (151, 156, HOJE6), (157, 158, instr1), (159, 160, "00"), (161, 173, z(juros, 13)),
            (174, 179, ddata), (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
            (219, 220, tipo), (221, 234, z(docsac, 14)), (235, 274, a(nome, 40)), (275, 314, a(endereco, 40)),
            (315, 326, a(bairro, 12)), (327, 334, cep), (335, 349, a(cidade, 15)), (350, 351, uf),
            (352, 357, mdata), (358, 367, z(multa, 10)), (368, 389, a(avalista, 22)), (390, 391, "00"),
            (392, 393, prazo), (394, 394, "1"), (395, 400, z(seq, 6)),
        ]).upper()

    mensagem = registro(400, [
        (1, 1, "2"), (2, 3, "02"), (4, 17, CNPJ), (18, 21, "1234"), (22, 28, a(CODIGO, 7)), (29, 56, b(28)),
        (57, 58, "14"), (59, 73, z(3, 15)), (74, 106, b(33)), (107, 108, "01"), (109, 110, "01"),
        (111, 139, b(29)), (140, 142, "104"), (143, 382, a(MSG1, 40) + a(MSG2, 40) + b(160)), (383, 394, b(12)),
        (395, 400, "000005"),
    ]).upper()
    linhas = [
        header,
        # 1: no protest date: instruction 1 "02", days "99".
        detalhe(2, "1001", "14", z(1, 15), "000000", "0", "NF1001", "150425", 15000, "01", "N", "02", 0,
                "000000", 0, "01", "52998224725", "José da Silva", "Av. Brasil, 1500 ", "Jardim América",
                "01430000", "São Paulo", "SP", "000000", 0, "", "99"),
        # 2: modality 11 (bank issues): nosso número zeros; protest 05/05/2025: "01" and 5 days;
        #    fine 2% of 2345.67 = 46.91.
        detalhe(3, "1002", "11", "0" * 15, "010525", "1", "NF1002", "300425", 234567, "01", "A", "01", 117,
                "200425", 2345, "02", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116, km 98 ",
                "Distrito Ind", "89219500", "Joinville", "SC", "010525", 4691, "", "05"),
        # 3: species NP (02), write-off after 30 days, guarantor; then the message record.
        detalhe(4, "1003", "14", z(3, 15), "000000", "0", "NF1003", "150525", 9990, "02", "N", "02", 0,
                "000000", 0, "01", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro, 45 apto 12",
                "Centro", "80020310", "Curitiba", "PR", "000000", 0, "Garantia Sul Ltda", "30"),
        mensagem,
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/caixa400.rem", linhas)


caixa240()
caixa400()
terminar()
