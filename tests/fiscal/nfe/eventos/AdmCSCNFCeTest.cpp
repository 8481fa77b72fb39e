// The CSC administration messages, after the layout of the NFC-e CSC technical note (the
// package holds no schema for them).
#include "EventosTeste.h"

#include "fiscal/nfe/eventos/AdmCSCNFCe.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// These tests set the fields of a CSC administration request and compare the XML it generates,
// then feed answers to the reader and check what it takes from them. The request test compares the
// whole text, so element order and absent groups count as much as values. The reader works on
// whatever XmlRetorno holds when LerXml is called, and one object is read twice to show that the
// codes of the first answer do not survive into the second.
TEST(AdmCSCNFCe, RequestElementsByOperation) {
    const QString cabecalho =
        QStringLiteral("<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">");
    struct Caso {
        TpcnIndOperacao op;
        TpcnTipoAmbiente amb;
        int idCsc;
        QString codigo;
        QString corpo;
    };
    // The dadosCsc group belongs to revocation alone: the query row sets idCsc 5 and a code, and
    // neither is written. In the group idCsc is padded to six digits, so 3 becomes 000003, while
    // 1234567 keeps its seven digits instead of being cut.
    const Caso casos[] = {
        {ioConsultaCSC, taProducao, 5, QStringLiteral("X"),
         QStringLiteral("<tpAmb>1</tpAmb><indOp>1</indOp><raizCNPJ>11222333</raizCNPJ>")},
        {ioNovoCSC, taHomologacao, 0, QString(),
         QStringLiteral("<tpAmb>2</tpAmb><indOp>2</indOp><raizCNPJ>11222333</raizCNPJ>")},
        {ioRevogaCSC, taHomologacao, 3, QStringLiteral("C0D1G0"),
         QStringLiteral("<tpAmb>2</tpAmb><indOp>3</indOp><raizCNPJ>11222333</raizCNPJ>"
                        "<dadosCsc><idCsc>000003</idCsc><codigoCsc>C0D1G0</codigoCsc></dadosCsc>")},
        {ioRevogaCSC, taHomologacao, 1234567, QStringLiteral("C"),
         QStringLiteral("<tpAmb>2</tpAmb><indOp>3</indOp><raizCNPJ>11222333</raizCNPJ>"
                        "<dadosCsc><idCsc>1234567</idCsc><codigoCsc>C</codigoCsc></dadosCsc>")},
    };
    for (const Caso& c : casos) {
        TAdmCSCNFCe adm;
        adm.Versao = QStringLiteral("1.00");
        adm.tpAmb = c.amb;
        adm.indOP = c.op;
        adm.raizCNPJ = QStringLiteral("11222333");
        adm.idCsc = c.idCsc;
        adm.codigoCsc = c.codigo;
        EXPECT_EQ(adm.GerarXML(), cabecalho + c.corpo + QStringLiteral("</admCscNFCe>"));
    }
}

TEST(AdmCSCNFCe, TextsEscapedAndFileName) {
    TAdmCSCNFCe adm;
    adm.indOP = ioRevogaCSC;
    adm.raizCNPJ = QStringLiteral("1122<3>");
    adm.codigoCsc = QStringLiteral("A&B");
    const QString xml = adm.GerarXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<raizCNPJ>1122&lt;3&gt;</raizCNPJ>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<codigoCsc>A&amp;B</codigoCsc>")));
    // The root set above is "1122<3>", yet the name must begin with exactly fourteen digits, so it
    // does not carry the root as typed.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}-ped-csc\\.xml$"))
                    .match(adm.ObterNomeArquivo())
                    .hasMatch());
}

TEST(RetAdmCSCNFCe, ReadsCodesAndReplacesThem) {
    TRetAdmCSCNFCe r;
    r.XmlRetorno = QString::fromUtf8(teste::FixtureEvento("ret-adm-csc.xml"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("1.00"));
    EXPECT_EQ(r.tpAmb, taHomologacao);
    EXPECT_EQ(r.indOP, ioConsultaCSC);
    EXPECT_EQ(r.cStat, 150);
    ASSERT_EQ(r.dadosCsc.Count(), 2);
    EXPECT_EQ(r.dadosCsc[0].idCsc, 1);
    EXPECT_EQ(r.dadosCsc[1].idCsc, 2);
    EXPECT_EQ(r.dadosCsc[1].codigoCsc, QStringLiteral("Z9Y8X7W6V5U4T3S2R1Q0P9O8N7M6L5K4J3I2"));

    // Same object, second answer without dadosCsc: the two codes read before must be gone, not
    // kept or added to. The indOp 9 is none of the three operations the request writes, and the
    // read still succeeds with ioConsultaCSC.
    r.XmlRetorno = QStringLiteral("<retAdmCscNFCe versao=\"1.00\"><tpAmb>1</tpAmb><indOp>9</indOp>"
                                  "<cStat>152</cStat></retAdmCscNFCe>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.dadosCsc.Count(), 0);
    EXPECT_EQ(r.indOP, ioConsultaCSC);
    EXPECT_EQ(r.cStat, 152);

    // An empty text and one cut off inside an element both make LerXml return false. A new object
    // per text keeps earlier reads out of the result.
    for (const QString& ruim : {QString(), QStringLiteral("<retAdmCscNFCe><cStat>")}) {
        TRetAdmCSCNFCe x;
        x.XmlRetorno = ruim;
        EXPECT_FALSE(x.LerXml());
    }
}

} // namespace
