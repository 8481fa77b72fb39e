/*
 * Signs XML with an enveloped XML-DSig signature, verifies such signatures and validates documents
 * against XSD schemas, with libxml2 handling the tree and the facade in FpDFeSSL supplying hashes,
 * RSA values and the certificate. Signing and verification find and canonicalise the signed
 * element through the same helpers, so a change to those alters both sides and can make existing
 * signatures fail. Signing reports failure by throwing; the other two return false, usually with a
 * message, though verification can also throw. Parsed schemas sit in a cache shared by the whole
 * process.
 */
#include "fiscal/core/certificados/DFeSSLXmlSignLibXml2.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/ErroXml.h"

#include <QFileInfo>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <memory>
#include <mutex>

namespace qelt::fiscal {

namespace {

const char* const kDSigNS = "http://www.w3.org/2000/09/xmldsig#";
const QString kErroParse = QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\"");

struct TLiberaDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TDoc = std::unique_ptr<xmlDoc, TLiberaDoc>;

// " --> code - message" of libxml2's last error, or nothing.
QString SufixoErro(const QString& texto = {}) {
    // libxml2 keeps this error until it is reset or replaced, which is why the callers reset it
    // before the operation they want to report on.
    const xmlError* e = xmlGetLastError();
    if (!e) return texto;
    QString r = texto + QStringLiteral(" --> ") + QString::number(e->code);
    r += QStringLiteral(" - ") + DescreveErroXml(e);
    return r;
}

// An empty handler keeps schema errors off the standard error output; the messages are built from
// xmlGetLastError instead.
void Silenciar(void*, xmlError*) {}

// Returns null for malformed text. The reset makes sure that a later SufixoErro describes this
// parse and not an older failure.
TDoc Ler(const QByteArray& xml) {
    xmlResetLastError();
    return TDoc(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// Drops a prefix, so "ds:Signature" becomes "Signature"; libxml2 stores the local name and the
// namespace apart.
QString NomeLocal(const QString& nome) {
    const qsizetype p = nome.indexOf(u':');
    return p < 0 ? nome : nome.mid(p + 1);
}

// The type test comes first because the name and ns fields are meaningful here only for elements.
// A null ns accepts the name in whatever namespace.
bool Confere(xmlNode* no, const QByteArray& nome, const char* ns) {
    if (no->type != XML_ELEMENT_NODE || nome != reinterpret_cast<const char*>(no->name)) return false;
    if (!ns) return true;
    return no->ns && no->ns->href && qstrcmp(reinterpret_cast<const char*>(no->ns->href), ns) == 0;
}

// The node itself when its name matches, otherwise the first match in document order.
xmlNode* Procurar(xmlNode* no, const QString& nome, const char* ns = nullptr) {
    if (!no) return nullptr;
    const QByteArray local = NomeLocal(nome).toUtf8();
    if (Confere(no, local, ns)) return no;
    for (xmlNode* f = no->children; f; f = f->next) {
        if (f->type != XML_ELEMENT_NODE) continue;
        if (xmlNode* achado = Procurar(f, nome, ns)) return achado;
    }
    return nullptr;
}

// Depth-first search over a node, its following siblings and their descendants; the first element
// whose attribute equals the value wins.
xmlNode* ProcurarPorId(xmlNode* no, const QByteArray& atributo, const QByteArray& valor) {
    for (; no; no = no->next) {
        if (no->type != XML_ELEMENT_NODE) continue;
        // xmlGetProp hands back an allocated copy, or null without the attribute, so it is freed
        // before either outcome is acted on.
        xmlChar* v = xmlGetProp(no, reinterpret_cast<const xmlChar*>(atributo.constData()));
        const bool igual = v && valor == reinterpret_cast<const char*>(v);
        xmlFree(v);
        if (igual) return no;
        if (xmlNode* achado = ProcurarPorId(no->children, atributo, valor)) return achado;
    }
    return nullptr;
}

bool EhAssinatura(xmlNode* no) {
    return no && Confere(no, "Signature", kDSigNS);
}

// The Signature element: among the children of the signed element's parent (from the
// last back to the signed element), else among its following siblings, else the root's
// last child.
xmlNode* ProcurarAssinatura(xmlDoc* doc, const QString& infElement) {
    xmlNode* raiz = xmlDocGetRootElement(doc);
    xmlNode* assinado = Procurar(raiz, infElement);
    if (assinado) {
        xmlNode* pai = assinado->parent;
        // The parent of the root element is the document node, not an element, so a signed root
        // goes to the else branch.
        if (pai && pai->type == XML_ELEMENT_NODE && pai->name) {
            for (xmlNode* n = pai->last; n && n != assinado; n = n->prev)
                if (EhAssinatura(n)) return n;
        } else {
            for (xmlNode* n = assinado->next; n; n = n->next)
                if (EhAssinatura(n)) return n;
        }
    }
    if (raiz) {
        if (EhAssinatura(raiz->last)) return raiz->last;
        for (xmlNode* n = raiz->next; n; n = n->next)
            if (EhAssinatura(n)) return n;
    }
    return nullptr;
}

// Canonicalises the whole document without comments. The length is negative on failure, and an
// empty result also throws, so callers never hash nothing.
QByteArray C14NDoc(xmlDoc* doc) {
    xmlChar* saida = nullptr;
    const int n = xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &saida);
    QByteArray r;
    if (n > 0 && saida) r = QByteArray(reinterpret_cast<const char*>(saida), n);
    xmlFree(saida);
    if (r.isEmpty()) throw EVizeDFeException(QStringLiteral("Erro ao aplicar transformação C14N"));
    return r;
}

// Inclusive C14N 1.0 of one node: a copy of it becomes the root of a new document that
// also declares the namespaces of the source root element.
QByteArray C14N(xmlDoc* doc, xmlNode* no) {
    xmlNode* raiz = xmlDocGetRootElement(doc);
    if (!raiz) throw EVizeDFeException(QStringLiteral("Erro: Falha ao localizar o nó Raiz"));
    // A null node or the root itself needs no copy, as its declarations are already present.
    if (!no || no == raiz) return C14NDoc(doc);
    TDoc novo(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlNode* copia = novo ? xmlDocCopyNode(no, novo.get(), 1) : nullptr;
    if (!copia) throw EVizeDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    xmlDocSetRootElement(novo.get(), copia);
    for (xmlNs* ns = raiz->ns; ns; ns = ns->next)
        xmlNewNs(copia, ns->href, ns->prefix);
    return C14NDoc(novo.get());
}

QByteArray Conteudo(xmlNode* no) {
    // The content comes as an allocated string that QByteArray copies, hence the free afterwards.
    xmlChar* c = xmlNodeGetContent(no);
    QByteArray r(reinterpret_cast<const char*>(c));
    xmlFree(c);
    return r;
}

void DefinirConteudo(xmlNode* no, const QByteArray& valor) {
    xmlNodeSetContent(no, reinterpret_cast<const xmlChar*>(valor.constData()));
}

// Whether the text declares UTF-8 in its first 50 characters.
bool DeclaraUTF8(const QByteArray& xml) {
    // A usual declaration with version 1.0 and UTF-8 takes 38 characters, so it fits within the
    // 50.
    const QByteArray inicio = xml.left(50).toLower();
    const qsizetype p = inicio.indexOf("encoding");
    return p >= 0 && inicio.indexOf("utf-8", p) >= 0;
}

// Text with no declaration, or with one that is not closed, comes back unchanged.
QByteArray RemoverDeclaracao(const QByteArray& xml) {
    const qsizetype inicio = xml.indexOf("<?xml");
    if (inicio < 0) return xml;
    const qsizetype fim = xml.indexOf("?>", inicio);
    if (fim < 0) return xml;
    return xml.left(inicio) + xml.mid(fim + 2);
}

// Parsed schemas by file, reused while the file stays the same: parsing the NF-e
// layout takes far longer than validating a note against it. A parsed schema is only
// read by validation, so one copy serves every thread.
std::shared_ptr<xmlSchema> EsquemaCompilado(const QString& arquivo, QString& MsgErro) {
    struct TEntrada {
        QDateTime alterado;
        qint64 tamanho = 0;
        std::shared_ptr<xmlSchema> schema;
    };
    static std::mutex trava;
    static std::map<QString, TEntrada> cache;
    const QFileInfo info(arquivo);
    const QString chave = info.absoluteFilePath();
    // The lock stays held while parsing, so threads that ask for the same new schema wait and
    // reuse it instead of parsing it twice.
    std::lock_guard<std::mutex> g(trava);
    auto it = cache.find(chave);
    if (it != cache.end() && it->second.alterado == info.lastModified() && it->second.tamanho == info.size())
        return it->second.schema;
    xmlResetLastError();
    const QByteArray caminho = arquivo.toLocal8Bit();
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
        xmlSchemaNewParserCtxt(caminho.constData()), xmlSchemaFreeParserCtxt);
    if (!parser) {
        MsgErro = SufixoErro(
            QStringLiteral("Error: não foi possivel criar um contexto de validação para o Schema"));
        return nullptr;
    }
    xmlSchemaSetParserStructuredErrors(parser.get(), Silenciar, nullptr);
    std::shared_ptr<xmlSchema> schema(xmlSchemaParse(parser.get()), xmlSchemaFree);
    if (!schema.get()) {
        MsgErro = SufixoErro(QStringLiteral("Erro: Schema inválido"));
        return nullptr;
    }
    // Replacing an entry does not disturb a validation under way, since its caller holds its own
    // shared_ptr to the old schema.
    cache[chave] = TEntrada{info.lastModified(), info.size(), schema};
    return schema;
}

// Removes line breaks inside text content as well as between tags: "a\r\nb" becomes "ab".
QByteArray SemQuebras(QByteArray xml) {
    xml.replace("\r\n", "\n");
    xml.replace('\r', '\n');
    xml.replace("\n", "");
    return xml;
}

} // namespace

// The flag belongs to the instance, but xmlInitParser may be called again without harm by another
// one.
void TDFeSSLXmlSignLibXml2::Inicializar() {
    if (libXml2Inicializada_) return;
    xmlInitParser();
    libXml2Inicializada_ = true;
}

void TDFeSSLXmlSignLibXml2::AjustarNoAssinatura(QString& SignatureNode, QString& SelectionNamespaces) {
    SignatureNode = QStringLiteral("Signature");
    SelectionNamespaces = QLatin1String(kDSigNS);
}

// The order matters: remove the old signature, digest the content, attach the template, write
// DigestValue, sign SignedInfo, and only then add the certificate and serialise.
QByteArray TDFeSSLXmlSignLibXml2::Assinar(const QByteArray& ConteudoXML, const QString& docElement,
                                          const QString& infElement, const QString& SignatureNode,
                                          const QString& SelectionNamespaces, const QString& IdSignature,
                                          const QString& IdAttr, const QString& IdSignatureValue) {
    Inicializar();
    QString noAssinatura = SignatureNode, selecao = SelectionNamespaces;
    AjustarNoAssinatura(noAssinatura, selecao);
    const bool utf8 = DeclaraUTF8(ConteudoXML);
    // Text that does not declare UTF-8 gets a new declaration but no conversion, so its bytes must
    // already be UTF-8.
    QByteArray xml = utf8 ? ConteudoXML
                          : QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                                RemoverDeclaracao(ConteudoXML);
    // The output carries no line breaks; taking them out first keeps the digest true to it.
    xml = SemQuebras(xml);

    const QString URI = ObterURIDoElemento(QString::fromUtf8(xml), docElement, IdAttr);
    TDoc doc = Ler(xml);
    if (!doc) throw EVizeDFeException(SufixoErro(kErroParse));
    xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz) throw EVizeDFeException(QStringLiteral("Erro: Falha ao localizar o nó Raiz"));

