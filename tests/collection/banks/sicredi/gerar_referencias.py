#!/usr/bin/env python3
"""Builds the reference remittances (golden/*.rem) of the Sicredi layouts straight from the
published record positions (CNAB 400 manual of the co-operative network, August 2019), one
field at a time, with the values worked out by hand from the test titles. It does not run
the C++ code.

Run by the build (QELT_REFERENCIAS names the output folder).
"""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from cnab_referencias import a, b, d, gravador, registro, terminar, z  # noqa: E402

gravar = gravador(os.path.dirname(os.path.abspath(__file__)))


def dv_sicredi(texto):
    """Modulo 11 with weights 2..9 from the right; remainders 0 and 1 give 0."""
    soma, peso = 0, 2
    for c in reversed(texto):
        soma += int(c) * peso
        peso = 2 if peso == 9 else peso + 1
    r = soma % 11
    return "0" if r <= 1 else str(11 - r)


def plano(texto):
    return unicodedata.normalize("NFKD", texto).encode("ascii", "ignore").decode()


# ---------------------------------------------------------------------------------
# Beneficiary (harness): CNPJ 11.222.333/0001-81, co-operative 1234, posto 05, beneficiary
# code 12345. Written on 10/03/2025. The three titles are numbered 1, 2 and 3, generation
# byte 2, documents of 2025: nosso número 25 2 0000n + digit.
CNPJ = "11222333000181"
CODIGO = "12345"
HOJE8 = "20250310"


def nosso(n):
    base = "25" + "2" + z(n, 5)
    return base + dv_sicredi("1234" + "05" + CODIGO + base)


def header(numero):
    return registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 31, CODIGO), (32, 45, CNPJ),
        (46, 76, b(31)), (77, 79, "748"), (80, 94, a("SICREDI", 15)), (95, 102, HOJE8),
        (103, 110, b(8)), (111, 117, z(numero, 7)), (118, 390, b(273)), (391, 394, "2.00"),
        (395, 400, "000001"),
    ])


def trailer(seq):
    return registro(400, [(1, 5, "91748"), (6, 10, CODIGO), (11, 394, b(384)), (395, 400, z(seq, 6))])


def detalhe_a(seq, nn, seu, venc, valor, especie, aceite, emissao_doc, prot, juros, data_desc, desc,
              tipo_pag, doc_pag, nome, endereco, cep, doc_aval, aval, tipo_desc="A", mora="A",
              multa="0000", impressao="A", pix=" ", parcela=b(2), total=b(2), neg=("00", "00")):
    return registro(400, [
        (1, 1, "1"), (2, 2, "A"), (3, 3, "A"), (4, 4, impressao), (5, 5, " "), (6, 6, pix),
        (7, 16, b(10)), (17, 17, "A"), (18, 18, tipo_desc), (19, 19, mora), (20, 47, b(28)),
        (48, 56, nn), (57, 62, b(6)), (63, 70, HOJE8), (71, 71, " "), (72, 72, "N"), (73, 73, " "),
        (74, 74, "B"),  # client issues and posts: "B"
        (75, 76, parcela), (77, 78, total), (79, 82, b(4)), (83, 92, z(0, 10)), (93, 96, multa),
        (97, 108, b(12)), (109, 110, "01"), (111, 120, a(seu, 10)), (121, 126, venc),
        (127, 139, z(valor, 13)), (140, 148, b(9)), (149, 149, especie), (150, 150, aceite),
        (151, 156, emissao_doc), (157, 158, prot[0]), (159, 160, prot[1]), (161, 173, z(juros, 13)),
        (174, 179, data_desc), (180, 192, z(desc, 13)), (193, 194, neg[0]), (195, 196, neg[1]),
        (197, 205, "0" * 9), (206, 218, z(0, 13)), (219, 219, tipo_pag), (220, 220, "0"),
        (221, 234, z(doc_pag, 14)), (235, 274, a(nome, 40)), (275, 314, a(endereco, 40)),
        (315, 319, "00000"), (320, 325, "000000"), (326, 326, " "), (327, 334, a(cep, 8)),
        (335, 339, "00000"), (340, 353, a(doc_aval, 14)), (354, 394, a(aval, 41)),
        (395, 400, z(seq, 6)),
    ])


