// Opening the receivables browser over 100,000 titles of one company ("À Receber", every
// customer): the first packet of the list and both totals, against the bare indexed
// SELECT of 150 rows plus one bare SUM of the same filter, straight through the driver.
// Target 2x.
// Run: build/bench/bench_contas_receber
#include "BaseBench.h"
#include "Razao.h"
#include "finance/ConsultaReceber.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

struct Fixture : TBaseBench {
    finance::TFiltroReceber filtro;
    Fixture() : TBaseBench("bench_receber") {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI) VALUES (1, 'CLIENTE UM', '1', 'S')");
        q.exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI) VALUES (2, 'CLIENTE DOIS', '2', 'S')");
        q.prepare(
            "INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, DATA, DTVENCIMENTO, VALOR, VRECEBIDO, "
            "VL_RESTANTE, SITUACAO, TIPO, FLAG) VALUES (:C, 1, :K, :D, :V, 100, :R, :S, :SIT, 'T', :F)");
        const QDate inicio = QDate::currentDate().addDays(-400);
        for (int i = 1; i <= 100000; ++i) {
            const bool pago = i % 4 == 0;
            q.bindValue(":C", i);
            q.bindValue(":K", 1 + i % 2);
            q.bindValue(":D", inicio.addDays(i % 401));
            q.bindValue(":V", inicio.addDays(30 + i % 401));
            q.bindValue(":R", pago ? 100.0 : 0.0);
            q.bindValue(":S", pago ? 0.0 : 100.0);
            q.bindValue(":SIT", pago ? "T" : "A");
            q.bindValue(":F", i % 50 ? "N" : "S");
            q.exec();
        }
        t.Commit();
        filtro.Empresa = 1;
        filtro.Coluna = 1;
    }
};

Fixture& Db() {
    static Fixture f;
    return f;
}

void Bare(benchmark::State& state) {
    Fixture& f = Db();
    const char* lista =
        "SELECT * FROM CRECEBER CR WHERE CR.FKEMPRESA = ? AND CR.SITUACAO <> 'T' ORDER BY CR.CODIGO";
    const char* soma =
        "SELECT SUM(VL_RESTANTE) FROM CRECEBER CR WHERE CR.FKEMPRESA = ? AND CR.SITUACAO <> 'T'";
    const int colunas = ColunasBench(f.conn.Database(), lista, {1});
    for (auto _ : state) {
        benchmark::DoNotOptimize(LeituraCruaBench(f.conn.Database(), lista, {1}, colunas));
        benchmark::DoNotOptimize(LeituraCruaBench(f.conn.Database(), soma, {1}, 1));
    }
}

void Abertura(benchmark::State& state) {
    Fixture& f = Db();
    core::TSessao sessao(&f.conn);
    sessao.Empresa = 1;
    const finance::TServicoConsultaReceber servico(sessao);
    for (auto _ : state) {
        QVariantMap v;
        data::TQuery lista(&f.conn);
        lista.SetSQL(finance::TServicoConsultaReceber::SqlLista(f.filtro, v));
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            if (data::TParam* p = lista.FindParam(it.key())) p->Value = it.value();
        lista.Open();
        benchmark::DoNotOptimize(lista.FetchedCount());
        benchmark::DoNotOptimize(servico.Totais(f.filtro).Marcado);
    }
}

} // namespace

BENCHMARK(Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(Abertura)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    return qelt::bench::RodaComparando(argc, argv, {{"Abertura", "Bare", 2}});
}
