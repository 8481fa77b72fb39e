/*
 * Holds a document's XML beside its signed form and passes them on. SetXMLOriginal sets both texts
 * together; EscreverXml sends out the first, and LerAssinatura fills a TSignature from the second.
 */
#include "fiscal/core/dfe/DocumentoDFeTextos.h"

#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/webservices/Configuracoes.h"
#include "fiscal/core/xml/DeclaracaoXml.h"
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/core/xml/Leitor.h"

#include <QBuffer>

namespace qelt::fiscal {

void TDocumentoDFeTextos::SetXMLOriginal(const QString& valor) {
    xmlOriginal_ = XmlDeclaradoUTF8(valor);
    // An unsigned text empties xmlAssinado_, so LerAssinatura cannot return the signature of an
    // earlier text.
    xmlAssinado_ = XmlEstaAssinado(xmlOriginal_) ? xmlOriginal_ : QString();
}

void TDocumentoDFeTextos::EscreverXml(QIODevice& stream) const {
    // QBuffer ignores setData while it is open, hence the close before it and the reopening after.
    // Any other device is written at its current position and must already be open for writing.
    if (auto* b = qobject_cast<QBuffer*>(&stream)) {
        b->close();
        b->setData(QByteArray());
        b->open(QIODevice::ReadWrite);
    }
    stream.write(xmlOriginal_.toUtf8());
}

void TDocumentoDFeTextos::LerAssinatura(TSignature& s) const {
    TLeitor leitor;
    leitor.Arquivo = xmlAssinado_;
    // No group is cut out first: Grupo takes the whole signed text.
    leitor.Grupo = xmlAssinado_;
    s.URI = leitor.rAtributo(QStringLiteral("Reference URI=")).toString();
    s.DigestValue = leitor.rCampo(tcStr, QStringLiteral("DigestValue")).toString();
    s.SignatureValue = leitor.rCampo(tcStr, QStringLiteral("SignatureValue")).toString();
    s.X509Certificate = leitor.rCampo(tcStr, QStringLiteral("X509Certificate")).toString();
}

void TDocumentoDFeTextos::AjustarGerador(TGeradorOpcoes& opcoes, const TGeralConf& geral) {
    opcoes.FormatoAlerta = geral.FormatoAlerta();
    opcoes.RetirarAcentos = geral.RetirarAcentos;
    opcoes.RetirarEspacos = geral.RetirarEspacos;
    opcoes.IdentarXML = geral.IdentarXML;
}

} // namespace qelt::fiscal
