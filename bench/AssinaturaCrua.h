/*
 * Builds an enveloped XML signature from plain strings and returns the signed note only when it
 * passes the schema. The constructor does the work shared by all notes: it compiles the schema and
 * encodes the certificate in base64. Each Assina call then runs from digest to SignedInfo to
 * signature to validation, and any step that fails gives an empty result. Calls leave nothing
 * behind in the object, so the same note can be signed repeatedly; Pronta is to be asked before
 * the first one.
 */
#pragma once
// The least way to sign a note and check it against its schema, with the libraries the program
// signs with: libxml2's inclusive C14N of infNFe, OpenSSL's SHA-1 digest and RSA-SHA1 signature,
// the signature element written as text before the note's end, then the signed text parsed again
// and validated by libxml2 against the compiled schema. For a benchmark's bare side.
#include <QByteArray>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <memory>
#include <openssl/evp.h>

namespace qelt::bench {

// Borrows the private key and never frees it, so the key must outlive this object; the compiled
// schema is owned and freed here.
class TAssinaturaCrua {
public:
    // `esquema`: the schema file; `chave` and `certificadoDer`: the signer's.
    TAssinaturaCrua(const QByteArray& esquema, EVP_PKEY* chave, const QByteArray& certificadoDer)
        : chave_(chave), certificado_(certificadoDer.toBase64()) {
        if (xmlSchemaParserCtxt* p = xmlSchemaNewParserCtxt(esquema.constData())) {
            // Stays null when the schema cannot be read or compiled, which is what Pronta reports.
            // The parser context is needed only for the compilation.
            esquema_.reset(xmlSchemaParse(p));
            xmlSchemaFreeParserCtxt(p);
        }
    }
    bool Pronta() const { return esquema_ != nullptr; }

    // The note (UTF-8, no declaration, no signature) signed; empty when it is not valid.
    QByteArray Assina(const QByteArray& nota) const {
        QByteArray uri, canonico;
        {
            // The tree lives only in this block: the URI and the canonical bytes are copied out of
            // it.
            std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(le(nota), xmlFreeDoc);
            xmlNode* inf = doc ? filho(xmlDocGetRootElement(doc.get()), "infNFe") : nullptr;
            if (!inf) return {};
            xmlChar* id = xmlGetProp(inf, reinterpret_cast<const xmlChar*>("Id"));
            uri = QByteArray("#") + reinterpret_cast<const char*>(id);
            xmlFree(id);
            xmlOutputBuffer* saida = xmlAllocOutputBuffer(nullptr);
            // The arguments ask for inclusive C14N 1.0 without comments; visivel narrows the
            // output to infNFe.
            if (xmlC14NExecute(doc.get(), visivel, inf, XML_C14N_1_0, nullptr, 0, saida) < 0) {
                xmlOutputBufferClose(saida);
                return {};
            }
            // Copied before the close below, which frees the buffer's memory.
            canonico = QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(saida)),
                                  static_cast<qsizetype>(xmlOutputBufferGetSize(saida)));
            xmlOutputBufferClose(saida);
        }
        unsigned char resumo[EVP_MAX_MD_SIZE];
        unsigned int n = 0;
        if (!EVP_Digest(canonico.constData(), static_cast<size_t>(canonico.size()), resumo, &n, EVP_sha1(),
                        nullptr))
            return {};
        // Empty elements are written as start and end tags, as C14N writes them, so this text
        // needs no canonicalization pass. The SHA-1 digest's 20 bytes become 28 base64 characters.
        const QByteArray info =
            "<SignedInfo><CanonicalizationMethod Algorithm=\"" + QByteArray(kC14n) +
            "\"></CanonicalizationMethod><SignatureMethod Algorithm=\"" + QByteArray(kDSig) +
            "rsa-sha1\"></SignatureMethod><Reference URI=\"" + uri +
            "\"><Transforms><Transform Algorithm=\"" + QByteArray(kDSig) +
            "enveloped-signature\"></Transform><Transform Algorithm=\"" + QByteArray(kC14n) +
            "\"></Transform></Transforms><DigestMethod Algorithm=\"" + QByteArray(kDSig) +
            "sha1\"></DigestMethod><DigestValue>" +
            QByteArray(reinterpret_cast<const char*>(resumo), static_cast<qsizetype>(n)).toBase64() +
            "</DigestValue></Reference></SignedInfo>";
        // the canonical SignedInfo carries the namespace it inherits from Signature
        QByteArray infoCanonico = info;
        // 11 is the length of "<SignedInfo", so the result begins <SignedInfo xmlns="...">. Only
        // the signed bytes carry it; in the note, Signature declares it.
        infoCanonico.insert(11, QByteArray(" xmlns=\"") + kDSig + "\"");
        const QByteArray assinatura = assinaRsa(infoCanonico);
        if (assinatura.isEmpty()) return {};
        QByteArray assinada = nota;
        // The signature goes in as a sibling of infNFe, after it, so the digest taken above still
        // holds.
        const qsizetype fim = assinada.lastIndexOf("</NFe>");
        if (fim < 0) return {};
        assinada.insert(fim, "<Signature xmlns=\"" + QByteArray(kDSig) + "\">" + info + "<SignatureValue>" +
                                 assinatura.toBase64() +
                                 "</SignatureValue><KeyInfo><X509Data><X509Certificate>" + certificado_ +
                                 "</X509Certificate></X509Data></KeyInfo></Signature>");
        return valida(assinada) ? assinada : QByteArray();
    }

