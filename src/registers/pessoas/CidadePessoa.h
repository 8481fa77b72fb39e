#pragma once
#include "platform/brasil/Texto.h"
#include "platform/data/Connection.h"

#include <QString>

namespace qelt::registers {

// Upper case of the letters a to z only: accented letters keep their case.
using br::MaiusculasAZ;

// A city name as a web service returns it, made comparable: the accented letters of the
// usual Portuguese set replaced by their plain letter, then upper case.
QString NomeCidadeComparavel(const QString& nome);

// A CIDADE description made comparable the same way the lookup compares it: only "Á",
// "Ã", "Ç", "É", "Í", "Ó" and "Ú" lose their accent, then upper case.
QString DescricaoCidadeComparavel(const QString& descricao);

// The MUNICIPIO a returned city name becomes: the description of the first CIDADE row that
// compares equal, else the returned name upper-cased with its accents.
QString MunicipioCorrespondente(data::TConnection& conexao, const QString& nome);

// The IBGE code of a city by its exact description and state; 0 when there is none.
int CodigoCidade(data::TConnection& conexao, const QString& municipio, const QString& uf);

} // namespace qelt::registers
