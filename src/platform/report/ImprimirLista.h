#pragma once
#include <QString>

namespace qelt::data {
class TDataSet;
}

namespace qelt::report {

// The printout of a list screen: the template by name with the company row as
// "frxDBEmpresa" and the list as shown (filtered and sorted) under its dataset name, in
// the preview. An empty list shows "Informações não encontradas!" and prints nothing.
// Returns whether the preview was shown.
bool ImprimirLista(const QString& modelo, data::TDataSet& empresa, const QString& nomeLista,
                   data::TDataSet& lista);

} // namespace qelt::report
