// The ABC curve over 20,000 products sold through a year, against the bare work: the
// aggregate SELECT plus the scratch rows written by one prepared INSERT under one COMMIT,
// straight through the driver. Target 5x.
// Run: build/bench/bench_curva_abc
#include "BaseBench.h"
#include "Razao.h"
#include "platform/data/Query.h"
#include "reports/CurvaAbc.h"

#include <QDate>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

constexpr int kProdutos = 20000;

struct Fixture : TBaseBench {
    Fixture() : TBaseBench("bench_curva_abc") {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO) VALUES (?, 1, ?)");
        for (int p = 1; p <= kProdutos; ++p) {
            q.addBindValue(p);
            q.addBindValue(QString("PRODUTO %1").arg(p));
            q.exec();
        }
        const QDate inicio = QDate::currentDate().addDays(-365);
        q.prepare(
            "INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, FKEMPRESA) VALUES (?, ?, 'F', 1)");
        for (int v = 1; v <= 365 * 20; ++v) {
            q.addBindValue(v);
            q.addBindValue(inicio.addDays(v % 365));
            q.exec();
        }
        q.prepare(
            "INSERT INTO VENDAS_DETALHE (FKVENDA, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (?, ?, 1, ?, ?)");
        for (int i = 0; i < kProdutos * 3; ++i) {
            const double total = 1 + (i * 7919) % 500;
            q.addBindValue(1 + i % (365 * 20));
            q.addBindValue(1 + i % kProdutos);
            q.addBindValue(total);
            q.addBindValue(total);
            q.exec();
        }
        t.Commit();
    }
};

Fixture& Db() {
    static Fixture f;
    return f;
}

void Bare(benchmark::State& state) {
    Fixture& f = Db();
    const QDate de = QDate::currentDate().addDays(-365), ate = QDate::currentDate();
    for (auto _ : state) {
        data::TTransactionGuard t(f.conn);
        QSqlQuery s(f.conn.Database());
        s.setForwardOnly(true);
        s.prepare("SELECT VD.ID_PRODUTO, SUM(VD.QTD), SUM(VD.TOTAL) FROM VENDAS_DETALHE VD JOIN "
                  "VENDAS_MASTER VM ON "
                  "VM.CODIGO = VD.FKVENDA WHERE NOT (VM.SITUACAO IN ('A', 'C')) AND VM.FKEMPRESA BETWEEN ? "
                  "AND ? AND "
                  "VM.DATA_EMISSAO BETWEEN ? AND ? GROUP BY VD.ID_PRODUTO ORDER BY 3 DESC");
        for (const QVariant& v : {QVariant(0), QVariant(1000), QVariant(de), QVariant(ate)})
            s.addBindValue(v);
        s.exec();
        QSqlQuery d(f.conn.Database());
        d.exec("DELETE FROM CURVA_ABC");
        QSqlQuery ins(f.conn.Database());
        ins.prepare(
            "INSERT INTO CURVA_ABC (ID_PRODUTO, QTD, TOTAL, PERCENTUAL, CURVA) VALUES (?, ?, ?, 0, 'A')");
        while (s.next()) {
            ins.addBindValue(s.value(0));
            ins.addBindValue(s.value(1));
            ins.addBindValue(s.value(2));
            ins.exec();
        }
        t.Commit();
    }
}

void Curva(benchmark::State& state) {
    Fixture& f = Db();
    const core::TSessao sessao(&f.conn);
    reports::TFiltroRelatorio filtro;
    filtro.InformarPeriodo = true;
    filtro.Inicio = QDate::currentDate().addDays(-365);
    filtro.Fim = QDate::currentDate();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::TServicoCurvaAbc(sessao).Calcula(filtro));
}

} // namespace

BENCHMARK(Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(Curva)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    return qelt::bench::RodaComparando(argc, argv, {{"Curva", "Bare", 5}});
}
