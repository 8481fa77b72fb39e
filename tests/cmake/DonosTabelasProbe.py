#!/usr/bin/env python3
"""Shows the owner check failing: a small tree whose files write tables of other owners."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "DonosTabelas.py")

DONOS = """# a comment
CRECEBER   finance
PESSOA     registers/pessoas
VENDAS_*   pos
VENDAS_LOTES registers/produtos
*          core/upgrade.cpp
"""

ARQUIVOS = {
    # the owner writes its own table: fine
    "src/finance/Titulos.cpp": 'ExecStatement(b, "DELETE FROM CRECEBER WHERE CODIGO = :C");',
    # a job folder under the owner's is the owner
    "src/pos/fechamento/Fecha.cpp": 'ExecStatement(b, "UPDATE VENDAS_MASTER SET SITUACAO = 1");',
    # a statement split over literals, outside the owner
    "src/pos/Venda.cpp": 'ExecStatement(b, "UPDATE CRECEBER "\n    "SET VALOR = 0");\n'
                         '// ExecStatement(b, "DELETE FROM PESSOA");\n'
                         'ExecStatement(b, "INSERT INTO VENDAS_MASTER (CODIGO) VALUES (1)");',
    # a dataset given its SELECT here and posted
    "src/pos/Cliente.cpp": 'q.SetSQL("SELECT * FROM PESSOA WHERE CODIGO = :C");\nq.Edit();\nq.Post();',
    # an exact name wins over its family's prefix
    "src/pos/Lotes.cpp": 'ExecStatement(b, "UPDATE OR INSERT INTO VENDAS_LOTES (ID) VALUES (1)");',
    # no owner claims it
    "src/finance/Outra.cpp": 'ExecStatement(b, "MERGE INTO SEM_DONO T USING X ON 1=1");',
    # the upgrade may write any family
    "src/core/upgrade.cpp": 'ExecStatement(b, "UPDATE CRECEBER C SET C.VALOR = 1");',
}


class DonosTabelas(unittest.TestCase):
    def roda(self, pendentes, arquivos=ARQUIVOS):
        with tempfile.TemporaryDirectory() as raiz:
            for nome, texto in arquivos.items():
                os.makedirs(os.path.dirname(os.path.join(raiz, nome)), exist_ok=True)
                with open(os.path.join(raiz, nome), "w") as f:
                    f.write(texto)
            for nome, texto in (("donos.txt", DONOS), ("pendentes.txt", pendentes)):
                with open(os.path.join(raiz, nome), "w") as f:
                    f.write(texto)
            r = subprocess.run([sys.executable, CHECK, "--raiz", raiz, "--donos", os.path.join(raiz, "donos.txt"),
                                "--pendentes", os.path.join(raiz, "pendentes.txt")],
                               capture_output=True, text=True)
            return r.returncode, r.stdout

    def test_escritas_alheias_falham(self):
        rc, saida = self.roda("")
        self.assertEqual(rc, 1, saida)
        falhas = sorted(l.split(" (")[0] for l in saida.splitlines() if l.startswith("src/"))
        self.assertEqual(falhas, ["src/finance/Outra.cpp: SEM_DONO", "src/pos/Cliente.cpp: writes PESSOA",
                                  "src/pos/Lotes.cpp: writes VENDAS_LOTES", "src/pos/Venda.cpp: writes CRECEBER"])

    def test_pendentes_listadas_passam_e_sao_mostradas(self):
        rc, saida = self.roda("src/pos/Venda.cpp CRECEBER\nsrc/pos/Cliente.cpp PESSOA\n"
                              "src/pos/Lotes.cpp VENDAS_LOTES\nsrc/finance/Outra.cpp SEM_DONO\n")
        # a table without owner is never pending: it needs an owner first
        self.assertEqual(rc, 1, saida)
        self.assertEqual([l.split(" (")[0].split(":")[0] for l in saida.splitlines() if l.startswith("src/")],
                         ["src/finance/Outra.cpp", "src/finance/Outra.cpp SEM_DONO"])
        self.assertIn("pending: src/pos/Venda.cpp writes CRECEBER, owned by src/finance", saida)

    def test_entrada_pendente_sem_uso_falha(self):
        arquivos = {k: v for k, v in ARQUIVOS.items() if k != "src/finance/Outra.cpp"}
        pendentes = "src/pos/Venda.cpp CRECEBER\nsrc/pos/Cliente.cpp PESSOA\nsrc/pos/Lotes.cpp VENDAS_LOTES\n"
        rc, saida = self.roda(pendentes, arquivos)
        self.assertEqual(rc, 0, saida)
        rc, saida = self.roda(pendentes + "src/finance/Titulos.cpp PESSOA\n", arquivos)
        self.assertEqual(rc, 1, saida)
        self.assertIn("src/finance/Titulos.cpp PESSOA: pending entry no longer needed", saida)

    def test_linha_escrita_por_ajudante_falha(self):
        arquivos = {"src/purchases/Finaliza.cpp":
                    'InsereComChave(conn, QStringLiteral("CRECEBER"), QStringLiteral("CODIGO"), f);\n'
                    'AtualizaLinha(conn, "PESSOA", QStringLiteral("CODIGO"), 1, {});'}
        rc, saida = self.roda("", arquivos)
        self.assertEqual(rc, 1, saida)
        self.assertEqual(sorted(l.split(" (")[0] for l in saida.splitlines() if l.startswith("src/")),
                         ["src/purchases/Finaliza.cpp: writes CRECEBER", "src/purchases/Finaliza.cpp: writes PESSOA"])


if __name__ == "__main__":
    unittest.main()
