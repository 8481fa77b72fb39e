#!/usr/bin/env python3
"""Builds the reference remittances of Banco Fibra (golden/fibra400*.rem) field by field from
the positions of the bank's CNAB 400 manual (instruction 09/10 with zeros at 159-160, fine
code 1 value / 2 percentage, CEP in digits, guarantor record right after the detail and
the message record after it), with the values worked out by hand from the harness titles.
It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def up(texto):
    """Only a-z are upper-cased: accented letters stay as they are."""
    return "".join(c.upper() if "a" <= c <= "z" else c for c in texto)


def dv10(numero):
    """Modulo 10, weights 2 and 1 from the right, products above 9 as the sum of their digits."""
    soma, peso = 0, 2
    for c in reversed(numero):
        p = int(c) * peso
        soma += p // 10 + p % 10
        peso = 1 if peso == 2 else 2
    return str((10 - soma % 10) % 10)


# The harness beneficiary: CNPJ 11.222.333/0001-81, agency 1234, company code 123456.
# Carteira 110: "D" in the remittance, 110 in the check digit. Written on 10/03/2025.
CNPJ = "11222333000181"
CODIGO = "123456"
HOJE6 = "100325"
NOSSO = ["0000000001", "0000000002", "0000000003"]
DV = [dv10("1234" + "110" + n) for n in NOSSO]
NFES = [("5001", 10000, "01032025", "35250311222333000181550010000050011000050010"),
        ("5002", 20050, "02032025", "35250311222333000181550010000050021000050020"),
        ("5003", 30000, "03032025", "35250311222333000181550010000050031000050030"),
        ("5004", 40099, "04032025", "35250311222333000181550010000050041000050040")]


def fibra400():
    header = registro(400, [
        (1, 1, "0"), (2, 2, "1"), (3, 9, "REMESSA"), (10, 11, "01"), (12, 26, a("COBRANCA", 15)),
        (27, 46, a(CODIGO, 20)), (47, 76, a(up("Comércio de Peças Ribeira Ltda"), 30)), (77, 79, "224"),
        (80, 94, a("FIBRA", 15)), (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(seq, numdoc, i, multa_cod, multa, multa_dias, seu, venc, valor, aceite, instr, mora, data_desc,
                desc, tipo_sac, doc_sac, nome, endereco, bairro, cep, cidade, uf, avalista, dias):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 37, a(CODIGO, 20)), (38, 62, a(numdoc, 25)),
            (63, 73, NOSSO[i] + DV[i]), (74, 86, "0" * 13), (87, 89, b(3)), (90, 90, multa_cod),
            (91, 103, z(multa, 13)), (104, 105, multa_dias), (106, 107, b(2)), (108, 108, "D"),
            (109, 110, "01"), (111, 120, a(seu, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 142, "224"), (143, 146, "0000"), (147, 147, "0"), (148, 149, "01"), (150, 150, aceite),
            (151, 156, HOJE6), (157, 158, instr), (159, 160, "00"), (161, 173, z(mora, 13)),
            (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 264, a(up(nome), 30)), (265, 274, b(10)),
            (275, 314, a(up(endereco), 40)), (315, 326, a(up(bairro), 12)), (327, 334, cep),
            (335, 349, a(up(cidade), 15)), (350, 351, uf), (352, 381, a(up(avalista), 30)), (382, 385, b(4)),
            (386, 391, b(6)), (392, 393, dias), (394, 394, "0"), (395, 400, z(seq, 6)),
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
        detalhe(2, "NF1001", 0, "0", 0, "00", "1001", "150425", 15000, "N", "10", 0, "000000", 0, "01",
                "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo",
                "SP", "", "00"),
        nfe(3, NFES[:3]),
        nfe(4, NFES[3:]),
        # Title 2: fine 2 % (code 2, four decimals) one day after the due date, protest in
        # 5 days (instruction 09, days at 392-393).
        detalhe(5, "NF1002", 1, "2", 20000, "01", "1002", "300425", 234567, "A", "09", 117, "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial",
                "89219500", "Joinville", "SC", "", "05"),
        # Title 3: the guarantor record right after the detail, then the message record.
        detalhe(6, "NF1003", 2, "0", 0, "00", "1003", "150525", 9990, "N", "10", 0, "000000", 0, "01",
                "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro", "80020310",
                "Curitiba", "PR", "Garantia Sul Ltda", "00"),
        registro(400, [(1, 1, "5"), (2, 121, b(120)), (122, 123, "02"), (124, 137, CNPJ), (138, 177, a("  ", 40)),
                       (178, 189, b(12)), (190, 197, "00000000"), (198, 212, b(15)), (213, 214, b(2)),
                       (215, 394, b(180)), (395, 400, "000007")]),
        registro(400, [(1, 1, "2"), (2, 2, "0"), (3, 71, a("REFERENTE AO PEDIDO 3344", 69)),
                       (72, 140, a("NAO RECEBER APOS 30 DIAS", 69)), (141, 209, b(69)), (210, 278, b(69)),
                       (279, 347, b(69)), (348, 394, b(47)), (395, 400, "000008")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000009")]),
    ]
    gravar("golden/fibra400.rem", linhas)


def fibra400_carteira_d():
    """Carteira stored as "D" (110 in the check digit), a fixed fine of 3.50 from three days
    after the due date (code 1, two decimals), especie NP, and a guarantor who is a person."""
    header = registro(400, [
        (1, 1, "0"), (2, 2, "1"), (3, 9, "REMESSA"), (10, 11, "01"), (12, 26, a("COBRANCA", 15)),
        (27, 46, a(CODIGO, 20)), (47, 76, a(up("Comércio de Peças Ribeira Ltda"), 30)), (77, 79, "224"),
        (80, 94, a("FIBRA", 15)), (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])

    def detalhe(seq, numdoc, i, multa_cod, multa, multa_dias, seu, venc, valor, especie, aceite, instr, mora,
                data_desc, desc, tipo_sac, doc_sac, nome, endereco, bairro, cep, cidade, uf, avalista, dias):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 37, a(CODIGO, 20)), (38, 62, a(numdoc, 25)),
            (63, 73, NOSSO[i] + DV[i]), (74, 86, "0" * 13), (87, 89, b(3)), (90, 90, multa_cod),
            (91, 103, z(multa, 13)), (104, 105, multa_dias), (106, 107, b(2)), (108, 108, "D"),
            (109, 110, "01"), (111, 120, a(seu, 10)), (121, 126, venc), (127, 139, z(valor, 13)),
            (140, 142, "224"), (143, 146, "0000"), (147, 147, "0"), (148, 149, especie), (150, 150, aceite),
            (151, 156, HOJE6), (157, 158, instr), (159, 160, "00"), (161, 173, z(mora, 13)),
            (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 264, a(up(nome), 30)), (265, 274, b(10)),
            (275, 314, a(up(endereco), 40)), (315, 326, a(up(bairro), 12)), (327, 334, cep),
            (335, 349, a(up(cidade), 15)), (350, 351, uf), (352, 381, a(up(avalista), 30)), (382, 385, b(4)),
            (386, 391, b(6)), (392, 393, dias), (394, 394, "0"), (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        detalhe(2, "NF1001", 0, "1", 350, "03", "1001", "150425", 15000, "02", "N", "10", 0, "000000", 0, "01",
                "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo",
                "SP", "", "00"),
        detalhe(3, "NF1002", 1, "2", 20000, "01", "1002", "300425", 234567, "01", "A", "09", 117, "200425", 2345,
                "02", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ",
                "Distrito Industrial", "89219500", "Joinville", "SC", "", "05"),
        detalhe(4, "NF1003", 2, "0", 0, "00", "1003", "150525", 9990, "01", "N", "10", 0, "000000", 0, "01",
                "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro", "80020310",
                "Curitiba", "PR", "Garantia Sul Ltda", "00"),
        # The guarantor is a person: kind 01 with the CPF.
        registro(400, [(1, 1, "5"), (2, 121, b(120)), (122, 123, "01"), (124, 137, z("52998224725", 14)),
                       (138, 177, a("  ", 40)), (178, 189, b(12)), (190, 197, "00000000"), (198, 212, b(15)),
                       (213, 214, b(2)), (215, 394, b(180)), (395, 400, "000005")]),
        registro(400, [(1, 1, "2"), (2, 2, "0"), (3, 71, a("REFERENTE AO PEDIDO 3344", 69)),
                       (72, 140, a("NAO RECEBER APOS 30 DIAS", 69)), (141, 209, b(69)), (210, 278, b(69)),
                       (279, 347, b(69)), (348, 394, b(47)), (395, 400, "000006")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000007")]),
    ]
    gravar("golden/fibra400carteirad.rem", linhas)


fibra400()
fibra400_carteira_d()
terminar()
