#pragma once
#include "fiscal/sat/cfe/CFe.h"
#include "fiscal/sat/cfe/CFeCanc.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace qelt::fiscal::cfe::teste {

// The sale of the golden files: a Simples Nacional issuer, a product item and a fuel
// item, a delivery address, two payments with change and one observation of layout 0.07.
void PreencherVenda(TCFe& cfe);

// A file below tests/fiscal/sat/.
QString ArquivoTeste(const QString& relativo);

// Well-formed under xmllint, with its complaint on failure.
::testing::AssertionResult PassaXmllint(const QByteArray& xml);
// The string value of an XPath expression over the file, as xmllint computes it.
QString XPath(const QString& arquivo, const QString& expressao);

// Field by field, the signature values included.
::testing::AssertionResult MesmoCFe(const TCFe& a, const TCFe& b);
::testing::AssertionResult MesmoCFeCanc(const canc::TCFeCanc& a, const canc::TCFeCanc& b);

// The writer's alert lines for the model in one mode.
QStringList AlertasCFe(TCFe& cfe, bool apenasTagsAplicacao);

} // namespace qelt::fiscal::cfe::teste
