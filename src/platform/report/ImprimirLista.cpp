/*
 * Checks that the list has rows, loads the template, registers both datasets and opens the
 * preview.
 */
#include "platform/report/ImprimirLista.h"

#include "platform/data/DataSet.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"

namespace qelt::report {

bool ImprimirLista(const QString& modelo, data::TDataSet& empresa, const QString& nomeLista,
                   data::TDataSet& lista) {
    if (!lista.Active() || lista.IsEmpty()) {
        ui::ShowMessage("Informações não encontradas!");
        return false;
    }
    TRelatorio relatorio;
    // False here means the template file does not exist; one that exists but is malformed raises
    // and reaches the caller.
    if (!relatorio.LoadFromFile(modelo)) return false; // logged by the loader
    relatorio.RegistrarDataSet("frxDBEmpresa", empresa);
    relatorio.RegistrarDataSet(nomeLista, lista);
    relatorio.ShowReport();
    return true;
}

} // namespace qelt::report
