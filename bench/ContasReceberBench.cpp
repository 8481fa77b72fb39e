// Opening the receivables browser over 100,000 titles of one company ("À Receber", every
// customer, by number as it opens), as the browser does it: the list opened for its first 150
// rows, then the first title's payments and its sale's items: what a person waits for. The
// totals of the same filter follow on a connection of their own in the browser; here they are
// timed apart, on the one connection. The bare side runs those same statements on the same
// driver, each prepared, run and fetched value by value, with no dataset. Target 2x.
// Run: build/bench/bench_contas_receber
#include "BaseBench.h"
#include "Razao.h"
#include "finance/ConsultaReceber.h"
#include "platform/data/Estatisticas.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

struct Fixture : TBaseBench {
    finance::TFiltroReceber filtro;
    Fixture() : TBaseBench("bench_receber", true) {
        {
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
                ExecBench(q);
            }
            t.Commit();
        }
        // the indexes' statistics as the night's maintenance leaves a shop's after such a load
        data::AtualizaEstatisticas(conn, {QStringLiteral("CRECEBER")});
        EscritaSincrona();
        filtro.Empresa = 1;
        filtro.Coluna = 1; // the browser opens sorted by number
    }
};

Fixture& Db() {
    static Fixture f;
    return f;
}

const char* const kRecebimentos = "SELECT * FROM CRRECEBIMENTO WHERE FKRECEBER = :ID ORDER BY CODIGO";

// The browser's opening: its list and the first title's detail datasets kept across filters.
struct TTelaReceber {
    data::TQuery lista{&Db().conn}, recebimentos{&Db().conn}, itens{&Db().conn};
    core::TSessao sessao{&Db().conn};
    TTelaReceber() { sessao.Empresa = 1; }
    void Filtra(const finance::TFiltroReceber& f) {
        QVariantMap v;
        const QString sql = finance::TServicoConsultaReceber::SqlLista(f, v);
        lista.Close();
        lista.SetSQL(sql);
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            if (data::TParam* p = lista.FindParam(it.key())) p->Value = it.value();
        lista.Open();
        lista.First();
        recebimentos.Close();
        recebimentos.SetSQL(QString::fromLatin1(kRecebimentos));
        recebimentos.ParamByName("ID").SetAsInteger(
            lista.IsEmpty() ? 0 : lista.FieldByName("CODIGO").AsInteger());
        recebimentos.Open();
        const int venda = lista.IsEmpty() ? 0 : lista.FieldByName("FK_VENDA").AsInteger();
        itens.Close();
        itens.SetSQL(finance::TServicoConsultaReceber::SqlItensVenda());
        itens.ParamByName("VENDA").SetAsInteger(venda > 0 ? venda : 0);
        itens.Open();
    }
};

void Abertura(benchmark::State& state) {
    TTelaReceber tela;
    for (auto _ : state)
        tela.Filtra(Db().filtro);
}

void Totais(benchmark::State& state) {
    core::TSessao sessao{&Db().conn};
    sessao.Empresa = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(finance::TServicoConsultaReceber(sessao).Totais(Db().filtro).Marcado);
}

// The list's and the items' text from the service, the totals' from Totais for this filter.
const char* const kLista =
    "SELECT CR.*, CAST(CASE CR.TIPO WHEN 'T' THEN 'CARTEIRA' WHEN 'C' THEN 'CHEQUE' WHEN 'R' THEN "
    "'CARTÃO' WHEN 'B' THEN 'BOLETO' ELSE CR.TIPO END AS VARCHAR(10)) AS MODALIDADE, PESSOA.RAZAO, "
    "PESSOA.CNPJ, PESSOA.ENDERECO, PESSOA.NUMERO, PESSOA.BAIRRO, PESSOA.MUNICIPIO, VED.NOME AS VENDEDOR "
    "FROM CRECEBER CR LEFT JOIN PESSOA ON PESSOA.CODIGO = CR.FKCLIENTE LEFT JOIN VENDEDORES VED ON "
    "VED.CODIGO = CR.ID_VENDEDOR WHERE CR.CODIGO > 0 AND CR.FKEMPRESA = :EMPRESA AND CR.SITUACAO <> 'T' "
    "ORDER BY CR.CODIGO ASC";
const char* const kTotais =
    "SELECT CAST(COALESCE(SUM(CR.VALOR), 0) * 100 AS BIGINT) AS T, CAST(COALESCE(SUM(CR.JUROS), 0) * 100 "
    "AS BIGINT) AS J, CAST(COALESCE(SUM(CR.DESCONTO), 0) * 100 AS BIGINT) AS D, "
    "CAST(COALESCE(SUM(CR.VRECEBIDO), 0) * 100 AS BIGINT) AS R, CAST(COALESCE(SUM(CR.VL_RESTANTE), 0) * "
    "100 AS BIGINT) AS S, CAST(COALESCE(SUM(IIF(CR.FLAG = 'S', CR.VL_RESTANTE, 0)), 0) * 100 AS BIGINT) "
    "AS M FROM CRECEBER CR WHERE CR.CODIGO > 0 AND CR.FKEMPRESA = :EMPRESA AND (CR.SITUACAO < 'T' OR "
    "CR.SITUACAO > 'T')";
