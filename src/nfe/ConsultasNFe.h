#pragma once
#include <QString>
#include <QVariant>

namespace qelt::data {
class TConnection;
}

namespace qelt::nfe {

// Small reads and one write the note forms show or keep beside the note itself.
QString FantasiaEmpresaNFe(data::TConnection& c, const QVariant& empresa);
// The recipient's state and CNPJ.
struct TDestinoNFe {
    QString UF, CNPJ, Razao; // empty when the person does not exist
};
TDestinoNFe DestinoNFe(data::TConnection& c, int cliente);
int CRTEmpresaNFe(data::TConnection& c, const QVariant& empresa);
int FormaEmissaoNFe(data::TConnection& c, const QVariant& empresa);
// The fuel item's ANP product, description and consumption state.
void GravaCombustivelNFe(data::TConnection& c, int item, const QString& codigoANP, const QString& descricao,
                         const QString& uf);

} // namespace qelt::nfe
