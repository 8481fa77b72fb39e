#pragma once
#include <QString>
#include <QVector>

namespace qelt::core {

// One choice of a list box: the row's code and the text shown.
struct TItemLista {
    int Codigo = 0;
    QString Texto;
};
using TListaItens = QVector<TItemLista>;

} // namespace qelt::core
