// The product list and the stock movement of every sale item on 100,000 products, each
// beside its bare limit in the same run: the list opened by description and a prefix search
// against the bare indexed SELECT of the first 150 rows; AtualizaEstoque against a bare
// relative UPDATE and COMMIT. Targets 2x. Run: build/bench/bench_estoque
#include "BaseBench.h"
#include "Razao.h"
#include "core/Sessao.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoEstoque.h"
#include "registers/produtos/ServicoListaProdutos.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

struct BaseEstoque : TBaseBench {
    BaseEstoque() : TBaseBench("bench_estoque") {
        data::TTransactionGuard t(conn);
        QSqlQuery g(conn.Database());
        for (int i = 1; i <= 20; ++i)
            g.exec(QStringLiteral("INSERT INTO GRUPO (CODIGO, DESCRICAO) VALUES (%1, 'GRUPO %1')").arg(i));
        QSqlQuery q(conn.Database());
        q.prepare("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, REFERENCIA, UNIDADE, PR_CUSTO, "
                  "PR_VENDA, "
                  "QTD_ATUAL, QTD_FISCAL, NCM, ATIVO, GRUPO, SERVICO) VALUES (:C, 1, :D, :B, :R, 'UN', :PC, "
                  ":PV, 10, "
                  "10, '22021000', :A, :G, 'N')");
        static const char* words[] = {"ARROZ", "FEIJAO", "CAFE", "ACUCAR", "OLEO", "LEITE", "SABAO", "AGUA"};
        for (int i = 1; i <= 100000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":D", QString("%1 TIPO %2").arg(words[i % 8]).arg(i, 6, 10, QChar('0')));
            q.bindValue(":B", QString("789%1").arg(i, 10, 10, QChar('0')));
            q.bindValue(":R", QString("R%1").arg(i));
            q.bindValue(":PC", i * 0.01);
            q.bindValue(":PV", i * 0.02);
            q.bindValue(":A", i % 50 == 0 ? "N" : "S");
            q.bindValue(":G", i % 20 + 1);
            q.exec();
        }
        t.Commit();
        QSqlQuery s(conn.Database());
        s.exec("SET STATISTICS INDEX IX_PRODUTO_DESCRICAO");
    }
};

BaseEstoque& Db() {
    static BaseEstoque b;
    return b;
}

core::TSessao Sessao() {
    core::TSessao s(&Db().conn);
    s.Empresa = 1;
    return s;
}

void ListaPorDescricao(benchmark::State& state) {
    for (auto _ : state) {
        data::TQuery q(&Db().conn);
        q.SetSQL(registers::TServicoListaProdutos::SQLLista());
        registers::TFiltroProdutos f; // "Ativos", by description ascending, as the list opens
        registers::TServicoListaProdutos::Pesquisa(q, f);
        benchmark::DoNotOptimize(q.FetchedCount());
    }
}

void ListaPrefixo(benchmark::State& state) {
    for (auto _ : state) {
        data::TQuery q(&Db().conn);
        q.SetSQL(registers::TServicoListaProdutos::SQLLista());
        registers::TFiltroProdutos f;
        f.Texto = QStringLiteral("cafe tipo 01");
        registers::TServicoListaProdutos::Pesquisa(q, f);
        benchmark::DoNotOptimize(q.FetchedCount());
    }
}

// The bare limit of both: the driver's prepare, execute and fetch of the first 150 rows of
// the indexed SELECT.
void BarePrimeiros150(benchmark::State& state) {
    static const int colunas = [] {
        QSqlQuery q(Db().conn.Database());
        q.exec("SELECT * FROM PRODUTO WHERE 1 = 0");
        return q.record().count();
    }();
    for (auto _ : state) {
        QSqlQuery q(Db().conn.Database());
        q.setForwardOnly(true);
        q.prepare("SELECT * FROM PRODUTO PLAN (PRODUTO ORDER IX_PRODUTO_DESCRICAO) ORDER BY DESCRICAO");
        q.exec();
        int n = 0;
        while (n < 150 && q.next()) {
            for (int c = 0; c < colunas; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

void AtualizaEstoque(benchmark::State& state) {
    registers::TServicoEstoque estoque(Sessao());
    int i = 0;
    for (auto _ : state)
        estoque.AtualizaEstoque(++i % 100000 + 1, 1, 0, "S", "R");
}

void BareUpdateCommit(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        Db().conn.StartTransaction();
        QSqlQuery q(Db().conn.Database());
        q.prepare("UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - :Q WHERE CODIGO = :C");
        q.bindValue(":Q", 1.0);
        q.bindValue(":C", ++i % 100000 + 1);
        q.exec();
        Db().conn.Commit();
    }
}

} // namespace

BENCHMARK(ListaPorDescricao)->Unit(benchmark::kMillisecond);
BENCHMARK(ListaPrefixo)->Unit(benchmark::kMillisecond);
BENCHMARK(BarePrimeiros150)->Unit(benchmark::kMillisecond);
BENCHMARK(AtualizaEstoque)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareUpdateCommit)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db(); // the 100,000 rows are written before any timing starts
    return qelt::bench::RodaComparando(argc, argv,
                                       {{"ListaPorDescricao", "BarePrimeiros150", 2},
                                        {"ListaPrefixo", "BarePrimeiros150", 2},
                                        {"AtualizaEstoque", "BareUpdateCommit", 2}});
}
