/*
 * Moves an API error answer and its rule violations between C++ fields and JSON. Both classes fill
 * in the DoWriteToJSon and DoReadFromJSon hooks with the same keys on each side, so a key changed
 * in one must change in the other. The problem record hands its list the same JSON object it uses
 * itself, and its Clear and IsEmpty take in the list too.
 */
#include "pix/PixSchemasProblema.h"

namespace qelt::pix {

TVizePIXViolacao::TVizePIXViolacao(const QString& objectName) : TVizePIXSchema(objectName) {}

void TVizePIXViolacao::Clear() {
    razao_.clear();
    propriedade_.clear();
    valor_.clear();
}

bool TVizePIXViolacao::IsEmpty() const {
    return razao_.isEmpty() && propriedade_.isEmpty() && valor_.isEmpty();
}

void TVizePIXViolacao::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddText(object, "razao", razao_, false);
    json::AddText(object, "propriedade", propriedade_, false);
    json::AddText(object, "valor", valor_, false);
}

void TVizePIXViolacao::DoReadFromJSon(const TVizeJSONObject& object) {
    razao_ = json::ReadText(object, "razao");
    propriedade_ = json::ReadText(object, "propriedade");
    valor_ = json::ReadText(object, "valor");
}

TVizePIXProblema::TVizePIXProblema(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXProblema::Clear() {
    type_uri_.clear();
    title_.clear();
    status_ = 0;
    detail_.clear();
    correlationId_.clear();
    violacoes_.Clear();
}

// Status 0 counts as not set, so a record holding just status 404 is already non-empty.
bool TVizePIXProblema::IsEmpty() const {
    return type_uri_.isEmpty() && title_.isEmpty() && status_ == 0 && detail_.isEmpty() &&
           correlationId_.isEmpty() && violacoes_.IsEmpty();
}

void TVizePIXProblema::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddText(object, "type", type_uri_, true);
    json::AddText(object, "title", title_, true);
    json::AddInt(object, "status", status_, true);
    json::AddText(object, "detail", detail_, false);
    json::AddText(object, "correlationId", correlationId_, false);
    violacoes_.WriteToJSon(object);
}

void TVizePIXProblema::DoReadFromJSon(const TVizeJSONObject& object) {
    type_uri_ = json::ReadText(object, "type");
    title_ = json::ReadText(object, "title");
    status_ = json::ReadInt(object, "status");
    detail_ = json::ReadText(object, "detail");
    correlationId_ = json::ReadText(object, "correlationId");
    // The list receives the whole parent object, not a nested one, since it was built with its own
    // array name.
    violacoes_.ReadFromJSon(object);
}

} // namespace qelt::pix
