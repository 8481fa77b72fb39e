#pragma once
#include <QString>
#include <ostream>

// Readable QString values in GoogleTest failure messages. Every test file of this
// binary includes it, so that all of them print QString the same way.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
