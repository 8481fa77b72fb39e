/*
 * Takes a returned sale's amount off its CRECEBER instalments. A full return is settled by two
 * statements over the whole sale. A partial return walks back from the highest code, spending the
 * amount in centavos until it is used up or no instalment is open.
 */
#include "finance/DevolucaoReceber.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>
#include <cmath>

namespace qelt::finance {

namespace {} // namespace

void AbateReceberDevolucao(data::TConnection& banco, int venda, bool tudo, qint64 resto) {
    const QVariantMap v{{"V", venda}};
    if (tudo) {
        // The two statements cover separate rows: nothing received (null counts as zero) is
        // deleted, something received is cut down to it. Fully paid instalments match neither.
        data::ExecStatement(banco, "DELETE FROM CRECEBER WHERE FK_VENDA = :V AND COALESCE(VRECEBIDO, 0) = 0",
                            v);
        data::ExecStatement(banco,
                            "UPDATE CRECEBER SET VL_RESTANTE = 0, VALOR = VRECEBIDO WHERE FK_VENDA = :V AND "
                            "VRECEBIDO > 0 AND VL_RESTANTE > 0",
                            v);
        return;
    }
    while (resto > 0) {
        // The query runs anew on each turn because the turn before deleted or closed the row it
        // had found, which makes the next lower code the latest open one.
        QSqlQuery q(banco.Database());
        q.prepare("SELECT FIRST 1 CODIGO, COALESCE(VALOR, 0), COALESCE(JUROS, 0), COALESCE(DESCONTO, 0), "
                  "COALESCE(VRECEBIDO, 0), COALESCE(VL_RESTANTE, 0) FROM CRECEBER WHERE FK_VENDA = :V AND "
                  "VL_RESTANTE > 0 ORDER BY CODIGO DESC");
        q.bindValue(":V", venda);
        if (!q.exec()) throw data::EDatabaseError(q.lastError().text());
        if (!data::ProximaLinha(q)) break;
        const int codigo = q.value(0).toInt();
        const qint64 valor = br::Centavos(q.value(1).toDouble());
        const qint64 juros = br::Centavos(q.value(2).toDouble());
        const qint64 desconto = br::Centavos(q.value(3).toDouble());
        const qint64 recebido = br::Centavos(q.value(4).toDouble());
        const qint64 aberto = br::Centavos(q.value(5).toDouble());
        if (recebido > 0) {
            // Money already received stays on record: the instalment comes down to it.
            if (aberto <= resto) {
                data::ExecStatement(
                    banco, "UPDATE CRECEBER SET VL_RESTANTE = 0, VALOR = VRECEBIDO WHERE CODIGO = :C",
                    {{"C", codigo}});
                // Only the open part was given up here, so only that part is spent.
                resto -= aberto;
            } else {
                // With 60.00 open, a discount of 5.00 and 2000 centavos left to take, the discount
                // becomes 25.00 and the open balance 40.00.
                data::ExecStatement(banco,
                                    "UPDATE CRECEBER SET DESCONTO = :D, VL_RESTANTE = :R WHERE CODIGO = :C",
                                    {{"D", double(desconto + resto) / 100},
                                     {"R", double(aberto - resto) / 100},
                                     {"C", codigo}});
                resto = 0;
            }
        } else if (valor <= resto) {
            // An unpaid instalment of 100.00 against 15000 centavos disappears and leaves 5000 for
            // the next one.
            data::ExecStatement(banco, "DELETE FROM CRECEBER WHERE CODIGO = :C", {{"C", codigo}});
            resto -= valor;
        } else {
            data::ExecStatement(
                banco, "UPDATE CRECEBER SET DESCONTO = :D, VL_RESTANTE = :R WHERE CODIGO = :C",
                {{"D", double(resto) / 100}, {"R", double(valor + juros - resto) / 100}, {"C", codigo}});
            resto = 0;
        }
    }
}

} // namespace qelt::finance
