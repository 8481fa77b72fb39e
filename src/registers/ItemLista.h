#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

namespace qelt::registers {

// One choice of a lookup list a screen fills a combo with.
struct TItemLista {
    QVariant Codigo;
    QString Descricao;
};
using TListaItens = QVector<TItemLista>;

} // namespace qelt::registers
