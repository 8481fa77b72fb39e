// Opening and filtering a 100,000-row product table through the dataset, the way the
// product list does it: first packet of an ordered query, a prefix filter, a bar-code
// lookup and a full fetch, each beside its bare side: the driver's own prepare, execute and
// fetch of the same rows and columns.
// Then the product list's search inside descriptions over 30,000 products (the company searches
// by part), a common text and a rare one, through the list's own service, beside the same two
// statements it runs (the count that steers the plan, then the list's statement with the
// products holding the text joined) on the same driver, their first 150 rows fetched value by
// value; the bench stops when their texts or the rows and columns read differ from the list's.
// Targets: 2x for the first packets and the searches, 3x for the lookup and the full fetch.
// Run: build/bench/bench_dataset
#include "BaseBench.h"
#include "Razao.h"
#include "core/Sessao.h"
#include "platform/data/Query.h"
#include "registers/produtos/ServicoListaProdutos.h"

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
    Fixture() : TBaseBench("bench", true) {
        Preenche();
        EscritaSincrona(); // built without waiting on the disk, read as the shop's database
    }
    void Preenche() {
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

// 30,000 active products whose descriptions hold a kind, a quality, a brand and a size; their
// searched texts kept by the table's triggers, as the shop's are.
struct FixturePorParte : TBaseBench {
    FixturePorParte() : TBaseBench("bench_por_parte", true) {
        {
            TTransactionGuard t(conn);
            QSqlQuery q(conn.Database());
            q.prepare(
                "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, REFERENCIA, UNIDADE, "
                "PR_CUSTO, PR_VENDA, QTD_ATUAL, QTD_FISCAL, NCM, ATIVO, SERVICO) VALUES (:C, 1, :D, :B, "
                ":R, 'UN', 1, 2, 10, 10, '22021000', 'S', 'N')");
            static const char* tipos[] = {"ARROZ", "FEIJAO", "CAFE",  "ACUCAR",
                                          "OLEO",  "LEITE",  "SABAO", "AGUA"};
            static const char* qualidades[] = {"INTEGRAL", "TRADICIONAL", "EXTRA", "LIGHT", "PREMIUM"};
            for (int i = 1; i <= 30000; ++i) {
                const int marca = i % 600;
                q.bindValue(":C", i);
                q.bindValue(":D", QStringLiteral("%1 %2 M%3%4 %5G")
                                      .arg(QLatin1String(tipos[i % 8]), QLatin1String(qualidades[i % 5]))
                                      .arg(QChar('A' + marca / 26))
                                      .arg(QChar('A' + marca % 26))
                                      .arg(100 * (1 + i % 9)));
                q.bindValue(":B", QString("789%1").arg(i, 10, 10, QChar('0')));
                q.bindValue(":R", QString("R%1").arg(i));
                ExecBench(q);
            }
            t.Commit();
        }
        EscritaSincrona();
    }
};

FixturePorParte& DbPorParte() {
    static FixturePorParte f;
    return f;
}

void BuscaPorParte(benchmark::State& state, const char* texto) {
    qelt::registers::TFiltroProdutos f; // "Ativos", by description ascending, as the list opens
    f.Texto = QString::fromLatin1(texto);
    f.PorParte = true;
    for (auto _ : state) {
        TQuery q(&DbPorParte().conn);
        q.SetSQL(qelt::registers::TServicoListaProdutos::SQLLista());
        qelt::registers::TServicoListaProdutos::Pesquisa(q, f);
        benchmark::DoNotOptimize(q.FetchedCount());
    }
}
void BuscaPorParteComum(benchmark::State& state) {
    BuscaPorParte(state, "integral");
}
void BuscaPorParteRara(benchmark::State& state) {
    BuscaPorParte(state, "integral mfk");
}

// The list's columns, with the group and supplier joined; the products holding the text come first.
const char* const kColunasLista =
    "select PRO.CODIGO, PRO.REFERENCIA, PRO.CODBARRA, PRO.DESCRICAO, PRO.UNIDADE, PRO.APLICACAO, "
    "PRO.PR_VENDA, PRO.QTD_ATUAL, PRO.QTD_FISCAL, PRO.LOCALIZACAO, PRO.DT_CADASTRO, gr.descricao grupo_sl, "
    "pes.razao fornecedor_sl from ";
const char* const kFiltroLista =
    " left join grupo gr on gr.codigo=pro.grupo left join pessoa pes on pes.codigo=pro.ultforn where "
    "pro.codigo>0 and pro.ATIVO='S' and (pro.DESCRICAO like :LOC escape '\\' or pro.REFERENCIA like :LOC "
    "escape '\\')";
// The count of how many of the first 20 rows of the text's first five characters, in the
// description's order, hold it: most of them, and the list walks them in that order. Read, as
// the list reads it, in the connection's kept read committed transaction.
const char* const kContaNaOrdem =
    "SELECT COUNT(*) FROM (SELECT FIRST 20 SUFIXO, UNICO FROM PRODUTO_TRIGRAMA WHERE CAMPO = :C AND GRUPO "
    "= :G ORDER BY CAMPO, GRUPO, VALOR) W WHERE W.SUFIXO STARTING WITH :T AND W.UNICO <= :N";

struct TBuscaCrua {
    const char* texto;
    QString lista;
    QVariantMap valores, valoresLista;
};

void BareBuscaPorParte(benchmark::State& state, const TBuscaCrua& b) {
    const QSqlDatabase db = DbPorParte().conn.Database();
    qelt::registers::TFiltroProdutos f;
    f.Texto = QString::fromLatin1(b.texto);
    f.PorParte = true;
    TQuery programa(&DbPorParte().conn);
    programa.SetSQL(qelt::registers::TServicoListaProdutos::SQLLista());
    qelt::registers::TServicoListaProdutos::Pesquisa(programa, f);
    if (!MesmaSentencaBench(programa.SQL(), b.lista, "search")) {
        state.SkipWithError("the bare side does not run the list's statement");
        return;
    }
    const int colunas = ColunasNomeadasBench(db, b.lista, b.valoresLista);
    int linhas = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LeituraNomeadaBench(db, kContaNaOrdem, b.valores, 1, 1, {}, true));
        linhas = LeituraNomeadaBench(db, b.lista, b.valoresLista, colunas);
    }
    std::printf("\"%s\": program %d rows x %d columns, bare %d x %d\n", b.texto, programa.FetchedCount(),
                programa.FieldCount(), linhas, colunas);
    if (linhas != programa.FetchedCount() || colunas != programa.FieldCount() || linhas == 0)
        state.SkipWithError("the bare side read other rows than the list");
}

