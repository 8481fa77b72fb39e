#pragma once
#include "fiscal/core/dfe/InutilizacaoDFe.h"
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/cte/ws/CTeWebService.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qelt::fiscal::cte {

// The authority's answer to a number voiding, bare (retInutCTe) or inside a processed
// voiding (procInutCTe). It never raises.
class TRetInutCTe : public TRetInutDFe {
public:
    int nCTIni = 0;
    int nCTFin = 0;

    // False when the text has neither a retInutCTe nor an infInut group, or does not parse.
    bool LerXml();
};

// The request to void a range of CT-e numbers of one model and series, and the reader of a
// saved request or processed voiding.
class TinutCTe : public TPedidoInutDFe {
public:
    int nCTIni = 0;
    int nCTFin = 0;
    QString ID;
    TRetInutCTe RetInutCTe;
    QStringList Alertas; // what GerarXML found wrong; the text is written all the same

    // True when no alert was raised.
    bool GerarXML();
    bool LerXML(const QString& CaminhoArquivo);
    bool LerXMLFromString(const QString& AXML);
};

// Voids a range of numbers (layouts up to 3.00): sends the signed request and, when voided
// (102, or 682 already voided), builds and saves the processed voiding.
class TCTeInutilizacao : public TCTeWebService, public TDFeNumerosInutilizados {
public:
    explicit TCTeInutilizacao(TVizeCTe* AOwner);
    QString ClassName() const override { return QStringLiteral("TCTeInutilizacao"); }
    void Clear() override;

    const QString& ID() const { return id_; }
    const QString& Protocolo() const { return protocolo_; }
    // Trimmed; an empty or short text is refused through the component.
    void SetJustificativa(const QString& valor);
    const QString& XML_procInutCTe() const { return xmlProcInut_; }
    const QString& NomeArquivo() const { return nomeArquivo_; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TModeloCTe ModeloDoPedido() const;

    QString id_, protocolo_, nomeArquivo_, xmlProcInut_;
};

} // namespace qelt::fiscal::cte
