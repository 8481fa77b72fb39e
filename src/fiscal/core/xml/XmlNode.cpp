#include "fiscal/core/xml/XmlNode.h"

#include "fiscal/core/xml/XmlDocument.h"

#include <libxml/xmlsave.h>

namespace qelt::fiscal {

QString TextoXml(const xmlChar* texto) {
    return texto ? QString::fromUtf8(reinterpret_cast<const char*>(texto)) : QString();
}

QByteArray BytesXml(const QString& texto) {
    return texto.toUtf8();
}

namespace {

bool TemFilhosProprios(xmlNodePtr node) {
    // An entity reference points at its declaration through `children`: not a subtree.
    return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_FRAG_NODE;
}

struct LiberarDoc {
    void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};

} // namespace

TVizeXmlNode::TVizeXmlNode(TVizeXmlDocument* document, xmlNodePtr node) : document_(document), node_(node) {
    if (!document) throw EVizeXmlException(QStringLiteral("XmlDocument não pode ser nulo."));
    if (!node) throw EVizeXmlException(QStringLiteral("XmlNode não pode ser nulo."));
    if (TemFilhosProprios(node)) {
        for (xmlNodePtr c = node->children; c; c = c->next) {
            auto filho = std::make_unique<TVizeXmlNode>(document, c);
            filho->dono_ = false;
            childrens_.items_.push_back(std::move(filho));
        }
    }
    if (node->type == XML_ELEMENT_NODE) {
        for (xmlAttrPtr a = node->properties; a; a = a->next)
            attributes_.items_.push_back(std::make_unique<TVizeXmlAttribute>(this, a));
        for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next)
            namespaces_.items_.push_back(std::make_unique<TVizeXmlNamespace>(this, ns));
    }
}

TVizeXmlNode::~TVizeXmlNode() {
    // Child wrappers never own their nodes: freeing this node frees the whole subtree.
    if (dono_ && node_) {
        xmlUnlinkNode(node_);
        xmlFreeNode(node_);
    }
}

void TVizeXmlNode::DefinirDocumento(TVizeXmlDocument* document) {
    document_ = document;
    for (const auto& c : childrens_.items_)
        c->DefinirDocumento(document);
}

QString TVizeXmlNode::Name() const {
    const QString nome = TextoXml(node_->name);
    if (node_->type == XML_ELEMENT_NODE && node_->ns && node_->ns->prefix)
        return TextoXml(node_->ns->prefix) + u':' + nome;
    return nome;
}

void TVizeXmlNode::SetName(const QString& value) {
    if (value.isEmpty()) throw EVizeXmlException(QStringLiteral("O nome do nó não pode ser vazio."));
    xmlNodeSetName(node_, X(BytesXml(value)));
}

QString TVizeXmlNode::LocalName() const {
    const QString nome = Name();
    const qsizetype p = nome.indexOf(u':');
    return p < 0 ? nome : nome.mid(p + 1);
}

QString TVizeXmlNode::Content() const {
    xmlChar* c = xmlNodeGetContent(node_);
    const QString r = TextoXml(c);
    xmlFree(c);
    return r;
}

void TVizeXmlNode::SetContent(const QString& value) {
    const qsizetype inicio = value.indexOf(QLatin1String("<![CDATA["));
    if (inicio >= 0) {
        const qsizetype fim = value.indexOf(QLatin1String("]]>"), inicio + 9);
        AppendChild(document_->CreateCDATA(value.mid(inicio + 9, fim < 0 ? -1 : fim - inicio - 9)));
        return;
    }
    if (value.isEmpty()) return;
    const QByteArray bytes = BytesXml(value);
    if (node_->type == XML_ELEMENT_NODE)
        AppendChild(std::make_unique<TVizeXmlNode>(document_, xmlNewDocText(node_->doc, X(bytes))));
    else
        xmlNodeAddContent(node_, X(bytes));
}

namespace {

QString Serializar(xmlNodePtr node, int opcoes) {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlSaveCtxtPtr ctx = xmlSaveToBuffer(buffer, "UTF-8", opcoes);
    if (!ctx) {
        xmlBufferFree(buffer);
        throw EVizeXmlException(QStringLiteral("Erro ao serializar o XML"));
    }
    xmlSaveTree(ctx, node);
    xmlSaveClose(ctx);
    const QString r =
        QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return r;
}

int OpcoesSemFormato(const TVizeXmlDocument* doc) {
    return XML_SAVE_NO_DECL | XML_SAVE_AS_XML | (doc->SaveOptions & XML_SAVE_NO_EMPTY);
}

} // namespace

QString TVizeXmlNode::OuterXml() const {
    return Serializar(node_, OpcoesSemFormato(document_));
}

QString TVizeXmlNode::InnerXml() const {
    QString r;
    for (const auto& c : childrens_.items_)
        r += Serializar(c->node_, OpcoesSemFormato(document_));
    return r;
}

TVizeXmlNodeType TVizeXmlNode::NodeType() const {
    const int tipo = node_->type;
    return tipo >= 1 && tipo <= 21 ? TVizeXmlNodeType(tipo) : ntUnknown;
}

