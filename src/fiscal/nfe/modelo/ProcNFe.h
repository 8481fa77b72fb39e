#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal::nfe {

// The authorisation protocol of a note and the texts of its processed form (nfeProc).
// A filled nProt makes the writer wrap the note with its protocol; writing the nfeProc
// text is the XML layer's work.
struct TProcNFe : TGrupo<TProcNFe> {
    QString PathNFe;
    QString PathRetConsReciNFe;
    QString PathRetConsSitNFe;
    TpcnTipoAmbiente tpAmb{};
    QString verAplic;
    QString chNFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString Versao;
    int cMsg = 0;
    QString xMsg;
    QString XML_NFe;  // the signed note without its XML declaration
    QString XML_prot; // protNFe as the authority returned it
    bool operator==(const TProcNFe&) const = default;
};

} // namespace qelt::fiscal::nfe
