/*
 * Adds the check box and the status colours to the list model, reading values from Ds by row
 * number.
 */
#include "finance/screens/ModeloTitulos.h"
#include "platform/os/RelogioLoja.h"

#include <QDate>

namespace qelt::finance {

QVariant TModeloTitulos::valor(int linha, const char* campo) const {
    const data::TField* f = Ds->FindField(QLatin1String(campo));
    return f ? Ds->RowValue(linha, f->Index()) : QVariant();
}

QVariant TModeloTitulos::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !Ds || !Ds->Active()) return registers::TModeloLista::data(index, role);
    if (index.column() == 0) {
        if (role == Qt::CheckStateRole)
            return valor(index.row(), "FLAG").toString() == QLatin1String("S") ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole) return QVariant();
    }
    // Rows count from 0 and RecNo from 1; the current row is skipped and gets its colour from the
    // base class.
    if (role == Qt::ForegroundRole && index.row() != Ds->RecNo() - 1) {
        if (valor(index.row(), "SITUACAO").toString() == QLatin1String("T")) return QColor(0x00, 0x80, 0x00);
        const QDate vencimento = valor(index.row(), "DTVENCIMENTO").toDate();
        // A title due today is not late yet, and one without a valid due date stays black.
        if (vencimento.isValid() && vencimento < os::RelogioDoProcesso().Hoje()) return QColor(Qt::red);
        return QColor(Qt::black);
    }
    return registers::TModeloLista::data(index, role);
}

} // namespace qelt::finance
