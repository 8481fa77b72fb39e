#pragma once
#include <QString>
#include <QStringList>

// The 27 states (unidades federativas) and their IBGE codes.
namespace qelt::br {

// The IBGE code of the state letters as written (capitals): -1 outside the table.
int CodigoUF(const QString& uf);
// The state letters of an IBGE code: the empty text outside the table.
QString SiglaUF(int codigo);
// The 27 state letters in alphabetical order.
const QStringList& SiglasUF();

} // namespace qelt::br
