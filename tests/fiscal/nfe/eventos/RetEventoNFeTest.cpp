// The event answer reader over the published answer shapes, processed and signed events.
#include "EventosTeste.h"

#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/eventos/RetEventoNFe.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::fiscal::nfe::teste;

namespace {

// Puts an answer text into XmlRetorno, calls LerXml and checks which parts of TRetEventoNFe it
// filled. The root decides: a batch answer fills the batch fields and the list of results, a
// processed event fills InfEvento and one result, and a signed event fills InfEvento and the
// signature. The samples are also held to their schemas, and events written by TEventoNFe are read
// back through the same path. The last tests fix what makes LerXml return false and what stays in
// the object when it does.
TEST(RetEventoNFe, FixturesMeetThePublishedShapes) {
    EXPECT_TRUE(ValidoNoEsquema(FixtureEvento("ret-env-evento.xml"), QStringLiteral("retEnvEvento_v1.00")));
    EXPECT_TRUE(ValidoNoEsquema(FixtureEvento("proc-evento-cce.xml"), QStringLiteral("procEventoNFe_v1.00")));
}

TEST(RetEventoNFe, BatchAnswerGivesResultsInOrder) {
    TRetEventoNFe ret;
    ret.XmlRetorno = QString::fromUtf8(FixtureEvento("ret-env-evento.xml"));
    // ASSERT stops the test here and at the count below, so the results are not indexed when
    // reading failed or gave fewer than two.
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.idLote, 4711);
    EXPECT_EQ(ret.versao, QStringLiteral("1.00"));
    EXPECT_EQ(ret.tpAmb, taHomologacao);
    EXPECT_EQ(ret.cOrgao, 35);
    // 128 is the status of the batch; each result carries its own, such as 135 below. A processed
    // batch says nothing about whether an event was accepted.
    EXPECT_EQ(ret.cStat, 128);
    EXPECT_EQ(ret.xMotivo, QStringLiteral("Lote de Evento Processado"));
    ASSERT_EQ(ret.retEvento.Count(), 2);

    const TRetInfEvento& cce = ret.retEvento[0].RetInfEvento;
    EXPECT_EQ(cce.Id, QStringLiteral("ID135240000099001"));
    EXPECT_EQ(cce.tpEvento, teCCe);
    EXPECT_EQ(cce.cStat, 135);
    EXPECT_EQ(cce.nSeqEvento, 1);
    EXPECT_EQ(cce.chNFe, kChave55);
    EXPECT_EQ(cce.CNPJDest, kCNPJDest);
    EXPECT_EQ(cce.emailDest, QStringLiteral("compras@cliente.com.br"));
    // 09:30:05 at -03:00 is 12:30:05 UTC on any machine, whatever its own zone.
    EXPECT_EQ(cce.dhRegEvento.toUTC(), QDateTime(QDate(2024, 2, 12), QTime(12, 30, 5), QTimeZone::utc()));
    EXPECT_EQ(cce.nProt, QStringLiteral("135240000099001"));
    // The result keeps its own infEvento element as text, from opening to closing tag, without the
    // retEvento around it.
    EXPECT_TRUE(cce.XML.startsWith("<infEvento Id=\"ID135240000099001\">"));
    EXPECT_TRUE(cce.XML.endsWith("</infEvento>"));

    const TRetInfEvento& can = ret.retEvento[1].RetInfEvento;
    EXPECT_EQ(can.tpEvento, teCancelamento);
    EXPECT_EQ(can.CNPJDest, kCPF); // from CPFDest
    // The signature belongs to a signed event, so a batch answer leaves it empty.
    EXPECT_TRUE(ret.signature.URI.isEmpty());
}

// Pending keys are outside the published answer of v1.00; the reader keeps them per result.
TEST(RetEventoNFe, PendingKeysAndResultWithoutInfEvento) {
    TRetEventoNFe ret;
    ret.XmlRetorno = QStringLiteral(
        "<retEnvEvento versao=\"1.00\"><idLote>1</idLote><cStat>128</cStat>"
        "<retEvento versao=\"1.00\"><infEvento><cStat>135</cStat><chNFePend>A1</chNFePend>"
        "<chNFePend>A2</chNFePend><chNFePend>A3</chNFePend></infEvento></retEvento>"
        "<retEvento versao=\"1.00\"/>"
        "<retEvento "
        "versao=\"1.00\"><infEvento><cStat>136</cStat><chNFePend>B1</chNFePend></infEvento></retEvento>"
        "</retEnvEvento>");
    ASSERT_TRUE(ret.LerXml());
    // Three retEvento elements come in, but the middle one has no infEvento and adds no entry. The
    // list therefore has two results, and the one with B1 sits at index 1, not 2.
    ASSERT_EQ(ret.retEvento.Count(), 2);
    const TRetchNFePendCollection& a = ret.retEvento[0].RetInfEvento.chNFePend;
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a[0].ChavePend, QStringLiteral("A1"));
    EXPECT_EQ(a[2].ChavePend, QStringLiteral("A3"));
    // The keys are kept per result: A1 to A3 of the first do not run on into the second.
    ASSERT_EQ(ret.retEvento[1].RetInfEvento.chNFePend.Count(), 1);
    EXPECT_EQ(ret.retEvento[1].RetInfEvento.chNFePend[0].ChavePend, QStringLiteral("B1"));
}

