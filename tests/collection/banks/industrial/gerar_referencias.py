#!/usr/bin/env python3
"""Builds the reference remittances of Banco Industrial do Brasil (golden/industrial400*.rem)
from the published record positions (the ABC platform records with the company code at
18-37 and bank 604), field by field, with the values worked out by hand from the harness
titles. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv10(numero):
    """Modulo 10, weights 2 and 1 from the right, products above 9 as the sum of their digits."""
    soma, peso = 0, 2
    for c in reversed(numero):
        p = int(c) * peso
        soma += p // 10 + p % 10
        peso = 1 if peso == 2 else 2
    return str((10 - soma % 10) % 10)


# The harness beneficiary: CNPJ 11.222.333/0001-81, agency 1234, company code 123456;
# carteira 110. Written on 10/03/2025.
CNPJ = "11222333000181"
CODIGO = "123456"
HOJE6 = "100325"
NOSSO = ["0000000001", "0000000002", "0000000003"]
DV = [dv10("1234" + "110" + n) for n in NOSSO]
# The four NF-e documents of title 1 (number, cents, emission, key).
NFES = [("5001", 10000, "01032025", "35250311222333000181550010000050011000050010"),
        ("5002", 20050, "02032025", "35250311222333000181550010000050021000050020"),
        ("5003", 30000, "03032025", "35250311222333000181550010000050031000050030"),
        ("5004", 40099, "04032025", "35250311222333000181550010000050041000050040")]


def industrial400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, a(CODIGO, 20)),
        # a-z only are upper-cased: the accented letters stay
        (47, 76, a("COMéRCIO DE PEçAS RIBEIRA LTDA", 30)), (77, 79, "604"), (80, 94, a("BCO INDUSTRIAL", 15)),
        (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(seq, insc, doc, seu, i, multa_cod, multa, multa_dias, numdoc, venc, valor, aceite, instr, mora,
                data_desc, desc, tipo_sac, doc_sac, nome, endereco, bairro, cep, cidade, uf, avalista, dias):
        return registro(400, [
            (1, 1, "1"), (2, 3, insc), (4, 17, doc), (18, 37, a(CODIGO, 20)), (38, 62, a(seu, 25)),
            (63, 72, NOSSO[i]), (73, 73, DV[i]), (74, 86, b(13)), (87, 89, b(3)), (90, 90, multa_cod),
            (91, 103, z(multa, 13)), (104, 105, multa_dias), (106, 107, b(2)),
            (108, 108, "4"),  # carteira 110
            (109, 110, "01"), (111, 120, a(numdoc, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 142, "604"), (143, 146, "0000"), (147, 147, "0"), (148, 149, "01"), (150, 150, aceite),
            (151, 156, HOJE6), (157, 158, instr), (159, 160, "00"), (161, 173, z(mora, 13)),
            (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 264, a(nome, 30)), (265, 274, b(10)),
            (275, 314, a(endereco, 40)), (315, 326, a(bairro, 12)), (327, 334, cep), (335, 349, a(cidade, 15)),
            (350, 351, uf), (352, 381, d(avalista, 30)), (382, 385, b(4)), (386, 391, b(6)),
            (392, 393, dias), (394, 394, "0"), (395, 400, z(seq, 6)),
        ])

    def nfe(seq, docs):
        campos = [(1, 1, "4")]
        inicio = 2
        for k in range(3):
            if k < len(docs):
                num, valor, emissao, chave = docs[k]
                slot = a(num, 15) + z(valor, 13) + emissao + z(chave, 44)
            else:
                slot = b(15) + "0" * 65
            campos.append((inicio, inicio + 79, slot))
            inicio += 80
        campos += [(242, 394, b(153)), (395, 400, z(seq, 6))]
        return registro(400, campos)

    linhas = [
        header,
        # Title 1: no fine, no protest (instruction 10), four NF-e in two type 4 records.
        detalhe(2, "02", CNPJ, "1001", 0, "0", 0, "00", "NF1001", "150425", 15000, "N", "10", 0,
                "000000", 0, "01", "52998224725", "JOSE DA SILVA", "AV. BRASIL 1500 ", "JARDIM AMERI",
                "01430000", "SAO PAULO", "SP", "", "00"),
        nfe(3, NFES[:3]),
        nfe(4, NFES[3:]),
        # Title 2: fine 2 % (code 2, 2 x 10000), protest 5 days (instruction 00, days 05).
        detalhe(5, "02", CNPJ, "1002", 1, "2", 20000, "01", "NF1002", "300425", 234567, "A", "00", 117,
                "200425", 2345, "02", "11444777000161", "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 ",
                "DISTRITO IND", "89219500", "JOINVILLE", "SC", "", "05"),
        # Title 3: a company guarantor: kind 04 with its document, then its type 5 record; the
        # messages have no record in this layout.
        detalhe(6, "04", CNPJ, "1003", 2, "0", 0, "00", "NF1003", "150525", 9990, "N", "10", 0,
                "000000", 0, "01", "11144477735", "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO 45 APTO 12",
                "CENTRO", "80020310", "CURITIBA", "PR", "GARANTIA SUL LTDA", "00"),
        registro(400, [(1, 1, "5"), (2, 121, b(120)), (122, 123, "04"), (124, 137, CNPJ), (138, 177, a("  ", 40)),
                       (178, 189, b(12)), (190, 197, "00000000"), (198, 212, b(15)), (213, 214, b(2)),
                       (215, 394, b(180)), (395, 400, "000007")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000008")]),
    ]
    gravar("golden/industrial400.rem", linhas)


def industrial400_carteira121():
    """Carteira 121 (modality 6), a fixed fine (code 1: the document value times the fine,
    150.00 x 3.5 = 525), a protest date instead of days (12 days after the due date), and a
    guarantor who is a person (kind 03 with the CPF)."""
    dv = [dv10("1234" + "121" + n) for n in NOSSO]
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, a(CODIGO, 20)),
        (47, 76, a("COMéRCIO DE PEçAS RIBEIRA LTDA", 30)), (77, 79, "604"), (80, 94, a("BCO INDUSTRIAL", 15)),
        (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(seq, insc, doc, seu, i, multa_cod, multa, multa_dias, numdoc, venc, valor, aceite, instr, mora,
                data_desc, desc, tipo_sac, doc_sac, nome, endereco, bairro, cep, cidade, uf, avalista, dias):
        return registro(400, [
            (1, 1, "1"), (2, 3, insc), (4, 17, doc), (18, 37, a(CODIGO, 20)), (38, 62, a(seu, 25)),
            (63, 72, NOSSO[i]), (73, 73, dv[i]), (74, 86, b(13)), (87, 89, b(3)), (90, 90, multa_cod),
            (91, 103, z(multa, 13)), (104, 105, multa_dias), (106, 107, b(2)),
            (108, 108, "6"),  # carteira 121
            (109, 110, "01"), (111, 120, a(numdoc, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 142, "604"), (143, 146, "0000"), (147, 147, "0"), (148, 149, "01"), (150, 150, aceite),
            (151, 156, HOJE6), (157, 158, instr), (159, 160, "00"), (161, 173, z(mora, 13)),
            (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 264, a(nome, 30)), (265, 274, b(10)),
            (275, 314, a(endereco, 40)), (315, 326, a(bairro, 12)), (327, 334, cep), (335, 349, a(cidade, 15)),
            (350, 351, uf), (352, 381, d(avalista, 30)), (382, 385, b(4)), (386, 391, b(6)),
            (392, 393, dias), (394, 394, "0"), (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        detalhe(2, "02", CNPJ, "1001", 0, "1", 525, "01", "NF1001", "150425", 15000, "N", "00", 0,
                "000000", 0, "01", "52998224725", "JOSE DA SILVA", "AV. BRASIL 1500 ", "JARDIM AMERI",
                "01430000", "SAO PAULO", "SP", "", "12"),
        detalhe(3, "02", CNPJ, "1002", 1, "2", 20000, "01", "NF1002", "300425", 234567, "A", "00", 117,
                "200425", 2345, "02", "11444777000161", "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116 KM 98 ",
                "DISTRITO IND", "89219500", "JOINVILLE", "SC", "", "05"),
        detalhe(4, "03", "00052998224725", "1003", 2, "0", 0, "00", "NF1003", "150525", 9990, "N", "10", 0,
                "000000", 0, "01", "11144477735", "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO 45 APTO 12",
                "CENTRO", "80020310", "CURITIBA", "PR", "GARANTIA SUL LTDA", "00"),
        registro(400, [(1, 1, "5"), (2, 121, b(120)), (122, 123, "03"), (124, 137, "00052998224725"),
                       (138, 177, a("  ", 40)), (178, 189, b(12)), (190, 197, "00000000"), (198, 212, b(15)),
                       (213, 214, b(2)), (215, 394, b(180)), (395, 400, "000005")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/industrial400carteira121.rem", linhas)


industrial400()
industrial400_carteira121()
terminar()