    // Signing a signed document replaces its signature. The old one must go before
    // canonicalisation, or the digest would cover it.
    if (xmlNode* antiga = ProcurarAssinatura(doc.get(), infElement)) {
        xmlUnlinkNode(antiga);
        xmlFreeNode(antiga);
    }

    QByteArray canonico;
    // An empty URI refers to the whole document; otherwise the digest covers just the element
    // named by infElement. Either way it is taken before the new signature joins the tree.
    if (!URI.isEmpty()) {
        xmlNode* assinado = Procurar(raiz, infElement);
        if (!assinado) throw EVizeDFeException(QStringLiteral("Erro: Falha ao localizar o nó de Assinatura"));
        canonico = C14N(doc.get(), assinado);
    } else {
        canonico = C14NDoc(doc.get());
    }

    const QByteArray modelo =
        MontarModeloAssinatura(URI, true, IdSignature, IdSignatureValue, FpDFeSSL.SSLDgst).toUtf8();
    xmlNode* destino = Procurar(raiz, docElement);
    if (!destino) throw EVizeDFeException(QStringLiteral("Nenhum elemento encontrado"));
    TDoc docModelo = Ler(modelo);
    // The template's nodes die with docModelo, so a deep copy made for the target document is
    // attached instead, as the last child of docElement.
    xmlNode* copia =
        docModelo ? xmlDocCopyNode(xmlDocGetRootElement(docModelo.get()), doc.get(), 1) : nullptr;
    if (!copia) throw EVizeDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    xmlNode* assinatura = xmlAddChild(destino, copia);

