#pragma once
#include "support/Paths.h"

#include <QFile>
#include <QStringList>
#include <nlohmann/json.hpp>

// The fields of a register in the outside definitions of layout 006, in order; empty when
// the register has no definition there.
inline QStringList CamposDoLeiaute006(const QString& reg) {
    QFile f(qelt::test::SharedFile(
        QStringLiteral("oracles/sped/efd-contribuicoes/layouts/v006/%1.json").arg(reg)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto json = nlohmann::ordered_json::parse(f.readAll().toStdString());
    QStringList campos;
    for (const auto& [nome, valor] : json.items())
        campos << QString::fromStdString(nome);
    campos.removeAll(QStringLiteral("REG")); // a few definitions list the register code too
    return campos;
}
