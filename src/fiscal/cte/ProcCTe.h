#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/xml/Gerador.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal::cte {

// The authorisation protocol of one CT-e, and the writer of the processed document: the
// signed CT-e, CT-e OS, GTV-e or simplified CT-e with its protCTe inside the wrapper the
// layouts define (cteProc, cteOSProc, GTVeProc, cteProcSimp).
class TProcCTe {
public:
    TGerador Gerador; // receives the wrapper text and the alerts
    QString PathCTe;
    QString PathRetConsReciCTe;
    QString PathRetConsSitCTe;
    TpcnTipoAmbiente tpAmb{};
    QString verAplic;
    QString chCTe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString Id;
    QString Versao;
    int cMsg = 0;
    QString xMsg;
    QString XML_CTe;
    QString XML_prot;

    // True when no alert was raised. With both texts empty they are first built from the
    // files named by the paths (the document, and a receipt or situation answer, or the
    // properties). The wrapper is written only when both texts are there.
    bool GerarXML();

private:
    void LerArquivos();
    QString ProtocoloDaSituacao(const QString& resposta);
    QString ProtocoloDasPropriedades() const;
    void Alerta(const QString& id, const QString& tag, const QString& descricao, const QString& alerta);
};

} // namespace qelt::fiscal::cte
