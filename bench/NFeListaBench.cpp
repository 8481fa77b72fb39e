// The NF-e list over 100,000 notes: each ordering and filter the list offers, opened for its
// first packet of 150 rows as the screen does, beside the bare side in the same run. The bare
// side is the least work for the same result: one plain prepared statement through the
// client library (no dataset), forward-only, reading the list's columns of the first 150
// notes of one company and situation in the order of their index. The bottom total runs
// after the first rows are shown and is timed apart. Each search prints two lines: the list's
// full path (its statement built, prepared by the dataset and opened) and its statement alone,
// prepared once and run again with its values bound, so the difference is the prepare. Target:
// each full path within 2x the bare side; the program exits non-zero above it.
// Run: build/bench/bench_nfe_lista
#include "BaseBench.h"
#include "nfe/ConsultaListaNFe.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace qelt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-nfe-lista");
    data::TConnection& conn = banco.conn;
    const QDate hoje = QDate::currentDate();
    {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, IE, CLI, UF, ENDERECO, NUMERO, BAIRRO) "
                  "VALUES (:C, 1, :R, '', '', 'S', 'PA', 'R', '1', 'B')");
        static const char* nomes[] = {"MERCADO", "PADARIA", "FARMACIA", "ATACADO", "CONSTRUTORA"};
        for (int i = 1; i <= 1000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":R", QString("%1 %2").arg(nomes[i % 5]).arg(i, 4, 10, QChar('0')));
            if (!q.exec()) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        }
        q.prepare(
            "INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, SITUACAO, ID_CLIENTE, DATA_EMISSAO, "
            "DATA_SAIDA, CHAVE, PROTOCOLO, TOTAL, MODELO) VALUES (:C, 1, '1', :N, :S, :CL, :D, :D, :K, :P, "
            ":T, '55')");
        static const char* situacoes[] = {"2", "2", "2", "2", "2", "2", "2", "3", "1", "5"};
        for (int i = 1; i <= 100000; ++i) {
            // two years of notes, the newest today
            const QDate d = hoje.addDays(-((100000 - i) * 730 / 100000));
            q.bindValue(":C", i);
            q.bindValue(":N", i);
            q.bindValue(":S", QString::fromLatin1(situacoes[i % 10]));
            // one note in a hundred names a customer never registered: customer ascending shows them first
            q.bindValue(":CL", i % 100 == 0 ? 100000 + i : i % 1000 + 1);
            q.bindValue(":D", d);
            q.bindValue(":K", QString("1526%1").arg(i, 40, 10, QChar('0')));
            q.bindValue(":P", QString("1152600%1").arg(i, 8, 10, QChar('0')));
            q.bindValue(":T", (i % 5000) / 10.0);
            q.exec();
        }
        t.Commit();
    }
    data::ExecStatement(conn, "SET STATISTICS INDEX IX_NFE_MASTER_LISTA");

    const auto primeiros = [&conn](const QString& sql, const QVariantMap& params) {
        data::TQuery q(&conn);
        q.SetSQL(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.Open(); // the first packet of 150 rows
        if (q.FetchedCount() == 0) std::fprintf(stderr, "no rows: %s\n", qPrintable(sql));
    };
    QSqlQuery nua(conn.Database());
    nua.setForwardOnly(true);
    nua.prepare(
        "SELECT FIRST 150 CODIGO, NUMERO, SERIE, MODELO, DATA_EMISSAO, DATA_SAIDA, ID_CLIENTE, FKEMPRESA, "
        "CHAVE, PROTOCOLO, TOTAL, SITUACAO, FLAG, XML, XML_CANCELAMENTO, IMPORTOU, FKVENDA, TRIB_FED, "
        "TRIB_EST, TRIB_MUN, MOVIMENTO, CFOP FROM NFE_MASTER WHERE FKEMPRESA = ? AND SITUACAO = ? "
        "ORDER BY FKEMPRESA, SITUACAO, DATA_EMISSAO");
    // The machine is shared: the bare side, a search's full path and its statement alone are
    // timed in turns, eleven means of five runs each, and their medians compared, so that all
    // three see the same load.
    const auto lado = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const auto emTurnos = [&](std::initializer_list<std::function<void()>> fs) {
        std::vector<std::vector<double>> t(fs.size());
        for (int i = 0; i < 11; ++i) {
            int k = 0;
            for (const auto& f : fs)
                t[k++].push_back(MediaMsBench(f, 5));
        }
        std::vector<double> m;
        for (auto& v : t)
            m.push_back(lado(v));
        return m;
    };
    const auto lenua = [&] {
        nua.bindValue(0, 1);
        nua.bindValue(1, QStringLiteral("2"));
        if (!nua.exec()) std::fprintf(stderr, "%s\n", qPrintable(nua.lastError().text()));
        int linhas = 0;
        while (nua.next()) {
            for (int i = 0; i < 22; ++i)
                nua.value(i);
            ++linhas;
        }
        if (linhas != 150) std::fprintf(stderr, "bare side: %d rows\n", linhas);
    };
    const double base = emTurnos({lenua})[0];
    std::printf("bare prepared SELECT, first 150 rows: %.2f ms (target: each within %.2f ms)\n", base,
                2 * base);
    const QString inicio = QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy");
    const QString fim = hoje.toString("dd/MM/yyyy");
    struct Caso {
        const char* nome;
        int coluna;
        const char* texto;
        bool decrescente;
    } casos[] = {
        {"opening: this month by number", 0, "", false},
        {"number descending", 0, "", true},
        {"number prefix \"99\"", 0, "99", false},
        {"emission date descending", 1, "", true},
        {"exit date in the period", 2, "", false},
        {"customer prefix \"MERC\"", 3, "MERC", false},
        {"customer descending", 3, "", true},
        {"customer ascending", 3, "", false},
        {"key prefix \"1526\"", 4, "1526", false},
        {"protocol descending", 5, "", true},
        {"total at least \"250,5\"", 6, "250,5", false},
        {"total descending", 6, "", true},
    };
    double pior = 0, piorSo = 0;
    for (const Caso& c : casos) {
        nfe::TFiltroListaNFe f;
        f.Empresa = 1;
        f.Inicio = inicio;
        f.Fim = fim;
        f.Coluna = c.coluna;
        f.Texto = QString::fromUtf8(c.texto);
        f.Decrescente = c.decrescente;
        const auto consulta = nfe::MontaConsultaListaNFe(f);
        // The list's statement alone, prepared once: what is left is the dataset's prepare.
        QSqlQuery mesma(conn.Database());
        mesma.setForwardOnly(true);
        mesma.prepare(consulta->Sql);
        const auto t =
            emTurnos({lenua,
                      [&] {
                          const auto c = nfe::MontaConsultaListaNFe(f);
                          primeiros(c->Sql, c->Params);
                      },
                      [&] {
                          for (auto it = consulta->Params.cbegin(); it != consulta->Params.cend(); ++it)
                              mesma.bindValue(':' + it.key(), it.value());
                          mesma.exec();
                          for (int n = 0; n < 150 && mesma.next(); ++n)
                              for (int i = 0; i < 25; ++i)
                                  mesma.value(i);
                      }});
        const double nuaCaso = t[0], ms = t[1], preparada = t[2];
        const double total = MediaMsBench([&] { nfe::TotalListaNFe(conn, *consulta); });
        std::printf("%-32s full path       %6.2f ms %5.2fx  (bare side beside it: %4.2f ms; bottom total "
                    "after it: %5.2f ms)\n",
                    c.nome, ms, ms / nuaCaso, nuaCaso, total);
        std::printf("%-32s statement alone %6.2f ms %5.2fx  (prepare: %5.2f ms)\n", "", preparada,
                    preparada / nuaCaso, ms - preparada);
        pior = std::max(pior, ms / nuaCaso);
        piorSo = std::max(piorSo, preparada / nuaCaso);
    }
    std::printf("worst ratio %.2fx (target 2x); statements alone at worst %.2fx\n", pior, piorSo);
    return pior <= 2 ? 0 : 1;
}
