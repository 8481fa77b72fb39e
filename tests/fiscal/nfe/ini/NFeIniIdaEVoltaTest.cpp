#include "../xml/NotaTeste.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

QString EscreverXml(TNFe& nota) {
    TNFeW w(nota);
    return qelt::test::Gerar(w);
}

TEST(NFeIniIdaEVolta, NotasDoEscritorVoltamComOMesmoXml) {
    for (int modelo : {55, 65}) {
        SCOPED_TRACE(modelo);
        TNFe a;
        qelt::test::PreencherNota(a, modelo);
        const QString xml = EscreverXml(a);
        const QString ini = TNFeIniWriter(a).GravarIni();

        TNFe b;
        TNFeIniReader r(b);
        ASSERT_TRUE(r.LerIni(ini));
        EXPECT_EQ(EscreverXml(b), xml) << ini.toStdString();
        // The text read back and written again is the same text.
        EXPECT_EQ(TNFeIniWriter(b).GravarIni(), ini);
    }
}

} // namespace
