#!/usr/bin/env python3
"""Builds the Banrisul reference remittance (golden/*.rem) field by field from the bank's
CNAB 400 layout (BANRISUL/novos/400_posicoes.txt) with the values of the harness titles
worked out by hand. It does not run the C++ code.

Run: python3 gerar_referencias.py (add --conferir to compare with the committed files)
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


if __name__ == "__main__":
    banrisul400()
    terminar()