TVizeXmlNode* TVizeXmlNode::AddChild(const QString& AName, const QString& ANamespace,
                                     const QString& APrefix) {
    return AppendChild(document_->CreateElement(AName, ANamespace, APrefix));
}

TVizeXmlNode* TVizeXmlNode::AppendChild(std::unique_ptr<TVizeXmlNode> ANode) {
    if (!ANode) return nullptr;
    xmlNodePtr filho = ANode->node_;
    xmlNodePtr resultado = xmlAddChild(node_, filho);
    if (!resultado) throw EVizeXmlException(QStringLiteral("Erro ao adicionar nó"));
    if (resultado != filho) { // libxml2 merged the text into an existing node and freed ours
        ANode->dono_ = false;
        ANode.reset();
        if (resultado == node_) return this;
        for (const auto& c : childrens_.items_)
            if (c->node_ == resultado) return c.get();
        auto novo = std::make_unique<TVizeXmlNode>(document_, resultado);
        novo->dono_ = false;
        childrens_.items_.push_back(std::move(novo));
        return childrens_.items_.back().get();
    }
    ANode->dono_ = false;
    ANode->DefinirDocumento(document_);
    childrens_.items_.push_back(std::move(ANode));
    return childrens_.items_.back().get();
}

void TVizeXmlNode::ImportXml(const QString& AXmlString) {
    if (AXmlString.isEmpty()) return;
    QString erro;
    std::unique_ptr<xmlDoc, LiberarDoc> temporario(AnalisarXmlSeguro(
        BytesXml(QLatin1String("<a>") + AXmlString + QLatin1String("</a>")), "UTF-8", erro));
    if (!temporario) throw EVizeXmlException(erro);
    xmlNodePtr raiz = xmlDocGetRootElement(temporario.get());
    for (xmlNodePtr c = raiz ? raiz->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        xmlNodePtr copia = xmlDocCopyNode(c, node_->doc, 1);
        if (!copia) throw EVizeXmlException(QStringLiteral("Erro ao importar XML"));
        AppendChild(std::make_unique<TVizeXmlNode>(document_, copia));
    }
}

void TVizeXmlNode::SetAttribute(const QString& AName, const QString& AContent) {
    xmlAttrPtr a = xmlSetProp(node_, X(BytesXml(AName)), X(BytesXml(AContent)));
    if (!a) throw EVizeXmlException(QStringLiteral("Erro ao adicionar atributo"));
    for (const auto& w : attributes_.items_)
        if (w->XmlAttribute() == a) return;
    attributes_.items_.push_back(std::make_unique<TVizeXmlAttribute>(this, a));
}

TVizeXmlNamespace* TVizeXmlNode::DeclararNamespace(const QString& AHref, const QString& APrefix) {
    if (AHref.trimmed().isEmpty())
        throw EVizeXmlException(QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    const QByteArray prefixo = BytesXml(APrefix.trimmed());
    xmlNsPtr ns = xmlNewNs(node_, X(BytesXml(AHref)), prefixo.isEmpty() ? nullptr : X(prefixo));
    if (!ns) throw EVizeXmlException(QStringLiteral("Erro ao adicionar namespace"));
    namespaces_.items_.push_back(std::make_unique<TVizeXmlNamespace>(this, ns));
    return namespaces_.items_.back().get();
}

void TVizeXmlNode::SetNamespace(const QString& AHref, const QString& APrefix) {
    DeclararNamespace(AHref, APrefix);
}

namespace {

template <typename Lista, typename Item> bool Proximo(const Lista& lista, int& pos, Item*& item) {
    ++pos;
    if (pos >= lista.Count()) {
        pos = -1;
        item = nullptr;
        return false;
    }
    item = lista.Items(pos);
    return true;
}

} // namespace

bool TVizeXmlNode::GetNextChild(TVizeXmlNode*& ANode) {
    return Proximo(childrens_, posFilho_, ANode);
}
bool TVizeXmlNode::GetNextAttribute(TVizeXmlAttribute*& AAttribute) {
    return Proximo(attributes_, posAtributo_, AAttribute);
}
bool TVizeXmlNode::GetNextNamespace(TVizeXmlNamespace*& ANamespace) {
    return Proximo(namespaces_, posNamespace_, ANamespace);
}

int TVizeXmlNode::AsInteger() const {
    bool ok = false;
    const int r = Content().trimmed().toInt(&ok);
    if (!ok) throw Exception(QStringLiteral("\"%1\" não é um valor inteiro válido").arg(Content()));
    return r;
}

double TVizeXmlNode::AsDouble() const {
    QString s = Content().trimmed();
    if (!s.contains(u'.')) s.replace(u',', u'.');
    bool ok = false;
    const double r = s.toDouble(&ok);
    if (!ok) throw Exception(QStringLiteral("\"%1\" não é um valor numérico válido").arg(Content()));
    return r;
}

QDateTime TVizeXmlNode::AsDateTime(const QString& Format) const {
    return LerDataHoraIso(Content().trimmed(), Format);
}
QDate TVizeXmlNode::AsDate(const QString& Format) const {
    return AsDateTime(Format).date();
}
QTime TVizeXmlNode::AsTime(const QString& Format) const {
    return AsDateTime(Format).time();
}

} // namespace qelt::fiscal