    xmlNode* digestValue = Procurar(assinatura, QStringLiteral("DigestValue"));
    if (!digestValue) throw EVizeDFeException(QStringLiteral("Node DigestValue não encontrado"));
    // DigestValue lies inside SignedInfo, so it has to be filled in before SignedInfo is
    // canonicalised and signed below.
    DefinirConteudo(digestValue, FpDFeSSL.CalcHash(canonico, FpDFeSSL.SSLDgst, outBase64, false));

    xmlNode* signedInfo = Procurar(assinatura, QStringLiteral("SignedInfo"));
    if (!signedInfo) throw EVizeDFeException(QStringLiteral("Node SignedInfo não encontrado"));
    xmlNode* signatureValue = Procurar(assinatura, QStringLiteral("SignatureValue"));
    if (!signatureValue) throw EVizeDFeException(QStringLiteral("Node SignatureValue não encontrado"));
    // SignedInfo is canonicalised from its place in the document, the same way verification does
    // it, so that both work on equal bytes.
    DefinirConteudo(signatureValue,
                    FpDFeSSL.CalcHash(C14N(doc.get(), signedInfo), FpDFeSSL.SSLDgst, outBase64, true));

    xmlNode* x509 = Procurar(assinatura, QStringLiteral("X509Certificate"));
    if (!x509) throw EVizeDFeException(QStringLiteral("Node X509Certificate não encontrado"));
    // The certificate has to be loaded before its Base64 is read. X509Certificate lies outside
    // SignedInfo, so writing it after signing leaves the signature intact.
    FpDFeSSL.CarregarCertificadoSeNecessario();
    DefinirConteudo(x509, FpDFeSSL.DadosCertificado().DERBase64.toLatin1());

