#include "fiscal/core/xml/XmlDocument.h"
#include "fiscal/core/xml/ErroXml.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/os/GravacaoArquivo.h"

#include <QFile>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <mutex>

namespace qelt::fiscal {

namespace {

// Entities and DTDs that point outside the document are never fetched.
xmlParserInputPtr RecusarEntidadeExterna(void*, const xmlChar*, const xmlChar*) {
    return nullptr;
}

// A document type declaration has no place in a fiscal document or an answer of the
// authority, and its entities could expand a small answer into gigabytes when texts are read:
// the parse stops at the declaration itself.
constexpr const char* kComDTD = "qelt-dtd";
void RecusarDTD(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    ctxt->_private = const_cast<char*>(kComDTD);
    xmlStopParser(ctxt);
}

QString UltimoErro(xmlParserCtxtPtr ctxt) {
    const xmlError* e = ctxt ? xmlCtxtGetLastError(ctxt) : nullptr;
    if (!e) e = xmlGetLastError();
    if (!e) return QStringLiteral("Erro ao carregar o XML");
    return DescreveErroXml(e);
}

} // namespace

void IniciarLibXml() {
    static std::once_flag inicio;
    std::call_once(inicio, [] {
        LIBXML_TEST_VERSION
        xmlInitParser();
    });
}

xmlDocPtr AnalisarXmlSeguro(const QByteArray& bytes, const char* encoding, QString& erro) {
    IniciarLibXml();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        erro = QStringLiteral("Não foi possível carregar a biblioteca LibXml2.");
        return nullptr;
    }
    ctxt->sax->resolveEntity = RecusarEntidadeExterna;
    ctxt->sax->internalSubset = RecusarDTD;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), nullptr, encoding,
                                      XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
    const bool comDTD = ctxt->_private == kComDTD || (doc && (doc->intSubset || doc->extSubset));
    if (!doc || !ctxt->wellFormed || comDTD) {
        erro = comDTD
                   ? QStringLiteral("O XML contém uma declaração de tipo de documento (DTD) e foi recusado.")
                   : UltimoErro(ctxt);
        if (doc) xmlFreeDoc(doc);
        doc = nullptr;
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

TVizeXmlDocument::TVizeXmlDocument(const QString& AName, const QString& ANamespace, const QString& APrefix) {
    IniciarLibXml();
    doc_ = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!AName.isEmpty()) SetRoot(CreateElement(AName, ANamespace, APrefix));
}

TVizeXmlDocument::~TVizeXmlDocument() {
    root_.reset();
    xmlFreeDoc(doc_);
}

void TVizeXmlDocument::SetRoot(std::unique_ptr<TVizeXmlNode> node) {
    root_.reset(); // unlinks and frees the previous root tree
    if (!node) return;
    xmlDocSetRootElement(doc_, node->XmlNode());
    node->DefinirDocumento(this);
    root_ = std::move(node);
}

void TVizeXmlDocument::Clear() {
    root_.reset();
}

std::unique_ptr<TVizeXmlNode> TVizeXmlDocument::CreateElement(const QString& AName, const QString& ANamespace,
                                                              const QString& APrefix) {
    if (AName.isEmpty()) throw EVizeXmlException(QStringLiteral("O nome do nó não pode ser vazio."));
    xmlNodePtr n = xmlNewDocNode(doc_, nullptr, X(AName.toUtf8()), nullptr);
    auto node = std::make_unique<TVizeXmlNode>(this, n);
    if (!ANamespace.isEmpty()) node->SetNamespace(ANamespace, APrefix);
    return node;
}

std::unique_ptr<TVizeXmlNode> TVizeXmlDocument::CreateCDATA(const QString& AContent) {
    const QByteArray bytes = AContent.toUtf8();
    return std::make_unique<TVizeXmlNode>(this, xmlNewCDataBlock(doc_, X(bytes), int(bytes.size())));
}

QByteArray TVizeXmlDocument::XmlBytes() const {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlSaveCtxtPtr ctx = xmlSaveToBuffer(buffer, "UTF-8", SaveOptions);
    long r = ctx ? xmlSaveDoc(ctx, doc_) : -1;
    if (ctx && xmlSaveClose(ctx) < 0) r = -1;
    if (r < 0) {
        xmlBufferFree(buffer);
        const xmlError* e = xmlGetLastError();
        throw EVizeXmlException(e ? "Erro ao serializar o XML: " + DescreveErroXml(e)
                                  : QStringLiteral("Erro ao serializar o XML"));
    }
    QByteArray bytes(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return bytes;
}

void TVizeXmlDocument::SaveToFile(const QString& AFilename) const {
    const QByteArray bytes = XmlBytes();
    try {
        os::GravarArquivo(AFilename, bytes);
    } catch (const os::EGravacaoArquivo& e) {
        std::throw_with_nested(EVizeXmlException({}, {}, e));
    }
}

void TVizeXmlDocument::SaveToStream(QIODevice& AStream) const {
    AStream.write(XmlBytes());
}

void TVizeXmlDocument::Carregar(const QByteArray& bytes, const char* encoding) {
    QString erro;
    xmlDocPtr novo = AnalisarXmlSeguro(bytes, encoding, erro);
    if (!novo) throw EVizeXmlException(erro);
    root_.reset();
    xmlFreeDoc(doc_);
    doc_ = novo;
    xmlNodePtr raiz = xmlDocGetRootElement(doc_);
    if (!raiz) throw EVizeXmlException(QStringLiteral("Documento XML sem elemento raiz"));
    root_ = std::make_unique<TVizeXmlNode>(this, raiz);
}

void TVizeXmlDocument::LoadFromXml(const QString& AXmlDocument) {
    Carregar(AXmlDocument.toUtf8(), "UTF-8");
}

void TVizeXmlDocument::LoadFromXmlBytes(const QByteArray& AXmlDocument) {
    Carregar(AXmlDocument, nullptr);
}

void TVizeXmlDocument::LoadFromFile(const QString& AFilename) {
    QFile f(AFilename);
    if (!f.open(QIODevice::ReadOnly))
        throw EVizeXmlException(
            QStringLiteral("Erro ao abrir o arquivo \"%1\": %2").arg(AFilename, f.errorString()));
    Carregar(LerDispositivoXml(f, AFilename), nullptr);
}

void TVizeXmlDocument::LoadFromStream(QIODevice& AStream) {
    Carregar(LerDispositivoXml(AStream, QStringLiteral("recebido")), nullptr);
}

} // namespace qelt::fiscal
