#pragma once
#include <QString>

// The recipient's ICMS standing from a person's register: the one reading every note and every
// road that creates a person share.
namespace qelt::br {

// As the fiscal documents code it.
enum class TIndicadorIE { Contribuinte = 1, Isento = 2, NaoContribuinte = 9 };

struct TContribuinte {
    TIndicadorIE Indicador = TIndicadorIE::NaoContribuinte;
    QString IE; // digits; empty when the document carries none
};

// The register's "Tipo de Contribuinte" (ISENTO) as the clerk chooses it: "0" contributor,
// "1" exempt, "2" not a contributor; anything else (empty, the import's old "N") is unchosen.
// An IE typed makes a contributor unless the person is marked exempt; no IE is a
// non-contributor, or exempt when so marked. "ISENTO" or zeros typed as the IE are no IE.
TContribuinte ContribuinteDoCadastro(const QString& isento, const QString& ie);

// The register's code for a person whose IE is `ie` and nothing else was chosen: "0" with an
// IE, "2" without one.
QString CodigoContribuinte(const QString& ie);

} // namespace qelt::br
