/*
 * Moves text fields between a record and JSON through one table: the derived record lists names
 * and member pointers in Campos, and both directions walk that list. A field left out of it is
 * neither written nor read.
 */
#include "registers/produtos/JsonDTO.h"

#include "platform/Exception.h"

#include <QJsonDocument>

namespace qelt::registers {

QString TJsonDTO::AsJson() const {
    QJsonObject o;
    // Campos hands out writable pointers and so is not const; this loop only reads through them.
    // FCest_Codigo goes out as "cest_codigo".
    for (const auto& [nome, valor] : const_cast<TJsonDTO*>(this)->Campos())
        o.insert(nome.mid(1).toLower(), *valor);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void TJsonDTO::preenche(const QJsonObject& o) {
    for (const auto& [nome, valor] : Campos()) {
        const QString membro = nome.mid(1);
        for (auto it = o.begin(); it != o.end(); ++it) {
            // Keys that differ only in case all match, and the last one visited wins. A field with
            // no matching key keeps its old value, while a null, array or object value empties it.
            if (it.key().compare(membro, Qt::CaseInsensitive) != 0) continue;
            const QJsonValue v = it.value();
            if (v.isString())
                *valor = v.toString();
            else if (v.isDouble())
                *valor = QString::number(v.toDouble(), 'g', 15);
            else if (v.isBool())
                *valor = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            else
                valor->clear();
        }
    }
}

void TJsonDTO::SetAsJson(const QString& texto) {
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    // Tested ahead of the parse error, so a bare null returns quietly whatever the parser said of
    // it.
    if (texto.trimmed() == QLatin1String("null")) return;
    if (erro.error != QJsonParseError::NoError)
        throw Exception(QStringLiteral("The input value is not a valid Object"));
    if (doc.isObject())
        preenche(doc.object());
    else if (doc.isArray())
        Items(doc.array());
    else
        throw Exception(QStringLiteral("The input value is not a valid Object"));
}

std::vector<std::pair<QString, QString*>> TDataLoadProduct::Campos() {
    return {{QStringLiteral("FCest_Codigo"), &FCest_Codigo},
            {QStringLiteral("FEmbalagem"), &FEmbalagem},
            {QStringLiteral("FId_Categoria"), &FId_Categoria},
            {QStringLiteral("FCategoria"), &FCategoria},
            {QStringLiteral("FMarca"), &FMarca},
            {QStringLiteral("FNcm"), &FNcm},
            {QStringLiteral("FNome"), &FNome},
            {QStringLiteral("FPeso"), &FPeso},
            {QStringLiteral("FQuantidadeEmbalagem"), &FQuantidadeEmbalagem}};
}

} // namespace qelt::registers
