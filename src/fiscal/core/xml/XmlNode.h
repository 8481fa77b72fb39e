#pragma once
#include "platform/Exception.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <libxml/tree.h>
#include <memory>
#include <vector>

// Node, attribute and namespace wrappers of TVizeXmlDocument: each wraps one libxml2
// structure, and the wrapper tree mirrors the libxml2 tree.
namespace qelt::fiscal {

class EVizeXmlException : public qelt::Exception {
public:
    using Exception::Exception;
};

// Numbered as libxml2 numbers its node types.
enum TVizeXmlNodeType {
    ntUnknown = 0,
    ntElement,
    ntAttribute,
    ntText,
    ntCData,
    ntEntityRef,
    ntEntity,
    ntProcessingInstr,
    ntComment,
    ntDocument,
    ntDocType,
    ntDocFragment,
    ntNotation,
    ntHtmlDocument,
    ntDtd,
    ntElementDeclaration,
    ntAttributeDeclaration,
    ntEntityDeclaration,
    ntNamespaceDeclaration,
    ntXIncludeStart,
    ntXIncludeEnd,
    ntDocbDocument
};

class TVizeXmlDocument;
class TVizeXmlNode;
class TVizeXmlAttribute;
class TVizeXmlNamespace;

class TVizeXMLNodeList {
public:
    explicit TVizeXMLNodeList(TVizeXmlNode* parent) : parent_(parent) {}
    TVizeXmlNode* Parent() const { return parent_; }
    int Count() const { return int(items_.size()); }
    TVizeXmlNode* Items(int index) const { return items_.at(index).get(); }
    TVizeXmlNode* operator[](int index) const { return Items(index); }
    TVizeXmlNode* Find(const QString& Name) const;
    QList<TVizeXmlNode*> FindAll(const QString& Name) const;
    TVizeXmlNode* FindAnyNs(const QString& Name) const;
    QList<TVizeXmlNode*> FindAllAnyNs(const QString& Name) const;
    // Destroys the item and frees its libxml2 node.
    void Remove(TVizeXmlNode* Item);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    friend class TVizeXmlNode;
    TVizeXmlNode* parent_;
    std::vector<std::unique_ptr<TVizeXmlNode>> items_;
};

class TVizeXMLAttributeList {
public:
    explicit TVizeXMLAttributeList(TVizeXmlNode* parent) : parent_(parent) {}
    TVizeXmlNode* Parent() const { return parent_; }
    int Count() const { return int(items_.size()); }
    TVizeXmlAttribute* Items(int index) const { return items_.at(index).get(); }
    TVizeXmlAttribute* Items(const QString& Name) const; // none when absent
    // Removes the attribute from its element.
    void Remove(TVizeXmlAttribute* Item);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    friend class TVizeXmlNode;
    TVizeXmlNode* parent_;
    std::vector<std::unique_ptr<TVizeXmlAttribute>> items_;
};

class TVizeXMLNamespaceList {
public:
    explicit TVizeXMLNamespaceList(TVizeXmlNode* parent) : parent_(parent) {}
    TVizeXmlNode* Parent() const { return parent_; }
    int Count() const { return int(items_.size()); }
    TVizeXmlNamespace* Items(int index) const { return items_.at(index).get(); }
    // Declares the namespace and puts the element into it (serialised with the prefix).
    TVizeXmlNamespace* Add(const QString& ANamespace, const QString& APrefix);
    // Removes the declaration; elements that were in it lose their namespace.
    void Remove(TVizeXmlNamespace* Item);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    friend class TVizeXmlNode;
    TVizeXmlNode* parent_;
    std::vector<std::unique_ptr<TVizeXmlNamespace>> items_;
};

class TVizeXmlAttribute {
public:
    TVizeXmlAttribute(TVizeXmlNode* node, xmlAttrPtr attr) : node_(node), attr_(attr) {}
    xmlAttrPtr XmlAttribute() const { return attr_; }
    TVizeXmlNode* Node() const { return node_; }
    QString Name() const;
    void SetName(const QString& value);
    QString Content() const;
    void SetContent(const QString& value);

private:
    TVizeXmlNode* node_;
    xmlAttrPtr attr_;
};

class TVizeXmlNamespace {
public:
    TVizeXmlNamespace(TVizeXmlNode* node, xmlNsPtr ns) : node_(node), ns_(ns) {}
    xmlNsPtr XmlNamespace() const { return ns_; }
    TVizeXmlNode* Node() const { return node_; }
    QString Prefixo() const;
    void SetPrefixo(const QString& value);
    QString Content() const;
    void SetContent(const QString& value);

private:
    TVizeXmlNode* node_;
    xmlNsPtr ns_;
};

class TVizeXmlNode {
public:
    // Wraps the node and its whole subtree. A wrapper that owns its node (not attached to a
    // parent wrapper) frees the libxml2 node when destroyed.
    TVizeXmlNode(TVizeXmlDocument* document, xmlNodePtr node);
    ~TVizeXmlNode();
    TVizeXmlNode(const TVizeXmlNode&) = delete;
    TVizeXmlNode& operator=(const TVizeXmlNode&) = delete;

