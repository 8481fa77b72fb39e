#pragma once
#include "fiscal/core/xml/XmlDocument.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal {

struct TInfRec {
    QString nRec;
    QDateTime dhRecbto;
    int tMed = 0;
};

// The immediate answer to an asynchronous batch: its status and the receipt to query.
// The root's name does not matter.
class TretEnvDFe {
public:
    QString versao;
    TVizeTipoAmbiente tpAmb = taProducao;
    int cStat = 0;
    int cUF = 0;
    QString verAplic;
    QString xMotivo;
    TInfRec infRec;
    QString XmlRetorno;

    bool LerXml();
};

} // namespace qelt::fiscal
