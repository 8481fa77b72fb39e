// The physical stock recount of 100,000 products over 2,000,000 movement rows (purchases,
// sales and their components, NF-e items, returns, the stock journal and service orders)
// against its bare limit in the same run: the recount's own statements on the same driver, its
// one SELECT of the products whose stock differs from their history's balance fetched whole,
// then its UPDATE prepared once and bound per changed product with a COMMIT per block of them, as
// the recount commits; the server counts the same rows written by both sides. Each side starts
// from every stock at zero, its old versions collected untimed. Target: within 3 times the
// bare side; the ratio is printed and a run above it exits 1. Run: build/bench/bench_acerta_saldo
#include "BaseBench.h"
#include "core/Sessao.h"
#include "platform/data/Query.h"
#include "purchases/estoque/HistoricoEstoque.h"
#include "purchases/estoque/ServicoSaldoEstoque.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace qelt;

namespace {

constexpr int kProdutos = 100000;

// Rows generated on the server, a few statements in all: `n` rows of `insere`, where I runs
// from 1 to n and P is the product it moves.
void Gera(data::TConnection& conn, int n, const QString& insere) {
    data::TTransactionGuard t(conn);
    data::ExecStatement(conn,
                        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE P INTEGER; BEGIN "
                                       "WHILE (I <= %1) DO BEGIN P = MOD(I * 7, %2) + 1; %3; I = I + 1; "
                                       "END END")
                            .arg(n)
                            .arg(kProdutos)
                            .arg(insere));
    t.Commit();
}

void PreparaBase(data::TConnection& conn) {
    Gera(conn, kProdutos,
         "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, QTD_ATUAL, SERVICO) VALUES (:I, 1, 'PRODUTO ' || "
         ":I, "
         "0, 'N')");
    // headers: 1,000 purchases (one in ten cancelled), 50,000 sales (one in twenty cancelled),
    // 2,000 NF-e, 5,000 returns of each kind, 10,000 service orders
    Gera(conn, 1000,
         "INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, STATUS, EHFISCAL) VALUES (:I, 1, '2026-01-01', "
         "IIF(MOD(:I, 10) = 0, 'C', 'F'), 'S')");
    Gera(conn, 50000,
         "INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DATA_EMISSAO) VALUES (:I, IIF(MOD(:I, 20) = 0, 'C', "
         "'F'), '2026-01-02')");
    Gera(conn, 2000,
         "INSERT INTO NFE_MASTER (CODIGO, NUMERO, SITUACAO, MOVIMENTO, FKEMPRESA) VALUES (:I, :I, "
         "IIF(MOD(:I, 25) = 0, '3', '2'), IIF(MOD(:I, 2) = 0, 'E', 'S'), 1)");
    Gera(conn, 5000, "INSERT INTO DEVOLUCAO_MASTER (CODIGO, SITUACAO) VALUES (:I, 'F')");
    Gera(conn, 5000, "INSERT INTO DEVOLUCA_COMPRA_M (CODIGO, SITUACAO) VALUES (:I, 'F')");
    Gera(conn, 10000, "INSERT INTO OS_MASTER (CODIGO, SITUACAO) VALUES (:I, IIF(MOD(:I, 10) = 0, 'C', 'A'))");
    // 2,000,000 movement rows
    Gera(conn, 600000,
         "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD) VALUES (:I, MOD(:I, 1000) + 1, :P, 12)");
    Gera(conn, 700000,
         "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (:I, MOD(:I, 50000) + 1, :P, "
         "2)");
    Gera(conn, 100000,
         "INSERT INTO VENDAS_COMPOSICAO (CODIGO, FK_VENDA_DETALHE, ID_PRODUTO, QTD) VALUES (:I, :I, :P, 1)");
    Gera(conn, 200000,
         "INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO, QTD, GERA_ES) VALUES (:I, MOD(:I, 2000) + 1, "
         ":P, 3, "
         "'S')");
    Gera(conn, 100000,
         "INSERT INTO DEVOLUCAO_DETALHE (CODIGO, FK_DEVOLUCAO, FK_PRODUTO, QTD) VALUES (:I, MOD(:I, 5000) + "
         "1, :P, "
         "1)");
    Gera(conn, 100000,
         "INSERT INTO DEVOLUCAO_COMPRA_D (CODIGO, FK_DEVOLUCAO_COMPRA_M, ID_PRODUTO, QTD_DEVOLVIDA) VALUES "
         "(:I, "
         "MOD(:I, 5000) + 1, :P, 1)");
    Gera(conn, 100000,
         "INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, E_S, QTD_A, QTD_F, DATA) VALUES (:I, :P, "
         "IIF(MOD(:I, 3) = 0, 'S', 'E'), 5, 0, '2026-01-03')");
    Gera(conn, 100000,
         "INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD) VALUES (:I, MOD(:I, 10000) + 1, :P, "
         "1)");
}

