// The NF-e list over 100,000 notes: each ordering and filter the list offers, opened as the
// screen opens it (the list's dataset for its first packet of 150 rows, then the first note's
// items), beside the bare side of the same search in the same run: the very statement the list
// built for that search and the items' statement, prepared, run and fetched value by value on the
// same driver with no dataset; the bench stops when the two read other rows or columns. The bottom
// total runs after the first rows are shown and is timed apart. Each search prints two lines: the
// list's full path (its statement built, prepared by the dataset and opened, the items read) and
// its statement alone, prepared once and run again with its values bound, so the difference is
// mostly the prepare. Target: each full path within 2x its bare side; the program exits non-zero
// above it.
// Run: build/bench/bench_nfe_lista
#include "BaseBench.h"
#include "nfe/ConsultaListaNFe.h"
#include "platform/data/Estatisticas.h"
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
    // every index of the notes and the people planned from the rows just loaded, as the next day's
    // start leaves them: not one index fresh beside others a history left
    data::AtualizaEstatisticas(conn, {QStringLiteral("NFE_MASTER"), QStringLiteral("PESSOA")});

    // What the screen does for a search: the list's dataset (kept, its statement set again) opened
    // for its first packet of 150 rows, then the first note's items in a dataset of their own.
    data::TQuery lista(&conn), itens(&conn);
    itens.SetSQL(nfe::SqlItensListaNFe());
    const auto primeiros = [&](const QString& sql, const QVariantMap& params) {
        lista.Close();
        lista.SetSQL(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            lista.ParamByName(it.key()).Value = it.value();
        lista.Open(); // the first packet of 150 rows
        if (lista.FetchedCount() == 0) std::fprintf(stderr, "no rows: %s\n", qPrintable(sql));
        itens.Close();
        itens.ParamByName("CODIGO").SetAsInteger(lista.FieldByName("CODIGO").AsInteger());
        itens.Open();
    };
    // The bare side of a search: the same statement the list runs for it (the text the list built,
    // its values bound by name) prepared, run and its first 150 rows fetched value by value on the
    // same driver, then the items' statement (prepared once, as the screen keeps it) run for the
    // first note.
    QSqlQuery nuaItens(conn.Database());
    nuaItens.setForwardOnly(true);
    nuaItens.prepare(nfe::SqlItensListaNFe());
    const int colunasItens = ColunasNomeadasBench(conn.Database(), nfe::SqlItensListaNFe(), {{"CODIGO", 0}});
    const auto nua = [&](const QString& sql, const QVariantMap& params, int colunas, int iCodigo) {
        QSqlQuery q(conn.Database());
        q.setForwardOnly(true);
        q.prepare(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.bindValue(':' + it.key(), it.value());
        if (!q.exec()) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        int linhas = 0, codigo = 0;
        for (; linhas < 150 && q.next(); ++linhas) {
            for (int i = 0; i < colunas; ++i)
                q.value(i);
            if (linhas == 0) codigo = q.value(iCodigo).toInt();
        }
        nuaItens.bindValue(":CODIGO", codigo);
        nuaItens.exec();
        while (nuaItens.next())
            for (int i = 0; i < colunasItens; ++i)
                nuaItens.value(i);
        return linhas;
    };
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
        // the bare side's columns and rows against what the list's dataset holds
        primeiros(consulta->Sql, consulta->Params);
        int colunas = 0, iCodigo = -1;
        {
            QSqlQuery q(conn.Database());
            q.prepare(consulta->Sql);
            for (auto it = consulta->Params.cbegin(); it != consulta->Params.cend(); ++it)
                q.bindValue(':' + it.key(), it.value());
            if (q.exec()) {
                colunas = q.record().count();
                iCodigo = q.record().indexOf("CODIGO");
            }
        }
        const int linhasNua = nua(consulta->Sql, consulta->Params, colunas, iCodigo);
        if (colunas != lista.FieldCount() || linhasNua != lista.FetchedCount() || iCodigo < 0) {
            std::fprintf(stderr, "%s: bare %d rows x %d columns, list %d x %d\n", c.nome, linhasNua, colunas,
                         lista.FetchedCount(), lista.FieldCount());
            return 2;
        }
        // The list's statement alone, prepared once: what is left is the dataset's prepare.
        QSqlQuery mesma(conn.Database());
        mesma.setForwardOnly(true);
        mesma.prepare(consulta->Sql);
        const auto t =
            emTurnos({[&] { nua(consulta->Sql, consulta->Params, colunas, iCodigo); },
                      [&] {
                          const auto c = nfe::MontaConsultaListaNFe(f);
                          primeiros(c->Sql, c->Params);
                      },
                      [&] {
                          for (auto it = consulta->Params.cbegin(); it != consulta->Params.cend(); ++it)
                              mesma.bindValue(':' + it.key(), it.value());
                          mesma.exec();
                          for (int n = 0; n < 150 && mesma.next(); ++n)
                              for (int i = 0; i < colunas; ++i)
                                  mesma.value(i);
                      }});
        const double nuaCaso = t[0], ms = t[1], preparada = t[2];
        const double total = MediaMsBench([&] { nfe::TotaisListaNFe(conn, *consulta); });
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
