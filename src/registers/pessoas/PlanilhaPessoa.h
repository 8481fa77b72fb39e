#pragma once
#include "platform/data/ComandosPreparados.h"

#include <QStringList>
#include <QVariantList>

namespace qelt::registers {

// The spreadsheet import's writes of people: the rows "Sim" deletes (this company's but person 1), and
// new rows by the sheet's columns, each row committed on its own.
int ContaPessoasPlanilha(data::TConnection& conn, int empresa);
void ApagaPessoasPlanilha(data::TConnection& conn, int empresa);
void InserePessoasPlanilha(data::TComandosPreparados& comandos, const QStringList& colunas,
                           const QVariantList& valores);

} // namespace qelt::registers
