// Answers, processed events and stored requests read into the event records.
#include "EventosCTeTeste.h"

#include "fiscal/cte/eventos/RetEventoCTe.h"
#include "support/Paths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;
using namespace qelt::fiscal::cte::teste;

namespace {

// The check is an EXPECT because gtest allows ASSERT only in functions that return void. If the
// file does not open, the test goes on with an empty text and fails again when reading it.
// Trimming drops the line break at the end of the file, so the text can be set inside another
// document.
QByteArray Arquivo(const QString& caminho) {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll().trimmed();
}

QByteArray Fixture(const char* nome) {
    return Arquivo(
        qelt::test::TestFile(QStringLiteral("fiscal/cte/eventos/fixtures/") + QLatin1String(nome)));
}

QByteArray SemDeclaracao(QByteArray xml) {
    // An XML declaration may stand only at the very start of a document, so it has to go before
    // the text is put inside another root. The 2 skips the "?>" itself; a text with no declaration
    // is just trimmed.
    if (xml.startsWith("<?xml")) xml.remove(0, xml.indexOf("?>") + 2);
    return xml.trimmed();
}

// Nothing is cleared first, so a second call on the same object adds its results to the earlier
// ones.
bool Ler(TRetEventoCTe& r, const QByteArray& xml) {
    r.XmlRetorno = QString::fromUtf8(xml);
    return r.LerXml();
}

} // namespace

TEST(RetEventoCTe, RespostaComUmEComTresResultados) {
    const QByteArray um = Fixture("ret-evento-canc.xml");
    // The fixture is held against the official schema first, so that what follows tests the reader
    // on a valid answer.
    ASSERT_TRUE(ValidoCTe400(um, QStringLiteral("retEventoCTe_v4.00")));
    TRetEventoCTe r;
    ASSERT_TRUE(Ler(r, um));
    ASSERT_EQ(r.retEvento.Count(), 1);
    const TRetInfEvento& e = r.retEvento[0].RetInfEvento;
    EXPECT_EQ(e.Id, QStringLiteral("ID135250000099999"));
    EXPECT_EQ(e.tpAmb, taHomologacao);
    EXPECT_EQ(e.cOrgao, 35);
    EXPECT_EQ(e.tpEvento, teCancelamento);
    EXPECT_EQ(e.nSeqEvento, 1);
    EXPECT_EQ(e.nProt, QStringLiteral("135250000099999"));
    // QDateTime compares instants, so the offset counts: 10:31:05 at -03:00 is 13:31:05 UTC. A
    // reader that dropped the offset would match only on a machine set to -03:00.
    EXPECT_EQ(e.dhRegEvento, QDateTime(QDate(2025, 3, 14), QTime(10, 31, 5), Qt::OffsetFromUTC, -3 * 3600));
    // The result keeps its own source text, starting at its infEvento tag.
    EXPECT_TRUE(e.XML.startsWith(QLatin1String("<infEvento")));
    // With a single result, the status of the answer is that result's 135.
    EXPECT_EQ(r.cStat, 135);

    // The layout holds one result per answer; a reader of more keeps them in order and the
    // answer's status is the last one's.
    TRetEventoCTe tres;
    ASSERT_TRUE(Ler(tres, Fixture("ret-evento-tres.xml")));
    ASSERT_EQ(tres.retEvento.Count(), 3);
    EXPECT_EQ(tres.retEvento[0].RetInfEvento.cStat, 135);
    EXPECT_EQ(tres.retEvento[1].RetInfEvento.cStat, 573);
    // An event type with no matching kind does not stop the reading: the result is kept, with its
    // other fields filled.
    EXPECT_EQ(tres.retEvento[2].RetInfEvento.tpEvento, teNaoMapeado);
    EXPECT_EQ(tres.retEvento[2].RetInfEvento.CNPJDest, QStringLiteral("99888777000166"));
    // The three results carry 135, 573 and 136 in this order, so 136 shows that the last one sets
    // the status and not the first or the refused one.
    EXPECT_EQ(tres.cStat, 136);
    EXPECT_EQ(tres.tpAmb, taProducao);
    // Nothing is emptied: a second text appends.
    ASSERT_TRUE(Ler(tres, um));
    // Three results from the first text and one from the second.
    EXPECT_EQ(tres.retEvento.Count(), 4);
}

