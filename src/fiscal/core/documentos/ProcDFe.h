#pragma once
#include "fiscal/core/xml/XmlDocument.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace qelt::fiscal {

// The processed document the issuer keeps: a group element (nfeProc, cteProc, ...) holding the
// signed document followed by the authority's protocol element (protNFe, protCTe, ...).
class TProcDFe {
public:
    // AVersao "4.00"; ANameSpace the attribute text xmlns="..."; AtagGrupo "nfeProc"; AtagDFe "NFe".
    TProcDFe(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupo,
             const QString& AtagDFe);

    QString PathDFe;
    QString PathRetConsReciDFe;
    QString PathRetConsSitDFe;
    QString Id;
    TVizeTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    QString XML_DFe;
    QString XML_prot;

    // UTC offset text ("-03:00") of a state on a date under the process-wide time-zone
    // setting; unset, the system's own offset for that moment is used.
    using TFusoHorario = std::function<QString(const QString& UF, const QDateTime& dataHora)>;
    static void DefinirFusoHorario(TFusoHorario fuso);

    void Assign(const TProcDFe& Source);
    // The wrapper text, or empty when either part is missing. Raises qelt::Exception when a
    // file is missing or the document has no key.
    QString GerarXML();

private:
    QString ProtocoloDasPropriedades() const;
    QString ProtocoloDoRecibo(const QString& caminho);
    QString ProtocoloDaSituacao(const QString& caminho) const;

    QString versao_, nameSpace_, tagGrupo_, tagDFe_;
};

} // namespace qelt::fiscal
