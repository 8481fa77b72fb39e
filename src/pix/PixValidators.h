#pragma once
#include <QString>

namespace qelt::pix {

// The document, e-mail and state checks the PIX schemas run on keys and debtor data.
// Each returns an empty text when the value is acceptable, else the message to raise.
QString ValidarCPF(const QString& cpf);
QString ValidarCNPJ(const QString& cnpj);
QString ValidarEmail(const QString& email);
QString ValidarUF(const QString& uf);

// Text helpers shared by the schemas and the BR Code.
QString OnlyNumber(const QString& text);
// Accented Latin letters to their plain letters; any other character outside printable
// ASCII becomes a blank (BR Code names and cities must be plain ASCII).
QString TiraAcentos(const QString& text);

} // namespace qelt::pix
