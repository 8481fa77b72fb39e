#pragma once
#include <QString>
#include <QStringList>

namespace qelt::data {
class TDataSet;
}

namespace qelt::core {

// Columns of EMPRESA that hold tokens and secrets of the bank and payment-gateway APIs:
// they are stored with the settings cipher of the data module.
const QStringList& SegredosEmpresa();

// The plain value of a stored secret. A value written before secrets were enciphered is
// returned as it stands.
QString LeSegredoEmpresa(const QString& armazenado);
QString CifraSegredoEmpresa(const QString& plano);

// Enciphers every secret column of the row being edited that still holds plain text.
void CifraSegredosPendentes(data::TDataSet& empresa);

} // namespace qelt::core
