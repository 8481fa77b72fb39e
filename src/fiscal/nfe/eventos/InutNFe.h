#pragma once
#include "fiscal/core/dfe/InutilizacaoDFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal::nfe {

// The authority's answer to a number voiding, bare (retInutNFe) or inside a processed
// voiding (procInutNFe). It never raises.
class TRetInutNFe : public TRetInutDFe {
public:
    int nNFIni = 0;
    int nNFFin = 0;

    // True also when the text holds no voiding data; false for an empty or unreadable text.
    bool LerXml();
};

// The request to void a range of note numbers of one model and series, and the reader of a
// saved request or processed voiding.
// The CNPJ may be a CPF of 11 digits in state 51.
class TinutNFe : public TPedidoInutDFe {
public:
    int nNFIni = 0;
    int nNFFin = 0;
    QString IDInutilizacao;
    TRetInutNFe RetInutNFe;

    // Sets IDInutilizacao and reduces a year above 2000 to two digits.
    QString GerarXML();
    QString ObterNomeArquivo() const;
    // Never raise: false for a text that cannot be read, with what was read before.
    bool LerXMLFromString(const QString& AXML);
    // File errors raise qelt::Exception.
    bool LerXML(const QString& CaminhoArquivo);
};

} // namespace qelt::fiscal::nfe
