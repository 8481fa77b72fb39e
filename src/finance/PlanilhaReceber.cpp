/*
 * Counts, deletes and inserts CRECEBER rows, one statement per function. The count and the delete
 * use the same company filter and must keep doing so for the count to announce what the delete
 * removes. The insert passes the caller's columns and values on as they are.
 */
#include "finance/PlanilhaReceber.h"

#include "platform/data/Query.h"

namespace qelt::finance {

int ContaReceberPlanilha(data::TConnection& conn, int empresa) {
    return data::ExecScalar(conn, QStringLiteral("select count(*) from CRECEBER where FKEMPRESA = :empresa"),
                            {{"empresa", empresa}})
        .toInt();
}

void ApagaReceberPlanilha(data::TConnection& conn, int empresa) {
    data::ExecStatement(conn, QStringLiteral("delete from CRECEBER where FKEMPRESA = :empresa"),
                        {{"empresa", empresa}});
}

void InsereReceberPlanilha(data::TComandosPreparados& comandos, const QStringList& colunas,
                           const QVariantList& valores) {
    comandos.Insere(QStringLiteral("CRECEBER"), colunas, valores);
}

} // namespace qelt::finance