    // Empty elements come out as a start and an end tag.
    xmlBuffer* buffer = xmlBufferCreate();
    xmlSaveCtxt* ctx = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_EMPTY);
    xmlSaveDoc(ctx, doc.get());
    // Closing the context flushes the pending output, so the buffer is read only afterwards.
    xmlSaveClose(ctx);
    QByteArray resultado(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    // The caller gets a declaration back only if the input declared UTF-8. SemQuebras then removes
    // the line breaks the serialiser puts around the root element.
    if (!utf8) resultado = RemoverDeclaracao(resultado);
    return SemQuebras(resultado);
}

// Returns false with a message for unreadable XML, an unusable schema or a violation.
bool TDFeSSLXmlSignLibXml2::Validar(const QByteArray& ConteudoXML, const QString& ArqSchema,
                                    QString& MsgErro) {
    Inicializar();
    MsgErro.clear();
    TDoc doc = Ler(ConteudoXML);
    if (!doc || !xmlDocGetRootElement(doc.get())) {
        MsgErro = SufixoErro(kErroParse);
        return false;
    }
    std::shared_ptr<xmlSchema> schema = EsquemaCompilado(ArqSchema, MsgErro);
    if (!schema) return false;
    // Declared after the schema and the document, so it is destroyed before them, while what it
    // points to still exists.
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> valid(
        xmlSchemaNewValidCtxt(schema.get()), xmlSchemaFreeValidCtxt);
    if (!valid) {
        MsgErro = SufixoErro(QStringLiteral("Erro: Não foi possivel criar um contexto para o Schema"));
        return false;
    }
    xmlSchemaSetValidStructuredErrors(valid.get(), Silenciar, nullptr);
    // Clears what parsing the document or schema may have left, so that the message comes from the
    // validation.
    xmlResetLastError();
    // Zero means valid, a positive value is an error code and -1 an internal failure. MsgErro
    // carries the last error recorded, not a list of them.
    if (xmlSchemaValidateDoc(valid.get(), doc.get()) != 0) {
        MsgErro = xmlGetLastError() ? SufixoErro()
                                    : QStringLiteral("Erro indefinido, ao validar o Documento com o Schema");
        return false;
    }
    return true;
}