// The answer's time is read with its offset and its cStat is a positive number: anything else
// refuses the answer.
TEST(RetEventoCTe, RespostaComHoraOuSituacaoMalEscritaERecusada) {
    const QByteArray um = Fixture("ret-evento-canc.xml");
    // Each pair is a text of the fixture and what replaces it: two offsets written without their
    // colon, a text that is no time, a negative status and an empty one.
    for (const auto& [de, para] : {std::pair{"2025-03-14T10:31:05-03:00", "2025-03-14T10:31:05-0300"},
                                   std::pair{"2025-03-14T10:31:05-03:00", "2025-03-14T10:31:05+0100"},
                                   std::pair{"2025-03-14T10:31:05-03:00", "junk"},
                                   std::pair{"<cStat>135</cStat>", "<cStat>-135</cStat>"},
                                   std::pair{"<cStat>135</cStat>", "<cStat></cStat>"}}) {
        // Each case starts from an untouched copy, so it has one error and no more.
        QByteArray xml = um;
        xml.replace(de, para);
        // replace() does nothing when the text is not found, so this guards against a changed
        // fixture, which would leave the case testing a valid answer.
        ASSERT_NE(xml, um) << para;
        TRetEventoCTe r;
        EXPECT_FALSE(Ler(r, xml)) << para;
    }
}

TEST(RetEventoCTe, EventoProcessadoEPedidoAssinadoGuardado) {
    TEventoCTe w;
    w.Versao = QStringLiteral("4.00");
    TInfEvento& ev = w.Evento.New()->InfEvento;
    PreencherEvento(ev, teCancelamento);
    w.GerarXml();
    // The request loses its declaration because it goes inside procEventoCTe.
    const QByteArray assinado = SemDeclaracao(AssinarEvento(w.XmlEnvio));
    // The schema takes the signed request first and the answer after it, under one root.
    const QByteArray proc = "<procEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">" +
                            assinado + Fixture("ret-evento-canc.xml") + "</procEventoCTe>";
    ASSERT_TRUE(ValidoCTe400(proc, QStringLiteral("procEventoCTe_v4.00")));
    TRetEventoCTe r;
    ASSERT_TRUE(Ler(r, proc));
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.InfEvento.tpEvento, teCancelamento);
    EXPECT_EQ(r.InfEvento.Id, ev.Id);
    // PreencherEvento gave the CNPJ with dots, slash and dash; the request holds the digits alone.
    EXPECT_EQ(r.InfEvento.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(r.InfEvento.detEvento.nProt, ev.detEvento.nProt);
    EXPECT_EQ(r.InfEvento.detEvento.xJust, ev.detEvento.xJust);
    // A signature names the element it covers as '#' followed by its Id, hence the comparison of
    // the end alone.
    EXPECT_TRUE(r.signature.URI.endsWith(ev.Id));
    EXPECT_FALSE(r.signature.X509Certificate.isEmpty());
    ASSERT_EQ(r.retEvento.Count(), 1);
    EXPECT_EQ(r.retEvento[0].RetInfEvento.nProt, QStringLiteral("135250000099999"));

    // The stored request alone, under either root name.
    for (const QByteArray& guardado : {assinado, QByteArray(assinado).replace("eventoCTe", "evento")}) {
        TRetEventoCTe s;
        ASSERT_TRUE(Ler(s, guardado));
        EXPECT_EQ(s.InfEvento.chCTe, kChaveEvento);
        EXPECT_EQ(s.InfEvento.detEvento.xJust, ev.detEvento.xJust);
        EXPECT_FALSE(s.signature.DigestValue.isEmpty());
        // A request that was stored alone has no answer in it, so the list stays empty.
        EXPECT_EQ(s.retEvento.Count(), 0);
    }
}

