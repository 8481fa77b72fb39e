#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QDateTime>
#include <QString>

// The parts of a number voiding every model shares; each keeps its own number range fields
// (nNFIni, nCTIni...) and its own request text.
namespace qelt::fiscal {

// The authority's answer to a number voiding.
struct TRetInutDFe {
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
    QDateTime dhRecbto;
    QString nProt;
    QString XmlRetorno;

    // Takes what the authority answered, not the version or the text it came in.
    void CopiarResultado(const TRetInutDFe& r);
};

// The request to void a range of numbers of one model and series.
struct TPedidoInutDFe {
    TpcnTipoAmbiente tpAmb{};
    int cUF = 0;
    int ano = 0; // four digits or two; writing reduces four to two
    QString CNPJ;
    int modelo = 0;
    int serie = 0;
    QString xJust;
    QString Versao;
    TSignature signature;
    QString XML;
};

// Zero-filled to the width; a wider number keeps its leftmost digits.
QString LarguraInutilizacao(qint64 valor, int largura);
QString ElementoInut(const char* tag, const QString& valor);

} // namespace qelt::fiscal
