#pragma once
#include "platform/data/ComandosPreparados.h"

#include <QStringList>
#include <QVariantList>

namespace qelt::finance {

// The spreadsheet import's writes of receivables: the rows "Sim" deletes (this company's), and
// new rows by the sheet's columns, each row committed on its own.
int ContaReceberPlanilha(data::TConnection& conn, int empresa);
void ApagaReceberPlanilha(data::TConnection& conn, int empresa);
void InsereReceberPlanilha(data::TComandosPreparados& comandos, const QStringList& colunas,
                           const QVariantList& valores);

} // namespace qelt::finance
