// The people list's searches over 100,000 persons, each against the bare indexed SELECT of
// the first 150 rows, measured in one run: a prefix on the name, a text inside the name
// (the company's "search inside the text"), a prefix on the city and the CPF.
// Run: build/bench/bench_pessoas
#include "BaseBench.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace qelt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-pessoas");
    data::TConnection& conn = banco.conn;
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
    data::ExecStatement(conn, "SET STATISTICS INDEX IX_PESSOA_RAZAO");

    const auto primeiros = [&conn](const QString& sql, const QVariant& valor) {
        data::TQuery q(&conn);
        q.SetSQL(sql);
        if (valor.metaType().id() == QMetaType::Int)
            q.ParamByName("PESQUISA").SetAsInteger(valor.toInt());
        else if (valor.isValid())
            q.ParamByName("PESQUISA").SetAsString(valor.toString());
        q.Open(); // the first packet of 150 rows
        if (q.FetchedCount() == 0) std::fprintf(stderr, "no rows: %s\n", qPrintable(sql));
    };
    const double base =
        MediaMsBench([&] { primeiros("SELECT FIRST 150 * FROM PESSOA ORDER BY RAZAO", QVariant()); });
    std::printf("bare indexed SELECT, first 150 rows: %.2f ms\n", base);
    struct Caso {
        const char* nome;
        int idx;
        const char* texto;
        bool porParte;
    } casos[] = {
        {"name prefix \"MARIA\"", 1, "MARIA", false},
        {"name inside \"SOUZA\"", 1, "SOUZA", true},
        {"name inside \"SOUZA 0999\" (few rows)", 1, "SOUZA 0999", true},
        {"city prefix \"SANT\"", 6, "SANT", false},
        {"CPF prefix \"123.\"", 3, "123.", false},
        {"no text, customers and active", 1, "", false},
    };
    for (const Caso& c : casos) {
        const registers::TPesquisaPessoas p =
            registers::MontaPesquisaPessoas(c.idx, c.texto, c.porParte, 0, 0, " ASC");
        const QString sql = QString(registers::kSqlListaPessoas).replace("/*where*/", p.Condicoes);
        const double ms = MediaMsBench([&] { primeiros(sql, p.Valor); });
        std::printf("%-40s %8.2f ms  %.1fx\n", c.nome, ms, ms / base);
    }
    return 0;
}
