#pragma once
#include <QString>

namespace qelt::pos {

// A value typed in the closing screen's boxes and grid, as they show it: "1.234,56".
inline double LeValorFechaVenda(const QString& t) {
    QString s = t.trimmed();
    s.remove('.');
    s.replace(',', '.');
    return s.toDouble();
}

} // namespace qelt::pos
