/*
 * Makes the grid editable only while Altera is set, and passes each accepted edit to that callback
 * without storing the value itself.
 */
#include "finance/screens/ModeloParcelas.h"

namespace qelt::finance {

Qt::ItemFlags TModeloParcelas::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = registers::TModeloLista::flags(index);
    if (index.isValid() && Altera) f |= Qt::ItemIsEditable;
    return f;
}

bool TModeloParcelas::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !Altera) return false;
    return Altera(index.row(), index.column(), value);
}

} // namespace qelt::finance
