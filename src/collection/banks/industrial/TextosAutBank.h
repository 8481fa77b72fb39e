#pragma once
#include <QString>

// Rejection texts of the collection platform that Industrial do Brasil, Daycoval and Fibra
// share (entries refused, write-offs refused, instructions refused), without the code.
// An empty text when the code has none.
namespace qelt::collection::TextosAutBank {

QString Entrada(const QString& codigo);
QString Baixa(const QString& codigo);
QString Instrucao(const QString& codigo);

} // namespace qelt::collection::TextosAutBank
