/*
 * Counts, deletes and inserts PESSOA rows for the spreadsheet import, leaving person 1 of the
 * company out of the first two.
 */
#include "registers/pessoas/PlanilhaPessoa.h"

#include "platform/data/Query.h"

namespace qelt::registers {

int ContaPessoasPlanilha(data::TConnection& conn, int empresa) {
    return data::ExecScalar(
               conn, QStringLiteral("select count(*) from PESSOA where EMPRESA = :empresa and CODIGO <> 1"),
               {{"empresa", empresa}})
        .toInt();
}

// Keep this condition equal to the one in ContaPessoasPlanilha, so that the number counted is the
// number deleted.
void ApagaPessoasPlanilha(data::TConnection& conn, int empresa) {
    data::ExecStatement(conn, QStringLiteral("delete from PESSOA where EMPRESA = :empresa and CODIGO <> 1"),
                        {{"empresa", empresa}});
}

void InserePessoasPlanilha(data::TComandosPreparados& comandos, const QStringList& colunas,
                           const QVariantList& valores) {
    comandos.Insere(QStringLiteral("PESSOA"), colunas, valores);
}

} // namespace qelt::registers
