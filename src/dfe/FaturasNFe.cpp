/*
 * Writes the instalment rows of a note, one parameterised statement per function and no
 * transaction of its own. Single rows are found by CODIGO, a note's whole set by FKNFE.
 */
#include "dfe/FaturasNFe.h"

#include "platform/data/Query.h"

namespace qelt::dfe {

// CODIGO comes from the caller, who must have chosen it beforehand. PATH_PDF_BOLETO is not in the
// list; GravaBoletoFaturaNFe fills it later.
void InsereFaturaNFe(data::TConnection& banco, const TFaturaNFe& f) {
    data::ExecStatement(banco,
                        "INSERT INTO NFE_FATURA (CODIGO, FKNFE, FKEMPRESA, NUMERO, DATA_VENCIMENTO, VALOR) "
                        "VALUES (:C, :N, :E, :NUM, :V, :VAL)",
                        {{"C", f.Codigo},
                         {"N", f.Nfe},
                         {"E", f.Empresa},
                         {"NUM", f.Numero},
                         {"V", f.Vencimento},
                         {"VAL", f.Valor}});
}

// Nfe and Empresa of f are ignored here, so an instalment cannot be moved to another note this
// way.
void AlteraFaturaNFe(data::TConnection& banco, const TFaturaNFe& f) {
    data::ExecStatement(
        banco, "UPDATE NFE_FATURA SET NUMERO = :NUM, DATA_VENCIMENTO = :V, VALOR = :VAL WHERE CODIGO = :C",
        {{"NUM", f.Numero}, {"V", f.Vencimento}, {"VAL", f.Valor}, {"C", f.Codigo}});
}

void ExcluiFaturaNFe(data::TConnection& banco, int codigo) {
    data::ExecStatement(banco, "DELETE FROM NFE_FATURA WHERE CODIGO = :C", {{"C", codigo}});
}

// Takes the note's key, not an instalment's; a note without instalments simply matches no row.
void ExcluiFaturasNFe(data::TConnection& banco, int nfe) {
    data::ExecStatement(banco, "DELETE FROM NFE_FATURA WHERE FKNFE = :N", {{"N", nfe}});
}

void GravaBoletoFaturaNFe(data::TConnection& banco, int codigo, const QString& pdf) {
    data::ExecStatement(banco, "UPDATE NFE_FATURA SET PATH_PDF_BOLETO = :P WHERE CODIGO = :C",
                        {{"P", pdf}, {"C", codigo}});
}

} // namespace qelt::dfe
