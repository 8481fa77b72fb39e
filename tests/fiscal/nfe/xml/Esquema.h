#pragma once
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace qelt::test {

// Validity of an XML text under a schema file, through libxml2's schema validator,
// with the validator's complaints and the text on failure.
::testing::AssertionResult ValidoNoEsquema(const QByteArray& xml, const QString& esquema);

// The official schema of the note (nfe_v4.00.xsd) and of the processed note, from the package
// the setup installs (the one with the consumption-tax reform groups).
QString EsquemaNFe();
QString EsquemaNFeReforma();
QString EsquemaProcNFe();
// The package before the reform groups, an outside reference of ../shared.
QString EsquemaNFeAnterior();
QString EsquemaProcNFeAnterior();

} // namespace qelt::test
