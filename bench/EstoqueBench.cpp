// The product list and the stock movement of every sale item on 100,000 products, each
// beside its bare side in the same run: the list opened by description and a prefix search,
// each against the list's same statement run plainly for its first 150 rows; AtualizaEstoque
// against a bare relative UPDATE and COMMIT. Targets 2x. Run: build/bench/bench_estoque
#include "BaseBench.h"
#include "Razao.h"
#include "core/Sessao.h"
#include "platform/data/Estatisticas.h"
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
    BaseEstoque() : TBaseBench("bench_estoque", true) {
        {
            data::TTransactionGuard t(conn);
            QSqlQuery g(conn.Database());
            for (int i = 1; i <= 20; ++i)
                g.exec(
                    QStringLiteral("INSERT INTO GRUPO (CODIGO, DESCRICAO) VALUES (%1, 'GRUPO %1')").arg(i));
            QSqlQuery q(conn.Database());
            q.prepare(
                "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, REFERENCIA, UNIDADE, PR_CUSTO, "
                "PR_VENDA, "
                "QTD_ATUAL, QTD_FISCAL, NCM, ATIVO, GRUPO, SERVICO) VALUES (:C, 1, :D, :B, :R, 'UN', :PC, "
                ":PV, 10, "
                "10, '22021000', :A, :G, 'N')");
            static const char* words[] = {"ARROZ", "FEIJAO", "CAFE",  "ACUCAR",
                                          "OLEO",  "LEITE",  "SABAO", "AGUA"};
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
            // every index of the products planned from the rows just loaded, as the import or the
            // next day's start leaves them: not one index fresh beside others a history left
            data::AtualizaEstatisticas(conn, {QStringLiteral("PRODUTO")});
        }
        EscritaSincrona(); // built without waiting on the disk, timed as the shop writes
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

// The bare side of each: the list's own statement as it runs for that search (its 13 columns, the
// group and supplier joined, the same filter and order, so the same plan: the description's index
// then the two keys), prepared and run on the same driver, its first 150 rows fetched value by value.
const char* const kListaAtivos =
    "select PRO.CODIGO, PRO.REFERENCIA, PRO.CODBARRA, PRO.DESCRICAO, PRO.UNIDADE, PRO.APLICACAO, "
    "PRO.PR_VENDA, "
    "PRO.QTD_ATUAL, PRO.QTD_FISCAL, PRO.LOCALIZACAO, PRO.DT_CADASTRO, gr.descricao grupo_sl, pes.razao "
    "fornecedor_sl from Produto PRO left join grupo gr on gr.codigo=pro.grupo left join pessoa pes on "
    "pes.codigo=pro.ultforn where pro.codigo>0 and pro.ATIVO='S'";

void Bare150(benchmark::State& state, const char* sql, const QVariantList& valores) {
    const int colunas = ColunasBench(Db().conn.Database(), sql, valores);
    int lidas = 0;
    for (auto _ : state)
        lidas = LeituraCruaBench(Db().conn.Database(), sql, valores, colunas);
    if (colunas != 13 || lidas != 150) {
        std::fprintf(stderr, "bare read: %d columns, %d rows\n", colunas, lidas);
        state.SkipWithError("the bare read did not return the list's rows");
    }
}

void BarePrimeiros150(benchmark::State& state) {
    static const QByteArray sql = QByteArray(kListaAtivos) + " order by PRO.DESCRICAO ASC";
    Bare150(state, sql.constData(), {});
}

void BarePrefixo(benchmark::State& state) {
    static const QByteArray sql =
        QByteArray(kListaAtivos) +
        " and (pro.DESCRICAO starting with ? or pro.REFERENCIA starting with ?) order by PRO.DESCRICAO ASC";
    Bare150(state, sql.constData(), {QStringLiteral("CAFE TIPO 01"), QStringLiteral("CAFE TIPO 01")});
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
BENCHMARK(BarePrefixo)->Unit(benchmark::kMillisecond);
BENCHMARK(AtualizaEstoque)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareUpdateCommit)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db(); // the 100,000 rows are written before any timing starts
    return qelt::bench::RodaComparando(argc, argv,
                                       {{"ListaPorDescricao", "BarePrimeiros150", 2},
                                        {"ListaPrefixo", "BarePrefixo", 2},
                                        {"AtualizaEstoque", "BareUpdateCommit", 2}});
}