TEST(RetEventoCTe, AmostrasPublicasDeCartaDeCorrecao) {
    // These samples come from the shared tree and not from the fixtures, so the requirement stands
    // before the first attempt to open one.
    QELT_EXIGE_SHARED(QStringLiteral("oracles/cte/files/sped-da/cte"));
    TRetEventoCTe proc;
    ASSERT_TRUE(Ler(
        proc, Arquivo(qelt::test::SharedFile(QStringLiteral("oracles/cte/files/sped-da/cte/proccce.xml")))));
    EXPECT_EQ(proc.InfEvento.tpEvento, teCCe);
    // A reference into proc, not a copy: it is good for as long as proc lives.
    const TInfCorrecaoCollection& c = proc.InfEvento.detEvento.infCorrecao;
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c[0].grupoAlterado, QStringLiteral("rem"));
    EXPECT_EQ(c[0].campoAlterado, QStringLiteral("nro"));
    EXPECT_EQ(c[1].grupoAlterado, QStringLiteral("enderRem"));
    EXPECT_EQ(c[1].campoAlterado, QStringLiteral("fone"));
    ASSERT_EQ(proc.retEvento.Count(), 1);
    // The status of the one result is also that of the whole, as for a plain answer.
    EXPECT_EQ(proc.cStat, 135);
    EXPECT_EQ(proc.retEvento[0].RetInfEvento.nProt, QStringLiteral("135170004447087"));

    // The second sample is a request alone, so the checks look at the event and at no result.
    TRetEventoCTe pedido;
    ASSERT_TRUE(
        Ler(pedido,
            Arquivo(qelt::test::SharedFile(QStringLiteral(
                "oracles/cte/files/nfelib/cce35150107565416000104570000000012301000012300-ped-eve.xml")))));
    EXPECT_EQ(pedido.InfEvento.tpEvento, teCCe);
    EXPECT_EQ(pedido.InfEvento.chCTe, QStringLiteral("35150107565416000104570000000012301000012300"));
    EXPECT_EQ(pedido.InfEvento.detEvento.infCorrecao.Count(), 2);
}

TEST(RetEventoCTe, TextosSemLeituraECasosDoDetalhe) {
    TRetEventoCTe vazio;
    EXPECT_FALSE(Ler(vazio, QByteArray()));
    TRetEventoCTe quebrado;
    // The two outer elements are never closed, so the cStat inside them must not make this pass as
    // an answer.
    EXPECT_FALSE(Ler(quebrado, "<retEventoCTe><infEvento><cStat>135</cStat>"));
    // A processed event without its event reads as false, keeping the version read.
    TRetEventoCTe semEvento;
    EXPECT_FALSE(Ler(semEvento, "<procEventoCTe versao=\"4.00\"><retEventoCTe/></procEventoCTe>"));
    EXPECT_EQ(semEvento.versao, QStringLiteral("4.00"));

    // %1 takes the type code and %2 the detail group. The texts below are far from valid under the
    // schema, since the reader is tried here without it.
    const QByteArray modelo =
        "<eventoCTe><infEvento Id=\"X\"><chCTe>1</chCTe><tpEvento>%1</tpEvento><detEvento "
        "versaoEvento=\"4.00\">%2"
        "</detEvento></infEvento></eventoCTe>";
    TRetEventoCTe naoMapeado;
    // The detail is a well-known group under a code that has no kind. The code decides what is
    // read, so evCancCTe is passed over and xJust stays empty, while the reading as a whole still
    // succeeds.
    ASSERT_TRUE(Ler(naoMapeado, QString::fromLatin1(modelo)
                                    .arg(QStringLiteral("110112"),
                                         QStringLiteral("<evCancCTe><xJust>X</xJust></evCancCTe>"))
                                    .toUtf8()));
    EXPECT_EQ(naoMapeado.InfEvento.tpEvento, teNaoMapeado);
    EXPECT_TRUE(naoMapeado.InfEvento.detEvento.xJust.isEmpty());
    TRetEventoCTe desacordo;
    ASSERT_TRUE(Ler(desacordo,
                    QString::fromLatin1(modelo)
                        .arg(QStringLiteral("610110"),
                             QStringLiteral("<evPrestDesacordo><xObs>Nao prestado</xObs></evPrestDesacordo>"))
                        .toUtf8()));
    // The tag is spelled xObs and the field xOBS; the reader has to look for the spelling of the
    // tag.
    EXPECT_EQ(desacordo.InfEvento.detEvento.xOBS, QStringLiteral("Nao prestado"));
    TRetEventoCTe entrega;
    ASSERT_TRUE(
        Ler(entrega, QString::fromLatin1(modelo)
                         .arg(QStringLiteral("110180"),
                              QStringLiteral("<evCECTe><infEntrega><chNFe>1</chNFe></infEntrega><infEntrega>"
                                             "<chNFe>2</chNFe></infEntrega><infEntrega><chNFe>3</chNFe>"
                                             "</infEntrega></evCECTe>"))
                         .toUtf8()));
    // A repeated group gives one item for each occurrence: three here.
    EXPECT_EQ(entrega.InfEvento.detEvento.infEntrega.Count(), 3);
}