TEST(RetEventoNFe, ProcessedEventFillsEventAndOneResult) {
    TRetEventoNFe ret;
    ret.XmlRetorno = QString::fromUtf8(FixtureEvento("proc-evento-cce.xml"));
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.versao, QStringLiteral("1.00"));
    // Batch number and batch status stay 0 because they belong to the batch answer. For a
    // processed event the outcome has to be taken from its single result.
    EXPECT_EQ(ret.idLote, 0);
    EXPECT_EQ(ret.cStat, 0);
    EXPECT_TRUE(ret.signature.URI.isEmpty());
    // The event identifier is ID, the event type 110110, the access key and the sequence number in
    // two digits, here 01.
    EXPECT_EQ(ret.InfEvento.id, QStringLiteral("ID110110") + kChave55 + QStringLiteral("01"));
    EXPECT_EQ(ret.InfEvento.tpEvento, teCCe);
    EXPECT_EQ(ret.InfEvento.CNPJ, kCNPJ);
    EXPECT_EQ(ret.InfEvento.cOrgao(), 35);
    EXPECT_EQ(ret.InfEvento.tpAmb, taHomologacao);
    // The event's own time is compared as a plain local 09:30, unlike dhRegEvento in the batch
    // test, which is held to an instant in UTC.
    EXPECT_EQ(ret.InfEvento.dhEvento, QDateTime(QDate(2024, 2, 12), QTime(9, 30)));
    EXPECT_EQ(ret.InfEvento.versaoEvento, QStringLiteral("1.00"));
    EXPECT_EQ(ret.InfEvento.detEvento.xCorrecao, QStringLiteral("Peso bruto correto: 12,5 kg"));
    EXPECT_EQ(ret.InfEvento.detEvento.xCondUso(), CondicaoUsoCCe());
    ASSERT_EQ(ret.retEvento.Count(), 1);
    EXPECT_EQ(ret.retEvento[0].RetInfEvento.nProt, QStringLiteral("135240000099001"));
}

TEST(RetEventoNFe, SignedEventFillsEventAndSignature) {
    TRetEventoNFe ret;
    ret.XmlRetorno = QString::fromUtf8(FixtureEvento("evento-cce-assinado.xml"));
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.InfEvento.chNFe, kChave55);
    // A signed event that has not been answered yet has no result, so the list must be empty
    // rather than hold a blank entry.
    EXPECT_EQ(ret.retEvento.Count(), 0);
    EXPECT_EQ(ret.signature.URI, QStringLiteral("#ID110110") + kChave55 + QStringLiteral("01"));
    // The signature's values are compared as text only; reading copies them out and does not
    // verify them.
    EXPECT_EQ(ret.signature.DigestValue, QStringLiteral("Vq8kY2Mz0CIqPCvUAjA3dBL2pYQ="));
    EXPECT_EQ(ret.signature.SignatureValue, QStringLiteral("c2lnbmF0dXJlLXZhbHVlLWRlLXRlc3Rl"));
    EXPECT_EQ(ret.signature.X509Certificate, QStringLiteral("Y2VydGlmaWNhZG8tZGUtdGVzdGU="));
}

