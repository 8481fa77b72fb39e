// The NFC-e list over 30,000 notes in the month (and as many in the month before), each search
// beside its bare side, the two run by turns: what opening the list and each search cost before
// the first rows show (the query built, the list query opened for its first packet of 150 rows),
// and the header total that follows them, against the same statements prepared and run on the
// same driver. The target is within 3x the bare side; exit 1 above it.
// Run: taskset -c 0-3 build/bench/bench_nfce_lista
#include "BaseBench.h"
#include "nfce/ConsultaListaNFCe.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <functional>

using namespace qelt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-nfce-lista");
    data::TConnection& conn = banco.conn;
    const QDate hoje = QDate::currentDate();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    constexpr int kNotasMes = 30000;
    {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.prepare("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, IE, CLI, UF, ENDERECO, NUMERO, BAIRRO) "
                  "VALUES (:C, 1, :R, '', '', 'S', 'PA', 'R', '1', 'B')");
        for (int i = 1; i <= 500; ++i) {
            q.bindValue(":C", 9000 + i);
            q.bindValue(":R", QString("CLIENTE %1").arg(i, 4, 10, QChar('0')));
            ExecBench(q);
        }
        q.prepare("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, ATIVO) VALUES (:C, 1, :D, 'S')");
        for (int i = 1; i <= 4; ++i) {
            q.bindValue(":C", 900 + i);
            q.bindValue(":D", QString("LOJA CAIXA %1").arg(i));
            ExecBench(q);
        }
        q.prepare("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME, ATIVO) VALUES (:C, 1, :N, 'S')");
        for (int i = 1; i <= 6; ++i) {
            q.bindValue(":C", 900 + i);
            q.bindValue(":N", QString("VENDEDOR %1").arg(i));
            ExecBench(q);
        }
        q.prepare("INSERT INTO NFCE_MASTER (CODIGO, FKEMPRESA, SERIE, NUMERO, MODELO, SITUACAO, ID_CLIENTE, "
                  "FK_CAIXA, "
                  "FK_VENDEDOR, DATA_EMISSAO, HORA_EMISSAO, DATA_SAIDA, CHAVE, PROTOCOLO, CPF_NOTA, TOTAL, "
                  "SUBTOTAL, "
                  "FK_VENDA, MOTIVOCANCELAMENTO, EMAIL) VALUES (:C, 1, :S, :N, '65', :SIT, :CL, :CX, :V, :D, "
                  "CURRENT_TIME, :D, :K, :P, :CPF, :T, :T, :C, :M, 'cliente@exemplo.com.br')");
        static const char* situacoes[] = {"T", "T", "T", "T", "T", "T", "T", "T", "T", "O",
                                          "T", "T", "T", "T", "T", "T", "T", "C", "T", "G"};
        for (int i = 1; i <= 2 * kNotasMes; ++i) {
            // the first half in the month before, the second spread over this month's days
            const int n = i > kNotasMes ? i - kNotasMes : i;
            const QDate d = i > kNotasMes ? primeiro.addDays((n - 1) * primeiro.daysTo(hoje) / kNotasMes)
                                          : primeiro.addMonths(-1).addDays((n - 1) * 28 / kNotasMes);
            q.bindValue(":C", i);
            q.bindValue(":S", QString::number(1 + i % 3));
            q.bindValue(":N", i);
            q.bindValue(":SIT", QString::fromLatin1(situacoes[i % 20]));
            q.bindValue(":CL", 9001 + i % 500);
            q.bindValue(":CX", 901 + i % 4);
            q.bindValue(":V", 901 + i % 6);
            q.bindValue(":D", d);
            q.bindValue(":K", QString("1526%1").arg(i, 40, 10, QChar('0')));
            q.bindValue(":P", QString("1152600%1").arg(i, 8, 10, QChar('0')));
            q.bindValue(":CPF", QString("%1").arg(i % 100000, 11, 10, QChar('0')));
            q.bindValue(":T", (i % 5000) / 10.0);
            q.bindValue(":M", QString(120, QChar('X')));
            ExecBench(q);
        }
        t.Commit();
    }
    data::ExecStatement(conn, "SET STATISTICS INDEX IX_NFCE_MASTER_LISTA");

    // Each search as the list screen runs it: the query built, then the one list query kept by the
    // screen closed, given the text, the table it writes and its key, the values, and opened for its
    // first packet of 150 rows.
    data::TQuery lista(&conn);
    const auto abreLista = [&lista](const nfce::TFiltroListaNFCe& f) {
        const auto consulta = nfce::MontaConsultaListaNFCe(f);
        lista.Close();
        lista.SetSQL(consulta->Sql);
        lista.UpdateTableName = QStringLiteral("NFCE_MASTER");
        lista.KeyFields = QStringLiteral("CODIGO");
        for (auto it = consulta->Params.cbegin(); it != consulta->Params.cend(); ++it)
            lista.ParamByName(it.key()).Value = it.value();
        lista.Open();
        if (lista.FetchedCount() == 0) std::fprintf(stderr, "no rows: %s\n", qPrintable(consulta->Sql));
    };
    std::printf("notes in the month: %d\n", kNotasMes);
    struct Caso {
        const char* nome;
        int coluna;
        const char* texto;
        bool decrescente;
        bool parte;
    } casos[] = {
        {"opening: series, number newest first", 0, "", true, false},
        {"number ascending", 1, "", false, false},
        {"number prefix \"4999\"", 1, "4999", false, false},
        {"key prefix \"15260000\"", 3, "15260000", false, false},
        {"CPF prefix \"000\"", 5, "000", false, false},
        {"till anywhere \"CAIXA 2\"", 6, "CAIXA 2", false, true},
        {"seller descending", 8, "", true, false},
        {"total at least \"250,5\"", 9, "250,5", false, false},
        {"issue date", 2, "", true, false},
    };
    bool dentro = true;
    for (const Caso& c : casos) {
        nfce::TFiltroListaNFCe f;
        f.Empresa = 1;
        f.Inicio = primeiro.toString("dd/MM/yyyy");
        f.Fim = hoje.toString("dd/MM/yyyy");
        f.Coluna = c.coluna;
        f.Texto = QString::fromUtf8(c.texto);
        f.Decrescente = c.decrescente;
        f.PesquisaPorParte = c.parte;
        // The bare side: the list's own statement for this search (the same text, so the same
        // columns, filter, order and plan), prepared and run on the same driver, its first 150 rows
        // fetched value by value; and the header total's own SUM, run the same way.
        const auto consulta = nfce::MontaConsultaListaNFCe(f);
        const QSqlDatabase db = conn.Database();
        const int colunas = ColunasNomeadasBench(db, consulta->Sql, consulta->Params);
        int linhas = 0;
        const TMedianasBench m = AlternaBench(
            [&] { abreLista(f); },
            [&] { linhas = LeituraNomeadaBench(db, consulta->Sql, consulta->Params, colunas); }, 15);
        double somaBare = 0;
        const TMedianasBench t = AlternaBench(
            [&] { nfce::TotalListaNFCe(conn, *consulta); },
            [&] {
                LeituraNomeadaBench(db, consulta->SqlTotal, consulta->Params, 1, 1,
                                    [&](const QSqlQuery& q) { somaBare = q.value(0).toDouble(); });
            },
            15);
        // both sides read the same rows and the same sum
        const bool iguais = linhas == lista.FetchedCount() && colunas == lista.FieldCount() &&
                            qAbs(somaBare - nfce::TotalListaNFCe(conn, *consulta)) < 0.005;
        if (!iguais)
            std::fprintf(stderr, "the bare side read %d rows of %d columns, the list %d of %d\n", linhas,
                         colunas, int(lista.FetchedCount()), lista.FieldCount());
        const bool ok = iguais && m.programa <= 3 * m.bare;
        dentro = dentro && ok;
        std::printf(
            "%-38s %7.2f ms, bare %7.2f ms  %5.2fx %s  header total %7.2f ms, bare %7.2f ms  %5.2fx\n",
            c.nome, m.programa, m.bare, m.programa / m.bare, ok ? "ok  " : "SLOW", t.programa, t.bare,
            t.programa / t.bare);
    }
    // The code-only sort must hand the rows over in its order: the opening's first packet by
    // series ascending and number descending.
    nfce::TFiltroListaNFCe abertura;
    abertura.Empresa = 1;
    abertura.Inicio = primeiro.toString("dd/MM/yyyy");
    abertura.Fim = hoje.toString("dd/MM/yyyy");
    abertura.Decrescente = true;
    const auto consulta = nfce::MontaConsultaListaNFCe(abertura);
    data::TQuery q(&conn);
    q.SetSQL(consulta->Sql);
    for (auto it = consulta->Params.cbegin(); it != consulta->Params.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    bool emOrdem = q.FetchedCount() > 0;
    QString serie;
    int numero = 0;
    for (q.First(); !q.Eof() && q.RecNo() <= 150; q.Next()) {
        const QString s = q.FieldByName("SERIE").AsString();
        const int n = q.FieldByName("NUMERO").AsInteger();
        if (q.RecNo() > 1 && (s < serie || (s == serie && n > numero))) emOrdem = false;
        serie = s;
        numero = n;
    }
    std::printf("opening's first rows in the list's order: %s\n", emOrdem ? "yes" : "NO");
    // For comparison: the opening list with every row fetched before it shows.
    const double todas = MediaMsBench(
        [&] {
            data::TQuery t(&conn);
            t.SetSQL(consulta->Sql);
            for (auto it = consulta->Params.cbegin(); it != consulta->Params.cend(); ++it)
                t.ParamByName(it.key()).Value = it.value();
            t.Open();
            t.RecordCount();
        },
        3);
    std::printf("opening with every row fetched first: %.2f ms\n", todas);
    return emOrdem && dentro ? 0 : 1;
}
