// Refreshing the cash book over 200,000 cash rows of one company: the first 150 rows of
// the list, the balance before the period, the period's totals and the summary by
// payment kind, against the bare indexed SELECT of 150 rows plus the bare SUMs of the
// same conditions, straight through the driver. Target 2x. Run: build/bench/bench_livro_caixa
#include "BaseBench.h"
#include "Razao.h"
#include "finance/LivroCaixa.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

struct Fixture : TBaseBench {
    finance::TFiltroCaixa filtro;
    Fixture() : TBaseBench("bench_caixa") {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (1, 'CAIXA GERAL', 'X')");
        q.exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (2, 'BANCO', 'B')");
        q.exec("INSERT INTO PLANO (CODIGO, DESCRICAO, DC) VALUES (1, 'VENDAS', 'C')");
        q.exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");
        q.prepare(
            "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, FKCONTA, FKPLANO, FPG, ENTRADA, SAIDA, HISTORICO, "
            "TRANSFERENCIA) VALUES (:C, 1, :D, :K, 1, 1, :E, :S, :H, 0)");
        const QDate inicio = QDate::currentDate().addDays(-400);
        for (int i = 1; i <= 200000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":D", inicio.addDays(i % 401));
            q.bindValue(":K", 1 + i % 2);
            q.bindValue(":E", i % 3 ? 10.5 : 0.0);
            q.bindValue(":S", i % 3 ? 0.0 : 7.25);
            q.bindValue(":H", QString("MOVIMENTO %1").arg(i));
            q.exec();
        }
        t.Commit();
        const QDate hoje = QDate::currentDate();
        filtro.Empresa = 1;
        filtro.Inicio = QDate(hoje.year(), hoje.month(), 1);
        filtro.Fim = hoje;
        filtro.Descendente = true;
    }
};

Fixture& Db() {
    static Fixture f;
    return f;
}

void Abre(data::TQuery& q, const QString& sql, const QVariantMap& valores) {
    q.SetSQL(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (data::TParam* p = q.FindParam(it.key())) p->Value = it.value();
    q.Open();
}

// The bare reads: the first packet of the indexed list and the sums of the same conditions,
// straight through the driver.
void Bare(benchmark::State& state) {
    Fixture& f = Db();
    const QVariantList periodo{1, f.filtro.Inicio, f.filtro.Fim};
    const char* lista =
        "SELECT * FROM CAIXA C WHERE C.EMPRESA = ? AND C.EMISSAO BETWEEN ? AND ? ORDER BY C.CODIGO DESC";
    const int colunas = ColunasBench(f.conn.Database(), lista, periodo);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LeituraCruaBench(f.conn.Database(), lista, periodo, colunas));
        benchmark::DoNotOptimize(LeituraCruaBench(
            f.conn.Database(), "SELECT SUM(ENTRADA - SAIDA) FROM CAIXA WHERE EMPRESA = ? AND EMISSAO < ?",
            {1, f.filtro.Inicio}, 1));
        benchmark::DoNotOptimize(LeituraCruaBench(
            f.conn.Database(),
            "SELECT SUM(ENTRADA), SUM(SAIDA) FROM CAIXA WHERE EMPRESA = ? AND EMISSAO BETWEEN ? AND ?",
            periodo, 2));
    }
}

// What the cash book does on every refresh.
void Refresh(benchmark::State& state) {
    Fixture& f = Db();
    core::TSessao sessao(&f.conn);
    sessao.Empresa = 1;
    finance::TServicoLivroCaixa servico(sessao);
    for (auto _ : state) {
        QVariantMap v;
        data::TQuery lista(&f.conn);
        Abre(lista, finance::TServicoLivroCaixa::SqlLista(f.conn, f.filtro, v), v);
        benchmark::DoNotOptimize(lista.FetchedCount());
        benchmark::DoNotOptimize(servico.Totais(f.filtro).Saldo());
        QVariantMap r;
        data::TQuery resumo(&f.conn);
        Abre(resumo, finance::TServicoLivroCaixa::SqlResumo(r, f.filtro), r);
        benchmark::DoNotOptimize(resumo.RecordCount());
    }
}

} // namespace

BENCHMARK(Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(Refresh)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    return qelt::bench::RodaComparando(argc, argv, {{"Refresh", "Bare", 2}});
}
