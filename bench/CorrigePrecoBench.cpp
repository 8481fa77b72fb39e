// The batch price change over 100,000 products (a count may be given as the first
// argument) on the database writing synchronously, as a shop's does, against a bare loop of
// the same statements: each product's price and margin in one update, its log row under a key
// the generator gives a block at a time, one commit per block of products, both as a supervisor
// (the command's right). The sides alternate (program, bare, program, bare), each from the products
// written afresh, and the server's counts must show both wrote the same rows to the same tables or
// no ratio is given. The run should finish within 15 s and within 1.5 times the bare loop (medians).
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

double Mediana(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int quantidade = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    constexpr int kVoltas = 2; // program, bare, program, bare: neither side always pays the first run
    const int bloco = registers::TServicoCorrigePreco::kBloco;
    QElapsedTimer relogio;
    TBaseBench banco("bench-corrige-preco");
    data::TConnection& conn = banco.conn;
    // the batch change is a supervisor's command: both sides run as one
    data::ExecStatement(conn, "INSERT INTO USUARIOS (CODIGO, LOGIN, NOME, ATIVO, SUPERVISOR) VALUES (1, "
                              "'SUPERVISOR', 'SUPERVISOR', 'S', 'S')");
    core::TSessao sessao(&conn);
    sessao.Usuario = 1;
    const auto bare = [&] {
        const QDate hoje = QDate::currentDate();
        // the rights check's reads: users exist, and this one is an active supervisor
        if (data::ExecScalar(conn, "SELECT COUNT(*) FROM USUARIOS").toInt() == 0 ||
            data::ExecScalar(
                conn,
                "SELECT 1 FROM USUARIOS WHERE CODIGO = :U AND SUPERVISOR = 'S' AND COALESCE(ATIVO, "
                "'S') = 'S'",
                {{"U", sessao.Usuario}})
                .isNull())
            return 0;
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
        return quantidade;
    };
    int passos = 0, alterados = 0, alteradosBare = 0;
    QList<double> tPrograma, tBare;
    TTrabalhoBench wPrograma, wBare;
    for (int volta = 0; volta < kVoltas; ++volta) {
        PreparaProdutos(conn, quantidade);
        TTrabalhoBench antes = TrabalhoBench(conn.Database());
        passos = 0;
        relogio.restart();
        alterados = registers::TServicoCorrigePreco(sessao).Executa(0, 20, [&](int, int) {
            ++passos;
            return true;
        });
        tPrograma << relogio.nsecsElapsed() / 1e9;
        wPrograma = TrabalhoBench(conn.Database()) - antes;

        PreparaProdutos(conn, quantidade);
        antes = TrabalhoBench(conn.Database());
        relogio.restart();
        alteradosBare = bare();
        tBare << relogio.nsecsElapsed() / 1e9;
        wBare = TrabalhoBench(conn.Database()) - antes;
    }
    std::printf("what each side did (the last run of each):\n");
    wPrograma.Imprime("batch run");
    wBare.Imprime("bare loop");
    if (!wPrograma.MesmasLinhas(wBare) || alterados != quantidade || alteradosBare != quantidade) {
        std::printf("the two sides wrote different rows (repriced %d and %d of %d): no ratio\n", alterados,
                    alteradosBare, quantidade);
        return 1;
    }
    const double run = Mediana(tPrograma), base = Mediana(tBare);
    const auto faixa = [](const QList<double>& v) {
        return QString::asprintf("%.2f-%.2f s", *std::min_element(v.begin(), v.end()),
                                 *std::max_element(v.begin(), v.end()));
    };
    std::printf("products %d, repriced %d, progress steps %d, sides alternated %d times each\n"
                "bare loop %.2f s (%s)\nbatch run %.2f s (%s) (%.2fx)\n",
                quantidade, alterados, passos, kVoltas, base, qPrintable(faixa(tBare)), run,
                qPrintable(faixa(tPrograma)), run / base);
    return run <= 15 && run <= 1.5 * base ? 0 : 1;
}
