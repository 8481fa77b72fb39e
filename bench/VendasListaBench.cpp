// The sales list over 200,000 sales of a year beside the bare indexed SELECT of 150 rows,
// measured in one run: what each keystroke's search costs before its first rows show (the list
// query built and opened for its first packet of 150 rows) in the period the list opens on,
// today's. The target is within 3x the bare SELECT; the program exits non-zero above it. The
// same searches over the last 30 days are printed beside them, not held to the target: a sort
// by another column than the number or the date reads the whole period first.
// Run: build/bench/bench_vendas_lista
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
                           "IX_VENDAS_LISTA_DATA_A", "IX_VENDAS_LISTA_DATA_D"})
        data::ExecStatement(conn, QStringLiteral("SET STATISTICS INDEX ") + QLatin1String(ix));

    const auto primeiros = [](data::TQuery& q) {
        q.Open(); // the first packet of 150 rows
        if (q.FetchedCount() == 0) std::fprintf(stderr, "no rows: %s\n", qPrintable(q.SQL()));
    };
    // The bare indexed SELECT of 150 rows through a prepared statement: the period's sales newest
    // first, no joins.
    data::TQuery nua(&conn);
    nua.SetSQL(
        QStringLiteral("SELECT FIRST 150 * FROM VENDAS_MASTER WHERE FKEMPRESA = 1 AND DATA_EMISSAO >= :I AND "
                       "DATA_EMISSAO <= :F ORDER BY CODIGO DESC"));
    nua.ParamByName("I").Value = hoje;
    nua.ParamByName("F").Value = hoje;
    const double base = MediaMsBench(
        [&] {
            nua.Close();
            primeiros(nua);
        },
        10);
    std::printf("sales: %d\nbare indexed SELECT of 150 rows: %.2f ms (target: within %.2f ms)\n", kVendas,
                base, 3 * base);
    core::TSessao sessao;
    sessao.Conexao = &conn;
    sessao.Empresa = 1;
    struct Caso {
        const char* nome;
        int coluna;
        const char* texto;
        bool desc;
    } casos[] = {
        {"opening: number newest first", 0, "", true},      {"number \"200000\"", 0, "200000", true},
        {"customer \"CLIENTE 01\"", 3, "CLIENTE 01", true}, {"total at least \"250,5\"", 4, "250,5", true},
        {"seller \"VENDEDOR 3\"", 8, "VENDEDOR 3", true},   {"date", 1, "", true},
    };
    bool lento = false;
    for (const bool mes : {false, true})
        for (const Caso& c : casos) {
            orders::TFiltroVendas f;
            f.Inicio = mes ? hoje.addDays(-29) : hoje;
            f.Fim = hoje;
            f.Coluna = c.coluna;
            f.Texto = QString::fromUtf8(c.texto);
            f.Descendente = c.desc;
            data::TQuery q(&conn);
            const double ms = MediaMsBench(
                [&] {
                    orders::TListaVendas(sessao).PreparaLista(q, f);
                    primeiros(q);
                },
                10);
            const bool ok = ms <= 3 * base;
            if (!mes) lento |= !ok;
            std::printf("%-8s %-34s %8.2f ms  %5.1fx %s\n", mes ? "30 days" : "today", c.nome, ms, ms / base,
                        mes  ? ""
                        : ok ? "ok"
                             : "SLOW");
        }
    return lento ? 1 : 0;
}
