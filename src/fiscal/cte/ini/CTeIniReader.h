#pragma once
#include "fiscal/cte/CTe.h"

namespace qelt::fiscal::cte {

// Fills one CT-e model from the CT-e INI format, or from the INI file a path names. Nothing
// is cleared first: list entries are appended. Failures raise; what was read before stays.
class TCTeIniReader {
public:
    explicit TCTeIniReader(TCTe& AOwner) : CTe(AOwner) {}

    TCTe& CTe;
    TVersaoCTe VersaoDF = ve200;
    int Ambiente = 0; // position in TpcnTipoAmbiente
    int tpEmis = 0;   // the issue mode's code
    // A document's INI has the groups its kind requires ([vPrest]); false reads a fragment.
    bool ExigirGrupos = true;

    bool LerIni(const QString& AIniString);
};

// Writes one CT-e model as the CT-e INI format; the model is only read. Raises for a model
// without a valid access key, and for a value or a list the format cannot carry.
class TCTeIniWriter {
public:
    explicit TCTeIniWriter(TCTe& AOwner) : CTe(AOwner) {}

    TCTe& CTe;

    QString GravarIni();
};

} // namespace qelt::fiscal::cte
