#!/usr/bin/env python3
"""Builds the reference remittances of C6 Bank (golden/c6400*.rem: header, 710-character
details, message record, trailer) from the published record positions, field by field,
with the values worked out by hand from the harness titles. It does not run the C++ code.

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
    """Modulo 11, weights 2 to 7 from the right; remainder 0 gives 0, 1 gives P."""
    soma, peso = 0, 2
    for c in reversed(numero):
        soma += int(c) * peso
        peso = 2 if peso == 7 else peso + 1
    r = soma % 11
    return "0" if r == 0 else "P" if r == 1 else str(11 - r)


# The harness beneficiary: CNPJ 11.222.333/0001-81, code 123456, account 67890-1,
# Rua das Acácias 120, Curitiba PR 80010-000. Carteira 20. Written on 10/03/2025.
CNPJ = "11222333000181"
CODIGO = z("123456", 12)
CONTA = z("678901", 12)
NOME = "Comércio de Peças Ribeira Ltda"
HOJE6 = "100325"
CARTEIRA = "20"
NOSSO = ["0000000001", "0000000002", "0000000003"]
DV = [dv11(CARTEIRA + n) for n in NOSSO]


def c6400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 19, "COBRANCA"), (20, 26, b(7)), (27, 38, CODIGO), (39, 46, b(8)),
        (47, 76, a(up(NOME), 30)), (77, 79, "336"), (80, 94, b(15)), (95, 100, HOJE6), (101, 108, b(8)),
        (109, 120, CONTA), (121, 386, b(266)), (387, 394, "00000001"), (395, 400, "000001"),
    ])

    def detalhe(seq, i, seu, numdoc, venc, valor, instr, mora, data_desc, desc, data_multa, tipo_sac, doc_sac,
                nome, endereco, bairro, cep, cidade, uf, mensagem, multa_cod, multa, data_mora, dias,
                pagamento):
        return registro(710, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 29, CONTA), (30, 37, b(8)), (38, 62, a(seu, 25)),
            (63, 63, "0"), (64, 73, NOSSO[i]), (74, 74, DV[i]), (75, 82, b(8)),
            (83, 85, "336"),  # carteira 20
            (86, 106, b(21)), (107, 108, CARTEIRA), (109, 110, "01"), (111, 120, a(numdoc, 10)),
            (121, 126, venc), (127, 139, z(valor, 13)), (140, 147, b(8)), (148, 149, "01"), (150, 150, "N"),
            (151, 156, HOJE6), (157, 160, instr), (161, 173, z(mora, 13)), (174, 179, data_desc),
            (180, 192, z(desc, 13)), (193, 198, data_multa), (199, 205, b(7)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 274, a(up(nome), 40)),
            (275, 314, a(up(endereco), 40)), (315, 326, a(up(bairro), 12)), (327, 334, a(cep, 8)),
            (335, 349, a(up(cidade), 15)), (350, 351, uf), (352, 381, a(up(mensagem), 30)),
            (382, 382, multa_cod), (383, 384, z(multa, 2)), (385, 385, " "), (386, 391, data_mora),
            (392, 393, z(dias, 2)), (394, 394, " "), (395, 400, z(seq, 6)),
            (401, 402, "02"), (403, 416, CNPJ), (417, 456, a(up(NOME), 40)),
            (457, 496, a(up("Rua das Acácias 120 "), 40)), (497, 511, a("CURITIBA", 15)), (512, 513, "PR"),
            (514, 521, "80010000"), (522, 641, b(120)), (642, 647, b(6)), (648, 660, b(13)), (661, 666, b(6)),
            (667, 679, b(13)), (680, 710, pagamento),
        ])

    # Title 1 accepts payments between 10.00 and 200.00, in up to 3 parts: type "2", "V".
    pagamento1 = "2" + "V" + z(1000, 13) + z(20000, 13) + " " + "03"
    # Any value accepted (the default): type "1", the rest blank.
    pagamento_livre = "1" + b(30)
    restante = "eceber após 30 dias"  # from character 31 of the two joined message lines
    mensagem = registro(400, [
        (1, 1, "2"), (2, 81, a(up(restante), 80)), (82, 161, b(80)), (162, 241, b(80)), (242, 321, b(80)),
        (322, 365, b(44)), (366, 375, a("NF1003", 10)), (376, 381, "150525"), (382, 394, z(9990, 13)),
        (395, 400, "000005"),
    ])
    linhas = [
        header,
        detalhe(2, 0, "1001", "NF1001", "150425", 15000, "0000", 0, "000000", 0, "000000", "01", "52998224725",
                "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo", "SP", "",
                "0", 0, "000000", 0, pagamento1),
        # Title 2: 1.17 a day from 01/05, discount 23.45 until 20/04, fine 2 % from 01/05,
        # protest 5 days after the due date (instruction 06, days 05).
        detalhe(3, 1, "1002", "NF1002", "300425", 234567, "0605", 117, "200425", 2345, "010525", "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial",
                "89219500", "Joinville", "SC", "", "2", 2, "010525", 5, pagamento_livre),
        # Title 3: the first 30 characters of the messages here, the rest in the type 2 record.
        detalhe(4, 2, "1003", "NF1003", "150525", 9990, "0000", 0, "000000", 0, "000000", "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro", "80020310", "Curitiba",
                "PR", "Referente ao pedido 3344 Não r", "0", 0, "000000", 0, pagamento_livre),
        mensagem,
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000006")]),
    ]
    gravar("golden/c6400.rem", linhas)


def c6400_carteira10():
    """The branches the first file does not take: carteira 10 ("000" at 83-85), a monthly
    interest rate, a second discount, the payer's e-mail, no divergent payment even with a
    count of parts, and a message short enough for the detail alone."""
    carteira = "10"
    dv = [dv11(carteira + n) for n in NOSSO]
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 19, "COBRANCA"), (20, 26, b(7)), (27, 38, CODIGO), (39, 46, b(8)),
        (47, 76, a(up(NOME), 30)), (77, 79, "336"), (80, 94, b(15)), (95, 100, HOJE6), (101, 108, b(8)),
        (109, 120, CONTA), (121, 386, b(266)), (387, 394, "00000002"), (395, 400, "000001"),
    ])

    def detalhe(seq, i, seu, numdoc, venc, valor, instr, mora, data_desc, desc, data_multa, tipo_sac, doc_sac,
                nome, endereco, bairro, cep, cidade, uf, mensagem, multa_cod, multa, data_mora, dias, email,
                descontos, pagamento):
        return registro(710, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 29, CONTA), (30, 37, b(8)), (38, 62, a(seu, 25)),
            (63, 63, "0"), (64, 73, NOSSO[i]), (74, 74, dv[i]), (75, 82, b(8)), (83, 85, "000"),
            (86, 106, b(21)), (107, 108, carteira), (109, 110, "01"), (111, 120, a(numdoc, 10)),
            (121, 126, venc), (127, 139, z(valor, 13)), (140, 147, b(8)), (148, 149, "01"), (150, 150, "N"),
            (151, 156, HOJE6), (157, 160, instr), (161, 173, z(mora, 13)), (174, 179, data_desc),
            (180, 192, z(desc, 13)), (193, 198, data_multa), (199, 205, b(7)), (206, 218, z(0, 13)),
            (219, 220, tipo_sac), (221, 234, z(doc_sac, 14)), (235, 274, a(up(nome), 40)),
            (275, 314, a(up(endereco), 40)), (315, 326, a(up(bairro), 12)), (327, 334, a(cep, 8)),
            (335, 349, a(up(cidade), 15)), (350, 351, uf), (352, 381, a(up(mensagem), 30)),
            (382, 382, multa_cod), (383, 384, z(multa, 2)), (385, 385, " "), (386, 391, data_mora),
            (392, 393, z(dias, 2)), (394, 394, " "), (395, 400, z(seq, 6)),
            (401, 402, "02"), (403, 416, CNPJ), (417, 456, a(up(NOME), 40)),
            (457, 496, a(up("Rua das Acácias 120 "), 40)), (497, 511, a("CURITIBA", 15)), (512, 513, "PR"),
            (514, 521, "80010000"), (522, 641, a(up(email), 120)), (642, 679, descontos), (680, 710, pagamento),
        ])

    sem_descontos = b(6) + b(13) + b(6) + b(13)
    linhas = [
        header,
        # Title 1 refuses divergent payments: type "3", and no count of parts though it has 3.
        detalhe(2, 0, "1001", "NF1001", "150425", 15000, "0000", 0, "000000", 0, "000000", "01", "52998224725",
                "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo", "SP", "",
                "0", 0, "000000", 0, "jose@exemplo.com.br", sem_descontos, "3" + b(30)),
        # Title 2: 3 % a month on 2345.67 is 2.34567 a day, 2.35 by the ABNT rule; a second
        # discount of 10.00 until 25/04.
        detalhe(3, 1, "1002", "NF1002", "300425", 234567, "0605", 235, "200425", 2345, "010525", "02",
                "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial",
                "89219500", "Joinville", "SC", "", "2", 2, "010525", 5, "",
                "250425" + z(1000, 13) + b(6) + b(13), "1" + b(30)),
        # Title 3: one short message line, all of it in the detail: no type 2 record.
        detalhe(4, 2, "1003", "NF1003", "150525", 9990, "0000", 0, "000000", 0, "000000", "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro", "80020310", "Curitiba",
                "PR", "Pedido 3344", "0", 0, "000000", 0, "", sem_descontos, "1" + b(30)),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/c6400carteira10.rem", linhas)


c6400()
c6400_carteira10()
terminar()
