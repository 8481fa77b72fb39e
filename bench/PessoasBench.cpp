// The people list's searches over 100,000 persons, each opened for its first packet as the
// list does, beside the bare side in the same run: a prefix on the name, a text inside the
// name (the company's "search inside the text", read through the starts of the text),
// a prefix on the city and the CPF; then the product list's search inside the description over
// 30,000 products and the carrier list's inside the name over 2,000 carriers. The bare side is
// the least work for the same result: one plain prepared statement through the client
// library, forward-only, reading as many rows of the name's (the description's) index, the
// bare indexed prefix query, as the search shows. Target: a search inside a text within 3x its
// bare side; the program exits non-zero above it.
// Run: build/bench/bench_pessoas
#include "BaseBench.h"
#include "core/BuscaTrigramas.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/produtos/ServicoListaProdutos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <utility>

using namespace qelt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line as it comes, into a file too
    TBaseBench banco("bench-pessoas");
    data::TConnection& conn = banco.conn;
    // The search indices are built once after the load (a sort), not row by row: the
    // load is the setting, not what is measured.
    static const char* const kIndicesBusca[] = {"IX_PESSOA_TRIGRAMA",        "IX_PESSOA_TRIGRAMA_GRUPO",
                                                "IX_PESSOA_TRIGRAMA_SUFIXO", "IX_PRODUTO_TRIGRAMA",
                                                "IX_PRODUTO_TRIGRAMA_GRUPO", "IX_PRODUTO_TRIGRAMA_SUFIXO"};
    for (const char* indice : kIndicesBusca)
        data::ExecStatement(conn, QStringLiteral("ALTER INDEX %1 INACTIVE").arg(QLatin1String(indice)));
    QElapsedTimer carga;
    carga.start();
    {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare(
            "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, FANTASIA, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, "
            "MUNICIPIO, UF, ATIVO, CLI, FORN, FUN, ADM, PARC, TIPO_RECEBIMENTO) VALUES (:C, 1, :R, :F, :D, "
            "'', :E, '1', 'CENTRO', :M, 'PA', :A, 'S', 'N', 'N', 'N', 'N', 'MENSALIDADE')");
        static const char* nomes[] = {"MARIA",   "JOSE",      "ANA",    "JOAO",
                                      "ANTONIO", "FRANCISCA", "CARLOS", "PAULO"};
        static const char* sobrenomes[] = {"SILVA", "SANTOS",  "OLIVEIRA", "SOUZA",
                                           "LIMA",  "PEREIRA", "COSTA"};
        static const char* cidades[] = {"BELEM", "PARAGOMINAS", "SANTAREM", "MARABA", "CASTANHAL"};
        for (int i = 1; i <= 100000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":R",
                        QString("%1 %2 %3").arg(nomes[i % 8], sobrenomes[i % 7]).arg(i, 6, 10, QChar('0')));
            q.bindValue(":F", QString("%1 %2").arg(nomes[(i / 8) % 8]).arg(i));
            q.bindValue(":D", QString("%1.%2.%3-%4")
                                  .arg(i % 1000, 3, 10, QChar('0'))
                                  .arg(i / 1000 % 1000, 3, 10, QChar('0'))
                                  .arg(i % 997, 3, 10, QChar('0'))
                                  .arg(i % 100, 2, 10, QChar('0')));
            q.bindValue(":E", QString("RUA %1").arg(i % 500));
            q.bindValue(":M", QString::fromLatin1(cidades[i % 5]));
            q.bindValue(":A", i % 10 ? "S" : "N");
            ExecBench(q);
        }
        t.Commit();
    }
    std::printf("100,000 people stored in %.1f s\n", carga.nsecsElapsed() / 1e9);
    carga.restart();
    {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA, CODBARRA, ATIVO) VALUES (:C, :D, :R, "
                  ":B, :A)");
        static const char* itens[] = {"ARROZ", "FEIJAO", "ACUCAR", "CAFE",
                                      "OLEO",  "SABAO",  "LEITE",  "BISCOITO"};
        static const char* marcas[] = {"BOM", "REAL", "OURO", "NOVA", "VALE", "SOL", "MAR"};
        for (int i = 1; i <= 30000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":D", QString("%1 %2 %3").arg(itens[i % 8], marcas[i % 7]).arg(i, 6, 10, QChar('0')));
            q.bindValue(":R", QString("R%1").arg(i));
            q.bindValue(":B", QString("789%1").arg(i, 10, 10, QChar('0')));
            q.bindValue(":A", i % 10 ? "S" : "N");
            ExecBench(q);
        }
        t.Commit();
    }
    std::printf("30,000 products stored in %.1f s\n", carga.nsecsElapsed() / 1e9);
    {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare("INSERT INTO TRANSPORTADORA (CODIGO, EMPRESA, NOME, APELIDO, CIDADE, ATIVO) VALUES (:C, 1, "
                  ":N, :A, "
                  ":M, 'S')");
        static const char* nomes[] = {"RÁPIDO", "EXPRESSO", "TRANSPORTES", "LOGÍSTICA", "CARGAS"};
        static const char* lugares[] = {"NORTE", "SUL", "PARÁ", "AMAZÔNIA", "BRASIL", "CENTRO"};
        for (int i = 1; i <= 2000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":N", QString::fromUtf8("%1 %2 %3")
                                  .arg(QString::fromUtf8(nomes[i % 5]), QString::fromUtf8(lugares[i % 6]))
                                  .arg(i, 4, 10, QChar('0')));
            q.bindValue(":A", QString("T%1").arg(i));
            q.bindValue(":M", QStringLiteral("BELEM"));
            ExecBench(q);
        }
        t.Commit();
    }
    for (const char* indice : kIndicesBusca)
        data::ExecStatement(conn, QStringLiteral("ALTER INDEX %1 ACTIVE").arg(QLatin1String(indice)));
    for (const char* indice : kIndicesBusca)
        data::ExecStatement(conn, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(indice)));
    for (const char* indice : {"IX_PESSOA_RAZAO", "IX_PRODUTO_DESCRICAO", "IX_TRANSPORTADORA_NOME",
                               "IX_TRANSP_TRIGRAMA", "IX_TRANSP_TRIGRAMA_GRUPO", "IX_TRANSP_TRIGRAMA_SUFIXO"})
        data::ExecStatement(conn, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(indice)));

    const auto primeiros = [&conn](const QString& sql, const registers::TPesquisaPessoas& p) {
        data::TQuery q(&conn);
        q.SetSQL(sql);
        registers::ParametrosPesquisaPessoas(q, p);
        q.Open(); // the first packet of 150 rows
        return q.FetchedCount();
    };
    QSqlQuery nua(conn.Database());
    nua.setForwardOnly(true);
    const auto bareDe = [&](const char* tabela, const char* coluna, const char* prefixo, int linhas) {
        nua.prepare(QStringLiteral("SELECT FIRST %1 * FROM %2 WHERE %3 STARTING WITH ? ORDER BY %3")
                        .arg(linhas)
                        .arg(QLatin1String(tabela), QLatin1String(coluna)));
        const int colunas = nua.record().count();
        return MediaMsBench([&] {
            nua.bindValue(0, QLatin1String(prefixo));
            nua.exec();
            while (nua.next())
                for (int i = 0; i < colunas; ++i)
                    nua.value(i);
        });
    };
    struct Caso {
        const char* nome;
        int idx;
        const char* texto;
        bool porParte;
    } casos[] = {
        {"name prefix \"MARIA\"", 1, "MARIA", false},
        {"name inside \"SOUZA\"", 1, "SOUZA", true},
        {"name inside \"SOUZA 0999\" (few rows)", 1, "SOUZA 0999", true},
        {"name inside \"ZA 09\"", 1, "ZA 09", true},
        {"city inside \"AREM\"", 6, "AREM", true},
        {"city prefix \"SANT\"", 6, "SANT", false},
        {"CPF prefix \"123.\"", 3, "123.", false},
        {"no text, customers and active", 1, "", false},
    };
    double pior = 0;
    for (const Caso& c : casos) {
        int linhas = 0;
        const double ms = MediaMsBench([&] {
            const registers::TPesquisaPessoas p =
                registers::MontaPesquisaPessoas(conn, c.idx, c.texto, c.porParte, 0, 0, " ASC");
            linhas = primeiros(registers::SqlPesquisaPessoas(registers::kSqlListaPessoas, p), p);
        });
        const double base = bareDe("PESSOA", "RAZAO", "MARIA", std::max(linhas, 1));
        std::printf("%-40s %4d rows %8.2f ms, bare %6.2f ms: %.2fx\n", c.nome, linhas, ms, base, ms / base);
        if (c.porParte) pior = std::max(pior, ms / base);
    }
    // The product list's search inside the description or reference, sorted by description as
    // it opens; bare: the plain indexed prefix query on the description of as many rows.
    for (const auto& [nome, texto] : {std::pair{"product inside \"REAL\"", "REAL"},
                                      std::pair{"product inside \"REAL 0199\" (few rows)", "REAL 0199"},
                                      std::pair{"product inside \"AO REAL\"", "AO REAL"}}) {
        int linhas = 0;
        const double ms = MediaMsBench([&] {
            data::TQuery q(&conn);
            q.UpdateTableName = "PRODUTO";
            q.SetSQL(registers::TServicoListaProdutos::SQLLista());
            registers::TFiltroProdutos f;
            f.Texto = QLatin1String(texto);
            f.PorParte = true;
            registers::TServicoListaProdutos::Pesquisa(q, f);
            linhas = q.FetchedCount();
        });
        const double base = bareDe("PRODUTO", "DESCRICAO", "ARROZ", std::max(linhas, 1));
        std::printf("%-40s %4d rows %8.2f ms, bare %6.2f ms: %.2fx\n", nome, linhas, ms, base, ms / base);
        pior = std::max(pior, ms / base);
    }
    // The carrier list's search inside the name over 2,000 carriers, ignoring case and accents,
    // with the conditions and order the register list sends; bare: the plain indexed prefix
    // query on the name of as many rows.
    for (const auto& [nome, texto] : {std::pair{"carrier inside \"norte\"", "norte"},
                                      std::pair{"carrier inside \"para 01\" (few rows)", "para 01"}}) {
        int linhas = 0;
        const double ms = MediaMsBench([&] {
            data::TQuery q(&conn);
            q.SetSQL("select * from TRANSPORTADORA where codigo>=0 /*where*/  ");
            const core::TBuscaNoTexto busca = core::BuscaNoTexto(conn, "TRANSPORTADORA_TRIGRAMA", 1,
                                                                 "TRANSPORTADORA.CODIGO", texto, true, true);
            q.ReplaceMarker("select * from TRANSPORTADORA where",
                            "select TRANSPORTADORA.* from TRANSPORTADORA join " + busca.Busca + " on " +
                                busca.Ligacao + " where");
            q.ReplaceMarker("/*where*/",
                            " and empresa=:EMPRESA and NOME collate UNICODE_CI_AI like cast(:LOC as "
                            "varchar(150)) escape '\\'" +
                                core::OrdemDaBusca(busca, QStringLiteral(" order by nome  ASC")));
            q.ParamByName("EMPRESA").SetAsInteger(1);
            q.ParamByName("LOC").SetAsString('%' + QLatin1String(texto) + '%');
            core::ParametrosDaBusca(q, busca);
            q.Open();
            linhas = q.FetchedCount();
        });
        const double base = bareDe("TRANSPORTADORA", "NOME", "CARGAS", std::max(linhas, 1));
        std::printf("%-40s %4d rows %8.2f ms, bare %6.2f ms: %.2fx\n", nome, linhas, ms, base, ms / base);
        pior = std::max(pior, ms / base);
    }
    std::printf("worst search inside a name: %.2fx (target 3x)\n", pior);
    return pior <= 3 ? 0 : 1;
}
