#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include <functional>

// Event kinds, distributed-document schemas and summary situations shared by all
// document kinds, and the registry through which each kind reads its own event codes.
namespace qelt::fiscal {

// Reading of an event code by one document kind (several codes mean different kinds
// in NF-e, CT-e and MDF-e).
using TStrToTpEvento = std::function<TpcnTpEvento(bool& ok, const QString& s)>;

struct TStrToTpEventoDFe {
    TStrToTpEvento StrToTpEventoMethod;
    QString NomeDFe; // upper-cased: "NFE", "CTE", "MDFE"
};

QString TpEventoToStr(TpcnTpEvento t);
QString TpEventoToNome(TpcnTpEvento t); // empty for the kinds without a folder name

// Registered at program start by each document kind's code tables; the first
// registration of a kind stays.
void RegistrarStrToTpEvento(TStrToTpEvento metodo, const QString& nomeDFe);
// teNaoMapeado with ok false when no parser is registered under the kind's name.
TpcnTpEvento StrToTpEventoDFe(bool& ok, const QString& s, const QString& nomeDFe);

// Throws qelt::Exception for a text that names no schema.
TSchemaDFe StrToSchemaDFe(const QString& s);
TSituacaoDFe StrToSituacaoDFe(bool& ok, const QString& s);

} // namespace qelt::fiscal
