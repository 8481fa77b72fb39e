#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QString>

namespace qelt::fiscal::nfe {

// The CSC administration request of the NFC-e: list the active codes, ask for a new one or
// revoke one.
class TAdmCSCNFCe {
public:
    QString Versao;
    TpcnTipoAmbiente tpAmb{};
    TpcnIndOperacao indOP{};
    QString raizCNPJ;
    int idCsc = 0;     // revocation only
    QString codigoCsc; // revocation only

    QString GerarXML() const;
    // The local date and time "yyyymmddhhnnss" and "-ped-csc.xml".
    QString ObterNomeArquivo() const;
};

struct TRetdadosCscCollectionItem : TGrupo<TRetdadosCscCollectionItem> {
    int idCsc = 0;
    QString codigoCsc;
    bool operator==(const TRetdadosCscCollectionItem&) const = default;
};
using TRetdadosCscCollection = TColecao<TRetdadosCscCollectionItem>;

// The CSC administration answer with its list of codes. It never raises.
class TRetAdmCSCNFCe {
public:
    QString versao;
    TpcnTipoAmbiente tpAmb{};
    TpcnIndOperacao indOP{};
    int cStat = 0;
    QString xMotivo;
    TRetdadosCscCollection dadosCsc;
    QString XmlRetorno;

    bool LerXml();
};

} // namespace qelt::fiscal::nfe
