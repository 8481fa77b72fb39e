// Refreshing the cash book over 200,000 cash rows of one company, as the screen's refresh does
// it: the list opened for its first 150 rows, the balance before the period (from the kept
// balance per account and day) and the period's totals (which the screen reads on a connection
// of its own after showing the rows; here on the one connection, in the same refresh), then the
// summary by payment kind opened whole. The bare side runs those same four
// statements on the same driver, each prepared, run and fetched value by value (the list's first
// 150 rows, the summary's every row), with no dataset. Target 2x. Run: build/bench/bench_livro_caixa
#include "BaseBench.h"
#include "Razao.h"
#include "finance/LivroCaixa.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

struct Fixture : TBaseBench {
    finance::TFiltroCaixa filtro;
    Fixture() : TBaseBench("bench_caixa", true) {
        {
            data::TTransactionGuard t(conn);
            QSqlQuery q(conn.Database());
            q.exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (1, 'CAIXA GERAL', 'X')");
            q.exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (2, 'BANCO', 'B')");
            q.exec("INSERT INTO PLANO (CODIGO, DESCRICAO, DC) VALUES (1, 'VENDAS', 'C')");
            // four kinds of payment, so the summary has rows to group
            q.exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");
            q.exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (2, 'CREDITO', 'C')");
            q.exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (3, 'DEBITO', 'E')");
            q.exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (4, 'BOLETO', 'B')");
            q.prepare("INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, FKCONTA, FKPLANO, FPG, ENTRADA, SAIDA, "
                      "HISTORICO, TRANSFERENCIA) VALUES (:C, 1, :D, :K, 1, :F, :E, :S, :H, 0)");
            const QDate inicio = QDate::currentDate().addDays(-400);
            for (int i = 1; i <= 200000; ++i) {
                q.bindValue(":C", i);
                q.bindValue(":D", inicio.addDays(i % 401));
                q.bindValue(":K", 1 + i % 2);
                q.bindValue(":F", 1 + i % 4);
                q.bindValue(":E", i % 3 ? 10.5 : 0.0);
                q.bindValue(":S", i % 3 ? 0.0 : 7.25);
                q.bindValue(":H", QString("MOVIMENTO %1").arg(i));
                ExecBench(q);
            }
            t.Commit();
        }
        EscritaSincrona();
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

// The screen's refresh: its list and summary datasets kept open across refreshes, the summary
// with the payment kind's name computed per row.
struct TTelaCaixa {
    data::TQuery lista{&Db().conn}, resumo{&Db().conn};
    core::TSessao sessao{&Db().conn};
    TTelaCaixa() {
        sessao.Empresa = 1;
        resumo.AddCalculatedField("NOME", QMetaType::fromType<QString>());
        resumo.OnCalcFields = [](data::TDataSet& ds) {
            ds.FieldByName("NOME").SetAsString(
                finance::TServicoLivroCaixa::NomeTipoPagamento(ds.FieldByName("TIPO").AsString()));
        };
    }
    void Atualiza(const finance::TFiltroCaixa& f) {
        QVariantMap valores;
        const QString sql = finance::TServicoLivroCaixa::SqlLista(Db().conn, f, valores);
        lista.Close();
        lista.SetSQL(sql);
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            if (data::TParam* p = lista.FindParam(it.key())) {
                if (it.value().metaType().id() == QMetaType::QDate)
                    p->SetAsDate(it.value().toDate());
                else
                    p->SetAsInteger(it.value().toInt());
            }
        lista.Open();
        const finance::TServicoLivroCaixa servico(sessao);
        benchmark::DoNotOptimize(servico.Totais(f).Saldo());
        servico.AbreResumo(resumo, f);
    }
};

void Refresh(benchmark::State& state) {
    Fixture& f = Db();
    TTelaCaixa tela;
    for (auto _ : state)
        tela.Atualiza(f.filtro);
    benchmark::DoNotOptimize(tela.lista.FetchedCount() + tela.resumo.RecordCount());
}

// The four statements of the refresh (the totals' two are Totais' own text for this filter).
const char* const kLista =
    "SELECT C.*, P.DESCRICAO AS VIRTUAL_PLANO, CT.DESCRICAO AS VIRTUAL_CONTA, CT2.DESCRICAO AS "
    "VIRTUAL_CONTA2 FROM CAIXA C LEFT JOIN PLANO P ON P.CODIGO = C.FKPLANO LEFT JOIN CONTAS CT ON "
    "CT.CODIGO = C.FKCONTA LEFT JOIN CONTAS CT2 ON CT2.CODIGO = C.FK_CONTA1 WHERE C.EMPRESA = :EMPRESA "
    "AND C.EMISSAO BETWEEN :DATA1 AND :DATA2 ORDER BY C.CODIGO DESC";
// the balance before the period from the kept balance per account and day, which the cash
// table's trigger wrote as the fixture's 200,000 rows went in
const char* const kSaldoAnterior =
    "SELECT CAST(COALESCE(SUM(S.VALOR), 0) * 100 AS BIGINT) FROM CAIXA_SALDO S "
    "WHERE S.EMPRESA = :EMPRESA AND S.DIA < :DATA1";
const char* const kPeriodo =
    "SELECT CAST(COALESCE(SUM(C.ENTRADA), 0) * 100 AS BIGINT) AS TENTRADA, CAST(COALESCE(SUM(C.SAIDA), 0) "
    "* 100 AS BIGINT) AS TSAIDA FROM CAIXA C WHERE C.EMPRESA = :EMPRESA AND C.EMISSAO BETWEEN :DATA1 AND "
    ":DATA2";
const char* const kResumo =
    "SELECT F.TIPO, COALESCE(SUM(C.ENTRADA), 0) AS ENTRADA, COALESCE(SUM(C.SAIDA), 0) AS SAIDA FROM CAIXA "
    "C LEFT JOIN FORMA_PAGAMENTO F ON F.CODIGO = C.FPG WHERE C.EMPRESA = :EMPRESA AND C.EMISSAO BETWEEN "
    ":DATA1 AND :DATA2 GROUP BY F.TIPO ORDER BY F.TIPO";

void Bare(benchmark::State& state) {
    Fixture& f = Db();
    const QSqlDatabase db = f.conn.Database();
    const QVariantMap periodo{{"EMPRESA", 1}, {"DATA1", f.filtro.Inicio}, {"DATA2", f.filtro.Fim}},
        antes{{"EMPRESA", 1}, {"DATA1", f.filtro.Inicio}};
    QVariantMap v, r, a;
    if (!MesmaSentencaBench(finance::TServicoLivroCaixa::SqlLista(f.conn, f.filtro, v), kLista, "list") ||
        !MesmaSentencaBench(finance::TServicoLivroCaixa::SqlResumo(r, f.filtro), kResumo, "summary") ||
        !MesmaSentencaBench(finance::TServicoLivroCaixa::SqlSaldoAnterior(f.conn, f.filtro, a),
                            kSaldoAnterior, "balance") ||
        v != periodo || r != periodo || a != antes) {
        state.SkipWithError("the bare side does not run the refresh's statements");
        return;
    }
    const int cLista = ColunasNomeadasBench(db, kLista, periodo),
              cResumo = ColunasNomeadasBench(db, kResumo, periodo);
    int linhas = 0, resumo = 0;
    for (auto _ : state) {
        linhas = LeituraNomeadaBench(db, kLista, periodo, cLista);
        benchmark::DoNotOptimize(LeituraNomeadaBench(db, kSaldoAnterior, antes, 1));
        benchmark::DoNotOptimize(LeituraNomeadaBench(db, kPeriodo, periodo, 2));
        resumo = LeituraNomeadaBench(db, kResumo, periodo, cResumo, -1);
    }
    // the same rows and columns as the screen's datasets hold after a refresh
    TTelaCaixa tela;
    tela.Atualiza(f.filtro);
    std::printf(
        "rows and columns: program list %d x %d, summary %d x %d; bare list %d x %d, summary %d x %d\n",
        tela.lista.FetchedCount(), tela.lista.FieldCount(), tela.resumo.RecordCount(),
        tela.resumo.FieldCount() - 1, linhas, cLista, resumo, cResumo);
    if (linhas != tela.lista.FetchedCount() || cLista != tela.lista.FieldCount() ||
        resumo != tela.resumo.RecordCount() || cResumo != tela.resumo.FieldCount() - 1 || resumo < 4)
        state.SkipWithError("the bare side read other rows than the screen");
}

} // namespace

BENCHMARK(Refresh)->Unit(benchmark::kMillisecond);
BENCHMARK(Bare)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db(); // the 200,000 rows are written before any timing starts
    return qelt::bench::RodaComparando(argc, argv, {{"Refresh", "Bare", 2}});
}
