#pragma once
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace qelt::test {

// Validity of an XML text under a schema file, through libxml2's schema validator,
// with the validator's complaints and the text on failure.
::testing::AssertionResult ValidoNoEsquema(const QByteArray& xml, const QString& esquema);

// The official schema of the note (nfe_v4.00.xsd) and of the processed note.
QString EsquemaNFe();
// The note's schema in the installed package with the consumption-tax reform groups.
QString EsquemaNFeReforma();
QString EsquemaProcNFe();

} // namespace qelt::test
