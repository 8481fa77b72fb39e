#pragma once
#include "platform/data/Connection.h"
#include "platform/data/Linhas.h"
#include "platform/data/Query.h"
#include "purchases/Registro.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace qelt::purchases {

// The row-level SQL the purchase services share: the column names come from the code,
// never from what the user typed; the values are always bound.
std::vector<TRegistro> LeLinhas(data::TConnection& conn, const QString& sql, const QVariantMap& params = {});
std::optional<TRegistro> LeLinha(data::TConnection& conn, const QString& sql, const QVariantMap& params = {});
// Binds each value to the query's parameter of that name, with the value's own type.
void VinculaValores(data::TQuery& q, const QVariantMap& params);
using data::AtualizaLinha;
using data::InsereComChave;
using data::InsereLinha;

// The company's settings the purchase screens read.
struct TConfigCompra {
    bool PesquisaPorParte = false;
    double LucroPadrao = 0;
    QString UF;
    bool UsaPrCusto = false;
    bool VerificaQtdLote = false;
    bool EstoqueFiscal = false;
    int CaixaGeral = 0;
    int PlanoCompra = 0;
};
TConfigCompra LeConfigCompra(data::TConnection& conn, int empresa);

// A number typed by a person: a comma or a point as decimal separator; empty or unreadable
// is 0 (or `ok` false).
double LeNumero(const QString& texto, bool* ok = nullptr);

} // namespace qelt::purchases
