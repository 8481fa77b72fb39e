/*
 * Two checks on a title's SITUACAO that show the reason for a refusal themselves, so a caller only
 * has to stop on false. Altering demands "A"; settling refuses only "T" and an empty list.
 */
#include "finance/screens/GuardaTitulo.h"

#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

namespace qelt::finance {

bool PodeAlterarTitulo(const data::TDataSet& q) {
    if (q.FieldByName("SITUACAO").AsString() == QLatin1String("A")) return true;
    ui::ShowMessage(QString::fromUtf8("Não é permitido alterar contas baixadas Parcialmente ou Totalmente!"));
    return false;
}

bool PodeBaixarTitulo(const data::TDataSet& q) {
    // Tested first, since an empty list has no SITUACAO to read.
    if (q.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Não existem contas a serem baixadas"));
        return false;
    }
    if (q.FieldByName("SITUACAO").AsString() == QLatin1String("T")) {
        ui::ShowMessage(QString::fromUtf8("Conta já baixada!"));
        return false;
    }
    return true;
}

} // namespace qelt::finance
