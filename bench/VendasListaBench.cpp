// The sales list over 200,000 sales of a year, each search beside its bare side, the two run by
// turns: what each search costs before its rows show, in the period the list opens on (today's)
// and over the last 30 days. The screen puts the first packet of the period's rows into its grid
// (more as it scrolls) and its footer's total follows from one SUM on a connection of its own, so
// both sides read the first 150 rows: the list query built, opened and walked over its packet,
// against the same statement prepared and run on the same driver, the rows fetched value by
// value. The total's SUM is timed apart, against the same SUM run bare. The target is within 3x
// the bare side and 100 ms; the program exits non-zero above it. The customer search runs for the
// walk-in customer too, whom a shop's history sells most to (where the database holds such sales),
// and each search prints the rows the server read for one opening of the list.
// Run: taskset -c 0-3 build/bench/bench_vendas_lista
#include "BaseBench.h"
#include "orders/vendas/ListaVendas.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

using namespace qelt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-vendas-lista");
    data::TConnection& conn = banco.conn;
    const QDate hoje = QDate::currentDate();
    const QDate inicio = hoje.addDays(-364);
    constexpr int kVendas = 200000;
    {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare(
            "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, CLI, UF) VALUES (:C, 1, :R, '', 'S', 'PA')");
        for (int i = 1; i <= 500; ++i) {
            q.bindValue(":C", 9000 + i);
            q.bindValue(":R", QString("CLIENTE %1").arg(i, 4, 10, QChar('0')));
            ExecBench(q);
        }
        // the walk-in customer, whom most of a shop's history sells to (the three years' 9 sales in 10)
        q.exec(
            "INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, CLI, UF) SELECT 1, 1, 'CONSUMIDOR FINAL', '', "
            "'S', 'PA' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PESSOA WHERE CODIGO = 1)");
        q.prepare("INSERT INTO VENDEDORES (CODIGO, NOME, ATIVO) VALUES (:C, :N, 'S')");
        for (int i = 1; i <= 6; ++i) {
            q.bindValue(":C", 900 + i);
            q.bindValue(":N", QString("VENDEDOR %1").arg(i));
            ExecBench(q);
        }
        q.prepare(
            "INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, DATA_EMISSAO, HORA, ID_CLIENTE, FK_VENDEDOR, "
            "FK_USUARIO, SITUACAO, TIPO, SUBTOTAL, TOTAL, FLAG_NFCE, NECF, OBSERVACOES) VALUES (:C, 1, :D, "
            "CURRENT_TIME, :CL, :V, 1, :S, 'V', :T, :T, 'N', :N, :O)");
        static const char* situacoes[] = {"F", "F", "F", "F", "A", "G", "F", "C", "F", "X"};
        for (int i = 1; i <= kVendas; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":D", inicio.addDays(qint64(i - 1) * 365 / kVendas));
            q.bindValue(":CL", 9001 + i % 500);
            q.bindValue(":V", 901 + i % 6);
            q.bindValue(":S", QString::fromLatin1(situacoes[i % 10]));
            q.bindValue(":T", (i % 5000) / 10.0 + 0.1);
            q.bindValue(":N", i % 3 == 0 ? i : 0);
            q.bindValue(":O", QString(80, QChar('X')));
            ExecBench(q);
        }
        t.Commit();
    }
    for (const char* ix : {"IX_VENDAS_MASTER_LISTA", "IX_VENDAS_MASTER_CODIGO_D", "IX_VENDAS_MASTER_DATA_D",
                           "IX_VENDAS_LISTA_DATA_A", "IX_VENDAS_LISTA_DATA_D",
                           "IX_VENDAS_MASTER_CLIENTE_DATA", "IX_PESSOA_RAZAO", "IX_PESSOA_RAZAO_DESC"})
        data::ExecStatement(conn, QStringLiteral("SET STATISTICS INDEX ") + QLatin1String(ix));

    core::TSessao sessao;
    sessao.Conexao = &conn;
    sessao.Empresa = 1;
    // Each search as the sales screen runs it: the list query prepared on the screen's one query,
    // opened, and its first packet walked (the grid itself aside); the total's SUM apart.
    data::TQuery lista(&conn);
    int linhasPrograma = 0;
    const auto abreLista = [&](const orders::TFiltroVendas& f) {
        orders::TListaVendas(sessao).PreparaLista(lista, f);
        lista.Open();
        int n = 0;
        for (lista.First(); n < 150 && !lista.Eof(); lista.Next())
            ++n;
        linhasPrograma = n;
    };
    // A name search reads the company's setting first: the customer's search inside the name
    // would add the people's trigram look-ups, which the bare side below does not run.
    const QVariant parte = data::ExecScalar(conn, "SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE CODIGO = :E",
                                            {{"E", sessao.Empresa}});
    if (parte.toString() == QLatin1String("S")) {
        std::fprintf(stderr, "the company searches inside names: the bare side does not cover it\n");
        return 1;
    }
    std::printf("sales: %d\n", kVendas);
    struct Caso {
        const char* nome;
        int coluna;
        const char* texto;
        bool desc;
    } casos[] = {
        {"opening: number newest first", 0, "", true},
        {"number \"200000\"", 0, "200000", true},
        {"customer \"CLIENTE 01\"", 3, "CLIENTE 01", true},
        {"total at least \"250,5\"", 4, "250,5", true},
        {"seller \"VENDEDOR 3\"", 8, "VENDEDOR 3", true},
        {"date", 1, "", true},
        {"walk-in \"CONSUMIDOR FINAL\"", 3, "CONSUMIDOR FINAL", true},
    };
    bool lento = false;
    const QSqlDatabase db = conn.Database();
    for (const bool mes : {false, true})
        for (const Caso& c : casos) {
            orders::TFiltroVendas f;
            f.Inicio = mes ? hoje.addDays(-29) : hoje;
            f.Fim = hoje;
            f.Coluna = c.coluna;
            f.Texto = QString::fromUtf8(c.texto);
            f.Descendente = c.desc;
            // The bare side: the statements the search runs (a name search's read of the company's
            // setting, then the list's own statement, the same text and values), prepared and run on
            // the same driver, its first packet fetched value by value.
            data::TQuery modelo(&conn);
            orders::TListaVendas(sessao).PreparaLista(modelo, f);
            const QString sql = modelo.SQL();
            QVariantMap valores;
            for (const QString& nome : modelo.ParamNames())
                valores.insert(nome, modelo.ParamByName(nome).Bound());
            const int colunas = ColunasNomeadasBench(db, sql, valores);
            // the bench's own sales name no walk-in customer: only a history's database has its sales
            if (c.coluna == 3 && QByteArray(c.texto).startsWith("CONSUMIDOR") &&
                data::ExecScalar(conn,
                                 "SELECT COUNT(*) FROM VENDAS_MASTER WHERE ID_CLIENTE = 1 AND DATA_EMISSAO "
                                 "BETWEEN :I AND :F",
                                 {{"I", f.Inicio}, {"F", f.Fim}})
                        .toInt() == 0) {
                std::printf("%-8s %-30s no sale of the walk-in customer in this period\n",
                            mes ? "30 days" : "today", c.nome);
                continue;
            }
            const bool leParte = c.coluna == 3 || c.coluna == 8;
            int linhas = 0;
            const TMedianasBench m = AlternaBench(
                [&] { abreLista(f); },
                [&] {
                    if (leParte)
                        LeituraNomeadaBench(db,
                                            QStringLiteral("SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE "
                                                           "CODIGO = :E"),
                                            {{"E", sessao.Empresa}}, 1, 1);
                    linhas = LeituraNomeadaBench(db, sql, valores, colunas, 150);
                },
                10);
            // the footer's SUM, off the screen's thread in the program; the same text run bare
            double totalPrograma = 0, totalBare = 0;
            const QString sqlTotal =
                QStringLiteral("select coalesce(sum(PV.total), 0)%1 and PV.situacao <> 'C'");
            const TMedianasBench t = AlternaBench(
                [&] { totalPrograma = orders::TListaVendas(sessao).TotalLista(f); },
                [&] {
                    QSqlQuery q(db);
                    q.setForwardOnly(true);
                    // the list's own FROM and WHERE: a customer search's from its customers to
                    // its order, the others' WHERE between the keys' subquery's FROM and its end
                    const bool cliente = c.coluna == 3;
                    const int de = cliente ? sql.indexOf(QLatin1String(" from (select PES."))
                                           : sql.indexOf(QLatin1String(" WHERE "));
                    const int ate = cliente ? -1 : sql.indexOf(QLatin1String(") K "), de);
                    const QString w =
                        sql.mid(de, (ate < 0 ? sql.indexOf(QLatin1String(" order by "), de) : ate) - de);
                    q.prepare(
                        sqlTotal.arg((cliente ? QString() : QStringLiteral(" from VENDAS_MASTER PV")) + w));
                    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
                        q.bindValue(':' + it.key(), it.value());
                    if (q.exec() && q.next()) totalBare = q.value(0).toDouble();
                },
                10);
            const bool iguais = linhas == linhasPrograma && colunas == lista.FieldCount() &&
                                qAbs(totalBare - totalPrograma) < 0.005 && linhas > 0;
            if (!iguais)
                std::fprintf(stderr,
                             "the bare side read %d rows of %d columns (total %.2f), the list %d of %d "
                             "(total %.2f)\n",
                             linhas, colunas, totalBare, linhasPrograma, lista.FieldCount(), totalPrograma);
            const bool ok =
                iguais && m.programa <= 3 * m.bare && m.programa <= 100 && t.programa <= 3 * t.bare;
            lento |= !ok;
            // the server's count of the rows one opening of the list reads (its packet fetched)
            const TTrabalhoBench antes = TrabalhoBench(db);
            abreLista(f);
            const TTrabalhoBench lidas = TrabalhoBench(db) - antes;
            std::printf("%-8s %-30s %6d rows %8.2f ms, bare %8.2f ms  %5.2fx; total %8.2f ms, bare %8.2f ms  "
                        "%5.2fx %s; read %lld by index, %lld in full\n",
                        mes ? "30 days" : "today", c.nome, linhas, m.programa, m.bare, m.programa / m.bare,
                        t.programa, t.bare, t.programa / t.bare, ok ? "ok" : "SLOW",
                        static_cast<long long>(lidas.indice), static_cast<long long>(lidas.sequencial));
        }
    return lento ? 1 : 0;
}
