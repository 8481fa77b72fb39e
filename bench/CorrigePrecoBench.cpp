// The batch price change over 100,000 products (a count may be given as the first
// argument) against a bare loop of the same per-product statements and commit. The run
// should stay within 5 times the bare loop.
// Each side commits once per product, about nine page writes each: with the database's
// synchronous writes on, both sides waited mostly on a disk that other builds share, four to
// eleven minutes a side (one run past twenty minutes), and the ratio swung with that load
// (2.81x, 0.62x). The bench's copy writes asynchronously, so both sides time the statements and
// the engine's work.
// Run: build/bench/bench_corrige_preco [products]
#include "BaseBench.h"
#include "registers/produtos/ServicoCorrigePreco.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

using namespace qelt;

namespace {

void PreparaProdutos(data::TConnection& conn, int quantidade) {
    data::ExecStatement(conn, "DELETE FROM ACERTA_ESTOQUE");
    data::ExecStatement(conn, "DELETE FROM PRODUTO");
    // reading the deleted rows collects them here, not in the next side's first statements
    data::ExecScalar(conn, "SELECT COUNT(*) FROM ACERTA_ESTOQUE");
    data::ExecScalar(conn, "SELECT COUNT(*) FROM PRODUTO");
    data::TTransactionGuard t(conn);
    QSqlQuery q(conn.Database());
    q.prepare("INSERT INTO PRODUTO (CODIGO, GRUPO, PR_CUSTO, PERC_CUSTO, PR_CUSTO2, MARGEM, PR_VENDA) "
              "VALUES (:C, 1, 10, 10, 11, 30, 12)");
    for (int i = 1; i <= quantidade; ++i) {
        q.bindValue(":C", i);
        q.exec();
    }
    t.Commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int quantidade = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    TBaseBench banco("bench-corrige-preco", true);
    data::TConnection& conn = banco.conn;

    PreparaProdutos(conn, quantidade);
    QElapsedTimer relogio;
    relogio.start();
    {
        const QDate hoje = QDate::currentDate();
        int chave = 1;
        for (int codigo = 1; codigo <= quantidade; ++codigo) {
            data::TTransactionGuard t(conn);
            data::ExecStatement(conn, "UPDATE PRODUTO SET PR_VENDA = :PRECO WHERE CODIGO = :CODIGO",
                                {{"PRECO", 13.2}, {"CODIGO", codigo}});
            data::ExecStatement(
                conn,
                QString::fromUtf8("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, E_S, TRANSACAO, DATA) "
                                  "VALUES (:CODIGO, :PRODUTO, 'P', 'AJUSTE DE PREÇO EM LOTE', :DATA)"),
                {{"CODIGO", chave++}, {"PRODUTO", codigo}, {"DATA", hoje}});
            data::ExecStatement(conn, "UPDATE PRODUTO SET MARGEM = :MARGEM WHERE CODIGO = :CODIGO",
                                {{"MARGEM", 20.0}, {"CODIGO", codigo}});
            t.Commit();
        }
    }
    const double bare = relogio.nsecsElapsed() / 1e9;

    PreparaProdutos(conn, quantidade);
    core::TSessao sessao(&conn);
    relogio.restart();
    const int alterados = registers::TServicoCorrigePreco(sessao).Executa(0, 20);
    const double run = relogio.nsecsElapsed() / 1e9;

    std::printf("products %d, repriced %d\nbare loop %.2f s\nbatch run %.2f s (%.2fx)\n", quantidade,
                alterados, bare, run, run / bare);
    return run <= 5 * bare && alterados == quantidade ? 0 : 1;
}
