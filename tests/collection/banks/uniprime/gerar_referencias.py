#!/usr/bin/env python3
"""Builds the Uniprime reference remittance (golden/uniprime400.rem) field by field from the
published record positions, with the values of the harness titles worked out by hand. It does
not run the C++ code. The bank writes CNAB 400 remittances only.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE6 = "100325"
CARTEIRA = "09"
BENEFICIARIO = "009" + "01234" + "0067890" + "1"  # carteira, agency, account and its digit


def dv_uniprime(nosso):
    """Carteira + nosso número, weights 2 to 7 from the right; r 1 -> P, r 0 -> 0, else 11 - r."""
    soma, peso = 0, 2
    for c in reversed(CARTEIRA + nosso):
        soma += int(c) * peso
        peso = 2 if peso == 7 else peso + 1
    r = soma % 11
    return "P" if r == 1 else "0" if r == 0 else str(11 - r)


assert dv_uniprime("00000000123") == "9" and dv_uniprime("00000000002") == "P"
assert dv_uniprime("00000000007") == "0"


def uniprime400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, z("123456", 20)), (47, 76, a(NOME, 30)),
        (77, 79, "099"), (80, 94, a("UNIPRIME", 15)), (95, 100, HOJE6), (101, 108, b(8)), (109, 110, "MX"),
        (111, 117, "0000001"), (118, 394, b(277)), (395, 400, "000001"),
    ]).upper()

    def detalhe(seq, seu, multa, n, distrib, doc, venc, valor, instrucao, juros, ddata, desc, tipo, docsac,
                nome, endereco, cep, mensagem):
        nosso = z(n, 11)
        return registro(400, [
            (1, 1, "1"), (2, 20, b(19)), (21, 21, "0"), (22, 24, "009"), (25, 29, "01234"), (30, 36, "0067890"),
            (37, 37, "1"), (38, 62, a(seu, 25)), (63, 65, "000"), (66, 66, "2" if multa else "0"),
            (67, 70, z(multa, 4)), (71, 81, nosso), (82, 82, dv_uniprime(nosso)), (83, 92, "0" * 10),
            (93, 93, distrib), (94, 94, " "), (95, 104, b(10)), (105, 105, " "), (106, 106, "2"),
            (107, 108, b(2)), (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc),
            (127, 139, z(valor, 13)), (140, 147, "0" * 8), (148, 149, "01"), (150, 150, "N"),
            (151, 156, HOJE6), (157, 160, instrucao), (161, 173, z(juros, 13)), (174, 179, ddata),
            (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, tipo),
            (221, 234, z(docsac, 14)), (235, 274, a(nome, 40)), (275, 314, a(endereco, 40)), (315, 326, b(12)),
            (327, 334, a(cep, 8)), (335, 394, a(mensagem, 60)), (395, 400, z(seq, 6)),
        ]).upper()

    mensagem = registro(400, [
        (1, 1, "2"), (2, 81, a("Não receber após 30 dias", 80)), (82, 161, b(80)), (162, 241, b(80)),
        (242, 321, b(80)), (322, 366, b(45)), (367, 382, BENEFICIARIO), (383, 393, z(3, 11)),
        (394, 394, dv_uniprime(z(3, 11))), (395, 400, "000005"),
    ]).upper()
    linhas = [
        header,
        # 1: the beneficiary distributes; no protest date: instructions 1 and 2, both empty.
        detalhe(2, "1001", 0, 1, "2", "NF1001", "150425", 15000, "0000", 0, "000000", 0, "01", "52998224725",
                "José da Silva", "Av. Brasil 1500 Jardim América São Paulo SP", "01430000", ""),
        # 2: fine 2% (0200), protest 5 days after the due date: "06" + "05"; the bank distributes.
        detalhe(3, "1002", 200, 2, "1", "NF1002", "300425", 234567, "0605", 117, "200425", 2345, "02",
                "11444777000161", "Metalúrgica Horizonte S.A.",
                "Rodovia BR-116 km 98 Distrito Industrial Joinville SC", "89219500", ""),
        # 3: first message line in the detail, the second in the message record.
        detalhe(4, "1003", 0, 3, "2", "NF1003", "150525", 9990, "0000", 0, "000000", 0, "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 Centro Curitiba PR", "80020310",
                "Referente ao pedido 3344"),
        mensagem,
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/uniprime400.rem", linhas)


uniprime400()
terminar()
