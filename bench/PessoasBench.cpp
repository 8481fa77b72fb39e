// The people list's searches over 100,000 persons, each opened for its first packet as the
// list does, beside the bare side in the same run: a prefix on the name, a text inside the
// name (the company's "search inside the text", read through the pieces index), a prefix on
// the city and the CPF. The bare side is the least work for the same result: one plain
// prepared statement through the client library, forward-only, reading as many rows of the
// name's index (the bare indexed prefix query) as the search shows. Target: a search inside
// the name within 3x its bare side; the program exits non-zero above it.
// Run: build/bench/bench_pessoas
#include "BaseBench.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace qelt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-pessoas");
    data::TConnection& conn = banco.conn;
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
            q.exec();
        }
        t.Commit();
    }
    std::printf("100,000 people stored in %.1f s\n", carga.nsecsElapsed() / 1e9);
    for (const char* indice : {"IX_PESSOA_RAZAO", "IX_PESSOA_TRIGRAMA", "IX_PESSOA_TRIGRAMA_DESC"})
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
    const auto bare = [&](int linhas) {
        nua.prepare(QStringLiteral("SELECT FIRST %1 * FROM PESSOA WHERE RAZAO STARTING WITH ? ORDER BY RAZAO")
                        .arg(linhas));
        const int colunas = nua.record().count();
        return MediaMsBench([&] {
            nua.bindValue(0, QStringLiteral("MARIA"));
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
        const double base = bare(std::max(linhas, 1));
        std::printf("%-40s %4d rows %8.2f ms, bare %6.2f ms: %.2fx\n", c.nome, linhas, ms, base, ms / base);
        if (c.porParte) pior = std::max(pior, ms / base);
    }
    std::printf("worst search inside a name: %.2fx (target 3x)\n", pior);
    return pior <= 3 ? 0 : 1;
}
