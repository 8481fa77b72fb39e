#pragma once
#include <QDate>
#include <QString>

namespace qelt::data {
class TQuery;
}

namespace qelt::nfce {

// The three queries of the NFC-e list report: the summary by date (`QryRelatorioR`), the
// notes (`qryRelatorioD`) and the transmitted amounts by tax code (`qryTributacao`).
enum class TConsultaRelatorioNFCe { Resumo, Detalhe, Tributacao };

// The preview's purpose: the selected tab's situation. Any other purpose (the accountant
// export's "EMAIL") lists the transmitted, voided and cancelled notes.
inline const QString kFinalidadeRelatorioNFCe = QStringLiteral("RELATORIO");
inline const QString kFinalidadeEmailNFCe = QStringLiteral("EMAIL");

// The statement as designed, with its marker ("/*pSituacao*/" or "/*where*/").
QString SqlRelatorioNFCe(TConsultaRelatorioNFCe consulta);
QString MarcadorRelatorioNFCe(TConsultaRelatorioNFCe consulta);
// The condition the marker takes for a purpose and the selected tab (0 to 6).
QString CondicaoRelatorioNFCe(TConsultaRelatorioNFCe consulta, const QString& finalidade, int aba);

// Prepares and opens one report query: its designed text (set on first use and kept,
// so each run starts again from the marker), the condition, the period and the company.
// The note queries get the situation text `VIRTUAL_SITUACAO` as the report writes it.
void AbreRelatorioNFCe(data::TQuery& q, TConsultaRelatorioNFCe consulta, const QString& finalidade, int aba,
                       const QDate& inicio, const QDate& fim, int empresa);

} // namespace qelt::nfce
