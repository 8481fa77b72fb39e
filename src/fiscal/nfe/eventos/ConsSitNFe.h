#pragma once
#include "fiscal/core/documentos/ProcDFe.h"
#include "fiscal/nfe/eventos/RetEventoNFe.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace qelt::fiscal::nfe {

// The situation query of one note by its access key.
class TConsSitNFe {
public:
    TpcnTipoAmbiente tpAmb{};
    QString chNFe;
    QString Versao;

    QString GerarXML() const;
    // The digits of the key and "-ped-sit.xml".
    QString ObterNomeArquivo() const;
};

// The cancellation group of a situation answer.
struct TRetCancNFe {
    QString versao;
    TpcnTipoAmbiente tpAmb{};
    QDateTime dhRecbto;
    int cStat = 0;
    int cUF = 0;
    QString chNFE;
    QString verAplic;
    QString nProt;
    QString xMotivo;
};

// One processed event registered for the note.
struct TRetEventoNFeCollectionItem {
    TRetEventoNFe RetEventoNFe;
};
using TRetEventoNFeCollection = TColecao<TRetEventoNFeCollectionItem>;

// The situation answer: the note's state, its authorisation protocol, its cancellation
// and every event registered for it. It never raises.
class TRetConsSitNFe {
public:
    explicit TRetConsSitNFe(const QString& Versao);
    TRetConsSitNFe(const TRetConsSitNFe&) = delete;
    TRetConsSitNFe& operator=(const TRetConsSitNFe&) = delete;

    QString versao;
    TpcnTipoAmbiente tpAmb{};
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chNFe;
    TProcDFe protNFe;
    TRetCancNFe retCancNFe;
    QString nRec;
    QString XMLprotNFe;
    // Absent until the first read; every read replaces it.
    TRetEventoNFeCollection* procEventoNFe() const { return procEventoNFe_.get(); }
    QString XmlRetorno;

    bool LerXml();

private:
    std::unique_ptr<TRetEventoNFeCollection> procEventoNFe_;
};

} // namespace qelt::fiscal::nfe
