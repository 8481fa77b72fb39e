#pragma once
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

// The supplier notes found through the distribution service (NFE_MANIFESTO). Each function
// writes on the caller's connection, inside the transaction the caller already holds.
namespace qelt::dfe {

struct TManifestoNFe {
    QString Chave, CNPJ, Nome, IE, NSU;
    double Valor = 0;
    QDate Emissao, Entrada;
    int Empresa = 0, Usuario = 0;
};

// A new row "P" under the next code; series and number come from the key. Its code.
int InsereManifestoNFe(data::TConnection& banco, const TManifestoNFe& m);
void SituacaoManifestoNFe(data::TConnection& banco, int codigo, const QString& situacao);
void XmlManifestoNFe(data::TConnection& banco, int codigo, const QString& xml);

} // namespace qelt::dfe
