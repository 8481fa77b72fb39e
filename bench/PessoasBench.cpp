// The people list's searches over 100,000 persons, each opened for its first packet as the
// list does, beside the bare side in the same run: a prefix on the name, a text inside the
// name (the company's "search inside the text", read through the starts of the text),
// a prefix on the city and the CPF; then the product list's search inside the description over
// 30,000 products and the carrier list's inside the name over 2,000 carriers. The bare side does
// the same work the least way on the same driver: for a search inside a text, the same steering
// read the program makes first (the text folded by the database for the carriers, then how many
// of the first rows of its group hold it), then the list's own statement as the program ran it
// (the same text, so the same columns, filter, order and plan, with the same values bound), its
// first packet of rows fetched value by value. The server counts each side's rows read, which
// must be the same. Target: a search inside a text within 3x its bare side; the program exits
// non-zero above it.
// Run: taskset -c 0-3 build/bench/bench_pessoas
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
#include <functional>
#include <utility>
#include <vector>

using namespace qelt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line as it comes, into a file too
    TBaseBench banco("bench-pessoas", true);  // built without waiting on the disk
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
    banco.EscritaSincrona(); // the shop's setting for the timing (reads only)

    // The list's statement and values as the program's query ran them, for the bare side.
    struct TLista {
        QString sql;
        QVariantMap valores;
        int linhas = 0;
    };
    const auto guarda = [](data::TQuery& q, TLista& l) {
        l.sql = q.SQL();
        l.valores.clear();
        for (const QString& nome : q.ParamNames())
            l.valores.insert(nome, q.ParamByName(nome).Bound());
        l.linhas = q.FetchedCount();
    };
    const auto primeiros = [&conn, &guarda](const QString& sql, const registers::TPesquisaPessoas& p,
                                            TLista& lista) {
        data::TQuery q(&conn);
        q.SetSQL(sql);
        registers::ParametrosPesquisaPessoas(q, p);
        q.Open(); // the first packet of 150 rows
        guarda(q, lista);
        return q.FetchedCount();
    };
    QSqlDatabase db = conn.Database();
    // The program's steering read before a search inside a text (its texts and values): the text
    // folded by the database where the table keeps it folded, then how many of the first rows of
    // its group hold it; both in the kept read committed transaction, as the program reads them.
    const auto sonda = [db](const char* tabela, int campo, const QString& texto, bool dobra) {
        QString guardado = texto.trimmed();
        const int n = static_cast<int>(guardado.size());
        if (dobra) {
            QSqlQuery d(db);
            d.setForwardOnly(true);
            d.prepare(QStringLiteral("SELECT BUSCA_DOBRA(CAST(:T AS VARCHAR(20))) FROM RDB$DATABASE"));
            data::LeituraComprometida(d);
            d.bindValue(QStringLiteral(":T"), guardado);
            if (!d.exec() || !d.next()) return -1;
            guardado = d.value(0).toString();
        }
        const QString grupo = n >= 5 ? QStringLiteral("GRUPO") : QStringLiteral("TRIGRAMA");
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(
            QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST 20 SUFIXO, UNICO FROM %1 WHERE CAMPO = :C "
                           "AND %2 = :G ORDER BY CAMPO, %2, VALOR) W WHERE W.SUFIXO STARTING WITH :T AND "
                           "W.UNICO <= :N")
                .arg(QLatin1String(tabela), grupo));
        data::LeituraComprometida(q);
        q.bindValue(QStringLiteral(":T"), guardado);
        q.bindValue(QStringLiteral(":C"), campo);
        q.bindValue(QStringLiteral(":N"), n);
        q.bindValue(QStringLiteral(":G"), guardado.left(n >= 5 ? 5 : 3));
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    };
    // The list's statement, its first packet fetched value by value; the rows read.
    const auto leLista = [db](const TLista& l, int colunas) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(l.sql);
        for (auto it = l.valores.cbegin(); it != l.valores.cend(); ++it)
            q.bindValue(':' + it.key(), it.value());
        if (!q.exec()) return -1;
        int n = 0, validos = 0;
        for (; n < 150 && q.next(); ++n)
            for (int c = 0; c < colunas; ++c)
                validos += q.value(c).isValid();
        return validos >= 0 ? n : -1;
    };
    // Both sides of a case: their times, and the server's rows read by one run of each, which must
    // be the same.
    bool mesmasLeituras = true;
    const auto compara = [&](const char* nome, const std::function<int(TLista&)>& programa,
                             const char* trigramas, int campo, const QString& texto, bool dobra) {
        TLista lista;
        const int linhas = programa(lista);
        const int colunas = [&] {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(lista.sql);
            for (auto it = lista.valores.cbegin(); it != lista.valores.cend(); ++it)
                q.bindValue(':' + it.key(), it.value());
            return q.exec() ? q.record().count() : 0;
        }();
        int lidas = 0;
        const auto bare = [&] {
            if (trigramas && sonda(trigramas, campo, texto, dobra) < 0) lidas = -1;
            const int n = leLista(lista, colunas);
            if (lidas >= 0) lidas = n;
        };
        // alternated run by run after one of each; the medians
        TLista l;
        programa(l);
        bare();
        std::vector<double> tp, tc;
        QElapsedTimer t;
        for (int i = 0; i < 31; ++i) {
            t.start();
            programa(l);
            tp.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            bare();
            tc.push_back(t.nsecsElapsed() / 1e6);
        }
        std::sort(tp.begin(), tp.end());
        std::sort(tc.begin(), tc.end());
        const double ms = tp[tp.size() / 2], base = tc[tc.size() / 2];
        const TTrabalhoBench a = TrabalhoBench(db);
        programa(l);
        const TTrabalhoBench b = TrabalhoBench(db);
        bare();
        const TTrabalhoBench c = TrabalhoBench(db);
        const TTrabalhoBench rp = b - a, rc = c - b;
        const bool iguais = rp.indice == rc.indice && rp.sequencial == rc.sequencial;
        std::printf("%-40s %4d rows %8.2f ms, bare %6.2f ms: %.2fx; rows read by index and in full: program "
                    "%lld and %lld, bare %lld and %lld\n",
                    nome, linhas, ms, base, ms / base, static_cast<long long>(rp.indice),
                    static_cast<long long>(rp.sequencial), static_cast<long long>(rc.indice),
                    static_cast<long long>(rc.sequencial));
        if (lidas != linhas || !iguais) {
            std::fprintf(stderr, "%s: the bare side read %d rows, the program %d%s\n", nome, lidas, linhas,
                         iguais ? "" : ", and the server counts different reads");
            mesmasLeituras = false;
        }
        return ms / base;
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
        // as the people list sends it: customers, active ones, sorted up by the searched column
        const double r = compara(
            c.nome,
            [&](TLista& l) {
                const registers::TPesquisaPessoas p =
                    registers::MontaPesquisaPessoas(conn, c.idx, c.texto, c.porParte, 0, 0, " ASC");
                return primeiros(registers::SqlPesquisaPessoas(registers::kSqlListaPessoas, p), p, l);
            },
            c.porParte ? "PESSOA_TRIGRAMA" : nullptr, c.idx, QLatin1String(c.texto), false);
        if (c.porParte) pior = std::max(pior, r);
    }
    // The product list's search inside the description or reference, sorted by description as
    // it opens.
    for (const auto& [nome, texto] : {std::pair{"product inside \"REAL\"", "REAL"},
                                      std::pair{"product inside \"REAL 0199\" (few rows)", "REAL 0199"},
                                      std::pair{"product inside \"AO REAL\"", "AO REAL"}}) {
        const double r = compara(
            nome,
            [&, texto = texto](TLista& l) {
                data::TQuery q(&conn);
                q.UpdateTableName = "PRODUTO";
                q.SetSQL(registers::TServicoListaProdutos::SQLLista());
                registers::TFiltroProdutos f;
                f.Texto = QLatin1String(texto);
                f.PorParte = true;
                registers::TServicoListaProdutos::Pesquisa(q, f);
                guarda(q, l);
                return q.FetchedCount();
            },
            "PRODUTO_TRIGRAMA", 1, QString::fromLatin1(texto).toUpper(), false);
        pior = std::max(pior, r);
    }
    // The carrier list's search inside the name over 2,000 carriers, ignoring case and accents,
    // with the conditions and order the register list sends.
    for (const auto& [nome, texto] : {std::pair{"carrier inside \"norte\"", "norte"},
                                      std::pair{"carrier inside \"para 01\" (few rows)", "para 01"}}) {
        const double r = compara(
            nome,
            [&, texto = texto](TLista& l) {
                data::TQuery q(&conn);
                q.SetSQL("select * from TRANSPORTADORA where codigo>=0 /*where*/  ");
                const core::TBuscaNoTexto busca = core::BuscaNoTexto(
                    conn, "TRANSPORTADORA_TRIGRAMA", 1, "TRANSPORTADORA.CODIGO", texto, true, true);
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
                guarda(q, l);
                return q.FetchedCount();
            },
            "TRANSPORTADORA_TRIGRAMA", 1, QLatin1String(texto), true);
        pior = std::max(pior, r);
    }
    std::printf("worst search inside a text: %.2fx (target 3x)\n", pior);
    if (!mesmasLeituras) return 2;
    return pior <= 3 ? 0 : 1;
}
