#pragma once
#include <QString>

namespace qelt::sped {

// Document checks behind the SPED validators. Punctuation (".", "-", "/", spaces) is
// ignored; an empty text is invalid here (the callers decide whether empty passes).
bool ValidarUF(const QString& UF);
bool ValidarCEP(const QString& CEP, const QString& UF);
bool ValidarCNPJ(const QString& CNPJ);
bool ValidarCPF(const QString& CPF);
// State registration with the check digits of the given state; "ISENTO" is accepted.
bool ValidarIE(const QString& IE, const QString& UF);

// The text without ".", "-", "/", "," and blanks.
QString SemPontuacao(const QString& texto);
bool SoDigitos(const QString& texto);

} // namespace qelt::sped
