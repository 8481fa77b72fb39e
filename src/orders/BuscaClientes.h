#pragma once
#include "core/BuscaPorParte.h"
#include "platform/data/Connection.h"

#include <QString>
#include <QVariantMap>

namespace qelt::orders {

// The customer search of the quote and the service order: by name (from its start, or
// anywhere with `parte`), or by CPF/CNPJ typed with or without its punctuation (the register
// keeps it masked). Gives the joined search and the WHERE condition with their values bound.
struct TBuscaClientes {
    core::TBuscaPorParte Parte;
    QString Condicao; // "(RAZAO LIKE :RAZAO OR CNPJ LIKE ...)"
    QVariantMap Valores;
};
TBuscaClientes PreparaBuscaClientes(data::TConnection& banco, const QString& texto, bool parte);

// The typed digits in a mask's shape as far as they go ("11444" in "99.999.999/9999-99": "11.444").
QString AplicaMascara(const QString& digitos, const QString& mascara);

} // namespace qelt::orders
