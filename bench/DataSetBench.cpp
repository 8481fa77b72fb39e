// Opening and filtering a 100,000-row product table through the dataset, the way the
// product list does it: first packet of an ordered query, a prefix filter, a bar-code
// lookup and a full fetch, each beside its bare side: the driver's own prepare, execute and
// fetch of the same rows and columns.
// Targets: 2x for the first packets, 3x for the lookup and the full fetch.
// Run: build/bench/bench_dataset
#include "BaseBench.h"
#include "Razao.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qelt::data;

namespace {

struct Fixture : TBaseBench {
    Fixture() : TBaseBench("bench") {
        TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_CUSTO, PR_VENDA, "
                  "QTD_ATUAL, QTD_FISCAL, NCM, ATIVO) VALUES (:C, 1, :D, :B, 'UN', :PC, :PV, 10, 10, "
                  "'22021000', 'S')");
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
    }
};

Fixture& Db() {
    static Fixture f;
    return f;
}

void OpenOrderedFirstPacket(benchmark::State& state) {
    for (auto _ : state) {
        TQuery q(&Db().conn);
        q.SetSQL("SELECT * FROM PRODUTO /*where*/ ORDER BY DESCRICAO");
        q.Open();
        benchmark::DoNotOptimize(q.FetchedCount());
    }
}

// The list screens name the index for their sort: the engine then walks it and hands
// the first rows at once instead of sorting the whole table first.
void OpenOrderedByIndexFirstPacket(benchmark::State& state) {
    for (auto _ : state) {
        TQuery q(&Db().conn);
        q.SetSQL(
            "SELECT * FROM PRODUTO /*where*/ PLAN (PRODUTO ORDER IX_PRODUTO_DESCRICAO) ORDER BY DESCRICAO");
        q.Open();
        benchmark::DoNotOptimize(q.FetchedCount());
    }
}

// The bare limits: the driver's own prepare, execute and fetch of the same rows.
void BareFirstPacket(benchmark::State& state, const char* sql, const char* prefix) {
    static const int columns = [] {
        QSqlQuery q(Db().conn.Database());
        q.exec("SELECT * FROM PRODUTO WHERE 1 = 0");
        return q.record().count();
    }();
    for (auto _ : state) {
        QSqlQuery q(Db().conn.Database());
        q.setForwardOnly(true);
        q.prepare(QString::fromLatin1(sql));
        if (prefix) q.bindValue(":P", QString::fromLatin1(prefix));
        q.exec();
        int n = 0;
        while (n < 150 && q.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}
void BareOrderedByIndexFirstPacket(benchmark::State& state) {
    BareFirstPacket(
        state, "SELECT * FROM PRODUTO PLAN (PRODUTO ORDER IX_PRODUTO_DESCRICAO) ORDER BY DESCRICAO", nullptr);
}
void BareFilterByPrefix(benchmark::State& state) {
    BareFirstPacket(state, "SELECT * FROM PRODUTO WHERE DESCRICAO STARTING WITH :P ORDER BY DESCRICAO",
                    "CAFE TIPO 0123");
}

void FilterByPrefix(benchmark::State& state) {
    for (auto _ : state) {
        TQuery q(&Db().conn);
        q.SetSQL("SELECT * FROM PRODUTO /*where*/ ORDER BY DESCRICAO");
        q.ReplaceMarker("/*where*/", "WHERE DESCRICAO STARTING WITH :P");
        q.ParamByName("P").SetAsString("CAFE TIPO 0123");
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
    }
}

void LookupByBarCode(benchmark::State& state) {
    TQuery q(&Db().conn);
    q.SetSQL("SELECT CODIGO, DESCRICAO, PR_VENDA FROM PRODUTO WHERE CODBARRA = :B");
    int i = 0;
    for (auto _ : state) {
        q.Close();
        q.ParamByName("B").SetAsString(QString("789%1").arg(++i % 100000 + 1, 10, 10, QChar('0')));
        q.Open();
        benchmark::DoNotOptimize(q.FieldByName("CODIGO").AsInteger());
    }
}

// The dataset's lookup reads in a transaction of its own: so does its bare side.
void BareLookupByBarCode(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        Db().conn.StartTransaction();
        QSqlQuery q(Db().conn.Database());
        q.setForwardOnly(true);
        q.prepare("SELECT CODIGO, DESCRICAO, PR_VENDA FROM PRODUTO WHERE CODBARRA = :B");
        q.bindValue(":B", QString("789%1").arg(++i % 100000 + 1, 10, 10, QChar('0')));
        if (!q.exec() || !q.next()) state.SkipWithError(qPrintable(q.lastError().text()));
        benchmark::DoNotOptimize(q.value(0).toInt());
        q.finish();
        Db().conn.Commit();
    }
}

void BareFetchEveryRow(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(Db().conn.Database());
        q.setForwardOnly(true);
        q.exec("SELECT * FROM PRODUTO");
        const int columns = q.record().count();
        int n = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

void FetchEveryRow(benchmark::State& state) {
    for (auto _ : state) {
        TQuery q(&Db().conn);
        q.SetSQL("SELECT * FROM PRODUTO");
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
    }
}

} // namespace

BENCHMARK(OpenOrderedFirstPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenOrderedByIndexFirstPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(BareOrderedByIndexFirstPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterByPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(BareFilterByPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(LookupByBarCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareLookupByBarCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(FetchEveryRow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareFetchEveryRow)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db(); // the 100,000 rows are written before any timing starts
    return qelt::bench::RodaComparando(argc, argv,
                                       {{"OpenOrderedByIndexFirstPacket", "BareOrderedByIndexFirstPacket", 2},
                                        {"FilterByPrefix", "BareFilterByPrefix", 2},
                                        {"LookupByBarCode", "BareLookupByBarCode", 3},
                                        {"FetchEveryRow", "BareFetchEveryRow", 3}});
}