private:
    // Looks at direct children only and compares the local name, whatever the namespace; a null
    // parent gives null.
    static xmlNode* filho(xmlNode* pai, const char* nome) {
        for (xmlNode* n = pai ? pai->children : nullptr; n; n = n->next)
            if (n->type == XML_ELEMENT_NODE &&
                xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0)
                return n;
        return nullptr;
    }
    // In the subtree of `raiz`: an element, its attributes, its namespace axis and its text.
    static int visivel(void* raiz, xmlNode* no, xmlNode* pai) {
        // An xmlNs passed as a node has no usable parent field, so namespaces and attributes start
        // the climb from `pai`. The namespace infNFe inherits from NFe arrives with infNFe as its
        // parent and is therefore written on it.
        xmlNode* e = no && no->type != XML_NAMESPACE_DECL && no->type != XML_ATTRIBUTE_NODE ? no : pai;
        for (; e; e = e->parent)
            if (e == raiz) return 1;
        return 0;
    }
    static constexpr const char* kDSig = "http://www.w3.org/2000/09/xmldsig#";
    static constexpr const char* kC14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
    // The caller frees the document; malformed text gives null. Blank text nodes are kept, so they
    // count in the digest.
    static xmlDoc* le(const QByteArray& xml) {
        return xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                             XML_PARSE_NONET);
    }
    // The algorithm follows the key's type: it must be an RSA key to match the rsa-sha1 named in
    // SignedInfo.
    QByteArray assinaRsa(const QByteArray& dados) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        size_t n = 0;
        if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave_) != 1 ||
            EVP_DigestSign(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(dados.constData()),
                           static_cast<size_t>(dados.size())) != 1)
            return {};
        QByteArray r(static_cast<qsizetype>(n), '\0');
        if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(r.data()), &n,
                           reinterpret_cast<const unsigned char*>(dados.constData()),
                           static_cast<size_t>(dados.size())) != 1)
            return {};
        r.resize(static_cast<qsizetype>(n));
        return r;
    }
    bool valida(const QByteArray& xml) const {
        std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(le(xml), xmlFreeDoc);
        std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> ctx(
            xmlSchemaNewValidCtxt(esquema_.get()), xmlSchemaFreeValidCtxt);
        // Zero alone means valid: libxml2 returns a positive code for an invalid document and -1
        // for an internal error.
        return doc && ctx && xmlSchemaValidateDoc(ctx.get(), doc.get()) == 0;
    }
    EVP_PKEY* chave_;
    QByteArray certificado_;
    std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> esquema_{nullptr, xmlSchemaFree};
};

} // namespace qelt::bench
