#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/xml/GeradorCampo.h"
#include "fiscal/core/xml/XmlNode.h"

#include <QIODevice>
#include <QVariant>

namespace qelt::fiscal {

class TSignature;

// The environment of a document answer: the shared code-table enumeration.
using TVizeTipoAmbiente = TpcnTipoAmbiente;

// Tree-based XML document on libxml2: built node by node or loaded from text, and
// serialised as UTF-8. Parsing never loads external DTDs or entities.
class TVizeXmlDocument {
public:
    explicit TVizeXmlDocument(const QString& AName = QString(), const QString& ANamespace = QString(),
                              const QString& APrefix = QString());
    ~TVizeXmlDocument();
    TVizeXmlDocument(const TVizeXmlDocument&) = delete;
    TVizeXmlDocument& operator=(const TVizeXmlDocument&) = delete;

    xmlDocPtr XmlDoc() const { return doc_; }
    TVizeXmlNode* Root() const { return root_.get(); }
    // Frees the previous root and its tree; the document takes the node over.
    void SetRoot(std::unique_ptr<TVizeXmlNode> node);
    void Clear();

    // libxml2 save flags: formatted (1) and as XML (32) by default.
    int SaveOptions = 33;

    // Unattached nodes of this document; the caller owns them until appended or set as root.
    std::unique_ptr<TVizeXmlNode> CreateElement(const QString& AName, const QString& ANamespace = QString(),
                                                const QString& APrefix = QString());
    std::unique_ptr<TVizeXmlNode> CreateCDATA(const QString& AContent);

    QByteArray XmlBytes() const; // UTF-8, with the declaration unless the save flags drop it
    QString Xml() const { return QString::fromUtf8(XmlBytes()); }
    void SaveToFile(const QString& AFilename) const;
    void SaveToStream(QIODevice& AStream) const;

    // Replace the whole content (node pointers into the previous tree become invalid). On a
    // parse error the previous content stays; a text without root element leaves the
    // document without root. Both raise EVizeXmlException.
    void LoadFromXml(const QString& AXmlDocument);
    void LoadFromXmlBytes(const QByteArray& AXmlDocument); // encoding from the declaration
    void LoadFromFile(const QString& AFilename);
    void LoadFromStream(QIODevice& AStream);

private:
    void Carregar(const QByteArray& bytes, const char* encoding);

    xmlDocPtr doc_ = nullptr;
    std::unique_ptr<TVizeXmlNode> root_;
};

// Node readers. Empty content reads as empty text, 0, false or a null date or time.
QString ObterConteudoAtributo(const TVizeXmlAttribute* attribute);
QVariant ObterConteudoTag(const TVizeXmlNode* node, TpcnTipoCampo tipo);
QString ObterCNPJCPF(const TVizeXmlNode* node);
void LerSignature(const TVizeXmlNode* node, TSignature& signature);

QString TipoAmbienteXmlToStr(TVizeTipoAmbiente t);
TVizeTipoAmbiente StrToTipoAmbienteXml(bool& ok, const QString& s);

} // namespace qelt::fiscal