def mensagem(seq, nn, seu, linhas):
    linhas = linhas + [""] * (4 - len(linhas))
    return registro(400, [
        (1, 1, "2"), (2, 12, b(11)), (13, 21, nn), (22, 101, a(linhas[0], 80)),
        (102, 181, a(linhas[1], 80)), (182, 261, a(linhas[2], 80)), (262, 341, a(linhas[3], 80)),
        (342, 351, a(seu, 10)), (352, 394, b(43)), (395, 400, z(seq, 6)),
    ])


# Titles of the harness, collection type A ("1" modality):
#  1: NF1001 (seu número 1001), due 15/04/2025, 150.00, person 529.982.247-25, no extras;
#  2: NF1002, due 30/04/2025, 2345.67, company, accepted, interest 1.17 a day, fine 2%,
#     discount 23.45 until 20/04/2025 (value: "A"), protest 5 days after due: "06" "05";
#  3: NF1003, due 15/05/2025, 99.90, guarantor company without address (no record 6),
#     two message lines (record 2, upper-cased).
def sicredi400():
    linhas = [header(1)]
    linhas.append(detalhe_a(2, nosso(1), "1001", "150425", 15000, "A", "N", "100325", ("00", "00"), 0,
                            "000000", 0, "1", "52998224725", "JOSE DA SILVA",
                            "AV. BRASIL,1500,JARDIM AMERICA,SAO PAULO,SP", "01430000", b(14), ""))
    linhas.append(detalhe_a(3, nosso(2), "1002", "300425", 234567, "A", "S", "100325", ("06", "05"), 117,
                            "200425", 2345, "2", "11444777000161", "METALURGICA HORIZONTE S.A.",
                            "RODOVIA BR-116,KM 98,DISTRITO INDUSTRIAL,JOINVILLE,SC", "89219500", b(14), "",
                            multa="0200"))
    linhas.append(detalhe_a(4, nosso(3), "1003", "150525", 9990, "A", "N", "100325", ("00", "00"), 0,
                            "000000", 0, "1", "11144477735", "MARIA APARECIDA GONCALVES",
                            "RUA XV DE NOVEMBRO,45,CENTRO,CURITIBA,PR", "80020310", CNPJ, "GARANTIA SUL LTDA"))
    linhas.append(mensagem(5, nosso(3), "1003", ["REFERENTE AO PEDIDO 3344", "NÃO RECEBER APÓS 30 DIAS"]))
    linhas.append(trailer(6))
    gravar("golden/sicredi400.rem", linhas)


# Modality 3 (collection type "C"), a PIX key and the optional records:
#  1: a booklet instalment 3 of 12 with seven informative lines (two 5E records, the
#     second holding lines 5 to 7 and an empty line 08) and PIX txid TX0001;
#  2: as the harness, PIX txid empty;
#  3: guarantor with full address (record 6) and a second discount 5.00 on 01/05/2025
#     (record 7); the messages of record 2.
def detalhe_c(seq, nn, seu, venc, valor, emissao_doc, juros, data_desc, desc, tipo_pag, doc_pag, nome,
              endereco, cep, cidade, uf, multa="0000", impressao="A", parcela=b(2), total=b(2)):
    return registro(400, [
        (1, 1, "1"), (2, 2, "C"), (3, 3, " "), (4, 4, impressao), (5, 5, " "), (6, 6, "H"),
        (7, 16, b(10)), (17, 17, "A"), (18, 18, "A"), (19, 19, "A"), (20, 47, b(28)),
        (48, 56, nn), (57, 57, " "), (58, 58, "B"), (59, 71, b(13)), (72, 72, "N"), (73, 74, b(2)),
        (75, 76, parcela), (77, 78, total), (79, 82, b(4)), (83, 92, z(0, 10)), (93, 96, multa),
        (97, 108, b(12)), (109, 110, "01"), (111, 120, a(seu, 10)), (121, 126, venc),
        (127, 139, z(valor, 13)), (140, 148, b(9)), (149, 149, "A"), (150, 150, " "),
        (151, 156, emissao_doc), (157, 160, b(4)), (161, 173, z(juros, 13)), (174, 179, data_desc),
        (180, 192, z(desc, 13)), (193, 196, b(4)), (197, 218, "0" * 22), (219, 219, tipo_pag),
        (220, 220, " "), (221, 234, z(doc_pag, 14)), (235, 274, a(nome, 40)),
        (275, 314, a(endereco, 40)), (315, 319, "00000"), (320, 325, "000000"), (326, 326, " "),
        (327, 334, a(cep, 8)), (335, 359, a(cidade, 25)), (360, 361, uf), (362, 366, "00000"),
        (367, 394, b(28)), (395, 400, z(seq, 6)),
    ])


