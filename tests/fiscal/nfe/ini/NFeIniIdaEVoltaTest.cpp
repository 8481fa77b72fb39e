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

// The builder puts a line break between the Simples credit's text and the rest of infCpl; the
// XML carries it as its line-break mark "|", so the INI must keep it on its key's line.
TEST(NFeIniIdaEVolta, QuebraDeLinhaDaInformacaoComplementarFicaNaLinhaDaChave) {
    TNFe a;
    qelt::test::PreencherNota(a, 55);
    a.InfAdic.infCpl = QStringLiteral("CREDITO SN 1,25\r\nPEDIDO 7\nENTREGA");
    const QString xml = EscreverXml(a);
    ASSERT_TRUE(xml.contains(QStringLiteral("<infCpl>CREDITO SN 1,25|PEDIDO 7|ENTREGA</infCpl>")))
        << xml.toStdString();
    const QString ini = TNFeIniWriter(a).GravarIni();
    EXPECT_TRUE(ini.contains(QStringLiteral("=CREDITO SN 1,25|PEDIDO 7|ENTREGA\r\n"))) << ini.toStdString();

    TNFe b;
    TNFeIniReader r(b);
    ASSERT_TRUE(r.LerIni(ini));
    EXPECT_EQ(EscreverXml(b), xml);
}

} // namespace