    xmlNodePtr XmlNode() const { return node_; }
    TVizeXmlDocument* Document() const { return document_; }

    // The qualified name (prefix, ":" and local name for a prefixed element).
    QString Name() const;
    void SetName(const QString& value);
    QString LocalName() const;
    // Text of the node and all its descendants.
    QString Content() const;
    // Appends text (escaped on serialisation); a value holding "<![CDATA[...]]>" becomes a
    // CDATA child instead.
    void SetContent(const QString& value);
    QString OuterXml() const;
    QString InnerXml() const;
    TVizeXmlNodeType NodeType() const;

    TVizeXMLNodeList& Childrens() { return childrens_; }
    const TVizeXMLNodeList& Childrens() const { return childrens_; }
    TVizeXMLAttributeList& Attributes() { return attributes_; }
    const TVizeXMLAttributeList& Attributes() const { return attributes_; }
    TVizeXMLNamespaceList& Namespaces() { return namespaces_; }
    const TVizeXMLNamespaceList& Namespaces() const { return namespaces_; }

    bool FloatIsIntString = false;

    TVizeXmlNode* AddChild(const QString& AName, const QString& ANamespace = QString(),
                           const QString& APrefix = QString());
    // Takes the node over; answers the wrapper now in Childrens (the existing one when
    // libxml2 merged an appended text into the last text child). Null is ignored.
    TVizeXmlNode* AppendChild(std::unique_ptr<TVizeXmlNode> ANode);
    // Appends deep copies of the elements of a fragment (text between them is dropped).
    void ImportXml(const QString& AXmlString);
    void SetAttribute(const QString& AName, const QString& AContent);
    void SetNamespace(const QString& AHref, const QString& APrefix = QString());

    bool GetNextChild(TVizeXmlNode*& ANode);
    bool GetNextAttribute(TVizeXmlAttribute*& AAttribute);
    bool GetNextNamespace(TVizeXmlNamespace*& ANamespace);

    QString AsString() const { return Content(); }
    int AsInteger() const;
    double AsDouble() const;
    QDateTime AsDateTime(const QString& Format = QStringLiteral("YYYY/MM/DD")) const;
    QDate AsDate(const QString& Format = QStringLiteral("YYYY/MM/DD")) const;
    QTime AsTime(const QString& Format = QStringLiteral("YYYY/MM/DD")) const;

private:
    friend class TVizeXMLNodeList;
    friend class TVizeXMLNamespaceList;
    friend class TVizeXmlDocument;
    void DefinirDocumento(TVizeXmlDocument* document);
    TVizeXmlNamespace* DeclararNamespace(const QString& AHref, const QString& APrefix);

    TVizeXmlDocument* document_;
    xmlNodePtr node_;
    bool dono_ = true; // frees node_ on destruction
    TVizeXMLNodeList childrens_{this};
    TVizeXMLAttributeList attributes_{this};
    TVizeXMLNamespaceList namespaces_{this};
    int posFilho_ = -1, posAtributo_ = -1, posNamespace_ = -1;
};

// libxml2 text to QString and back.
QString TextoXml(const xmlChar* texto);
QByteArray BytesXml(const QString& texto);
// libxml2 reads UTF-8 bytes as xmlChar.
inline const xmlChar* X(const QByteArray& bytes) {
    return reinterpret_cast<const xmlChar*>(bytes.constData());
}

// Parses without ever loading an external DTD or entity, nor touching the network. Null
// and the parser's message in `erro` on failure.
xmlDocPtr AnalisarXmlSeguro(const QByteArray& bytes, const char* encoding, QString& erro);
void IniciarLibXml();

// Date-time read in year-month-day (or the format's) order with "-" or "/", or as
// YYYYMMDD[hhnnss]; time after "T" or a space, "Z", fraction and offset dropped. Raises
// qelt::Exception on text that is no date.
QDateTime LerDataHoraIso(const QString& texto, const QString& formato);

} // namespace qelt::fiscal