def informativo(seq, titulo, tipo, primeira, linhas):
    campos = [(1, 2, "5E"), (3, 7, CODIGO), (8, 17, a(titulo, 10)), (18, 18, " "), (19, 19, tipo)]
    inicio = 20
    for i in range(4):
        texto = linhas[i] if i < len(linhas) else ""
        campos += [(inicio, inicio + 1, z(primeira + i, 2)), (inicio + 2, inicio + 81, a(texto, 80))]
        inicio += 82
    campos += [(348, 394, b(47)), (395, 400, z(seq, 6))]
    return registro(400, campos)


def pix(seq, nn, seu, txid):
    return registro(400, [
        (1, 1, "8"), (2, 16, a(nn, 15)), (17, 17, " "), (18, 18, "H"), (19, 30, b(12)),
        (31, 40, a(seu, 10)), (41, 75, d(txid, 35)), (76, 394, b(319)), (395, 400, z(seq, 6)),
    ])


def sicredi400_pix():
    info = ["LINHA %d" % i for i in range(1, 8)]
    linhas = [header(7)]
    linhas.append(detalhe_c(2, nosso(1), "1001", "150425", 15000, "100325", 0, "000000", 0, "1",
                            "52998224725", "JOSE DA SILVA", "AV. BRASIL,1500,JARDIM AMERICA", "01430000",
                            "SAO PAULO", "SP", impressao="B", parcela="03", total="12"))
    # C: the title is its nosso número, zero-filled to 10
    linhas.append(informativo(3, "0" + nosso(1), "C", 1, info[:4]))
    linhas.append(informativo(4, "0" + nosso(1), "A", 5, info[4:]))
    linhas.append(pix(5, nosso(1), "1001", "TX0001"))
    linhas.append(detalhe_c(6, nosso(2), "1002", "300425", 234567, "100325", 117, "200425", 2345, "2",
                            "11444777000161", "METALURGICA HORIZONTE S.A.", "RODOVIA BR-116,KM 98,DISTRITO INDUSTRIAL",
                            "89219500", "JOINVILLE", "SC", multa="0200"))
    linhas.append(pix(7, nosso(2), "1002", ""))
    linhas.append(detalhe_c(8, nosso(3), "1003", "150525", 9990, "100325", 0, "000000", 0, "1",
                            "11144477735", "MARIA APARECIDA GONCALVES", "RUA XV DE NOVEMBRO,45,CENTRO", "80020310",
                            "CURITIBA", "PR"))
    linhas.append(mensagem(9, nosso(3), "1003", ["REFERENTE AO PEDIDO 3344", "NÃO RECEBER APÓS 30 DIAS"]))
    linhas.append(registro(400, [
        (1, 1, "6"), (2, 16, d(nosso(3), 15)), (17, 26, a("1003", 10)), (27, 31, "00000"),
        (32, 45, CNPJ), (46, 86, a("GARANTIA SUL LTDA", 41)),
        (87, 131, a("RUA DAS PALMEIRAS,77,BATEL,SALA 3", 45)), (132, 151, a("CURITIBA", 20)),
        (152, 159, "80420090"),  # entered as 80420-090: its digits, not the text cut to 8
        (160, 161, "PR"), (162, 394, b(233)), (395, 400, z(10, 6)),
    ]))
    linhas.append(registro(400, [
        (1, 1, "7"), (2, 16, d(nosso(3), 15)), (17, 26, a("1003", 10)), (27, 40, z("11144477735", 14)),
        (41, 54, CNPJ), (55, 60, "010525"), (61, 73, z(500, 13)), (74, 79, "000000"),
        (80, 92, "0" * 13), (93, 394, b(302)), (395, 400, z(11, 6)),
    ]))
    linhas.append(pix(12, nosso(3), "1003", ""))
    linhas.append(trailer(13))
    gravar("golden/sicredi400_pix.rem", linhas)


