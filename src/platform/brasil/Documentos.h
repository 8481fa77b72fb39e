#pragma once
#include <QString>

// Document validators of the whole system: CPF, CNPJ, state
// registration of every state, GTIN and its GS1 prefix, CEP and state letters.
// Each check returns the reason in Portuguese, or the empty text when the document is
// valid. Formatting characters (dots, dashes, slashes, blanks) are accepted.
namespace qelt::br {

enum TTipoDocumento {
    docCPF,
    docCNPJ,
    docCNPJouCPF,
    docInscEstadual,
    docGTIN,
    docPrefixoGTIN,
    docCEP,
    docUF
};

// complemento: the state letters for docInscEstadual (required) and docCEP (optional:
// when given, the CEP must lie in that state's range).
QString ValidarDocumento(TTipoDocumento tipo, const QString& documento, const QString& complemento = {});

QString ValidarDocCPF(const QString& cpf);
QString ValidarDocCNPJ(const QString& cnpj);
QString ValidarDocCNPJouCPF(const QString& documento);      // CNPJ when more than 11 digits
QString ValidarDocIE(const QString& ie, const QString& uf); // "ISENTO" is accepted
QString ValidarDocGTIN(const QString& gtin);                // GTIN-8, 12, 13 or 14
QString ValidarDocPrefixoGTIN(const QString& gtin);         // GS1 prefix of a trade item
QString ValidarDocCEP(const QString& cep, const QString& uf = {});
QString ValidarDocUF(const QString& uf); // the 27 states and EX (abroad)

// The strict forms of the writers and engines: exactly 14 (CNPJ) or 11 (CPF) digits and
// nothing else, check digits right; repeated single digits are refused.
bool CNPJValido(const QString& cnpj);
bool CPFValido(const QString& cpf);

// The digits of a document written with the usual punctuation; empty when it holds
// any other character.
QString DigitosDocumento(const QString& documento);

// Modulo-11 check digit with weights 2..pesoMaximo from the right (then 2 again), the
// digit being 11 - r or 0 when that is 10 or 11: the rule of CPF, CNPJ and most states.
int DigitoModulo11(const QString& digitos, int pesoMaximo = 9);

} // namespace qelt::br
