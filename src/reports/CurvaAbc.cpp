/*
 * Ranks the period's products by sales value and writes the ranking to CURVA_ABC for a report to
 * read. Calcula loads the grouped sales, clears the table and inserts one classed row per product,
 * keeping a running total; ClasseAbc turns a share into a letter. Abre only reads what Calcula
 * left in the table, so Calcula has to run first.
 */
#include "reports/CurvaAbc.h"
#include "platform/data/Query.h"
#include "platform/brasil/Dinheiro.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace qelt::reports {

namespace {
const char* const kSqlVendasAbc =
    "SELECT VD.ID_PRODUTO, SUM(VD.QTD) QTD, SUM(VD.TOTAL) TOTAL FROM VENDAS_DETALHE VD "
    "JOIN VENDAS_MASTER VM ON VM.CODIGO = VD.FKVENDA WHERE NOT (VM.SITUACAO IN ('A', 'C')) AND "
    "(VM.FKEMPRESA BETWEEN :EMP1 AND :EMP2) AND (VM.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2) "
    "GROUP BY VD.ID_PRODUTO ORDER BY 3 DESC, 1";
} // namespace

QString ClasseAbc(double percentual) {
    // Rounding comes before the limits, so a share of 80.004 counts as 80.00 and is still A, while
    // 80.01 is B.
    const double p = br::ArredondarMeioAcima(percentual, 2);
    if (p <= 80.0) return QStringLiteral("A");
    if (p <= 95.0) return QStringLiteral("B");
    return QStringLiteral("C");
}

int TServicoCurvaAbc::Calcula(const TFiltroRelatorio& f) const {
    const auto [de, ate] = f.Periodo({1000, 1, 1}, {9999, 12, 31});
    const int empresa = f.Chave("EMPRESA");
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    struct TLinha {
        int Produto;
        double Qtd, Total;
    };
    QVector<TLinha> linhas;
    double total = 0;
    {
        // A key of 0 opens the company range to 0 through 1000 instead of a single company.
        QSqlQuery q = data::ExecQuery(banco, QString::fromLatin1(kSqlVendasAbc),
                                      {{"EMP1", empresa ? empresa : 0},
                                       {"EMP2", empresa ? empresa : 1000},
                                       {"DATA1", de},
                                       {"DATA2", ate}});
        while (data::ProximaLinha(q)) {
            linhas.append({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble()});
            total += linhas.last().Total;
        }
    }
    data::ExecStatement(banco, QStringLiteral("DELETE FROM CURVA_ABC"));
    QSqlQuery ins(banco.Database());
    ins.prepare(QStringLiteral("INSERT INTO CURVA_ABC (ID_PRODUTO, QTD, TOTAL, PERCENTUAL, CURVA) "
                               "VALUES (?, ?, ?, ?, ?)"));
    double acumulado = 0;
    // With sales of 850, 100 and 50 the shares before each are 0, 85 and 95, giving A, B and B,
    // while PERCENTUAL stores 85, 95 and 100. A total of zero or less makes both shares 0, so each
    // row is A.
    for (const TLinha& l : linhas) {
        // the share before this product decides, so the top product is always "A"
        const double antes = total > 0 ? br::ArredondarMeioAcima(acumulado / total * 100.0, 2) : 0.0;
        acumulado += l.Total;
        const double percentual = total > 0 ? br::ArredondarMeioAcima(acumulado / total * 100.0, 2) : 0.0;
        ins.addBindValue(l.Produto);
        ins.addBindValue(l.Qtd);
        ins.addBindValue(l.Total);
        ins.addBindValue(percentual);
        ins.addBindValue(ClasseAbc(antes));
        if (!ins.exec()) throw data::EDatabaseError(ins.lastError().text());
    }
    guarda.Commit();
    return linhas.size();
}

void TServicoCurvaAbc::Abre(data::TQuery& q) const {
    q.SetConnection(&sessao_.Banco());
    TCondicoes().Abre(q, QStringLiteral("SELECT C.*, PRO.DESCRICAO FROM CURVA_ABC C LEFT JOIN PRODUTO PRO ON "
                                        "PRO.CODIGO = C.ID_PRODUTO ORDER BY C.CURVA, C.TOTAL DESC"));
}

} // namespace qelt::reports