// The recount's own statements: the balances of its history joined to the products whose stock
// differs, read in one statement, and the UPDATE that keeps a movement made since the read (their
// text as the stock service writes it, the history's part from the history itself).
QString SqlMudancas() {
    return QStringLiteral(
               "SELECT P.CODIGO, P.QTD_ATUAL, S.SALDO FROM PRODUTO P JOIN (SELECT PRODUTO, "
               "CAST(SUM(SALDO) AS NUMERIC(18,4)) SALDO FROM (%1 UNION ALL SELECT CODIGO, 0 FROM "
               "PRODUTO) GROUP BY PRODUTO) S ON S.PRODUTO = P.CODIGO WHERE P.QTD_ATUAL IS DISTINCT "
               "FROM S.SALDO ORDER BY P.CODIGO")
        .arg(purchases::THistoricoEstoque::Saldos(purchases::TSaldoEstoque::Fisico).Sql);
}
const char* const kGrava =
    "UPDATE PRODUTO SET QTD_ATUAL = CAST(:NOVO AS NUMERIC(18,4)) + (COALESCE(QTD_ATUAL, 0) - CAST(:ANTES AS "
    "NUMERIC(18,4))) WHERE CODIGO = :C AND QTD_ATUAL IS DISTINCT FROM CAST(:NOVO AS NUMERIC(18,4)) + "
    "(COALESCE(QTD_ATUAL, 0) - CAST(:ANTES AS NUMERIC(18,4)))";

// Every stock back to zero, and the old versions that leaves collected here, untimed, rather than
// by whichever side reads or writes the products first.
void Zera(data::TConnection& conn) {
    data::TTransactionGuard t(conn);
    data::ExecStatement(conn, "UPDATE PRODUTO SET QTD_ATUAL = 0");
    t.Commit();
    data::ExecScalar(conn, "SELECT COUNT(*) FROM PRODUTO");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-acerta-saldo");
    data::TConnection& conn = banco.conn;
    // the data build writes without waiting for the disk on each page
    conn.Close();
    QProcess::execute("gfix", {"-write", "async", banco.dir.path() + "/BENCH.FDB"});
    conn.Open();
    QElapsedTimer relogio;
    relogio.start();
    PreparaBase(conn);
    std::printf("base: %d products, 2000000 movement rows in %.1f s\n", kProdutos,
                relogio.nsecsElapsed() / 1e9);
    // the runs write as the shop's database does: each commit waits for the disk
    conn.Close();
    QProcess::execute("gfix", {"-write", "sync", banco.dir.path() + "/BENCH.FDB"});
    conn.Open();

    double bare = 1e9, recontagem = 1e9;
    TTrabalhoBench wBare, wPrograma;
    const QString mudancasSql = SqlMudancas();
    for (int volta = 0; volta < 3; ++volta) {
        Zera(conn);
        TTrabalhoBench antes = TrabalhoBench(conn.Database());
        relogio.restart();
        int mudados = 0;
        double soma = 0;
        {
            struct TMudanca {
                int produto;
                double atual, novo;
            };
            QList<TMudanca> mudancas;
            {
                // the user's right first: none needed while the database has no users
                QSqlQuery d(conn.Database());
                d.exec("SELECT COUNT(*) FROM USUARIOS");
                if (d.next() && d.value(0).toInt() > 0) return 2;
            }
            {
                QSqlQuery q(conn.Database());
                q.setForwardOnly(true);
                q.prepare(mudancasSql);
                q.exec();
                while (q.next()) {
                    mudancas.append({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble()});
                    soma += q.value(2).toDouble();
                }
            }
            mudados = int(mudancas.size());
            // the recount's UPDATE prepared once, bound per changed product, a COMMIT per block
            QSqlQuery u(conn.Database());
            u.prepare(QLatin1String(kGrava));
            for (int inicio = 0; inicio < mudados; inicio += purchases::TServicoSaldoEstoque::kBloco) {
                conn.StartTransaction();
                const int fim = std::min(inicio + purchases::TServicoSaldoEstoque::kBloco, mudados);
                for (int i = inicio; i < fim; ++i) {
                    u.bindValue(":NOVO", mudancas[i].novo);
                    u.bindValue(":ANTES", mudancas[i].atual);
                    u.bindValue(":C", mudancas[i].produto);
                    u.exec();
                }
                conn.Commit();
            }
        }
        bare = std::min(bare, relogio.nsecsElapsed() / 1e9);
        wBare = TrabalhoBench(conn.Database()) - antes;

        Zera(conn);
        core::TSessao sessao(&conn);
        sessao.Empresa = 1;
        antes = TrabalhoBench(conn.Database());
        relogio.restart();
        const int n = purchases::TServicoSaldoEstoque(sessao).Recalcula(1);
        recontagem = std::min(recontagem, relogio.nsecsElapsed() / 1e9);
        wPrograma = TrabalhoBench(conn.Database()) - antes;
        const double estoque = data::ExecScalar(conn, "SELECT SUM(QTD_ATUAL) FROM PRODUTO").toDouble();
        if (n != mudados || std::abs(estoque - soma) > 0.001) {
            std::printf("the recount changed %d products to %.3f, the balances say %d and %.3f\n", n, estoque,
                        mudados, soma);
            return 1;
        }
    }
    std::printf("what each side did (the last run of each):\n");
    wPrograma.Imprime("recount");
    wBare.Imprime("bare");
    if (!wPrograma.MesmasGravacoes(wBare)) {
        std::printf("the two sides wrote different rows: no ratio\n");
        return 1;
    }
    const double razao = recontagem / bare;
    std::printf("bare (the same SELECT and UPDATEs): %.2f s  recount: %.2f s  ratio: %.2f (target <= 3)\n",
                bare, recontagem, razao);
    return razao <= 3 ? 0 : 1;
}
