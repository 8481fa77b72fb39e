#pragma once
#include <QString>

namespace qelt::test {

// Root of the source tree and of the build tree, as CTest hands them to every test.
QString SourceDir();
QString BuildDir();
// A file below tests/, e.g. TestFile("collection/golden/x.rem"), or, when the build writes it
// from a generator, the same path below build/testdata/gerados/.
QString TestFile(const QString& relative);
// A file of the read-only shared/ folder of outside references beside the source tree, e.g.
// SharedFile("oracles/banks/files/x.ret"); QELT_SHARED_DIR names another place for it.
QString SharedFile(const QString& relative);
// Empty when the outside reference is there; else the line that says what is absent, written
// to stderr once per program and folder.
QString SharedAusente(const QString& relative);
// CI, with the shared folder beside the clone, sets QELT_SHARED_OBRIGATORIO: a missing
// reference is then a failure, not a skip.
bool SharedObrigatorio();
// A file of the XSD packages the setup installs and the build links beside the programs,
// e.g. InstalledSchema("PL_010b_V1.30/nfe_v4.00.xsd").
QString InstalledSchema(const QString& relative);
QByteArray ReadFile(const QString& path);

} // namespace qelt::test

// Skips the current test when an outside reference is absent (a clone may stand alone), or
// fails it where the references must be present. For test bodies and SetUp.
#define QELT_EXIGE_SHARED(relative)                                                                          \
    do {                                                                                                     \
        const QString qeltAusente = ::qelt::test::SharedAusente(relative);                                   \
        if (!qeltAusente.isEmpty()) {                                                                        \
            if (::qelt::test::SharedObrigatorio()) FAIL() << qeltAusente.toStdString();                      \
            GTEST_SKIP() << qeltAusente.toStdString();                                                       \
        }                                                                                                    \
    } while (0)
