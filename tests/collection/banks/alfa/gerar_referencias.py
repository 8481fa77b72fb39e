#!/usr/bin/env python3
"""Builds the reference remittances of Banco Alfa (golden/alfa400.rem with the beneficiary
issuing the boletos, golden/alfa400banco.rem with the bank issuing them: zeros for the
nosso número) from the published record positions, field by field, with the values worked
out by hand from the harness titles. It does not run the C++ code.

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


def dv11(numero):
    """Modulo 11, weights 2 to 7 from the right; remainders 0 and 1 give 0."""
    soma, peso = 0, 2
    for c in reversed(numero):
        soma += int(c) * peso
        peso = 2 if peso == 7 else peso + 1
    r = soma % 11
    return "0" if r < 2 else str(11 - r)


# The harness beneficiary: code 123456, agency 1234, account 67890-1, operation 0000000077.
# Carteira 21: the check digit runs over "00" and the 11-digit nosso número. Written on 10/03/2025.
CNPJ = "11222333000181"
HOJE6 = "100325"
CARTEIRA = "021"
AGENCIA, CONTA, DIGITO = "01234", "0067890", "1"
OPERACAO = "0000000077"


def alfa400(banco_emite, nome_arquivo):
    if banco_emite:
        nosso = [("0" * 11, "0")] * 3
    else:
        nosso = [(n, dv11("00" + n)) for n in ("00000000001", "00000000002", "00000000003")]
    emissao = "1" if banco_emite else "2"  # 2 when the beneficiary sends the boletos
    header = registro(400, [
        # The base header upper-cases every letter.
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z("123456", 20)),
        (47, 76, a("COMÉRCIO DE PEÇAS RIBEIRA LTDA", 30)), (77, 79, "025"), (80, 94, a("BANCO ALFA S.A.", 15)),
        (95, 100, HOJE6), (101, 107, b(7)), (108, 110, " 32"), (111, 117, "0000001"), (118, 394, b(277)),
        (395, 400, "000001"),
    ])

    def detalhe(seq, i, seu, numdoc, venc, valor, aceite, instr, mora, data_desc, desc, tipo_sac, doc_sac, nome,
                endereco, cep, doc_av, avalista):
        return registro(400, [
            (1, 1, "1"), (2, 20, b(19)), (21, 21, "0"), (22, 24, CARTEIRA), (25, 29, AGENCIA), (30, 36, CONTA),
            (37, 37, DIGITO), (38, 62, a(seu, 25)), (63, 65, "025"), (66, 70, "00000"), (71, 81, nosso[i][0]),
            (82, 82, nosso[i][1]), (83, 92, z(0, 10)), (93, 93, emissao), (94, 94, " "), (95, 104, OPERACAO),
            (105, 108, b(4)), (109, 110, "01"), (111, 120, a(numdoc, 10)), (121, 126, venc),
            (127, 139, z(valor, 13)), (140, 142, "000"), (143, 147, "00000"), (148, 149, "01"),
            (150, 150, aceite), (151, 156, HOJE6), (157, 160, instr), (161, 173, z(mora, 13)),
            (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 205, z(0, 13)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 274, a(up(nome), 40)),
            (275, 314, a(up(endereco), 40)), (315, 326, b(12)), (327, 334, a(cep, 8)), (335, 349, z(doc_av, 15)),
            (350, 351, b(2)), (352, 394, a(up(avalista), 43)), (395, 400, z(seq, 6)),
        ])

    linhas = [
        header,
        # The payer's CEP: its digits (the harness stores "01430-000").
        detalhe(2, 0, "1001", "NF1001", "150425", 15000, "N", "0000", 0, "000000", 0, "01", "52998224725",
                "José da Silva", "Av. Brasil 1500 ", "01430000", "", ""),
        # Title 2: aceite, 1.17 a day, discount until 20/04, protest 5 days after the due
        # date (instruction 06, days 05).
        detalhe(3, 1, "1002", "NF1002", "300425", 234567, "A", "0605", 117, "200425", 2345, "02", "11444777000161",
                "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "89219500", "", ""),
        # Title 3: the guarantor's document and name; its second message line in the type 2
        # record, stripped of accents; the first line is not written.
        detalhe(4, 2, "1003", "NF1003", "150525", 9990, "N", "0000", 0, "000000", 0, "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "80020310", CNPJ,
                "Garantia Sul Ltda"),
        registro(400, [(1, 1, "2"), (2, 81, a("NAO RECEBER APOS 30 DIAS", 80)), (82, 161, b(80)), (162, 241, b(80)),
                       (242, 321, b(80)), (322, 366, b(45)), (367, 369, CARTEIRA), (370, 374, AGENCIA),
                       (375, 381, CONTA), (382, 382, DIGITO), (383, 393, nosso[2][0]), (394, 394, nosso[2][1]),
                       (395, 400, "000005")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar(nome_arquivo, linhas)


alfa400(False, "golden/alfa400.rem")
alfa400(True, "golden/alfa400banco.rem")
terminar()
