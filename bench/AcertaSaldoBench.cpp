// The physical stock recount of 100,000 products over 2,000,000 movement rows (purchases,
// sales and their components, NF-e items, returns, the stock journal and service orders)
// against its bare limit in the same run: the aggregate SELECT of the balances through a
// prepared statement of the client layer, fetched whole, then one bound UPDATE per changed
// product with a COMMIT per block of them, as the recount commits. Target: within 3 times the
// bare side; the ratio is printed and a run above it exits 1. Run: build/bench/bench_acerta_saldo
#include "BaseBench.h"
#include "core/Sessao.h"
#include "platform/data/Query.h"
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

// The balances as the bare side reads them: the same sources and conditions, no casts, no
// per-product filter.
const char* const kBare =
    "SELECT PRODUTO, SUM(E) - SUM(S) FROM ("
    "SELECT I.FK_PRODUTO AS PRODUTO, I.QTD AS E, 0 AS S FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = "
    "I.FK_COMPRA WHERE C.STATUS = 'F' UNION ALL "
    "SELECT D.ID_PRODUTO, 0, D.QTD FROM VENDAS_DETALHE D JOIN VENDAS_MASTER V ON V.CODIGO = D.FKVENDA WHERE "
    "COALESCE(D.OS, '') = '' AND COALESCE(V.SITUACAO, '') <> 'C' UNION ALL "
    "SELECT VC.ID_PRODUTO, 0, VC.QTD FROM VENDAS_COMPOSICAO VC JOIN VENDAS_DETALHE D ON D.CODIGO = "
    "VC.FK_VENDA_DETALHE JOIN VENDAS_MASTER V ON V.CODIGO = D.FKVENDA WHERE COALESCE(V.SITUACAO, '') <> 'C' "
    "UNION ALL "
    "SELECT ND.ID_PRODUTO, IIF(N.MOVIMENTO = 'E', ND.QTD, 0), IIF(N.MOVIMENTO = 'S', ND.QTD, 0) FROM "
    "NFE_DETALHE ND JOIN NFE_MASTER N ON N.CODIGO = ND.FKNFE WHERE ND.GERA_ES = 'S' AND N.SITUACAO NOT IN "
    "('3', '5', '6') UNION ALL "
    "SELECT DD.FK_PRODUTO, DD.QTD, 0 FROM DEVOLUCAO_DETALHE DD JOIN DEVOLUCAO_MASTER DM ON DM.CODIGO = "
    "DD.FK_DEVOLUCAO WHERE COALESCE(DM.SITUACAO, '') <> 'C' UNION ALL "
    "SELECT DC.ID_PRODUTO, 0, DC.QTD_DEVOLVIDA FROM DEVOLUCAO_COMPRA_D DC JOIN DEVOLUCA_COMPRA_M M ON "
    "M.CODIGO "
    "= DC.FK_DEVOLUCAO_COMPRA_M WHERE COALESCE(M.SITUACAO, '') <> 'C' UNION ALL "
    "SELECT A.FKPRODUTO, IIF(A.E_S = 'E', A.QTD_A, 0), IIF(A.E_S = 'S', A.QTD_A, 0) FROM ACERTA_ESTOQUE A "
    "WHERE A.E_S IN ('E', 'S') AND COALESCE(A.TRANSACAO, '') NOT STARTING WITH 'NF-E ' UNION ALL "
    "SELECT OD.FK_PRODUTO, 0, OD.QTD FROM OS_DETALHE OD JOIN OS_MASTER OM ON OM.CODIGO = OD.FK_OS_MASTER "
    "WHERE COALESCE(OM.SITUACAO, '') <> 'C') GROUP BY PRODUTO";

void Zera(data::TConnection& conn) {
    data::TTransactionGuard t(conn);
    data::ExecStatement(conn, "UPDATE PRODUTO SET QTD_ATUAL = 0");
    t.Commit();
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
    for (int volta = 0; volta < 3; ++volta) {
        Zera(conn);
        relogio.restart();
        int mudados = 0;
        double soma = 0;
        {
            conn.StartTransaction();
            QSqlQuery q(conn.Database());
            q.setForwardOnly(true);
            q.prepare(QLatin1String(kBare));
            q.exec();
            QList<QPair<int, double>> saldos;
            while (q.next())
                if (q.value(1).toDouble() != 0) {
                    saldos.append({q.value(0).toInt(), q.value(1).toDouble()});
                    soma += q.value(1).toDouble();
                }
            q.finish();
            conn.Commit();
            mudados = int(saldos.size());
            // one bound UPDATE per changed product, a COMMIT per block as the recount commits
            QSqlQuery u(conn.Database());
            u.prepare("UPDATE PRODUTO SET QTD_ATUAL = :Q WHERE CODIGO = :C");
            for (int inicio = 0; inicio < mudados; inicio += purchases::TServicoSaldoEstoque::kBloco) {
                conn.StartTransaction();
                const int fim = std::min(inicio + purchases::TServicoSaldoEstoque::kBloco, mudados);
                for (int i = inicio; i < fim; ++i) {
                    u.bindValue(":Q", saldos[i].second);
                    u.bindValue(":C", saldos[i].first);
                    u.exec();
                }
                conn.Commit();
            }
        }
        bare = std::min(bare, relogio.nsecsElapsed() / 1e9);

        Zera(conn);
        core::TSessao sessao(&conn);
        sessao.Empresa = 1;
        relogio.restart();
        const int n = purchases::TServicoSaldoEstoque(sessao).Recalcula(1);
        recontagem = std::min(recontagem, relogio.nsecsElapsed() / 1e9);
        const double estoque = data::ExecScalar(conn, "SELECT SUM(QTD_ATUAL) FROM PRODUTO").toDouble();
        if (n != mudados || std::abs(estoque - soma) > 0.001) {
            std::printf("the recount changed %d products to %.3f, the balances say %d and %.3f\n", n, estoque,
                        mudados, soma);
            return 1;
        }
    }
    const double razao = recontagem / bare;
    std::printf("bare SELECT + UPDATE: %.2f s  recount: %.2f s  ratio: %.2f (target <= 3)\n", bare,
                recontagem, razao);
    return razao <= 3 ? 0 : 1;
}