// A common text: walked through its group's rows in the description's order.
void BareBuscaPorParteComum(benchmark::State& state) {
    static const TBuscaCrua b{
        "integral",
        QLatin1String(kColunasLista) +
            "PRODUTO_TRIGRAMA BUSCA JOIN Produto PRO ON BUSCA.CHAVE + 0 = PRO.CODIGO and BUSCA.CAMPO = 1 and "
            "BUSCA.GRUPO = :BUSCA_GRUPO and BUSCA.SUFIXO || '' starting with :BUSCA_TEXTO and BUSCA.UNICO <= "
            ":BUSCA_N " +
            kFiltroLista + " order by BUSCA.CAMPO, BUSCA.GRUPO, BUSCA.VALOR",
        {{"C", 1}, {"G", "INTEG"}, {"T", "INTEGRAL"}, {"N", 8}},
        {{"BUSCA_GRUPO", "INTEG"}, {"BUSCA_TEXTO", "INTEGRAL"}, {"BUSCA_N", 8}, {"LOC", "%INTEGRAL%"}}};
    BareBuscaPorParte(state, b);
}

// A rare one: its few rows read through the starts, sorted by description, then the list's.
void BareBuscaPorParteRara(benchmark::State& state) {
    static const TBuscaCrua b{
        "integral mfk",
        QLatin1String(kColunasLista) +
            "(select CHAVE, VALOR from PRODUTO_TRIGRAMA where CAMPO = 1 and SUFIXO starting with "
            ":BUSCA_TEXTO "
            "and UNICO <= :BUSCA_N order by VALOR) BUSCA JOIN Produto PRO ON BUSCA.CHAVE + 0 = PRO.CODIGO " +
            kFiltroLista,
        {{"C", 1}, {"G", "INTEG"}, {"T", "INTEGRAL MFK"}, {"N", 12}},
        {{"BUSCA_TEXTO", "INTEGRAL MFK"}, {"BUSCA_N", 12}, {"LOC", "%INTEGRAL MFK%"}}};
    BareBuscaPorParte(state, b);
}

} // namespace

BENCHMARK(BuscaPorParteComum)->Unit(benchmark::kMillisecond);
BENCHMARK(BareBuscaPorParteComum)->Unit(benchmark::kMillisecond);
BENCHMARK(BuscaPorParteRara)->Unit(benchmark::kMillisecond);
BENCHMARK(BareBuscaPorParteRara)->Unit(benchmark::kMillisecond);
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
    Db(); // the rows are written before any timing starts
    DbPorParte();
    return qelt::bench::RodaComparando(argc, argv,
                                       {{"BuscaPorParteComum", "BareBuscaPorParteComum", 2},
                                        {"BuscaPorParteRara", "BareBuscaPorParteRara", 2},
                                        {"OpenOrderedByIndexFirstPacket", "BareOrderedByIndexFirstPacket", 2},
                                        {"FilterByPrefix", "BareFilterByPrefix", 2},
                                        {"LookupByBarCode", "BareLookupByBarCode", 3},
                                        {"FetchEveryRow", "BareFetchEveryRow", 3}});
}
