#pragma once
#include <QString>

namespace qelt::test {

// Root of the source tree and of the build tree, as CTest hands them to every test.
QString SourceDir();
QString BuildDir();
// A file below tests/, e.g. TestFile("collection/golden/x.rem"), or, when the build writes it
// from a generator, the same path below build/testdata/gerados/.
QString TestFile(const QString& relative);
// A file of the read-only shared/ folder beside the source tree, e.g. SharedFile("schemas/PL_009_V4/nfe_v4.00.xsd").
QString SharedFile(const QString& relative);
// A file of the XSD packages the setup installs and the build links beside the programs,
// e.g. InstalledSchema("PL_010b_V1.30/nfe_v4.00.xsd").
QString InstalledSchema(const QString& relative);
QByteArray ReadFile(const QString& path);

} // namespace qelt::test
