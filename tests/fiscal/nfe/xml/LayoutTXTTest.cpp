// The TXT layout of each version, byte for byte as the TXT writer has always taken it.
#include "fiscal/nfe/xml/LayoutTXT.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal::nfe;

TEST(LayoutTXT, CadaVersaoComoSempreFoi) {
    for (const char* versao : {"1.10", "2.00", "3.10", "4.00"}) {
        SCOPED_TRACE(versao);
        EXPECT_GOLDEN(ObterLayoutTXT(QString::fromLatin1(versao)).toUtf8(),
                      QStringLiteral("fiscal/nfe/xml/golden/layout-txt-%1.txt").arg(QLatin1String(versao)));
    }
}

} // namespace
