// Adding a purchase item by bar code through the product box on 100,000 products, beside
// its bare limit in the same run: the indexed SELECT by bar code, one INSERT of the item,
// the totals UPDATE and a COMMIT, each through the driver inside the transaction. Target 3x
// (wall time). Run: build/bench/bench_compra
#include "BaseBench.h"
#include "Razao.h"
#include "core/Sessao.h"
#include "platform/data/Query.h"
#include "purchases/BuscaProduto.h"
#include "purchases/ServicoCompra.h"
#include "purchases/Tabelas.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

struct BaseCompra : TBaseBench {
    int compra = 0;
    BaseCompra() : TBaseBench("bench_compra") {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF) VALUES (1, 'LOJA', 'PA')");
        q.exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, FORN, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, "
               "'FORNECEDOR', "
               "'SP', 'S', '', 'R', '1', 'B')");
        q.prepare("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_CUSTO, PR_VENDA, "
                  "QTD_ATUAL, "
                  "ATIVO, SERVICO) VALUES (:C, 1, :D, :B, 'UN', :PC, :PV, 10, 'S', 'N')");
        static const char* words[] = {"ARROZ", "FEIJAO", "CAFE", "ACUCAR", "OLEO", "LEITE", "SABAO", "AGUA"};
        for (int i = 1; i <= 100000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":D", QString("%1 TIPO %2").arg(words[i % 8]).arg(i, 6, 10, QChar('0')));
            q.bindValue(":B", QString("789%1").arg(i, 10, 10, QChar('0')));
            q.bindValue(":PC", i * 0.01);
            q.bindValue(":PV", i * 0.02);
            q.exec();
        }
        t.Commit();
        core::TSessao s(&conn);
        s.Empresa = 1;
        purchases::TServicoCompra servico(s);
        auto c = servico.NovaCompra();
        c.Set("FORNECEDOR", 9);
        compra = servico.GravaCompra(c);
    }
};

BaseCompra& Db() {
    static BaseCompra b;
    return b;
}

QString Barra(int i) {
    return QString("789%1").arg(1 + (i * 7919) % 100000, 10, 10, QChar('0'));
}

void ItemPelaCaixa(benchmark::State& state) {
    core::TSessao s(&Db().conn);
    s.Empresa = 1;
    purchases::TServicoCompra servico(s);
    const purchases::TRegistro compra = servico.Compra(Db().compra);
    int i = 0;
    for (auto _ : state) {
        // what the search dialog runs for the scanned code, then the insert of the chosen product
        const auto busca = purchases::MontaBuscaProduto(Db().conn, Barra(++i), true);
        const auto achados = purchases::LeLinhas(Db().conn, busca.Sql, busca.Params);
        benchmark::DoNotOptimize(
            servico.AdicionaPelaCaixa(compra, QStringLiteral("1*"), achados.front().I("CODIGO")));
    }
}

void ItemBare(benchmark::State& state) {
    data::TConnection& conn = Db().conn;
    int i = 0;
    for (auto _ : state) {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare("SELECT CODIGO, DESCRICAO, PR_CUSTO, PR_VENDA FROM PRODUTO WHERE CODBARRA = :B");
        q.bindValue(":B", Barra(++i));
        q.exec();
        q.next();
        QSqlQuery ins(conn.Database());
        ins.prepare("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, DESCRICAO, QTD, VL_UNITARIO, "
                    "VL_ITEM) "
                    "VALUES (:ID, :C, :I, :P, :D, 1, :U, :U)");
        ins.bindValue(":ID", 1000000 + i);
        ins.bindValue(":C", Db().compra + 1);
        ins.bindValue(":I", i % 30000);
        ins.bindValue(":P", q.value(0));
        ins.bindValue(":D", q.value(1));
        ins.bindValue(":U", q.value(2));
        ins.exec();
        QSqlQuery up(conn.Database());
        up.prepare(
            "UPDATE COMPRA SET SUBTOTAL = (SELECT SUM(VL_ITEM) FROM COMPRA_ITENS WHERE FK_COMPRA = :C) "
            "WHERE ID = :C2");
        up.bindValue(":C", Db().compra + 1);
        up.bindValue(":C2", Db().compra + 1);
        up.exec();
        t.Commit();
    }
}

} // namespace

BENCHMARK(ItemPelaCaixa)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(ItemBare)->Unit(benchmark::kMicrosecond)->Iterations(2000);
int main(int argc, char** argv) {
    return qelt::bench::RodaComparando(argc, argv, {{"ItemPelaCaixa", "ItemBare", 3}});
}
