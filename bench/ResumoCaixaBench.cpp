// The till's closing report of one session of 274 sales (a till's day), as the closing screen
// and its print read it: the shift's lines, the stored lines' totals, the withdrawals and the
// printout's lists. On the template the session is the shop's only one; on QELT_BANCO_BENCH
// (scripts/gera-tres-anos.sh) it sits beside three years of sessions, and the report must cost
// the same. The bare side reads the same session's rows on the same driver the least way: its
// movements, its sales' payment lines, its receipts and its stored lines, one statement each,
// summed here. Target 3x. Run: build/bench/bench_resumo_caixa
#include "BaseBench.h"
#include "Razao.h"
#include "pos/caixa/ServicoResumoCaixa.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

// keys of the session's rows: above the template's, below the three years' history
constexpr int kLote = 7, kBase = 50000000, kVendas = 274;

struct Fixture : TBaseBench {
    Fixture() : TBaseBench("bench_resumo_caixa", true) {
        {
            data::TTransactionGuard t(conn);
            QSqlQuery q(conn.Database());
            q.exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) SELECT 1, 'DINHEIRO', 'D' FROM "
                   "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM FORMA_PAGAMENTO WHERE CODIGO = 1)");
            q.exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) SELECT 2, 'CREDITO', 'C' FROM "
                   "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM FORMA_PAGAMENTO WHERE CODIGO = 2)");
            q.exec(
                QStringLiteral("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, DATA, ENTRADA, SAIDA, LOTE, "
                               "ID_USUARIO, HISTORICO) VALUES (%1, 0, CURRENT_DATE, 100, 0, %2, 1, 'ABERTURA "
                               "DE CAIXA')")
                    .arg(kBase)
                    .arg(kLote));
            q.exec(QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN I = I + "
                       "1; INSERT INTO VENDAS_MASTER (CODIGO, FK_USUARIO, LOTE, SITUACAO, TOTAL) VALUES "
                       "(%2 + :I, 1, %3, 'F', 20); INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, "
                       "ID_FORMA, TIPO, VALOR, SITUACAO, FK_USUARIO) VALUES (%2 + :I, %2 + :I, 1 + "
                       "MOD(:I, 2), IIF(MOD(:I, 2) = 0, 'D', 'C'), 20, 'F', 1); INSERT INTO "
                       "CONTAS_MOVIMENTO (CODIGO, FKVENDA, DATA, ENTRADA, LOTE, ID_USUARIO) VALUES "
                       "(%2 + :I, %2 + :I, CURRENT_DATE, 20, %3, 1); END "
                       "INSERT INTO CRRECEBIMENTO (CODIGO, VALOR_RECEBIDO, FK_FORMA_PGTO, FKUSUARIO, "
                       "ID_SUBCAIXA) VALUES (%2, 12, 1, 1, %3); END")
                       .arg(kVendas)
                       .arg(kBase)
                       .arg(kLote));
            t.Commit();
        }
        core::TSessao sessao(&conn);
        sessao.Empresa = 1;
        pos::TServicoResumoCaixa(sessao, kLote, 1).RefazResumo(1); // the stored lines the print reads
        EscritaSincrona();
    }
};

Fixture& Db() {
    static Fixture f;
    return f;
}

void Relatorio(benchmark::State& state) {
    core::TSessao sessao(&Db().conn);
    sessao.Empresa = 1;
    const pos::TServicoResumoCaixa r(sessao, kLote, 1);
    double total = 0;
    for (auto _ : state) {
        for (const pos::TLinhaResumo& l : r.Linhas())
            total += l.Entrada - l.Saida;
        total += r.Esperado().Dinheiro;
        total += r.Impressao().TotalFormas;
    }
    benchmark::DoNotOptimize(total);
}

const char* const kBare[] = {
    "SELECT HISTORICO, ENTRADA, SAIDA, FKVENDA FROM CONTAS_MOVIMENTO WHERE LOTE = :L",
    "SELECT vf.ID_FORMA, vf.TIPO, vf.VALOR, vf.TROCO FROM VENDAS_MASTER vm JOIN VENDAS_FPG vf ON "
    "vf.VENDAS_MASTER = vm.CODIGO WHERE vm.LOTE = :L AND vf.SITUACAO = 'F'",
    "SELECT VALOR_RECEBIDO, FK_FORMA_PGTO FROM CRRECEBIMENTO WHERE ID_SUBCAIXA = :L",
    "SELECT TIPO, ENTRADA, SAIDA FROM RESUMO_CAIXA WHERE LOTE = :L"};

void Bare(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        data::TTransactionGuard t(Db().conn);
        for (const char* sql : kBare) {
            QSqlQuery q(Db().conn.Database());
            q.setForwardOnly(true);
            q.prepare(QString::fromLatin1(sql));
            q.bindValue(":L", kLote);
            ExecBench(q);
            while (q.next())
                total += q.value(2).toDouble();
        }
        t.Commit();
    }
    benchmark::DoNotOptimize(total);
}

} // namespace

BENCHMARK(Relatorio)->Unit(benchmark::kMillisecond);
BENCHMARK(Bare)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db();
    return qelt::bench::RodaComparando(argc, argv, {{"Relatorio", "Bare", 3}});
}