// Checks in two stages: the digest of the signed content against DigestValue, then the RSA value
// against the canonical SignedInfo, using the certificate carried in the signature. Failures of
// canonicalisation, or a missing or unsupported signature method, throw instead of returning
// false.
bool TDFeSSLXmlSignLibXml2::VerificarAssinatura(const QByteArray& ConteudoXML, QString& MsgErro,
                                                const QString& infElement, const QString& SignatureNode,
                                                const QString& SelectionNamespaces, const QString&,
                                                const QString& IdAttr) {
    Inicializar();
    QString noAssinatura = SignatureNode, selecao = SelectionNamespaces;
    AjustarNoAssinatura(noAssinatura, selecao);
    MsgErro.clear();
    // The destructor unloads the certificate on each way out, exceptions included, so the one
    // taken from the document does not stay in the facade.
    struct TDescarregar {
        TDFeSSL& ssl;
        ~TDescarregar() { ssl.DescarregarCertificado(); }
    } descarregar{FpDFeSSL};

    TDoc doc = Ler(ConteudoXML);
    if (!doc) {
        MsgErro = SufixoErro(kErroParse);
        return false;
    }
    xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz) {
        MsgErro = QStringLiteral("Erro: Falha ao localizar o nó Raiz");
        return false;
    }
    xmlNode* assinatura = ProcurarAssinatura(doc.get(), infElement);
    if (!assinatura) {
        MsgErro = QStringLiteral("Erro: Falha ao localizar o nó de Assinatura");
        return false;
    }

    xmlBuffer* buffer = xmlBufferCreate();
    // The signature is written out as text because the URI and the digest algorithm are read from
    // it by string search.
    xmlNodeDump(buffer, doc.get(), assinatura, 0, 0);
    const QByteArray textoAssinatura(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                                     xmlBufferLength(buffer));
    xmlBufferFree(buffer);

    QByteArray URI;
    const qsizetype ref = textoAssinatura.indexOf("<Reference URI=");
    if (ref >= 0) {
        // 16 skips the 15 characters of <Reference URI= and the opening quote, so <Reference
        // URI="#NFe1"> gives "#NFe1".
        const qsizetype inicio = ref + 16;
        const qsizetype fim = textoAssinatura.indexOf("\">", inicio);
        if (fim >= 0) URI = textoAssinatura.mid(inicio, fim - inicio);
    }
    xmlNode* noDigest = Procurar(assinatura, QStringLiteral("DigestValue"));
    const QByteArray digestValue =
        noDigest ? QByteArray::fromBase64(Conteudo(noDigest).trimmed()) : QByteArray();
    const TSSLDgst digest = LerDigestAssinatura(textoAssinatura);
    if (digestValue.isEmpty()) {
        MsgErro = QStringLiteral("Node DigestValue não encontrado");
        return false;
    }

    // The enveloped-signature transform: the digest never covers the Signature itself.
    xmlNode* pai = assinatura->parent;
    // Remembered so that the signature can return to the exact position it had.
    xmlNode* seguinte = assinatura->next;
    xmlUnlinkNode(assinatura);
    QByteArray canonico;
    // While unlinked, the signature is not freed with the document, so each exit from this block
    // has to free it.
    try {
        xmlNode* assinado = nullptr;
        if (!URI.isEmpty()) {
            // With no element name, the element is found by its identifier: "#NFe1" is searched as
            // "NFe1" in the attribute IdAttr, or "Id" when that is empty.
            assinado = infElement.isEmpty()
                           ? ProcurarPorId(raiz, (IdAttr.isEmpty() ? QStringLiteral("Id") : IdAttr).toUtf8(),
                                           URI.startsWith('#') ? URI.mid(1) : URI)
                           : Procurar(raiz, infElement);
            if (!assinado) {
                xmlFreeNode(assinatura);
                MsgErro = QStringLiteral("Erro: Falha ao localizar o nó de Assinatura");
                return false;
            }
        }
        // A null element at this point means an empty URI, so the whole document is canonicalised.
        canonico = assinado ? C14N(doc.get(), assinado) : C14NDoc(doc.get());
    } catch (...) {
        xmlFreeNode(assinatura);
        throw;
    }
    // Back in the tree, the signature is owned by the document again and sees its ancestors'
    // namespaces, as it did when SignedInfo was signed.
    if (seguinte)
        xmlAddPrevSibling(seguinte, assinatura);
    else
        xmlAddChild(pai, assinatura);

    if (!FpDFeSSL.ValidarHash(canonico, digest, digestValue, false)) {
        MsgErro = QStringLiteral("DigestValue não confere. Conteúdo de \"%1\" foi alterado").arg(infElement);
        return false;
    }
    xmlNode* x509 = Procurar(assinatura, QStringLiteral("X509Certificate"));
    xmlNode* signedInfo = Procurar(assinatura, QStringLiteral("SignedInfo"));
    xmlNode* signatureValue = Procurar(assinatura, QStringLiteral("SignatureValue"));
    // From here on false comes without a message, so callers must test the result and not MsgErro.
    if (!x509 || !signedInfo || !signatureValue) return false;
    // Loads the public key that the last check needs, so it has to come before ValidarHash with
    // true.
    if (!FpDFeSSL.CarregarCertificadoPublico(Conteudo(x509).trimmed())) return false;
    const QByteArray valor = QByteArray::fromBase64(Conteudo(signatureValue).trimmed());
    return FpDFeSSL.ValidarHash(C14N(doc.get(), signedInfo), digest, valor, true);
}

} // namespace qelt::fiscal
