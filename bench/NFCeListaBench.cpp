// The NFC-e list over 30,000 notes in the month (and as many in the month before) beside the
// bare indexed SELECT of 150 rows, measured in one run: what opening the list and each search
// cost before the first rows show (the query built, opened for its first packet of 150 rows)
// and the header total that follows them. The target is within 3x the bare SELECT (the
// driver's prepare, execute and fetch of the same 150 rows); exit 1 above it.
// Run: build/bench/bench_nfce_lista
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

    const auto primeiros = [&conn](const QString& sql, const QVariantMap& params) {
        data::TQuery q(&conn);
        q.SetSQL(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.Open(); // the first packet of 150 rows
        if (q.FetchedCount() == 0) std::fprintf(stderr, "no rows: %s\n", qPrintable(sql));
    };
    // The bare indexed SELECT of 150 rows of the opening list: the month's transmitted notes in the
    // list's first order, no joins, every column. Reading the period's notes in index order without
    // sorting them is printed beside it: no order of the list can be cheaper than that.
    const double base = MediaMsBench(
        [&] {
            primeiros("SELECT FIRST 150 * FROM NFCE_MASTER WHERE FKEMPRESA = 1 AND SITUACAO = 'T' AND "
                      "DATA_EMISSAO >= :INICIO AND DATA_EMISSAO <= :FIM ORDER BY SERIE, NUMERO DESC",
                      {{"INICIO", primeiro}, {"FIM", hoje}});
        },
        10);
    const double navega = MediaMsBench(
        [&] {
            primeiros("SELECT FIRST 150 * FROM NFCE_MASTER WHERE FKEMPRESA = 1 AND SITUACAO = 'T' AND "
                      "DATA_EMISSAO >= :INICIO ORDER BY FKEMPRESA, SITUACAO, DATA_EMISSAO",
                      {{"INICIO", primeiro}});
        },
        10);
    std::printf(
        "notes in the month: %d\nbare indexed SELECT of 150 rows in the list's order: %.2f ms (target: "
        "within %.2f ms)\nthe same read in index order, no sort: %.2f ms\n",
        kNotasMes, base, 3 * base, navega);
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
        const double ms = MediaMsBench(
            [&] {
                const auto consulta = nfce::MontaConsultaListaNFCe(f);
                primeiros(consulta->Sql, consulta->Params);
            },
            10);
        const auto consulta = nfce::MontaConsultaListaNFCe(f);
        const double total = MediaMsBench([&] { nfce::TotalListaNFCe(conn, *consulta); }, 10);
        dentro = dentro && ms <= 3 * base;
        std::printf("%-40s %8.2f ms  %5.1fx %s  (header total, off the screen's thread: %.2f ms)\n", c.nome,
                    ms, ms / base, ms <= 3 * base ? "ok  " : "SLOW", total);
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
