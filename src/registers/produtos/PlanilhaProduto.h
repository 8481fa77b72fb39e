#pragma once
#include "platform/data/ComandosPreparados.h"

#include <QStringList>
#include <QVariantList>

namespace qelt::registers {

// The spreadsheet import's writes of products: the rows "Sim" deletes (this company's), and
// new rows by the sheet's columns, each row committed on its own.
int ContaProdutosPlanilha(data::TConnection& conn, int empresa);
void ApagaProdutosPlanilha(data::TConnection& conn, int empresa);
void InsereProdutosPlanilha(data::TComandosPreparados& comandos, const QStringList& colunas,
                            const QVariantList& valores);
// A product the sheet names by a bar code already stored: its columns updated.
void AtualizaProdutoPlanilha(data::TComandosPreparados& comandos, const QStringList& colunas,
                             QVariantList valores, const QString& barra, int empresa);

} // namespace qelt::registers
