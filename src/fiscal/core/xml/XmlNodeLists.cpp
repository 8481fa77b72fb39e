// Child, attribute and namespace lists of TVizeXmlNode, and the attribute and namespace wrappers.
#include "fiscal/core/xml/XmlNode.h"

#include <algorithm>

namespace qelt::fiscal {

namespace {

// Being noreturn lets Localizar call it and then return its iterator with no further test.
[[noreturn]] void ItemAusente() {
    throw EVizeXmlException(QStringLiteral("Item não se encontra na lista."));
}

// Matches by address, not by name, so an item held by another list raises even if a namesake is
// here. A null item raises too.
template <typename Vetor, typename Item> auto Localizar(Vetor& itens, Item* item) {
    auto it = std::find_if(itens.begin(), itens.end(), [&](const auto& p) { return p.get() == item; });
    if (it == itens.end() || !item) ItemAusente();
    return it;
}

// Elements and attributes below `node` that are in `ns` leave it before it is freed.
void EsquecerNamespace(xmlNodePtr node, xmlNsPtr ns) {
    // Only elements carry attributes and a namespace, so the walk ends at text, comments and other
    // node types.
    if (node->type != XML_ELEMENT_NODE) return;
    if (node->ns == ns) node->ns = nullptr;
    for (xmlAttrPtr a = node->properties; a; a = a->next)
        if (a->ns == ns) a->ns = nullptr;
    for (xmlNodePtr c = node->children; c; c = c->next)
        EsquecerNamespace(c, ns);
}

// The new text is copied with libxml2's allocator because xmlFreeNs later releases these fields
// with xmlFree. Empty text is stored as null.
void TrocarTexto(const xmlChar*& campo, const QString& valor) {
    if (campo) xmlFree(const_cast<xmlChar*>(campo));
    const QByteArray bytes = valor.toUtf8();
    campo = bytes.isEmpty() ? nullptr : xmlStrdup(X(bytes));
}

} // namespace

// Compares the qualified name of direct children and gives the first match in list order: for a
// child "ds:Signature", Find("Signature") misses it while FindAnyNs("Signature") finds it.
TVizeXmlNode* TVizeXMLNodeList::Find(const QString& Name) const {
    for (const auto& i : items_)
        if (i->Name() == Name) return i.get();
    return nullptr;
}

// The pointers stay owned by this list, so removing an item leaves its entry in an earlier result
// dangling.
QList<TVizeXmlNode*> TVizeXMLNodeList::FindAll(const QString& Name) const {
    QList<TVizeXmlNode*> r;
    for (const auto& i : items_)
        if (i->Name() == Name) r << i.get();
    return r;
}

TVizeXmlNode* TVizeXMLNodeList::FindAnyNs(const QString& Name) const {
    for (const auto& i : items_)
        if (i->LocalName() == Name) return i.get();
    return nullptr;
}

QList<TVizeXmlNode*> TVizeXMLNodeList::FindAllAnyNs(const QString& Name) const {
    QList<TVizeXmlNode*> r;
    for (const auto& i : items_)
        if (i->LocalName() == Name) r << i.get();
    return r;
}

// Item must be a direct child; a deeper descendant raises. The pointer is dead after the call.
void TVizeXMLNodeList::Remove(TVizeXmlNode* Item) {
    auto it = Localizar(items_, Item);
    (*it)->dono_ = true; // its destruction now frees the libxml2 node
    items_.erase(it);
}

TVizeXmlAttribute* TVizeXMLAttributeList::Items(const QString& Name) const {
    for (const auto& a : items_)
        if (a->Name() == Name) return a.get();
    return nullptr;
}

void TVizeXMLAttributeList::Remove(TVizeXmlAttribute* Item) {
    auto it = Localizar(items_, Item);
    // Frees the xmlAttr itself, leaving the wrapper with a dead pointer until the erase below
    // drops it.
    xmlRemoveProp((*it)->XmlAttribute());
    items_.erase(it);
}

TVizeXmlNamespace* TVizeXMLNamespaceList::Add(const QString& ANamespace, const QString& APrefix) {
    TVizeXmlNamespace* ns = parent_->DeclararNamespace(ANamespace, APrefix);
    // Moves only this element into the namespace; its attributes and existing children keep
    // theirs.
    xmlSetNs(parent_->XmlNode(), ns->XmlNamespace());
    return ns;
}

void TVizeXMLNamespaceList::Remove(TVizeXmlNamespace* Item) {
    auto it = Localizar(items_, Item);
    xmlNodePtr node = parent_->XmlNode();
    xmlNsPtr ns = Item->XmlNamespace();
    // Walks the links rather than the nodes, so the first declaration needs no special case:
    // removing B from A, B, C makes A's next point to C.
    for (xmlNsPtr* p = &node->nsDef; *p; p = &(*p)->next) {
        if (*p == ns) {
            *p = ns->next;
            break;
        }
    }
    ns->next = nullptr;
    // Must run before xmlFreeNs, since the subtree refers to the namespace by raw pointer and
    // would be left pointing at freed memory.
    EsquecerNamespace(node, ns);
    xmlFreeNs(ns);
    items_.erase(it);
}

// Prefix "xsi" with name "type" gives "xsi:type"; without a prefix the local name stands alone.
QString TVizeXmlAttribute::Name() const {
    const QString nome = TextoXml(attr_->name);
    return attr_->ns && attr_->ns->prefix ? TextoXml(attr_->ns->prefix) + u':' + nome : nome;
}

void TVizeXmlAttribute::SetName(const QString& value) {
    if (value.isEmpty()) throw EVizeXmlException(QStringLiteral("O nome do atributo não pode ser vazio."));
    // Content and parent are read first because xmlRemoveProp frees the attribute they come from.
    // The renamed attribute is a new one, so it goes to the end of the element's attributes while
    // the wrapper keeps its place in the list.
    const QByteArray conteudo = Content().toUtf8();
    xmlNodePtr elemento = attr_->parent;
    xmlRemoveProp(attr_);
    attr_ = xmlSetProp(elemento, X(value.toUtf8()), X(conteudo));
    if (!attr_) throw EVizeXmlException(QStringLiteral("Erro ao adicionar atributo"));
}

QString TVizeXmlAttribute::Content() const {
    // libxml2 hands back an allocated copy that the caller must free.
    xmlChar* c = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attr_));
    const QString r = TextoXml(c);
    xmlFree(c);
    return r;
}

void TVizeXmlAttribute::SetContent(const QString& value) {
    // Looks the attribute up by namespace and local name, so a prefixed one is updated rather than
    // duplicated; the value is taken as plain text.
    xmlAttrPtr a = xmlSetNsProp(attr_->parent, attr_->ns, attr_->name, X(value.toUtf8()));
    if (!a) throw EVizeXmlException(QStringLiteral("Erro ao adicionar atributo"));
    attr_ = a;
}

QString TVizeXmlNamespace::Prefixo() const {
    return TextoXml(ns_->prefix);
}
// Elements share this xmlNs by pointer, so they serialise with the new prefix at once. A blank
// value turns it into a default namespace declaration.
void TVizeXmlNamespace::SetPrefixo(const QString& value) {
    TrocarTexto(ns_->prefix, value.trimmed());
}
QString TVizeXmlNamespace::Content() const {
    return TextoXml(ns_->href);
}
void TVizeXmlNamespace::SetContent(const QString& value) {
    // TrocarTexto would turn an empty value into a null href, so blanks are refused first.
    if (value.trimmed().isEmpty())
        throw EVizeXmlException(QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    TrocarTexto(ns_->href, value);
}

} // namespace qelt::fiscal
