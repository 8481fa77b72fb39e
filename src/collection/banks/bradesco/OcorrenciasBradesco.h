#pragma once
#include "collection/TipoOcorrencia.h"

#include <QString>

// Bradesco's return occurrences, remittance commands and their texts: a CNAB 240 part, a
// CNAB 400 part and a common part consulted when the layout's part has no row. The Cresol
// SCRS family uses the same rows.
namespace qelt::collection::OcorrenciasBradesco {

// The type of a return code: the layout's part first, then the common part;
// toRetornoOutrasOcorrencias when neither has it.
TVizeTipoOcorrencia Tipo(int codigo, bool c240);
// The two-digit code of a type, by the same order; "02" when no part has it.
QString Codigo(TVizeTipoOcorrencia tipo, bool c240);
// The text of the type's code: the layout's texts, then the common ones; empty when none.
// avalista43: code 43 of CNAB 240 speaks of the guarantor (Sacador/Avalista) rather than
// the final beneficiary, as the Cresol SCRS family words it.
QString Descricao(TVizeTipoOcorrencia tipo, bool c240, bool avalista43 = false);
// The remittance type of a command code (02 to 69, anything else toRemessaRegistrar).
// comandos1011: codes 10 and 11 are the protest cancellations (Cresol SCRS) instead of 18 and 19.
TVizeTipoOcorrencia TipoRemessa(int codigo, bool comandos1011 = false);
// Bradesco's movement code of a remittance type, by layout.
QString CodigoRemessa(TVizeTipoOcorrencia tipo, bool c240);

} // namespace qelt::collection::OcorrenciasBradesco

// The CNAB 400 occurrence table of the layouts that address Bradesco boletos to another bank
// (Bic Banco, the Sicoob correspondent): 26 codes, 27 with 29 (payer occurrences), and 99
// read as a refused entry.
namespace qelt::collection::OcorrenciasCorrespondente {

TVizeTipoOcorrencia Tipo(int codigo, bool com29);
// padrao for a type the table does not have.
QString Codigo(TVizeTipoOcorrencia tipo, bool com29, const QString& padrao = QStringLiteral("02"));
// The text of the code; empty for "01" and for codes outside the table.
QString DescricaoCodigo(int codigo, bool com29);

} // namespace qelt::collection::OcorrenciasCorrespondente
