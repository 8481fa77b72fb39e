// The situation query request and its answers.
#include "EventosTeste.h"

#include "fiscal/nfe/eventos/ConsSitNFe.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

namespace {

// The request tests check the exact text of the situation query, its escaping and its file name;
// the answer tests load a fixture into XmlRetorno, call LerXml and inspect the fields. A reader
// can be used again, and what a second read does to old values differs: the event list is rebuilt
// on each read, while protocol fields the new answer lacks keep what they had. Callers that reuse
// an object depend on that difference, so both sides of it are pinned here.
TEST(ConsSitNFe, RequestIsOneLineAndValidates) {
    TConsSitNFe c;
    c.tpAmb = taHomologacao;
    c.chNFe = kChave55;
    c.Versao = QStringLiteral("4.00");
    const QString xml = c.GerarXML();
    EXPECT_EQ(xml, QStringLiteral("<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                  "<tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>") +
                       kChave55 + QStringLiteral("</chNFe></consSitNFe>"));
    EXPECT_TRUE(ValidoNoEsquema(xml.toUtf8(), QStringLiteral("consSitNFe_v4.00")));
    // The text is built from the fields at each call, so a changed environment shows up in the
    // next GerarXML.
    c.tpAmb = taProducao;
    EXPECT_TRUE(c.GerarXML().contains(QStringLiteral("<tpAmb>1</tpAmb>")));
}

TEST(ConsSitNFe, KeyIsEscapedAndFileNameKeepsDigits) {
    TConsSitNFe c;
    // The same value is treated in two ways: the XML keeps blanks, dots and hyphen and escapes the
    // markup characters, while the file name drops everything but the digits, leaving
    // 35240211222333000181.
    c.chNFe = QStringLiteral("3524 0211.2223-3300<0181>&");
    EXPECT_TRUE(c.GerarXML().contains(QStringLiteral("<chNFe>3524 0211.2223-3300&lt;0181&gt;&amp;</chNFe>")));
    EXPECT_EQ(c.ObterNomeArquivo(), QStringLiteral("35240211222333000181-ped-sit.xml"));
}

// The fixtures are held to the schema first, so the reading tests below work on answers of the
// published form.
TEST(RetConsSitNFe, FixturesMeetThePublishedShape) {
    for (const char* f : {"ret-sit-100.xml", "ret-sit-101.xml", "ret-sit-217.xml", "ret-sit-eventos.xml"})
        EXPECT_TRUE(ValidoNoEsquema(FixtureEvento(f), QStringLiteral("retConsSitNFe_v4.00"))) << f;
}

TEST(RetConsSitNFe, AuthorisedNoteGivesItsProtocol) {
    TRetConsSitNFe r(QStringLiteral("4.00"));
    // Before any read there is no event list at all, so callers must check for null. After a read
    // the list exists even when the answer has no events, as the end of this test shows.
    EXPECT_EQ(r.procEventoNFe(), nullptr);
    r.XmlRetorno = QString::fromUtf8(FixtureEvento("ret-sit-100.xml"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.tpAmb, taHomologacao);
    EXPECT_EQ(r.cStat, 100);
    EXPECT_EQ(r.cUF, 35);
    EXPECT_EQ(r.chNFe, kChave55);
    // The answer and the protocol have separate moments: this is the query's, 20 February, and
    // protNFe.dhRecbto below is the authorisation's, 10 February.
    EXPECT_EQ(r.dhRecbto, QDateTime(QDate(2024, 2, 20), QTime(14, 0), Qt::OffsetFromUTC, -3 * 3600));
    // XMLprotNFe holds the protocol as XML text, with its own tags, next to the parsed fields in
    // protNFe.
    EXPECT_TRUE(r.XMLprotNFe.startsWith(QStringLiteral("<protNFe versao=\"4.00\"><infProt")));
    EXPECT_TRUE(r.XMLprotNFe.endsWith(QStringLiteral("</infProt></protNFe>")));
    EXPECT_EQ(r.protNFe.nProt, QStringLiteral("135240000012345"));
    EXPECT_EQ(r.protNFe.chDFe, kChave55);
    EXPECT_EQ(r.protNFe.digVal, QStringLiteral("Vq8kY2Mz0CIqPCvUAjA3dBL2pYQ="));
    EXPECT_EQ(r.protNFe.cStat, 100);
    EXPECT_EQ(r.protNFe.dhRecbto, QDateTime(QDate(2024, 2, 10), QTime(10, 15), Qt::OffsetFromUTC, -3 * 3600));
    // Zero is how an answer without a cancellation looks to the caller.
    EXPECT_EQ(r.retCancNFe.cStat, 0);
    ASSERT_NE(r.procEventoNFe(), nullptr);
    EXPECT_EQ(r.procEventoNFe()->Count(), 0);
}

TEST(RetConsSitNFe, CancelledNoteGivesProtocolAndCancellation) {
    TRetConsSitNFe r(QStringLiteral("4.00"));
    r.XmlRetorno = QString::fromUtf8(FixtureEvento("ret-sit-101.xml"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.protNFe.nProt, QStringLiteral("135240000012345"));
    // The cancellation is kept apart from the authorisation: each has its own protocol number, and
    // reading one does not overwrite the other.
    EXPECT_EQ(r.retCancNFe.cStat, 101);
    EXPECT_EQ(r.retCancNFe.nProt, QStringLiteral("135240000099002"));
    EXPECT_EQ(r.retCancNFe.chNFE, kChave55);
    EXPECT_EQ(r.retCancNFe.cUF, 35);
    EXPECT_EQ(r.retCancNFe.tpAmb, taHomologacao);
    EXPECT_EQ(r.retCancNFe.xMotivo, QStringLiteral("Cancelamento de NF-e homologado"));
    EXPECT_EQ(r.retCancNFe.dhRecbto,
              QDateTime(QDate(2024, 2, 13), QTime(11, 0, 4), Qt::OffsetFromUTC, -3 * 3600));

    // The group of older answers, bare under the root, is read too.
    TRetConsSitNFe antigo(QStringLiteral("4.00"));
    // Here infCanc sits directly under the root, with no retCancNFe around it, and still lands in
    // retCancNFe.
    antigo.XmlRetorno = QStringLiteral(
        "<retConsSitNFe "
        "versao=\"2.01\"><cStat>101</cStat><infCanc><cStat>101</cStat><nProt>1</nProt></infCanc>"
        "</retConsSitNFe>");
    ASSERT_TRUE(antigo.LerXml());
    EXPECT_EQ(antigo.retCancNFe.nProt, QStringLiteral("1"));
}

TEST(RetConsSitNFe, UnknownNoteReadsWithoutProtocol) {
    TRetConsSitNFe r(QStringLiteral("4.00"));
    r.XmlRetorno = QString::fromUtf8(FixtureEvento("ret-sit-100.xml"));
    ASSERT_TRUE(r.LerXml());
    // The same object is read again on purpose; a new one would have an empty protocol and hide
    // what carries over.
    r.XmlRetorno = QString::fromUtf8(FixtureEvento("ret-sit-217.xml"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.cStat, 217);
    EXPECT_EQ(r.procEventoNFe()->Count(), 0);
    // Fields this read does not reach keep the earlier read's values.
    EXPECT_EQ(r.protNFe.nProt, QStringLiteral("135240000012345"));
}

TEST(RetConsSitNFe, RegisteredEventsInDocumentOrderAndReplacedOnNextRead) {
    TRetConsSitNFe r(QStringLiteral("4.00"));
    r.XmlRetorno = QString::fromUtf8(FixtureEvento("ret-sit-eventos.xml"));
    ASSERT_TRUE(r.LerXml());
    ASSERT_EQ(r.procEventoNFe()->Count(), 3);
    // The expected order is that of the document, not of the codes: 210210 comes before 110110 and
    // 110111.
    const TpcnTpEvento tipos[] = {teManifDestCiencia, teCCe, teCancelamento};
    for (int i = 0; i < 3; ++i) {
        const TRetEventoNFe& ev = (*r.procEventoNFe())[i].RetEventoNFe;
        EXPECT_EQ(ev.InfEvento.tpEvento, tipos[i]);
        EXPECT_TRUE(ev.XmlRetorno.startsWith(QStringLiteral("<procEventoNFe")));
        // XML is the UTF-8 form of the same event text, so the two must stay in step.
        EXPECT_EQ(ev.XML, ev.XmlRetorno.toUtf8());
        ASSERT_EQ(ev.retEvento.Count(), 1);
    }
    EXPECT_EQ((*r.procEventoNFe())[0].RetEventoNFe.InfEvento.cOrgao(), 91);
    EXPECT_EQ((*r.procEventoNFe())[2].RetEventoNFe.retEvento[0].RetInfEvento.nProt,
              QStringLiteral("135240000099002"));

    // An answer without events empties the list of three instead of leaving it.
    r.XmlRetorno = QString::fromUtf8(FixtureEvento("ret-sit-100.xml"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.procEventoNFe()->Count(), 0);
    // Still 0 after both reads, although the first answer carried a cancellation event: that one
    // is found in the event list, not here.
    EXPECT_EQ(r.retCancNFe.cStat, 0);
}

TEST(RetConsSitNFe, UnreadableAnswersGiveFalse) {
    for (const QString& xml :
         {QString(), QStringLiteral("<retConsSitNFe><cStat>100"), QStringLiteral("texto")}) {
        // A new reader for each text, so a false result comes from that text alone.
        TRetConsSitNFe r(QStringLiteral("4.00"));
        r.XmlRetorno = xml;
        EXPECT_FALSE(r.LerXml()) << xml.toStdString();
    }
}

} // namespace
