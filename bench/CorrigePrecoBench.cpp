// The batch price change over 100,000 products (a count may be given as the first
// argument) on the database writing synchronously, as a shop's does, against a bare loop of
// the same statements: each product's price and margin in one update, its log row under a key
// the generator gives a block at a time, one commit per block of products. Each side starts from
// a fresh copy of the products. The run should finish within 15 s and within 1.5 times the bare
// loop.
// Run: build/bench/bench_corrige_preco [products]
#include "BaseBench.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoCorrigePreco.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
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
    const int bloco = registers::TServicoCorrigePreco::kBloco;
    QElapsedTimer relogio;
    TBaseBench bareBanco("bench-corrige-preco-bare");
    data::TConnection& conn = bareBanco.conn;
    PreparaProdutos(conn, quantidade);
    relogio.start();
    {
        const QDate hoje = QDate::currentDate();
        for (int inicio = 1; inicio <= quantidade; inicio += bloco) {
            const int fim = std::min(inicio + bloco - 1, quantidade);
            data::TTransactionGuard t(conn);
            int chave =
                data::ReservaChaves(conn, "GEN_ACERTA_ESTOQUE_ID", "ACERTA_ESTOQUE", fim - inicio + 1);
            for (int codigo = inicio; codigo <= fim; ++codigo) {
                data::ExecStatement(
                    conn, "UPDATE PRODUTO SET PR_VENDA = :PRECO, MARGEM = :MARGEM WHERE CODIGO = :CODIGO",
                    {{"PRECO", 13.2}, {"MARGEM", 20.0}, {"CODIGO", codigo}});
                data::ExecStatement(
                    conn,
                    QString::fromUtf8("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, E_S, TRANSACAO, DATA) "
                                      "VALUES (:CODIGO, :PRODUTO, 'P', 'AJUSTE DE PREÇO EM LOTE', :DATA)"),
                    {{"CODIGO", chave++}, {"PRODUTO", codigo}, {"DATA", hoje}});
            }
            t.Commit();
        }
    }
    const double bare = relogio.nsecsElapsed() / 1e9;

    TBaseBench programaBanco("bench-corrige-preco");
    PreparaProdutos(programaBanco.conn, quantidade);
    core::TSessao sessao(&programaBanco.conn);
    int passos = 0;
    relogio.restart();
    const int alterados = registers::TServicoCorrigePreco(sessao).Executa(0, 20, [&](int, int) {
        ++passos;
        return true;
    });
    const double run = relogio.nsecsElapsed() / 1e9;

    std::printf("products %d, repriced %d, progress steps %d\nbare loop %.2f s\nbatch run %.2f s (%.2fx)\n",
                quantidade, alterados, passos, bare, run, run / bare);
    return run <= 15 && run <= 1.5 * bare && alterados == quantidade ? 0 : 1;
}
