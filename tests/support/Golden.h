#pragma once
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace qelt::test {

// Compares bytes with a committed reference file below tests/ (byte for byte), and on
// a difference reports the first differing line of both sides. With the environment
// variable QELT_UPDATE_GOLDEN=1 the reference is rewritten instead: do that only on
// purpose, and check the new reference by hand against the published layout.
::testing::AssertionResult MatchesGolden(const QByteArray& actual, const QString& relativePath);

// A fiscal XML as a reference holds it: the signature taken out (the test certificates are made
// afresh each run) and one element a line, so that a difference names its field.
QByteArray XmlParaComparar(const QString& xml);

} // namespace qelt::test

#define EXPECT_GOLDEN(actual, path) EXPECT_TRUE(::qelt::test::MatchesGolden((actual), (path)))
