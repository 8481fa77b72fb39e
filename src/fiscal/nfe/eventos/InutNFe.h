#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal::nfe {

// The authority's answer to a number voiding, bare (retInutNFe) or inside a processed
// voiding (procInutNFe). It never raises.
class TRetInutNFe {
public:
    QString versao;
    QString Id;
    TpcnTipoAmbiente tpAmb{};
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString xJust;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;
    int Modelo = 0;
    int Serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QDateTime dhRecbto;
    QString nProt;
    QString XmlRetorno;

    // True also when the text holds no voiding data; false for an empty or unreadable text.
    bool LerXml();
};

// The request to void a range of note numbers of one model and series, and the reader of a
// saved request or processed voiding.
class TinutNFe {
public:
    TpcnTipoAmbiente tpAmb{};
    int cUF = 0;
    int ano = 0;  // four digits or two; writing reduces four to two
    QString CNPJ; // a CPF of 11 digits in state 51
    int modelo = 0;
    int serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QString xJust;
    QString IDInutilizacao;
    QString Versao;
    TRetInutNFe RetInutNFe;
    TSignature signature;
    QString XML;

    // Sets IDInutilizacao and reduces a year above 2000 to two digits.
    QString GerarXML();
    QString ObterNomeArquivo() const;
    // Never raise: false for a text that cannot be read, with what was read before.
    bool LerXMLFromString(const QString& AXML);
    // File errors raise qelt::Exception.
    bool LerXML(const QString& CaminhoArquivo);
};

} // namespace qelt::fiscal::nfe
