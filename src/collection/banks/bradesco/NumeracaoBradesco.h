#pragma once
#include <QString>

// Bradesco's numbering, shared by every layout that issues boletos on it (Bradesco and its
// descendants, its correspondents, and the cooperatives and banks that follow it).
namespace qelt::collection::NumeracaoBradesco {

// Check digit of a nosso número: weights 2 to 7 from the rightmost digit, modulo 11;
// remainder 1 gives "P", remainder 0 gives "0", any other r gives 11 - r. base is what the
// layout weighs: carteira + nosso número for Bradesco, with other prefixes elsewhere.
QString DigitoNossoNumero(const QString& base);

// How a layout hands its values to the free field.
struct TCampoLivre {
    QString agencia;     // its digits, zero-filled (or cut) to 4
    QString carteira;    // as the layout gives it, zero-filled (or cut) to 2
    QString nossoNumero; // zero-filled to 11; a longer value keeps its first 11 characters
    QString conta;       // its last 7 characters, zero-filled to 7
};

// The 25 characters of positions 20-44 of the bar code: agency, carteira, nosso número,
// account and "0".
QString CampoLivre(const TCampoLivre& campos);

} // namespace qelt::collection::NumeracaoBradesco