// Events the writer made come back whole, the EPEC recipient with its three values.
TEST(RetEventoNFe, WrittenEventsReadBack) {
    TEventoNFe lote;
    lote.Versao = QStringLiteral("1.00");
    // A manual offset keeps the written times from depending on the zone of the machine running
    // the test.
    lote.TimeZoneConf.SetModoDeteccao(tzManual);
    lote.TimeZoneConf.SetTimeZoneStr(QStringLiteral("-03:00"));
    // New adds an event to the batch and the reference points into it, so what is set below is
    // what GerarXml writes.
    TInfEvento& epec = lote.Evento.New()->InfEvento;
    epec.chNFe = kChave55;
    epec.tpEvento = teEPECNFe;
    epec.nSeqEvento = 1;
    TDetEvento& d = epec.detEvento;
    d.cOrgaoAutor = 35;
    d.tpNF = tnEntrada;
    d.dhEmi = QDateTime(QDate(2024, 2, 1), QTime(8, 0));
    d.IE = QStringLiteral("110042490114");
    d.dest.UF = QStringLiteral("MG");
    d.dest.CNPJCPF = kCNPJDest;
    d.vNF = 1500.5;
    d.vICMS = 180.06;
    d.vST = 12.3;
    lote.GerarXml();

    TRetEventoNFe ret;
    // XmlEnvio is taken after GerarXml has filled it. The reader therefore gets an event as the
    // writer sends it, not an answer from the authority.
    ret.XmlRetorno = lote.XmlEnvio;
    ASSERT_TRUE(ret.LerXml());
    const TDetEvento& lido = ret.InfEvento.detEvento;
    EXPECT_EQ(lido.tpNF, tnEntrada);
    // The emission time has to come back equal to the one set, with no shift from the -03:00
    // offset configured for writing.
    EXPECT_EQ(lido.dhEmi, d.dhEmi);
    EXPECT_EQ(lido.dest.UF, QStringLiteral("MG"));
    EXPECT_EQ(lido.dest.CNPJCPF, kCNPJDest);
    EXPECT_DOUBLE_EQ(lido.vNF, 1500.5);
    EXPECT_DOUBLE_EQ(lido.vICMS, 180.06);
    EXPECT_DOUBLE_EQ(lido.vST, 12.3);

    TEventoNFe nfce;
    nfce.Versao = QStringLiteral("1.00");
    TInfEvento& e65 = nfce.Evento.New()->InfEvento;
    e65.chNFe = kChave65;
    e65.tpEvento = teEPECNFe;
    e65.detEvento.vNF = 89.9;
    nfce.GerarXml();
    TRetEventoNFe ret65;
    ret65.XmlRetorno = nfce.XmlEnvio;
    ASSERT_TRUE(ret65.LerXml());
    EXPECT_EQ(ret65.InfEvento.detEvento.vNF, 0); // beside dest in the NFC-e layout: not read
}

// The authority's answer keeps its time's offset and its cStat is a positive number: anything
// else refuses the answer rather than reading a time hours off or a status of 0.
TEST(RetEventoNFe, AnswerWithABadTimeOrStatusIsRefused) {
    const QString original = QString::fromUtf8(FixtureEvento("ret-env-evento.xml"));
    // The first three cases keep the right clock time but spoil the offset: no colon, another zone
    // without a colon, or no offset at all. The 135 cases hit a single result and the 128 case the
    // batch, so a bad status at either level refuses the whole answer.
    const struct {
        const char* de;
        const char* para;
    } casos[] = {
        {"2024-02-12T09:30:05-03:00", "2024-02-12T09:30:05-0300"},
        {"2024-02-12T09:30:05-03:00", "2024-02-12T09:30:05+0100"},
        {"2024-02-12T09:30:05-03:00", "2024-02-12T09:30:05"},
        {"2024-02-12T09:30:05-03:00", "junk"},
        {"<cStat>135</cStat>", "<cStat>-135</cStat>"},
        {"<cStat>135</cStat>", "<cStat></cStat>"},
        {"<cStat>128</cStat>", "<cStat>0</cStat>"},
    };
    for (const auto& c : casos) {
        TRetEventoNFe ret;
        // replace works in place, so each case starts from a fresh copy of the original.
        ret.XmlRetorno = QString(original).replace(QLatin1String(c.de), QLatin1String(c.para));
        // If the fixture no longer holds the searched text, replace changes nothing and the case
        // would test the good answer; this check reports that first.
        ASSERT_NE(ret.XmlRetorno, original) << c.para;
        EXPECT_FALSE(ret.LerXml()) << c.para;
    }
}

TEST(RetEventoNFe, UnreadableTextsGiveFalse) {
    // The last two are well-formed XML: a processed event without its event, and a batch without
    // any event. Both are refused because the part the root promises is not there.
    const QString casos[] = {
        QString(),
        QStringLiteral("isto não é XML"),
        QStringLiteral("<procEventoNFe versao=\"1.00\"><retEvento/></procEventoNFe>"),
        QStringLiteral("<envEvento versao=\"1.00\"><idLote>1</idLote></envEvento>"),
    };
    for (const QString& xml : casos) {
        TRetEventoNFe ret;
        ret.XmlRetorno = xml;
        EXPECT_FALSE(ret.LerXml()) << xml.toStdString();
    }
    TRetEventoNFe parcial;
    parcial.XmlRetorno = QStringLiteral("<procEventoNFe versao=\"1.00\"><retEvento/></procEventoNFe>");
    // The return value is ignored on purpose: the version was set before the missing event was
    // noticed. A caller that gets false must not use the fields as an answer.
    parcial.LerXml();
    EXPECT_EQ(parcial.versao, QStringLiteral("1.00")); // what was read before the failure stays

    // A root the reader does not know is still readable XML, so it returns true and fills nothing.
    // The 128 inside is not picked up, and callers have to look at cStat as well.
    TRetEventoNFe outro;
    outro.XmlRetorno = QStringLiteral("<nfeResultMsg><cStat>128</cStat></nfeResultMsg>");
    EXPECT_TRUE(outro.LerXml());
    EXPECT_EQ(outro.cStat, 0);
}

} // namespace
