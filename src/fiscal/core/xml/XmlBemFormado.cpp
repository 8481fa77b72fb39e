#include "fiscal/core/xml/XmlBemFormado.h"
#include "fiscal/core/xml/ErroXml.h"

#include "fiscal/core/xml/XmlNode.h"

#include <cstring>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

namespace qelt::fiscal {

namespace {

struct TConferencia {
    int linha = 0;
    QString motivo;
};

TConferencia* Conferencia(void* ctx) {
    return static_cast<TConferencia*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
}

// The first fatal error is the reason; what follows it is only its echo.
void GuardarErro(void* ctx, xmlErrorPtr e) {
    TConferencia* c = Conferencia(ctx);
    if (!e || e->level < XML_ERR_ERROR || !c->motivo.isEmpty()) return;
    c->linha = e->line;
    xmlError semLinha = *e; // the line is said by the message's own words
    semLinha.line = 0;
    c->motivo = DescreveErroXml(&semLinha);
}

// A DTD could declare entities and defaults the reader would never apply: refused outright.
void RecusarDtd(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    TConferencia* c = Conferencia(ctx);
    if (c->motivo.isEmpty()) {
        c->linha = xmlSAX2GetLineNumber(ctx);
        c->motivo = QStringLiteral("DTD não é aceita");
    }
    xmlStopParser(ctxt);
}

xmlParserInputPtr SemEntidadeExterna(void*, const xmlChar*, const xmlChar*) {
    return nullptr;
}

// Parses with a SAX handler that builds nothing: only the parser's own checks run.
TConferencia Conferir(const char* dados, int tamanho, const char* encoding) {
    IniciarLibXml();
    TConferencia c;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        c.motivo = QStringLiteral("Não foi possível carregar a biblioteca LibXml2.");
        return c;
    }
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.serror = GuardarErro;
    sax.internalSubset = RecusarDtd;
    sax.externalSubset = RecusarDtd;
    sax.resolveEntity = SemEntidadeExterna;
    xmlSAXHandlerPtr original = ctxt->sax;
    ctxt->sax = &sax;
    ctxt->_private = &c;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, dados, tamanho, nullptr, encoding, XML_PARSE_NONET);
    const bool bem = ctxt->wellFormed && c.motivo.isEmpty();
    if (doc) xmlFreeDoc(doc);
    ctxt->sax = original;
    ctxt->_private = nullptr;
    xmlFreeParserCtxt(ctxt);
    if (!bem && c.motivo.isEmpty()) c.motivo = QStringLiteral("documento mal formado");
    return c;
}

QString Mensagem(const TConferencia& c, const QString& arquivo) {
    const QString m = QStringLiteral("XML inválido (linha %1): %2").arg(c.linha).arg(c.motivo);
    return arquivo.isEmpty() ? m : QStringLiteral("Arquivo %1: %2").arg(arquivo, m);
}

} // namespace

QString ErroXmlBemFormado(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    // The text is decoded already: its declared encoding no longer describes these bytes.
    const TConferencia c = Conferir(utf8.constData(), int(utf8.size()), "UTF-8");
    return c.motivo.isEmpty() ? QString() : Mensagem(c, QString());
}

void ExigirXmlBemFormado(const QString& texto, const QString& arquivo) {
    const QByteArray utf8 = texto.toUtf8();
    const TConferencia c = Conferir(utf8.constData(), int(utf8.size()), "UTF-8");
    if (!c.motivo.isEmpty()) throw EVizeXmlException(Mensagem(c, arquivo));
}

void ExigirXmlBemFormadoBytes(const QByteArray& bytes, const QString& arquivo) {
    const TConferencia c = Conferir(bytes.constData(), int(bytes.size()), nullptr);
    if (!c.motivo.isEmpty()) throw EVizeXmlException(Mensagem(c, arquivo));
}

} // namespace qelt::fiscal