# ---------------------------------------------------------------------------------
# CNAB 240 (manual of August 2019), the same beneficiary: agency 01234, account
# 000000067890 digit 1, no agency/account digit. Written at 10:20:30.
NOME = "Comércio de Peças Ribeira Ltda"  # 30 characters


def cabecalho240(numero):
    nome = NOME.upper()
    arquivo = registro(240, [
        (1, 8, "74800000"), (9, 17, b(9)), (18, 18, "2"), (19, 32, CNPJ), (33, 52, b(20)),
        (53, 57, "01234"), (58, 58, " "), (59, 70, "000000067890"), (71, 71, "1"), (72, 72, " "),
        (73, 102, a(nome, 30)), (103, 132, a("SICREDI", 30)), (133, 142, b(10)), (143, 143, "1"),
        (144, 151, "10032025"), (152, 157, "102030"), (158, 163, z(numero, 6)), (164, 166, "081"),
        (167, 171, "01600"), (172, 240, b(69)),
    ])
    lote = registro(240, [
        (1, 3, "748"), (4, 7, "0001"), (8, 8, "1"), (9, 9, "R"), (10, 11, "01"), (12, 13, b(2)),
        (14, 16, "040"), (17, 17, " "), (18, 18, "2"), (19, 33, "0" + CNPJ), (34, 53, b(20)),
        (54, 58, "01234"), (59, 59, " "), (60, 71, "000000067890"), (72, 72, "1"), (73, 73, " "),
        (74, 103, a(nome, 30)), (104, 183, b(80)), (184, 191, z(numero, 8)), (192, 199, "10032025"),
        (200, 207, "00000000"), (208, 240, b(33)),
    ])
    return [arquivo, lote]


def segmento_p(seq, nn, doc, venc, valor, aceite, mora, data_mora, juros, cod_desc, data_desc, desc, seu,
               protesto):
    return registro(240, [
        (1, 8, "74800013"), (9, 13, z(seq, 5)), (14, 14, "P"), (15, 15, " "), (16, 17, "01"),
        (18, 22, "01234"), (23, 23, " "), (24, 35, "000000067890"), (36, 36, "1"), (37, 37, " "),
        (38, 57, nn.ljust(20, "0")), (58, 58, "1"), (59, 59, "1"), (60, 60, "1"), (61, 62, "22"),
        (63, 77, a(doc, 15)), (78, 85, venc), (86, 100, z(valor, 15)), (101, 105, "00000"),
        (106, 106, " "), (107, 108, "99"), (109, 109, aceite), (110, 117, "10032025"), (118, 118, mora),
        (119, 126, data_mora), (127, 141, z(juros, 15)), (142, 142, cod_desc), (143, 150, data_desc),
        (151, 165, z(desc, 15)), (166, 180, z(0, 15)), (181, 195, z(0, 15)), (196, 220, a(seu, 25)),
        (221, 221, protesto[0]), (222, 223, protesto[1]), (224, 224, "1"), (225, 227, "000"),
        (228, 229, "09"), (230, 239, "0" * 10), (240, 240, " "),
    ])


def segmento_q(seq, tipo, doc, nome, endereco, bairro, cep, cidade, uf, tipo_aval, doc_aval, aval):
    return registro(240, [
        (1, 3, "748"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "Q"), (15, 15, " "),
        (16, 17, "01"), (18, 18, tipo), (19, 33, z(doc, 15)), (34, 73, a(nome, 40)),
        (74, 113, a(endereco, 40)), (114, 128, a(bairro, 15)), (129, 133, cep[:5]), (134, 136, cep[5:]),
        (137, 151, a(cidade, 15)), (152, 153, d(uf, 2)), (154, 154, tipo_aval),
        (155, 169, z(doc_aval, 15) if doc_aval else b(15)), (170, 209, a(aval, 40)), (210, 212, "000"),
        (213, 240, b(28)),
    ])


