#pragma once
#include "registers/screens/ModeloLista.h"

namespace qelt::finance {

// The grid of a finance browser: column 0 is the row's selection flag as a check box,
// late titles not settled in full are red, settled ones green.
class TModeloTitulos : public registers::TModeloLista {
    Q_OBJECT
public:
    using registers::TModeloLista::TModeloLista;
    data::TDataSet* Ds = nullptr;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QVariant valor(int linha, const char* campo) const;
};

} // namespace qelt::finance
