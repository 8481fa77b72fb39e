#!/usr/bin/env python3
"""Builds the reference remittances of Banco Daycoval (golden/daycoval400*.rem, one per
batch layout version: 3, 4 and any other, which write different carteira codes and
correspondent nosso número) from the published record positions, field by field, with the
values worked out by hand from the harness titles. It does not run the C++ code.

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


# The harness beneficiary: CNPJ 11.222.333/0001-81, company code 123456. Carteira 110.
# Written on 10/03/2025.
CNPJ = "11222333000181"
CODIGO = "123456"
HOJE6 = "100325"
# Characters 3 to 10 of the nosso número zero-filled to 10.
NOSSO8 = ["00000001", "00000002", "00000003"]
NFES = [("5001", 10000, "01032025", "35250311222333000181550010000050011000050010"),
        ("5002", 20050, "02032025", "35250311222333000181550010000050021000050020"),
        ("5003", 30000, "03032025", "35250311222333000181550010000050031000050030"),
        ("5004", 40099, "04032025", "35250311222333000181550010000050041000050040")]


def daycoval400(versao, nome_arquivo):
    header = registro(400, [
        (1, 11, "01REMESSA01"), (12, 26, a("COBRANCA", 15)), (27, 46, a(CODIGO, 20)),
        (47, 76, a(up("Comércio de Peças Ribeira Ltda"), 30)), (77, 79, "707"), (80, 94, a("BANCO DAYCOVAL", 15)),
        (95, 100, HOJE6), (101, 394, b(294)), (395, 400, "000001"),
    ])
    carteira = {3: "3", 4: "4"}.get(versao, "6")

    def detalhe(seq, seu, i, numdoc, venc, valor, data_desc, desc, tipo_sac, doc_sac, nome, endereco, bairro, cep,
                cidade, uf, avalista):
        return registro(400, [
            (1, 1, "1"), (2, 3, "02"), (4, 17, CNPJ), (18, 37, a(CODIGO, 20)), (38, 62, a(seu, 25)),
            (63, 70, NOSSO8[i]), (71, 83, "00000" + NOSSO8[i] if versao == 4 else b(13)), (84, 107, b(24)),
            (108, 108, carteira), (109, 110, "01"), (111, 120, a(numdoc, 10)), (121, 126, venc),
            (127, 139, z(valor, 13)), (140, 142, "707"), (143, 147, "00000"), (148, 149, "01"), (150, 150, "N"),
            (151, 156, HOJE6), (157, 158, "00"), (159, 160, "00"), (161, 173, "0" * 13), (174, 179, data_desc),
            (180, 192, z(desc, 13)), (193, 205, "0" * 13), (206, 218, "0" * 13), (219, 220, tipo_sac),
            (221, 234, z(doc_sac, 14)), (235, 264, a(up(nome), 30)), (265, 274, b(10)),
            (275, 314, a(up(endereco), 40)), (315, 326, a(up(bairro), 12)), (327, 334, cep),
            (335, 349, a(up(cidade), 15)), (350, 351, uf), (352, 381, a(up(avalista), 30)), (382, 391, b(10)),
            (392, 393, "00"), (394, 394, "0"), (395, 400, z(seq, 6)),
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
        # Title 1 with four NF-e in two type 4 records.
        detalhe(2, "1001", 0, "NF1001", "150425", 15000, "000000", 0, "01", "52998224725", "José da Silva",
                "Av. Brasil 1500 ", "Jardim América", "01430000", "São Paulo", "SP", ""),
        nfe(3, NFES[:3]),
        nfe(4, NFES[3:]),
        # Title 2: only the discount of its charges is written.
        detalhe(5, "1002", 1, "NF1002", "300425", 234567, "200425", 2345, "02", "11444777000161",
                "Metalúrgica Horizonte S.A.", "Rodovia BR-116 km 98 ", "Distrito Industrial", "89219500",
                "Joinville", "SC", ""),
        # Title 3: the guarantor's name in the detail, the two message lines (not stripped of
        # accents) in the type 2 record.
        detalhe(6, "1003", 2, "NF1003", "150525", 9990, "000000", 0, "01", "11144477735",
                "Maria Aparecida Gonçalves", "Rua XV de Novembro 45 apto 12", "Centro", "80020310", "Curitiba", "PR",
                "Garantia Sul Ltda"),
        registro(400, [(1, 2, "20"), (3, 71, a("REFERENTE AO PEDIDO 3344", 69)),
                       (72, 140, a(up("Não receber após 30 dias"), 69)), (141, 394, b(254)), (395, 400, "000007")]),
        registro(400, [(1, 1, "9"), (2, 394, b(393)), (395, 400, "000008")]),
    ]
    gravar(nome_arquivo, linhas)


daycoval400(0, "golden/daycoval400.rem")
daycoval400(3, "golden/daycoval400v3.rem")
daycoval400(4, "golden/daycoval400v4.rem")
terminar()
