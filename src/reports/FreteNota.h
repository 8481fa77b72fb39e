#pragma once
#include <QString>

// Who pays a document's freight, as the NF-e's modFrete codes it (0 to 4, 9 no transport):
// the one reading both SPED files take of a note.
namespace qelt::reports {

// The code of the note's `transp/modFrete`; -1 when the XML is empty, unreadable or holds none.
int ModFreteDoXml(const QString& xml);

// A purchase: its supplier note's code; without one, 0 (the issuer's) when the purchase
// carries freight, 9 when it does not.
int ModFreteCompra(const QString& xml, double frete);

// An own NF-e: the code of the XML sent; without one, the position of `TIPO_FRETE` in the
// form's list (0 to 4, 5 no transport), or the purchase rule when that is not one.
int ModFreteNFe(const QString& xml, const QString& tipoFrete, double frete);

} // namespace qelt::reports
