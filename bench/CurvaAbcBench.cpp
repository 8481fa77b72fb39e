// The ABC curve over 20,000 products sold through a year, against its bare side, the two run by
// turns: the report's aggregate SELECT (the same text and values) read whole, the connection's
// scratch rows deleted and the ranked rows written with the same values by one INSERT, all under
// one COMMIT, the statements prepared once, on the same driver; synchronous writes on both sides.
// The server counts each side's rows written: a difference refuses the figures. Target 5x.
// Run: taskset -c 0-3 build/bench/bench_curva_abc
#include "BaseBench.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/data/Query.h"
#include "reports/CurvaAbc.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QVector>

using namespace qelt;

namespace {

constexpr int kProdutos = 20000;

struct Fixture : TBaseBench {
    Fixture() : TBaseBench("bench_curva_abc", true) {
        {
            data::TTransactionGuard t(conn);
            QSqlQuery q(conn.Database());
            q.prepare("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO) VALUES (?, 1, ?)");
            for (int p = 1; p <= kProdutos; ++p) {
                q.addBindValue(p);
                q.addBindValue(QString("PRODUTO %1").arg(p));
                q.exec();
            }
            const QDate inicio = QDate::currentDate().addDays(-365);
            q.prepare("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, FKEMPRESA) VALUES (?, ?, "
                      "'F', 1)");
            for (int v = 1; v <= 365 * 20; ++v) {
                q.addBindValue(v);
                q.addBindValue(inicio.addDays(v % 365));
                q.exec();
            }
            q.prepare(
                "INSERT INTO VENDAS_DETALHE (FKVENDA, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (?, ?, 1, ?, ?)");
            for (int i = 0; i < kProdutos * 3; ++i) {
                const double total = 1 + (i * 7919) % 500;
                q.addBindValue(1 + i % (365 * 20));
                q.addBindValue(1 + i % kProdutos);
                q.addBindValue(total);
                q.addBindValue(total);
                q.exec();
            }
            t.Commit();
        }
        EscritaSincrona(); // built without waiting on the disk, timed as the shop writes
    }
};

// The bare side's statements, prepared once for the run.
struct TBare {
    QSqlQuery vendas, apaga, insere;
    explicit TBare(const QSqlDatabase& db) : vendas(db), apaga(db), insere(db) {
        vendas.setForwardOnly(true);
        vendas.prepare(
            "SELECT VD.ID_PRODUTO, SUM(VD.QTD) QTD, SUM(VD.TOTAL) TOTAL FROM VENDAS_DETALHE VD "
            "JOIN VENDAS_MASTER VM ON VM.CODIGO = VD.FKVENDA WHERE NOT (VM.SITUACAO IN ('A', 'C')) "
            "AND (VM.FKEMPRESA BETWEEN :EMP1 AND :EMP2) AND (VM.DATA_EMISSAO BETWEEN :DATA1 AND "
            ":DATA2) GROUP BY VD.ID_PRODUTO ORDER BY 3 DESC, 1");
        apaga.prepare("DELETE FROM CURVA_ABC");
        insere.prepare(
            "INSERT INTO CURVA_ABC (ID_PRODUTO, QTD, TOTAL, PERCENTUAL, CURVA) VALUES (?, ?, ?, ?, ?)");
    }
    int Calcula(data::TConnection& conn, const QDate& de, const QDate& ate) {
        struct TLinha {
            int produto;
            double qtd, total;
        };
        QVector<TLinha> linhas;
        double total = 0;
        conn.StartTransaction();
        vendas.bindValue(":EMP1", 0);
        vendas.bindValue(":EMP2", 1000);
        vendas.bindValue(":DATA1", de);
        vendas.bindValue(":DATA2", ate);
        ExecBench(vendas);
        while (vendas.next()) {
            linhas.append({vendas.value(0).toInt(), vendas.value(1).toDouble(), vendas.value(2).toDouble()});
            total += linhas.last().total;
        }
        vendas.finish();
        ExecBench(apaga);
        double acumulado = 0;
        for (const TLinha& l : linhas) {
            const double antes = total > 0 ? br::ArredondarMeioAcima(acumulado / total * 100.0, 2) : 0.0;
            acumulado += l.total;
            insere.addBindValue(l.produto);
            insere.addBindValue(l.qtd);
            insere.addBindValue(l.total);
            insere.addBindValue(total > 0 ? br::ArredondarMeioAcima(acumulado / total * 100.0, 2) : 0.0);
            insere.addBindValue(reports::ClasseAbc(antes));
            ExecBench(insere);
        }
        conn.Commit();
        return linhas.size();
    }
};

// The curve as the connection holds it now, in the report's order.
QString Curva(data::TConnection& conn) {
    QString r;
    QSqlQuery q(conn.Database());
    q.setForwardOnly(true);
    q.exec("SELECT ID_PRODUTO, QTD, TOTAL, PERCENTUAL, CURVA FROM CURVA_ABC ORDER BY CURVA, TOTAL DESC, "
           "ID_PRODUTO");
    while (q.next())
        for (int c = 0; c < 5; ++c)
            r += q.value(c).toString() + (c == 4 ? '\n' : ';');
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Fixture f;
    const core::TSessao sessao(&f.conn);
    reports::TFiltroRelatorio filtro;
    filtro.InformarPeriodo = true;
    filtro.Inicio = QDate::currentDate().addDays(-365);
    filtro.Fim = QDate::currentDate();
    TBare bare(f.conn.Database());
    int produtosPrograma = 0, produtosBare = 0;
    const auto programa = [&] { produtosPrograma = reports::TServicoCurvaAbc(sessao).Calcula(filtro); };
    const auto cru = [&] { produtosBare = bare.Calcula(f.conn, filtro.Inicio, filtro.Fim); };
    const TMedianasBench m = AlternaBench(programa, cru, 9);
    // one more run of each, counted by the server, and the curves they left compared
    const QSqlDatabase db = f.conn.Database();
    TTrabalhoBench antes = TrabalhoBench(db);
    programa();
    const TTrabalhoBench trabalhoPrograma = TrabalhoBench(db) - antes;
    const QString curvaPrograma = Curva(f.conn);
    antes = TrabalhoBench(db);
    cru();
    const TTrabalhoBench trabalhoBare = TrabalhoBench(db) - antes;
    const QString curvaBare = Curva(f.conn);
    std::printf("ABC curve of %d products (bare: %d)\n", produtosPrograma, produtosBare);
    trabalhoPrograma.Imprime("program");
    trabalhoBare.Imprime("bare");
    if (!trabalhoPrograma.MesmasGravacoes(trabalhoBare) || curvaPrograma != curvaBare ||
        produtosPrograma == 0) {
        std::printf("the two sides did not write the same rows: no figures\n");
        return 1;
    }
    const double razao = m.programa / m.bare;
    std::printf("curve %.1f ms, bare %.1f ms (medians of 9 by turns), ratio %.2fx (target 5x)\n", m.programa,
                m.bare, razao);
    return razao <= 5 ? 0 : 1;
}
