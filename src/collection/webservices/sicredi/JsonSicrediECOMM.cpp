#include "collection/webservices/sicredi/JsonSicrediECOMM.h"

#include <nlohmann/json.hpp>

namespace qelt::collection::webservices {

namespace {

// The text as a JSON string, escapes included.
QString TextoJson(const QString& texto) {
    return QString::fromStdString(nlohmann::json(texto.toStdString()).dump());
}

} // namespace

void TJsonSicrediECOMM::Membro(const QString& nome, const QString& valorJson) {
    if (!fMembros.isEmpty()) fMembros += u',';
    fMembros += TextoJson(nome) + u':' + valorJson;
}

TJsonSicrediECOMM& TJsonSicrediECOMM::Add(const QString& nome, const QString& valor) {
    Membro(nome, TextoJson(valor));
    return *this;
}

TJsonSicrediECOMM& TJsonSicrediECOMM::Add(const QString& nome, double valor) {
    // General form: up to 15 significant digits, no trailing zeros, "." whatever the locale.
    Membro(nome, QString::number(valor, 'g', 15));
    return *this;
}

TJsonSicrediECOMM& TJsonSicrediECOMM::Add(const QString& nome, int valor) {
    Membro(nome, QString::number(valor));
    return *this;
}

TJsonSicrediECOMM& TJsonSicrediECOMM::AddNull(const QString& nome) {
    Membro(nome, QStringLiteral("null"));
    return *this;
}

} // namespace qelt::collection::webservices
