#pragma once
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

// The instalments of an NF-e (NFE_FATURA). Each function writes on the caller's connection,
// inside the transaction the caller already holds.
namespace qelt::dfe {

struct TFaturaNFe {
    int Codigo = 0, Nfe = 0, Empresa = 0;
    QString Numero;
    QDate Vencimento;
    double Valor = 0;
};

void InsereFaturaNFe(data::TConnection& banco, const TFaturaNFe& f);
// Number, due date and value of one instalment; its boleto stays.
void AlteraFaturaNFe(data::TConnection& banco, const TFaturaNFe& f);
void ExcluiFaturaNFe(data::TConnection& banco, int codigo);
void ExcluiFaturasNFe(data::TConnection& banco, int nfe);
// The PDF of the instalment's registered boleto.
void GravaBoletoFaturaNFe(data::TConnection& banco, int codigo, const QString& pdf);

} // namespace qelt::dfe