const char* const kItens =
    "SELECT VD.ITEM, VD.ID_PRODUTO, P.DESCRICAO, VD.COD_BARRA, VD.UNIDADE, VD.QTD, VD.PRECO, "
    "VD.VALOR_ITEM, VD.VDESCONTO, VD.TOTAL, VD.FKVENDA FROM VENDAS_DETALHE VD INNER JOIN PRODUTO P ON "
    "VD.ID_PRODUTO = P.CODIGO WHERE (COALESCE(VD.SITUACAO, '') <> 'C') AND (VD.FKVENDA = :VENDA) ORDER BY "
    "VD.ITEM";

void Bare(benchmark::State& state) {
    Fixture& f = Db();
    const QSqlDatabase db = f.conn.Database();
    const QVariantMap empresa{{"EMPRESA", 1}};
    QVariantMap v;
    if (!MesmaSentencaBench(finance::TServicoConsultaReceber::SqlLista(f.filtro, v), kLista, "list") ||
        !MesmaSentencaBench(finance::TServicoConsultaReceber::SqlItensVenda(), kItens, "items") ||
        v != empresa) {
        state.SkipWithError("the bare side does not run the browser's statements");
        return;
    }
    const int cLista = ColunasNomeadasBench(db, kLista, empresa);
    const int cRecebimentos = ColunasNomeadasBench(db, kRecebimentos, {{"ID", 0}});
    const int cItens = ColunasNomeadasBench(db, kItens, {{"VENDA", 0}});
    int iCodigo = -1, iVenda = -1; // found outside the timing: record() reads the catalogue
    {
        QSqlQuery q(db);
        q.prepare(QString::fromUtf8(kLista));
        q.bindValue(":EMPRESA", 1);
        if (q.exec()) {
            iCodigo = q.record().indexOf("CODIGO");
            iVenda = q.record().indexOf("FK_VENDA");
        }
    }
    int linhas = 0;
    for (auto _ : state) {
        // the first title's number and sale come from the list's first row, as on the screen
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QString::fromUtf8(kLista));
        q.bindValue(":EMPRESA", 1);
        q.exec();
        int titulo = 0, venda = 0, validos = 0;
        for (linhas = 0; linhas < 150 && q.next(); ++linhas) {
            for (int c = 0; c < cLista; ++c)
                validos += q.value(c).isValid();
            if (linhas == 0) {
                titulo = q.value(iCodigo).toInt();
                venda = q.value(iVenda).toInt();
            }
        }
        benchmark::DoNotOptimize(validos);
        benchmark::DoNotOptimize(LeituraNomeadaBench(db, kRecebimentos, {{"ID", titulo}}, cRecebimentos));
        benchmark::DoNotOptimize(LeituraNomeadaBench(db, kItens, {{"VENDA", venda > 0 ? venda : 0}}, cItens));
    }
    TTelaReceber tela;
    tela.Filtra(f.filtro);
    std::printf("rows and columns: program list %d x %d; bare list %d x %d\n", tela.lista.FetchedCount(),
                tela.lista.FieldCount(), linhas, cLista);
    if (linhas != tela.lista.FetchedCount() || cLista != tela.lista.FieldCount() ||
        cRecebimentos != tela.recebimentos.FieldCount() || cItens != tela.itens.FieldCount())
        state.SkipWithError("the bare side read other rows than the browser");
}

void BareTotais(benchmark::State& state) {
    const QSqlDatabase db = Db().conn.Database();
    for (auto _ : state)
        benchmark::DoNotOptimize(LeituraNomeadaBench(db, kTotais, {{"EMPRESA", 1}}, 6));
}

} // namespace

BENCHMARK(Abertura)->Unit(benchmark::kMillisecond);
BENCHMARK(Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(Totais)->Unit(benchmark::kMillisecond);
BENCHMARK(BareTotais)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db(); // the 100,000 titles are written before any timing starts
    const int r =
        qelt::bench::RodaComparando(argc, argv, {{"Abertura", "Bare", 2}, {"Totais", "BareTotais", 2}});
    // the server's count of the rows one opening and one computation of the totals read
    const QSqlDatabase db = Db().conn.Database();
    TTelaReceber tela;
    const TTrabalhoBench antes = TrabalhoBench(db);
    tela.Filtra(Db().filtro);
    const TTrabalhoBench lista = TrabalhoBench(db) - antes;
    core::TSessao sessao{&Db().conn};
    sessao.Empresa = 1;
    const TTrabalhoBench meio = TrabalhoBench(db);
    finance::TServicoConsultaReceber(sessao).Totais(Db().filtro);
    const TTrabalhoBench totais = TrabalhoBench(db) - meio;
    std::printf(
        "rows read: the opening %lld by index, %lld in full; the totals %lld by index, %lld in full\n",
        static_cast<long long>(lista.indice), static_cast<long long>(lista.sequencial),
        static_cast<long long>(totais.indice), static_cast<long long>(totais.sequencial));
    return r;
}
