// Adding a quote item by bar code on 100,000 products, beside its bare limit in the same run:
// the bare indexed SELECT by bar code + INSERT of the item row + UPDATE of the quote's totals
// + COMMIT, as plain prepared statements through the client library. Target 5x.
// Run: build/bench/bench_orcamento
#include "BaseBench.h"
#include "Razao.h"
#include "core/Sessao.h"
#include "orders/ServicoOrcamento.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

constexpr int kOrcamentos = 5000, kItensPorOrcamento = 20;

struct BaseOrcamento : TBaseBench {
    BaseOrcamento() : TBaseBench("bench_orcamento") {
        data::TTransactionGuard t(conn);
        QSqlQuery e(conn.Database());
        e.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA) VALUES (1, 'LOJA')");
        QSqlQuery q(conn.Database());
        q.prepare(
            "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, PRECO_ATACADO, "
            "QTD_ATACADO, ATIVO) VALUES (:C, 1, :D, :B, 'UN', :PV, :PA, 10, 'S')");
        for (int i = 1; i <= 100000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":D", QString("PRODUTO %1").arg(i, 6, 10, QChar('0')));
            q.bindValue(":B", QString("789%1").arg(i, 10, 10, QChar('0')));
            q.bindValue(":PV", 1 + i * 0.01);
            q.bindValue(":PA", i * 0.01);
            q.exec();
        }
        // the quotes the items go into, a few items each as on a counter
        QSqlQuery o(conn.Database());
        o.prepare(
            "INSERT INTO ORCAMENTO (CODIGO, FKEMPRESA, SITUACAO, SUBTOTAL, DESCONTO, TOTAL) VALUES (:C, 1, "
            "'A', 0, 0, 0)");
        for (int i = 1; i <= 2 * kOrcamentos; ++i) {
            o.bindValue(":C", i);
            o.exec();
        }
        t.Commit();
        QSqlQuery s(conn.Database());
        s.exec("SET STATISTICS INDEX IX_PRODUTO_CODBARRA");
    }
    core::TSessao Sessao() {
        core::TSessao s(&conn);
        s.Empresa = 1;
        s.Usuario = 1;
        return s;
    }
};

BaseOrcamento& Db() {
    static BaseOrcamento b;
    return b;
}

QString Barras(int i) {
    return QString("789%1").arg(i % 100000 + 1, 10, 10, QChar('0'));
}

int Orcamento(int i, int primeiro) {
    return primeiro + (i / kItensPorOrcamento) % kOrcamentos;
}

void ItemPorCodigoDeBarras(benchmark::State& state) {
    orders::TServicoOrcamento servico(Db().Sessao());
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(servico.InsereItemCodigoBarras(Orcamento(i, 1), Barras(i * 7919), 1));
    }
}

// The bare limit: the indexed SELECT by bar code, the item row, the quote's totals, one commit.
void BareItem(benchmark::State& state) {
    int i = 0, chave = 1000000000;
    for (auto _ : state) {
        ++i;
        Db().conn.StartTransaction();
        QSqlQuery s(Db().conn.Database());
        s.setForwardOnly(true);
        s.prepare("SELECT CODIGO, DESCRICAO, PR_VENDA FROM PRODUTO WHERE CODBARRA = :B");
        s.bindValue(":B", Barras(i * 7919));
        s.exec();
        s.next();
        const double preco = s.value(2).toDouble();
        QSqlQuery ins(Db().conn.Database());
        ins.prepare(
            "INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, ITEM, FK_PRODUTO, DESCRICAO, QTD, PRECO, "
            "TOTAL) VALUES (:C, :O, :I, :P, :D, 1, :PR, :T)");
        ins.bindValue(":C", ++chave);
        ins.bindValue(":O", Orcamento(i, kOrcamentos + 1));
        ins.bindValue(":I", i % kItensPorOrcamento + 1);
        ins.bindValue(":P", s.value(0));
        ins.bindValue(":D", s.value(1));
        ins.bindValue(":PR", preco);
        ins.bindValue(":T", preco);
        ins.exec();
        QSqlQuery up(Db().conn.Database());
        up.prepare("UPDATE ORCAMENTO SET SUBTOTAL = SUBTOTAL + :T, TOTAL = TOTAL + :T WHERE CODIGO = :O");
        up.bindValue(":T", preco);
        up.bindValue(":O", Orcamento(i, kOrcamentos + 1));
        up.exec();
        Db().conn.Commit();
    }
}

} // namespace

BENCHMARK(ItemPorCodigoDeBarras)->Unit(benchmark::kMillisecond);
BENCHMARK(BareItem)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db(); // the 100,000 rows are written before any timing starts
    return qelt::bench::RodaComparando(argc, argv, {{"ItemPorCodigoDeBarras", "BareItem", 5}});
}
