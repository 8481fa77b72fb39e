/*
 * Maintains the rows that depend on a note in three tables, one statement per function. The note's
 * key column is FKNFE in NFE_DETALHE and NFE_AUTXML but FK_NFE in NFE_REFERENCIA, so a statement
 * cannot be copied from one table to another unchanged.
 */
#include "dfe/ItensNFe.h"

#include "platform/data/Query.h"

namespace qelt::dfe {

// The statement does not renumber the items left: after deleting item 2 of 3 they still hold 1 and
// 3 until GravaOrdemItemNFe rewrites the last.
void ExcluiItemNFe(data::TConnection& banco, int codigo) {
    data::ExecStatement(banco, "DELETE FROM NFE_DETALHE WHERE CODIGO = :C", {{"C", codigo}});
}

// Removes the items only; the note's references go through ExcluiReferenciasNFe, and its
// NFE_AUTXML rows one by one through ExcluiAutorizadoXmlNFe.
void ExcluiItensNFe(data::TConnection& banco, int nfe) {
    data::ExecStatement(banco, "DELETE FROM NFE_DETALHE WHERE FKNFE=:N", {{"N", nfe}});
}

void GravaOrdemItemNFe(data::TConnection& banco, int codigo, int item) {
    data::ExecStatement(banco, "UPDATE NFE_DETALHE SET ITEM = :I WHERE CODIGO = :C",
                        {{"I", item}, {"C", codigo}});
}

void InsereReferenciaNFe(data::TConnection& banco, int codigo, int nfe, const QString& chave) {
    data::ExecStatement(banco, "INSERT INTO NFE_REFERENCIA (CODIGO, FK_NFE, REFERENCIA) VALUES (:C, :N, :R)",
                        {{"C", codigo}, {"N", nfe}, {"R", chave}});
}

// Replaces the key in place, so the row keeps its CODIGO and its note.
void AlteraReferenciaNFe(data::TConnection& banco, int codigo, const QString& chave) {
    data::ExecStatement(banco, "UPDATE NFE_REFERENCIA SET REFERENCIA = :R WHERE CODIGO = :C",
                        {{"R", chave}, {"C", codigo}});
}

void ExcluiReferenciasNFe(data::TConnection& banco, int nfe) {
    data::ExecStatement(banco, "DELETE FROM NFE_REFERENCIA WHERE FK_NFE = :N", {{"N", nfe}});
}

void InsereAutorizadoXmlNFe(data::TConnection& banco, int codigo, int nfe, const QString& cnpj) {
    data::ExecStatement(banco, "INSERT INTO NFE_AUTXML (CODIGO, FKNFE, CNPJ) VALUES (:C, :N, :J)",
                        {{"C", codigo}, {"N", nfe}, {"J", cnpj}});
}

void AlteraAutorizadoXmlNFe(data::TConnection& banco, int codigo, const QString& cnpj) {
    data::ExecStatement(banco, "UPDATE NFE_AUTXML SET CNPJ = :J WHERE CODIGO = :C",
                        {{"J", cnpj}, {"C", codigo}});
}

void ExcluiAutorizadoXmlNFe(data::TConnection& banco, int codigo) {
    data::ExecStatement(banco, "DELETE FROM NFE_AUTXML WHERE CODIGO = :C", {{"C", codigo}});
}

} // namespace qelt::dfe