def segmento_r(seq, data_multa, multa):
    return registro(240, [
        (1, 3, "748"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "R"), (15, 15, " "),
        (16, 17, "01"), (18, 18, "0"), (19, 26, "00000000"), (27, 41, z(0, 15)), (42, 42, "0"),
        (43, 50, "00000000"), (51, 65, z(0, 15)), (66, 66, "2"), (67, 74, data_multa),
        (75, 89, z(multa, 15)), (90, 199, b(110)), (200, 207, "00000000"), (208, 210, "000"),
        (211, 215, "00000"), (216, 216, "0"), (217, 228, "0" * 12), (229, 230, b(2)), (231, 231, "0"),
        (232, 240, b(9)),
    ])


def segmento_y(seq, chave, txid):
    return registro(240, [
        (1, 3, "748"), (4, 7, "0001"), (8, 8, "3"), (9, 13, z(seq, 5)), (14, 14, "Y"), (15, 15, " "),
        (16, 17, "01"), (18, 19, "04"), (20, 81, b(62)), (82, 158, a(chave, 77)), (159, 193, a(txid, 35)),
        (194, 240, b(47)),
    ])


def rodape240(titulos, n):
    return [
        registro(240, [(1, 3, "748"), (4, 7, "0001"), (8, 8, "5"), (9, 17, b(9)), (18, 23, z(titulos * n + 2, 6)),
                       (24, 29, "000000"), (30, 46, "0" * 17), (47, 52, "000000"), (53, 69, "0" * 17),
                       (70, 75, "000000"), (76, 92, "0" * 17), (93, 98, "000000"), (99, 115, "0" * 17),
                       (116, 123, b(8)), (124, 240, b(117))]),
        registro(240, [(1, 3, "748"), (4, 7, "9999"), (8, 8, "9"), (9, 17, b(9)), (18, 23, "000001"),
                       (24, 29, z(titulos * n + 4, 6)), (30, 35, "000000"), (36, 240, b(205))]),
    ]


# The harness titles: 1 a person without extras (interest code 3: none); 2 a company,
# accepted, interest 1.17 a day from 01/05/2025 (code 1), discount 23.45 until 20/04/2025
# (code 1), protest 5 calendar days (code 1), fine 2% from 01/05/2025; 3 a person with a
# company guarantor. Species DM has no code of its own: 99. Without a PIX key the detail is
# upper-cased; with one (second file) it is written as entered, plain text where the
# layout says so, and segment Y-04 follows each title.
def sicredi240(com_pix):
    n = 4 if com_pix else 3
    up = (lambda t: t) if com_pix else (lambda t: t.upper())
    titulos = [
        dict(p=("NF1001", "15042025", 15000, "N", "3", "00000000", 0, "0", "00000000", 0, "1001", ("3", "00")),
             q=("1", "52998224725", "Jose da Silva", "Av. Brasil, 1500", "Jardim America", "01430000",
                "Sao Paulo", "SP", "1", "", ""),
             r=("00000000", 0), txid="TX0001"),
        dict(p=("NF1002", "30042025", 234567, "A", "1", "01052025", 117, "1", "20042025", 2345, "1002", ("1", "05")),
             q=("2", "11444777000161", "Metalurgica Horizonte S.A.", "Rodovia BR-116, km 98", "Distrito Industrial",
                "89219500", "Joinville", "SC", "1", "", ""),
             r=("01052025", 200), txid=""),
        dict(p=("NF1003", "15052025", 9990, "N", "3", "00000000", 0, "0", "00000000", 0, "1003", ("3", "00")),
             q=("1", "11144477735", "Maria Aparecida Goncalves", "Rua XV de Novembro, 45", "Centro", "80020310",
                "Curitiba", "PR", "2", CNPJ, "Garantia Sul Ltda"),
             r=("00000000", 0), txid=""),
    ]
    linhas = cabecalho240(1)
    for i, t in enumerate(titulos):
        seq = i * n
        doc, venc, valor, aceite, mora, data_mora, juros, cod_desc, data_desc, desc, seu, prot = t["p"]
        linhas.append(up(segmento_p(seq + 1, nosso(i + 1), doc, venc, valor, aceite, mora, data_mora, juros,
                                    cod_desc, data_desc, desc, seu, prot)))
        tipo, doc_pag, nome, end, bairro, cep, cidade, uf, tipo_aval, doc_aval, aval = t["q"]
        linhas.append(up(segmento_q(seq + 2, tipo, doc_pag, nome, end, bairro, cep, cidade, uf, tipo_aval,
                                    doc_aval, aval)))
        linhas.append(up(segmento_r(seq + 3, *t["r"])))
        if com_pix:
            linhas.append(segmento_y(seq + 4, "pix@ribeira.com.br", t["txid"]))
    linhas += rodape240(3, n)
    gravar("golden/sicredi240_pix.rem" if com_pix else "golden/sicredi240.rem", linhas)


