#pragma once
#include "registers/screens/ModeloLista.h"

#include <functional>

namespace qelt::finance {

// The instalment plan's grid: every column it shows can be edited, each change handed to
// the screen, which saves it and reloads the plan (false: refused, the cell keeps its value).
class TModeloParcelas : public registers::TModeloLista {
    Q_OBJECT
public:
    using registers::TModeloLista::TModeloLista;
    std::function<bool(int linha, int coluna, const QVariant& valor)> Altera;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};

} // namespace qelt::finance
