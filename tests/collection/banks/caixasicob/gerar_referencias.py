#!/usr/bin/env python3
"""Builds the Caixa Econômica Federal SICOB reference remittances (golden/*.rem) field by
field from the published record positions, with the values of the harness titles worked out
by hand. It does not run the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))

CNPJ = "11222333000181"
NOME = "Comércio de Peças Ribeira Ltda"
HOJE8, HORA, HOJE6 = "10032025", "102030", "100325"
AGENCIA = "01234"  # the agency is kept with five digits
CODIGO = "00397531086"  # the account is its last eight characters
CONTA = CODIGO[-8:]


def mod11_leiaute(digitos):
    """Weights 9 down to 2 from the right, repeating; the remainder is the digit, 10 -> 0."""
    soma, peso = 0, 9
    for c in reversed(digitos):
        soma += int(c) * peso
        peso = 9 if peso == 2 else peso - 1
    r = soma % 11
    return "0" if r == 10 else str(r)


def mod11_padrao(digitos):
    """Weights 2 up to 9 from the right, repeating; 11 - remainder, 0 for remainders 0 and 1."""
    soma, peso = 0, 2
    for c in reversed(digitos):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "0" if r < 2 else str(11 - r)


def dv_cedente(agencia, codigo, com_agencia):
    return mod11_padrao(agencia[-4:] + codigo[-11:]) if com_agencia else mod11_padrao(codigo[-8:])


# The published example: agency 00417, code 00397531086.
assert dv_cedente("00417", "00397531086", True) == "2" and dv_cedente("00417", "00397531086", False) == "0"
assert mod11_padrao("00417" + "97531086") == "0" and mod11_padrao("00417" + "000097531086") == "7"
assert mod11_leiaute("8200975310") == "3" and mod11_leiaute("0000975310") == "9"
assert mod11_leiaute("9000975310") == "4"

DV_COM_AGENCIA = dv_cedente(AGENCIA, CODIGO, True)
DV_SEM_AGENCIA = dv_cedente(AGENCIA, CODIGO, False)
DV_AG_CONTA8 = mod11_padrao(AGENCIA + CONTA.zfill(8))
DV_AG_CONTA12 = mod11_padrao(AGENCIA + CONTA.zfill(12))
# Printed code 1234.003.97531086-D, digits only.
CODIGO_IMPRESSO = AGENCIA[-4:] + CODIGO[:3] + CONTA + DV_COM_AGENCIA


def nosso_numero(carteira, n):
    """The stored nosso número has ten digits; SR "82" + 8, CS 10, others "9" + 9."""
    n = str(n).zfill(10)
    if carteira == "SR":
        return "82" + n[-8:]
    if carteira == "CS":
        return n[-10:]
    return "9" + n[-9:]


# The harness titles: 1 carteira SR, 2 CS, 3 CR.
NN = [nosso_numero("SR", 1), nosso_numero("CS", 2), nosso_numero("CR", 3)]
MSG1 = "Referente ao pedido 3344"


def sicob400():
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 42, z(CODIGO_IMPRESSO, 16)), (43, 46, b(4)),
        (47, 76, a(NOME, 30)), (77, 79, "104"), (80, 94, a("C ECON FEDERAL", 15)), (95, 100, HOJE6),
        (101, 389, b(289)), (390, 394, "00001"), (395, 400, "000001"),
    ]).upper()

    def detalhe(seq, seu, nosso, mensagem, carteira, doc, venc, valor, aceite, instr1, juros, ddata, desc, tipo,
                docsac, nome, endereco, bairro, cep, cidade, uf, jdata, multa, protesto):
        return registro(400, [
            # the agreement 7654321 has more than six characters: record type 7
            (1, 1, "7"), (2, 3, "02"), (4, 17, CNPJ), (18, 33, z(CODIGO_IMPRESSO, 16)), (34, 35, b(2)),
            (36, 37, "00"), (38, 62, a(seu, 25)), (63, 73, nosso), (74, 76, b(3)), (77, 106, a(mensagem, 30)),
            (107, 108, carteira), (109, 110, "01"), (111, 120, a(doc, 10)), (121, 126, venc),
            (127, 139, z(valor, 13)), (140, 142, "104"), (143, 147, "00000"), (148, 149, "01"),
            (150, 150, aceite), (151, 156, HOJE6), (157, 158, instr1), (159, 160, "00"), (161, 173, z(juros, 13)),
            (174, 179, ddata), (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13),
            (219, 220, tipo), (221, 234, z(docsac, 14)), (235, 274, a(nome, 40)), (275, 314, a(endereco, 40)),
            (315, 326, a(bairro, 12)), (327, 334, cep.rjust(8)), (335, 349, a(cidade, 15)), (350, 351, uf),
            (352, 357, jdata), (358, 367, z(multa, 10)), (368, 389, a(nome, 22)), (390, 391, "00"),
            (392, 393, protesto), (394, 394, "1"), (395, 400, z(seq, 6)),
        ]).upper()

    linhas = [
        header,
        # 1: SR (14): nosso número 82 + 8 digits with its digit; no protest date: instruction 07.
        detalhe(2, "1001", NN[0] + mod11_leiaute(NN[0]), "", "14", "NF1001", "150425", 15000, "N", "07", 0,
                "000000", 0, "01", "52998224725", "José da Silva", "Av. Brasil, 1500 ", "Jardim América",
                "01430000", "São Paulo", "SP", "000000", 0, "00"),
        # 2: CS (11): the bank numbers it; protest 5 days after the due date keeps instruction 1
        #    (empty); fine 2% of 2345.67 = 46.91.
        detalhe(3, "1002", "0" * 10 + " ", "", "11", "NF1002", "300425", 234567, "A", "00", 117, "200425", 2345,
                "02", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116, km 98 ", "Distrito Ind",
                "89219500", "Joinville", "SC", "010525", 4691, "05"),
        # 3: CR (12) issued by the beneficiary: 9 + 9 digits; the first message line.
        detalhe(4, "1003", NN[2] + mod11_leiaute(NN[2]), MSG1, "12", "NF1003", "150525", 9990, "N", "07", 0,
                "000000", 0, "01", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro, 45 apto 12",
                "Centro", "80020310", "Curitiba", "PR", "000000", 0, "00"),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000005")]),
    ]
    gravar("golden/caixasicob400.rem", linhas)


def sicob240():
    banco = "104"
    conta = [(53, 57, AGENCIA), (58, 58, "5"), (59, 70, z(CONTA, 12)), (71, 71, DV_SEM_AGENCIA),
             (72, 72, DV_AG_CONTA8)]
    arquivo = registro(240, [
        (1, 3, banco), (4, 7, "0000"), (8, 8, "0"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ),
        (33, 36, AGENCIA[-4:]), (37, 47, CODIGO), (48, 48, DV_COM_AGENCIA), (49, 52, b(4))] + conta + [
        (73, 102, a(NOME, 30)), (103, 142, a("CAIXA ECONOMICA FEDERAL", 40)), (143, 143, "1"),
        (144, 151, HOJE8), (152, 157, HORA), (158, 163, "000001"), (164, 166, "030"), (167, 171, "00000"),
        (172, 191, b(20)), (192, 211, a("REMESSA-PRODUCAO", 20)), (212, 240, b(29)),
    ])
    lote = registro(240, [
        (1, 3, banco), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, "00"),
        (14, 16, "020"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 37, AGENCIA[-4:]),
        (38, 48, CODIGO), (49, 49, DV_COM_AGENCIA), (50, 53, b(4)), (54, 58, AGENCIA), (59, 59, "5"),
        (60, 71, z(CONTA, 12)), (72, 72, DV_SEM_AGENCIA), (73, 73, DV_AG_CONTA8), (74, 103, a(NOME, 30)),
        (104, 183, b(80)), (184, 191, "00000001"), (192, 199, HOJE8), (200, 207, "0" * 8), (208, 240, b(33)),
    ])

    def inicio(seq, seg):
        return [(1, 3, banco), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, seg), (15, 15, " "),
                (16, 17, "01")]

    def p(seq, nosso, doc, venc, valor, aceite, jcod, jdata, juros, dcod, ddata, desc, seu, pcod, pdias):
        return registro(240, inicio(seq, "P") + [
            (18, 22, AGENCIA), (23, 23, "5"), (24, 35, z(CONTA, 12)), (36, 36, DV_SEM_AGENCIA),
            (37, 37, DV_AG_CONTA12), (38, 46, b(9)), (47, 57, z(nosso + mod11_leiaute(nosso), 11)),
            (58, 58, "1"), (59, 59, "1"), (60, 60, "2"), (61, 62, "22"), (63, 73, a(doc, 11)), (74, 77, b(4)),
            (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"), (106, 106, "0"), (107, 108, "02"),
            (109, 109, aceite), (110, 117, HOJE8), (118, 118, jcod), (119, 126, jdata), (127, 141, z(juros, 15)),
            (142, 142, dcod), (143, 150, ddata), (151, 165, z(desc, 15)), (166, 180, "0" * 15),
            (181, 195, "0" * 15), (196, 220, a(seu, 25)), (221, 221, pcod), (222, 223, pdias), (224, 224, "2"),
            (225, 227, "000"), (228, 229, "09"), (230, 240, b(11)),
        ])

    def q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, tav, docav, nomeav):
        return registro(240, inicio(seq, "Q") + [
            (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)), (74, 113, a(endereco, 40)),
            (114, 128, a(bairro, 15)), (129, 136, cep), (137, 151, a(cidade, 15)), (152, 153, uf),
            (154, 154, tav), (155, 169, z(docav, 15)), (170, 209, a(nomeav, 40)), (210, 240, b(31)),
        ])

    def r(seq, mcod, mdata, multa):
        return registro(240, inicio(seq, "R") + [
            (18, 65, b(48)), (66, 66, mcod), (67, 74, mdata), (75, 89, z(multa, 15)), (90, 240, b(151)),
        ])

    linhas = [
        arquivo, lote,
        p(1, NN[0], "NF1001", "15042025", 15000, "N", "0", "0" * 8, 0, "0", "0" * 8, 0, "1001", "3", "00"),
        q(2, "1", "52998224725", "José da Silva", "Av. Brasil 1500 ", "Jardim América", "01430000",
          "São Paulo", "SP", "0", "0", ""),
        r(3, "0", "0" * 8, 0),
        # 2: interest and discount from their dates, protest 5 days after the due date, fine 2%.
        p(4, NN[1], "NF1002", "30042025", 234567, "A", "1", "01052025", 117, "1", "20042025", 2345, "1002", "1",
          "05"),
        q(5, "2", "11444777000161", "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Indust",
          "89219500", "Joinville", "SC", "0", "0", ""),
        r(6, "2", "01052025", 200),
        # 3: the guarantor's kind (a company: 2), document and name; none for 1 and 2 (0).
        p(7, NN[2], "NF1003", "15052025", 9990, "N", "0", "0" * 8, 0, "0", "0" * 8, 0, "1003", "3", "00"),
        q(8, "1", "11144477735", "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro",
          "80020310", "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
        r(9, "0", "0" * 8, 0),
        registro(240, [(1, 3, banco), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, "000011"),
                       (24, 29, "0" * 6), (30, 46, "0" * 17), (47, 52, b(6)), (53, 69, b(17)), (70, 75, "0" * 6),
                       (76, 92, "0" * 17), (93, 240, b(148))]),
        registro(240, [(1, 3, banco), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, "000013"), (30, 240, b(211))]),
    ]
    gravar("golden/caixasicob240.rem", linhas)


sicob400()
sicob240()
terminar()