# ---------------------------------------------------------------------------------
# CNAB 400 return (positions of the same manual), read by the tests field by field:
# header with a CPF preceded by three zeros; a settled title of carteira 1 (species C,
# motives 00 and A8, credit 16/04/2025); a protest instruction answered "A"; a rejected
# write-off of carteira 3 (only its first motive counts) followed by its PIX line "8".
def detalhe_retorno(carteira, nn, ocorrencia, data, seu, venc, valor, especie, tarifa, recebido, juros,
                    resposta, motivos, credito, seq):
    return registro(400, [
        (1, 1, "1"), (2, 13, b(12)), (14, 14, carteira), (15, 47, b(33)), (48, 56, nn), (57, 108, b(52)),
        (109, 110, ocorrencia), (111, 116, data), (117, 126, a(seu, 10)), (127, 146, b(20)),
        (147, 152, venc), (153, 165, z(valor, 13)), (166, 174, b(9)), (175, 175, especie),
        (176, 188, z(tarifa, 13)), (189, 201, z(0, 13)), (202, 227, b(26)), (228, 240, z(0, 13)),
        (241, 253, z(0, 13)), (254, 266, z(recebido, 13)), (267, 279, z(juros, 13)), (280, 292, z(0, 13)),
        (293, 294, b(2)), (295, 295, resposta), (296, 318, b(23)), (319, 328, motivos), (329, 336, credito),
        (337, 394, b(58)), (395, 400, z(seq, 6)),
    ])


def retorno400():
    linhas = [registro(400, [
        (1, 26, a("02RETORNO01COBRANCA", 26)), (27, 31, CODIGO), (32, 45, "00052998224725"), (46, 76, b(31)),
        (77, 79, "748"), (80, 94, a("SICREDI", 15)), (95, 102, "20250310"), (103, 110, b(8)),
        (111, 117, "0000042"), (118, 394, b(277)), (395, 400, "000001"),
    ])]
    linhas.append(detalhe_retorno("1", nosso(1), "06", "150425", "1001", "150425", 15000, "C", 150, 15150, 150,
                                  " ", "00A800  00", "20250416", 2))
    linhas.append(detalhe_retorno("1", nosso(2), "19", "110325", "1002", "300425", 234567, "A", 0, 0, 0, "A",
                                  "0000000000", "00000000", 3))
    linhas.append(detalhe_retorno("3", nosso(3), "27", "120325", "1003", "000000", 9990, " ", 0, 0, 0, " ",
                                  "C608000000", "00000000", 4))
    linhas.append(registro(400, [
        (1, 1, "8"), (2, 20, b(19)), (21, 55, a("TXID3", 35)), (56, 56, " "), (57, 133, a("pix.exemplo/loc/3", 77)),
        (134, 134, " "), (135, 390, a("000201EMV3", 256)), (391, 394, b(4)), (395, 400, z(5, 6)),
    ]))
    linhas.append(registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, z(6, 6))]))
    gravar("fixtures/sicredi400.ret", linhas)


sicredi400()
sicredi400_pix()
sicredi240(False)
sicredi240(True)
retorno400()
terminar()
