#pragma once
#include <QString>

namespace qelt::test {

// Root of the source tree and of the build tree, as CTest hands them to every test.
QString SourceDir();
QString BuildDir();
// A file below tests/, e.g. TestFile("collection/golden/x.rem").
QString TestFile(const QString& relative);
QByteArray ReadFile(const QString& path);

} // namespace qelt::test
