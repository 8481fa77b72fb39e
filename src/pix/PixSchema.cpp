/*
 * Carries out the JSON round trip shared by schemas and lists of schemas. AsJSON and SetAsJSON
 * convert between text and a JSON object and pass that object to WriteToJSon and ReadFromJSon,
 * which settle where in it the data sits. The members themselves are left to the overrides of
 * DoWriteToJSon and DoReadFromJSon. Reading clears the target first, so nothing from an earlier
 * document survives.
 */
#include "pix/PixSchema.h"

#include <cxxabi.h>
#include <typeinfo>

namespace qelt::pix {

TVizePIXSchema::TVizePIXSchema(QString objectName) : objectName_(std::move(objectName)) {}

TVizePIXSchema::~TVizePIXSchema() = default;

// typeid on a polymorphic object gives its run-time class, so a message raised in the base names
// the derived class: "qelt::pix::TVizePIXCobGerada" becomes "TVizePIXCobGerada".
QString TVizePIXSchema::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && plain ? plain : mangled);
    // The demangler allocates with malloc, so the caller must free the buffer; on failure it is
    // null, which free accepts.
    std::free(plain);
    const int scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

void TVizePIXSchema::NotImplemented(const char* operation) const {
    throw EVizePixException(QStringLiteral("Método %1 não implementado para Classe %2")
                                .arg(QLatin1String(operation), ClassName()));
}

// List copies call this per item, so an item class must override it before a filled list of that
// class can be assigned.
void TVizePIXSchema::AssignSchema(const TVizePIXSchema&) {
    NotImplemented("AssignSchema");
}
void TVizePIXSchema::Clear() {
    NotImplemented("Clear");
}
bool TVizePIXSchema::IsEmpty() const {
    return false;
}
void TVizePIXSchema::DoWriteToJSon(TVizeJSONObject&) const {
    NotImplemented("DoWriteToJSon");
}
void TVizePIXSchema::DoReadFromJSon(const TVizeJSONObject&) {
    NotImplemented("DoReadFromJSon");
}

QString TVizePIXSchema::AsJSON() const {
    TVizeJSONObject object = TVizeJSONObject::object();
    WriteToJSon(object);
    return json::Text(object);
}

void TVizePIXSchema::SetAsJSON(const QString& text) {
    Clear();
    ReadFromJSon(json::Parse(text));
}

void TVizePIXSchema::WriteToJSon(TVizeJSONObject& object) const {
    if (IsEmpty()) return;
    if (objectName_.isEmpty()) {
        DoWriteToJSon(object);
        return;
    }
    const std::string name = objectName_.toStdString();
    // An object already under this name is kept and added to; a missing member or one of another
    // kind is replaced by a new object.
    TVizeJSONObject& context = object[name];
    if (!context.is_object()) context = TVizeJSONObject::object();
    DoWriteToJSon(context);
    // A nested object that wrote no member is left out, as the API expects.
    if (context.empty()) object.erase(name);
}

void TVizePIXSchema::ReadFromJSon(const TVizeJSONObject& object) {
    Clear();
    if (objectName_.isEmpty()) {
        DoReadFromJSon(object);
        return;
    }
    // A missing nested object reads as an empty one, leaving this schema cleared.
    static const TVizeJSONObject empty = TVizeJSONObject::object();
    const std::string name = objectName_.toStdString();
    const auto it = object.is_object() ? object.find(name) : object.end();
    DoReadFromJSon(it != object.end() && it->is_object() ? *it : empty);
}

TVizePIXSchemaArray::TVizePIXSchemaArray(QString arrayName) : arrayName_(std::move(arrayName)) {}

TVizePIXSchemaArray::~TVizePIXSchemaArray() = default;

// Assign clears the target before copying, so without this test assigning a list to itself would
// lose its items.
TVizePIXSchemaArray& TVizePIXSchemaArray::operator=(const TVizePIXSchemaArray& source) {
    if (this != &source) Assign(source);
    return *this;
}

void TVizePIXSchemaArray::Delete(int index) {
    items_.erase(items_.begin() + index);
}

void TVizePIXSchemaArray::Clear() {
    items_.clear();
}

TVizePIXSchema& TVizePIXSchemaArray::NewSchema() {
    throw EVizePixException(
        QStringLiteral("Método NewSchema não implementado para Classe TVizePIXSchemaArray"));
}

bool TVizePIXSchemaArray::IsEmpty() const {
    return items_.empty();
}

// NewSchema appends a blank item of this list's own class and AssignSchema fills it, so the lists
// share no items. The array name stays that of the target.
void TVizePIXSchemaArray::Assign(const TVizePIXSchemaArray& source) {
    Clear();
    for (const auto& item : source.items_)
        NewSchema().AssignSchema(*item);
}

void TVizePIXSchemaArray::WriteToJSon(TVizeJSONObject& object) const {
    if (IsEmpty()) return;
    TVizeJSONObject array = TVizeJSONObject::array();
    for (const auto& item : items_) {
        // An empty item still yields {}, so positions and count are kept.
        TVizeJSONObject element = TVizeJSONObject::object();
        item->WriteToJSon(element);
        array.push_back(std::move(element));
    }
    object[arrayName_.toStdString()] = std::move(array);
}

void TVizePIXSchemaArray::ReadFromJSon(const TVizeJSONObject& object) {
    Clear();
    for (const TVizeJSONObject& element : json::Array(object, arrayName_)) {
        // An element that is not an object still gives a cleared item: [{...}, 5] reads as two
        // items.
        static const TVizeJSONObject empty = TVizeJSONObject::object();
        NewSchema().ReadFromJSon(element.is_object() ? element : empty);
    }
}

QString TVizePIXSchemaArray::AsJSON() const {
    TVizeJSONObject object = TVizeJSONObject::object();
    WriteToJSon(object);
    return json::Text(object);
}

void TVizePIXSchemaArray::SetAsJSON(const QString& text) {
    Clear();
    ReadFromJSon(json::Parse(text));
}

} // namespace qelt::pix
